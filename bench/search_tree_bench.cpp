// Searches a name with the search engine (the folder walk alone: no metadata index)
// over two generated trees, beside `find -iname` and `fdfind -HI` on the same tree:
// 500,000 entries spread evenly, and the lopsided tree of 1,000,000 entries with 90 %
// of them below one top-level folder. fdfind runs both with one thread (-j1) and with
// its own default, whose thread count can be slow on virtual machines: the first is
// the fair peer, the second is what a user running it sees.
#include "bench_support.h"

#include "platform/index/metadata_index.h"
#include "search/search_engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>

#include <cstdio>

using namespace qb;

namespace {

constexpr int topFolders = 20;
constexpr int subfolders = 25;
constexpr int filesPerFolder = 999; // with the folders: 20 + 500 + 499,500 = 500,020 entries
constexpr int oneTargetIn = 1000; // one file in this many carries the searched word

// Builds the tree once; later runs reuse it (a marker file says it is complete).
void generate(const QByteArray &root)
{
    const QByteArray marker = root + "/.complete";
    if (QFile::exists(QString::fromLocal8Bit(marker)))
        return;
    std::fprintf(stderr, "generating the tree in %s …\n", root.constData());
    const char *const names[] = {
        "Relat\xC3\xB3rio %1.pdf", "foto %1.jpg", "notas-%1.txt", "main%1.cpp", "Resumo %1.odt"};
    int serial = 0;
    for (int top = 0; top < topFolders; ++top) {
        const QByteArray topPath = root + "/pasta " + QByteArray::number(top);
        ::mkdir(topPath.constData(), 0755);
        for (int sub = 0; sub < subfolders; ++sub) {
            const QByteArray subPath = topPath + "/sub" + QByteArray::number(sub);
            ::mkdir(subPath.constData(), 0755);
            for (int file = 0; file < filesPerFolder; ++file, ++serial) {
                QString name = QString::fromUtf8(names[serial % std::size(names)]).arg(serial);
                if (serial % oneTargetIn == 0)
                    name = QStringLiteral("Or\u00e7amento ALVO %1.xlsx").arg(serial);
                bench::writeFile(subPath + '/' + name.toUtf8());
            }
        }
    }
    bench::writeFile(marker);
}

int searchWithEngine(const QByteArray &root, const QString &text)
{
    SearchEngine engine(std::shared_ptr<MetadataIndex>{});
    int found = 0;
    QEventLoop loop;
    engine.onResults = [&](const QList<FileItem> &batch) { found += int(batch.size()); };
    engine.onFinished = [&] { loop.quit(); };
    engine.start(SearchQuery::parse(text), FilePath(root), {});
    loop.exec();
    return found;
}

int countLines(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return int(process.readAllStandardOutput().count('\n'));
}

// The engine against find and fdfind (one thread, then its default) for `text` below
// `root`, reported under `name`.
void compare(const char *name, const QByteArray &root, const QString &text)
{
    const QString rootText = QString::fromLocal8Bit(root);
    // Warm the page cache so that every contender reads the same cached tree.
    bench::timeToolOnce(QStringLiteral("find"), {rootText});

    const QStringList findArguments{rootText, QStringLiteral("-iname"), u'*' + text + u'*'};
    const QStringList fdArguments{QStringLiteral("-HI"), text, rootText};
    const QStringList fdOneThread = QStringList{QStringLiteral("-j1")} + fdArguments;
    int found = 0;
    const auto ours = [&] { return bench::timeOnce([&] { found = searchWithEngine(root, text); }); };
    const bench::PairRuns withFind = bench::timePair(
        bench::runsPerFigure, ours, [&] { return bench::timeToolOnce(QStringLiteral("find"), findArguments); });
    const int expected = countLines(QStringLiteral("find"), findArguments);
    if (found != expected)
        std::fprintf(stderr, "%s: quillbrook found %d entries, find %d\n", name, found, expected);
    const bench::PairRuns withFdOne = bench::timePair(
        bench::runsPerFigure, ours, [&] { return bench::timeToolOnce(QStringLiteral("fdfind"), fdOneThread); });
    const bench::PairRuns withFd = bench::timePair(
        bench::runsPerFigure, ours, [&] { return bench::timeToolOnce(QStringLiteral("fdfind"), fdArguments); });

    const QByteArray prefix = QByteArray("search-name-") + name;
    bench::reportPair(QByteArray(prefix + "-vs-find").constData(), withFind.ours, "find -iname", withFind.tool);
    bench::reportPair(
        QByteArray(prefix + "-vs-fdfind-j1").constData(), withFdOne.ours, "fdfind -HI -j1", withFdOne.tool);
    bench::reportPair(
        QByteArray(prefix + "-vs-fdfind").constData(), withFd.ours, "fdfind -HI (its default threads)", withFd.tool);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray even = bench::scratchFolder("search-tree-500k");
    generate(even);
    const QByteArray lopsided = bench::scratchFolder("disk-usage-1m");
    bench::generateLopsidedTree(lopsided);
    bench::settle();

    compare("500k", even, QStringLiteral("alvo"));
    // One file in each folder: about 1,000 results, below the engine's cap.
    compare("lopsided-1m", lopsided, QStringLiteral("f998"));
    return 0;
}
