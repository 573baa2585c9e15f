// A tab showing a folder of 100,000 entries: listing it into records and computing
// the displayed items (folders first, sorted by name), beside `ls -l` on the same
// folder. Then the cost of re-sorting and of filtering by a typed name, which reuse
// the keys worked out for the listing.
#include "bench_support.h"

#include "model/explorer_model.h"

#include <QCoreApplication>

#include <cstdio>

using namespace qb;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int count = 100'000;
    const QByteArray folder = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(folder, count);

    ExplorerModel model{FilePath(folder)};
    qsizetype shown = 0;
    const double listing = bench::bestSeconds(3, [&] {
        model.reload();
        shown = model.displayedItems().size();
    });
    if (shown != count)
        std::fprintf(stderr, "displayed %lld of %d entries\n", static_cast<long long>(shown), count);
    const double ls =
        bench::bestToolSeconds(3, QStringLiteral("ls"), {QStringLiteral("-l"), QString::fromLocal8Bit(folder)});
    bench::report("tab-list-and-display-100k", listing, "ls -l", ls);

    // `ls -l -S` re-reads the folder: the model only re-sorts what it listed.
    const SortField fields[] = {SortField::size, SortField::kind, SortField::modified, SortField::name};
    const double resort = bench::bestSeconds(3, [&] {
        for (SortField field : fields) {
            model.setSortField(field);
            model.displayedItems();
        }
    }) / std::size(fields);
    const double lsBySize =
        bench::bestToolSeconds(3, QStringLiteral("ls"), {QStringLiteral("-lS"), QString::fromLocal8Bit(folder)});
    bench::report("tab-resort-100k", resort, "ls -lS", lsBySize);

    const QString typed[] = {
        QStringLiteral("a"), QStringLiteral("ar"), QStringLiteral("arq"), QStringLiteral("arquivo 9")};
    const double filtering = bench::bestSeconds(3, [&] {
        for (const QString &text : typed) {
            model.setSearchText(text);
            model.displayedItems();
        }
        model.setSearchText(QString());
    }) / std::size(typed);
    std::printf("bench tab-filter-keystroke-100k: %.4f s\n", filtering);
    return 0;
}
