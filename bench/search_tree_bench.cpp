// Searches a name over a generated tree of 500,000 entries with the search engine (the
// folder walk alone: no metadata index), beside `find -iname` and `fdfind -HI` on the
// same tree.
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

int searchWithEngine(const QByteArray &root)
{
    SearchEngine engine(std::shared_ptr<MetadataIndex>{});
    int found = 0;
    QEventLoop loop;
    engine.onResults = [&](const QList<FileItem> &batch) { found += int(batch.size()); };
    engine.onFinished = [&] { loop.quit(); };
    engine.start(SearchQuery::parse(QStringLiteral("alvo")), FilePath(root), {});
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray root = bench::scratchFolder("search-tree-500k");
    generate(root);
    bench::settle();
    const QString rootText = QString::fromLocal8Bit(root);

    // Warm the page cache so that every contender reads the same cached tree.
    bench::timeToolOnce(QStringLiteral("find"), {rootText});

    const QStringList findArguments{rootText, QStringLiteral("-iname"), QStringLiteral("*alvo*")};
    const QStringList fdArguments{QStringLiteral("-HI"), QStringLiteral("alvo"), rootText};
    int found = 0;
    const auto ours = [&] { return bench::timeOnce([&] { found = searchWithEngine(root); }); };
    const bench::PairRuns withFind = bench::timePair(
        bench::runsPerFigure, ours, [&] { return bench::timeToolOnce(QStringLiteral("find"), findArguments); });
    const int expected = countLines(QStringLiteral("find"), findArguments);
    if (found != expected)
        std::fprintf(stderr, "quillbrook found %d entries, find %d\n", found, expected);
    const bench::PairRuns withFd = bench::timePair(
        bench::runsPerFigure, ours, [&] { return bench::timeToolOnce(QStringLiteral("fdfind"), fdArguments); });

    bench::reportPair("search-name-500k-vs-find", withFind.ours, "find -iname", withFind.tool);
    bench::reportPair("search-name-500k-vs-fdfind", withFd.ours, "fdfind -HI", withFd.tool);
    return 0;
}
