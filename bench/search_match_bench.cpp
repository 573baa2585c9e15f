// Tests one parsed query against a million file records the way the search's folder
// scan does (the name folded once, then the clauses on it, the filters and the score
// of every match)
// and reports how many names one thread gets through per second. No standard tool
// performs this test: the figure stands alone, against the goal of ten million.
#include "bench_support.h"

#include "items/file_item.h"
#include "search/folded_text.h"
#include "search/search_query.h"
#include "search/search_sources.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace qb;

static double threadProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

static std::vector<FileItem> records(int count)
{
    // Plain and accented names, with and without the searched words, of several kinds.
    const char *const patterns[] = {
        "Relat\xC3\xB3rio anual %1.pdf",
        "foto %1.jpg",
        "resumo-%1.docx",
        "rascunho do relatorio %1.txt",
        "Informa\xC3\xA7\xC3\xA3o %1.odt",
        "main%1.cpp",
        "relatorio %1.md",
        "Resumo %1.PDF",
    };
    const QDateTime modified(QDate(2024, 3, 5), QTime(12, 0));
    std::vector<FileItem> items;
    items.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        FileItem item;
        item.name = QString::fromUtf8(patterns[i % std::size(patterns)]).arg(i);
        item.size = i % 100'000;
        item.modified = modified;
        items.push_back(std::move(item));
    }
    return items;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int count = 1'000'000;
    const std::vector<FileItem> items = records(count);
    const SearchQuery query =
        SearchQuery::parse(QString::fromUtf8("relat\xC3\xB3rio OR resumo -\"rascunho\" tipo:documento tamanho:<1mb"));

    size_t kept = 0;
    qint64 scoreSum = 0;
    // The processor time of the thread too: on a machine busy with other work the
    // elapsed time also counts the waits for a processor.
    std::vector<double> threadSeconds;
    const bench::Runs runs = bench::timeRuns(bench::runsPerFigure, [&] {
        const double threadStart = threadProcessorSeconds();
        const double elapsed = bench::timeOnce([&] {
            kept = 0;
            scoreSum = 0;
            for (const FileItem &item : items) {
                const FoldedText name(item.name);
                if (!namePassesClauses(query, name) || !query.matches(item, name))
                    continue;
                scoreSum += query.relevance(name);
                ++kept;
            }
        });
        threadSeconds.push_back(threadProcessorSeconds() - threadStart);
        return elapsed;
    });
    std::sort(threadSeconds.begin(), threadSeconds.end());
    // Five of the eight name patterns satisfy the clauses; one of those is a draft.
    if (kept != size_t(count) / 8 * 4)
        std::fprintf(stderr, "kept %zu of %d names (score sum %lld)\n", kept, count, qlonglong(scoreSum));

    bench::reportValue("search-match-1m", count / runs.median(), "names/s",
        QStringLiteral(
            "one thread, median of %1 runs; min %2, max %3 names/s; %4 names/s of the thread's processor time")
            .arg(runs.seconds.size())
            .arg(count / runs.max(), 0, 'f', 0)
            .arg(count / runs.min(), 0, 'f', 0)
            .arg(count / threadSeconds[threadSeconds.size() / 2], 0, 'f', 0));
    return 0;
}
