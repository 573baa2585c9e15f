// The text typed in a search field: the query language with its filters, and the
// matching every found file then goes through.
#include "support/fuzz_support.h"

#include "items/file_item.h"
#include "search/folded_text.h"
#include "search/search_query.h"

namespace {

// Files of every shape the filters tell apart: a folder, a package, a document with
// accents, a hidden file, names without extension or of another script.
std::vector<qb::FileItem> sampleItems()
{
    const QDateTime modified(QDate(2024, 3, 12), QTime(9, 30));
    const struct {
        const char *path;
        bool folder;
        qint64 size;
    } samples[] = {
        {"/home/ana/Documentos", true, 0},
        {"/home/ana/Aplicativos/Editor.app", true, 0},
        {"/home/ana/Relat\xC3\xB3rio Final (v2).pdf", false, 12'345'678},
        {"/home/ana/.bashrc", false, 3'200},
        {"/home/ana/Makefile", false, 0},
        {"/home/ana/\xE5\x86\x99\xE7\x9C\x9F.JPEG", false, 4'000'000'000},
        {"/home/ana/a.b.c.tar.gz", false, 1},
    };
    std::vector<qb::FileItem> items;
    for (const auto &sample : samples) {
        qb::FileItem item;
        item.url = qb::FilePath(QByteArray(sample.path));
        item.name = item.url.lastComponent();
        item.isDirectory = sample.folder;
        if (!sample.folder)
            item.size = sample.size;
        item.modified = modified;
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::vector<qb::FileItem> items = sampleItems();
    const QString text = QString::fromUtf8(qb::fuzz::inputBytes(data, size));
    const qb::SearchQuery query = qb::SearchQuery::parse(text, QDate(2024, 3, 13));
    for (const qb::FileItem &item : items) {
        const qb::FoldedText name(item.name);
        if (query.matches(item) != query.matches(item, name))
            __builtin_trap();
        if (query.relevance(item.name) != query.relevance(name))
            __builtin_trap();
        for (const QList<qb::SearchQuery::Term> &clause : query.clauses) {
            for (const qb::SearchQuery::Term &term : clause) {
                if (term.matchesName(item.name) != term.matchesName(name))
                    __builtin_trap();
            }
        }
    }
    query.spotlightPredicate(true);
    query.spotlightPredicate(false);
    return 0;
}
