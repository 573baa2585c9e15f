/*
 * Checks the filtering and ordering of a folder's records by DisplayedItems against a plain, slow
 * model of the same result. The arranger gets a list through setList and then answers with
 * positions or records for a filter, a list of comparators and a folders-first flag. The reference
 * function sorts a copy of the records with the comparators themselves, and mixedRecords supplies
 * lists full of ties. Several tests reuse one arranger across calls, because anything it keeps
 * from an earlier call must not leak into a later answer.
 */
#include "model/displayed_items.h"

#include "item_names.h"
#include "search/query_text.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;
using qb::test::itemNames;

static FileItem record(
    const QString &name, bool folder, std::optional<qint64> size, int day, const QString &kind, qint64 relevance = 0)
{
    FileItem item;
    item.url = FilePath::fromString("/x/" + name);
    item.name = name;
    item.isDirectory = folder;
    item.size = size;
    // A day of -1 leaves the record undated, 0 is 1 January 2024 and 4 is 5 January. Noon in UTC
    // keeps the result independent of the machine's time zone.
    if (day >= 0)
        item.modified = QDateTime(QDate(2024, 1, 1).addDays(day), QTime(12, 0), Qt::UTC);
    item.setKind(kind);
    item.relevance = relevance;
    return item;
}

// What the arrangement must equal: a stable sort with the comparators themselves.
static QList<FileItem> reference(QList<FileItem> list, const QList<SortComparator> &order, bool foldersFirst)
{
    // The first comparator with a non-zero result decides. If all tie, names compare forward, even
    // when the order asked for is reversed; if those tie too, the stable sort keeps the list
    // order.
    std::stable_sort(list.begin(), list.end(), [&](const FileItem &a, const FileItem &b) {
        for (const SortComparator &c : order) {
            const int result = c.compare(a, b);
            if (result != 0)
                return result < 0;
        }
        return comparator(SortField::name, SortOrder::forward).compare(a, b) < 0;
    });
    // Partitioning after the sort keeps the sorted order within both groups, so folders lead in
    // the reverse direction too.
    if (foldersFirst)
        std::stable_partition(list.begin(), list.end(), [](const FileItem &item) { return item.isDirectory; });
    return list;
}

// 200 records of a few names, kinds, sizes and dates, many of them equal on a field.
static QList<FileItem> mixedRecords(quint32 seed)
{
    const QStringList names = {
        "Foto 10", "foto 2", "Foto 2", "árvore", "Arvore", "zeta", "Zeta", "b", "B", "10", "9", "ação", "acao", "Ação"};
    const QStringList kinds = {"Imagem PNG", "Documento", "imagem png", "Pasta de arquivos"};
    // The caller's fixed seed repeats the same list from run to run of one build, so a failure can
    // be reproduced.
    QRandomGenerator random(seed);
    QList<FileItem> list;
    for (int i = 0; i < 200; ++i) {
        const bool folder = random.bounded(4) == 0;
        // Only each third record gets its index as a suffix, such as "zeta 6" for i = 6; the
        // others repeat one of 14 bare names. Sizes run from 0 to 4, days from -1 to 4 and
        // relevance from 0 to 3, so 200 records are bound to collide and exercise the tie rules.
        list.append(record(names[random.bounded(int(names.size()))] + (i % 3 ? QString() : " " + QString::number(i)),
            folder, folder ? std::nullopt : std::optional<qint64>(random.bounded(5)), random.bounded(6) - 1,
            kinds[random.bounded(int(kinds.size()))], random.bounded(4)));
    }
    return list;
}

TEST(DisplayedItems, MatchesTheComparatorsOnEveryFieldAndDirection)
{
    const QList<FileItem> list = mixedRecords(7);
    DisplayedItems arranger;
    arranger.setList(list);
    QList<SortField> fields(allSortFields.begin(), allSortFields.end());
    // The path field is added by hand to bring it into the sweep.
    fields.append(SortField::path);
    for (SortField field : fields) {
        for (SortOrder direction : {SortOrder::forward, SortOrder::reverse}) {
            for (bool foldersFirst : {true, false}) {
                const QList<SortComparator> order{comparator(field, direction)};
                EXPECT_EQ(arranger.arrange({}, order, foldersFirst), reference(list, order, foldersFirst))
                    << rawValue(field).toStdString() << int(direction) << foldersFirst;
            }
        }
    }
    // With two comparators the second matters only where the kinds tie, and each keeps its own
    // direction.
    const QList<SortComparator> two{
        comparator(SortField::kind, SortOrder::reverse), comparator(SortField::size, SortOrder::forward)};
    EXPECT_EQ(arranger.arrange({}, two, true), reference(list, two, true));
}

TEST(DisplayedItems, EqualRecordsKeepTheirListOrder)
{
    // The names differ only in case, so they tie. Reversing the order must not reverse tied
    // records, as sorting forward and then flipping the result would do.
    QList<FileItem> list{
        record("same", false, 1, 0, "k"), record("SAME", false, 1, 0, "k"), record("Same", false, 1, 0, "k")};
    // A different folder for the middle record shows that the path does not settle ties either.
    list[1].url = FilePath("/y/SAME");
    DisplayedItems arranger;
    arranger.setList(list);
    EXPECT_EQ(itemNames(arranger.arrange({}, {comparator(SortField::name, SortOrder::reverse)}, true)),
        (QStringList{"same", "SAME", "Same"}));
}

TEST(DisplayedItems, ANewListGetsNewKeys)
{
    DisplayedItems arranger;
    arranger.setList({record("b", false, 1, 0, "k"), record("a", false, 2, 0, "k")});
    EXPECT_EQ(itemNames(arranger.arrange({}, {comparator(SortField::name, SortOrder::forward)}, true)),
        (QStringList{"a", "b"}));
    // The new list is longer and its names are in another order, so sort keys left over from the
    // first list would not fit it.
    arranger.setList({record("d", false, 1, 0, "k"), record("c", false, 2, 0, "k"), record("e", true, {}, 0, "k")});
    EXPECT_EQ(itemNames(arranger.arrange({}, {comparator(SortField::name, SortOrder::forward)}, true)),
        (QStringList{"e", "c", "d"}));
    // The capital filter must find the lower-case "d".
    EXPECT_EQ(
        itemNames(arranger.arrange("D", {comparator(SortField::name, SortOrder::forward)}, true)), (QStringList{"d"}));
}

TEST(DisplayedItems, ArrangingNeverCopiesTheRecords)
{
    // Keys are worked out by reading the shared list; a write access would copy every
    // record of a large folder.
    const QList<FileItem> list{record("b", false, 1, 2, "k"), record("a", true, {}, 1, "j")};
    DisplayedItems arranger;
    arranger.setList(list);
    for (SortField field : allSortFields)
        arranger.arrangedPositions("a", {comparator(field, SortOrder::forward)}, true);
    // QList shares its data until someone writes through a non-const access, so this turns false
    // as soon as the arranger detaches its copy.
    EXPECT_TRUE(arranger.list().isSharedWith(list));
}

TEST(DisplayedItems, RowsHandedOutStayAsTheyWereWhileTheArrangementMovesOn)
{
    // The arrangement, the tab and its views hold the unfiltered positions of a folder
    // between them; nothing done later (a filter, typing on, another order, another
    // list) may change rows already handed out.
    const QList<FileItem> list = mixedRecords(5);
    const QList<SortComparator> byName{comparator(SortField::name, SortOrder::forward)};
    const QList<SortComparator> byDate{comparator(SortField::modified, SortOrder::reverse)};
    DisplayedItems arranger;
    arranger.setList(list);
    const DisplayedRows all(list, arranger.arrangedPositions({}, byName, true));
    // A snapshot of the records taken now, to compare with what the same rows yield after the
    // later calls.
    const QList<FileItem> allShown = all.toList();
    ASSERT_EQ(allShown, reference(list, byName, true));
    // Every unfiltered call in one order hands out the one vector the arranger keeps.
    EXPECT_EQ(arranger.arrangedPositions({}, byName, true), all.sharedPositions());

    const DisplayedRows filtered(list, arranger.arrangedPositions("foto", byName, true));
    const QList<FileItem> filteredShown = filtered.toList();
    // The filter has to drop some rows, or the filtered case would repeat the unfiltered one.
    ASSERT_LT(filtered.size(), all.size());
    arranger.arrangedPositions("foto 1", byName, true); // narrows the previous matches
    arranger.arrangedPositions("o", byName, true);
    arranger.arrangedPositions({}, byDate, false);
    arranger.arrangedPositions("foto", byDate, false);
    // The positions in the older rows refer to the first list, so those rows must go on reading
    // that list and not the arranger's new one.
    arranger.setList(mixedRecords(6));
    arranger.arrangedPositions({}, byName, true);

    EXPECT_EQ(all.toList(), allShown);
    EXPECT_EQ(filtered.toList(), filteredShown);
}

TEST(DisplayedItems, EveryStepOfTypingFiltersAsIfAfresh)
{
    // Typed on, typed back, typed over, with the order and the list changing between
    // keys: each step shows what filtering the whole list anew shows.
    const QList<FileItem> first = mixedRecords(11);
    const QList<FileItem> second = mixedRecords(12);
    const QList<SortComparator> byName{comparator(SortField::name, SortOrder::forward)};
    const QList<SortComparator> bySize{comparator(SortField::size, SortOrder::reverse)};
    struct Step {
        QString filter;
        // Pointers let the loop below tell a change of list by identity, without comparing 200
        // records.
        const QList<SortComparator> *order;
        const QList<FileItem> *list;
    };
    const Step steps[] = {
        {"", &byName, &first},
        {"f", &byName, &first},
        {"fo", &byName, &first},
        {"FOTO 1", &byName, &first},
        {"oto 1", &byName, &first}, // not an extension, but still inside the previous filter
        {"oto 10", &bySize, &first}, // typed on in another order
        {"oto", &bySize, &first}, // typed back
        {"Á", &bySize, &first},
        {"ÁR", &bySize, &first},
        {"ar", &bySize, &second}, // typed on in another folder
        {"arv", &bySize, &second},
        {"ação", &byName, &second},
        {"z", &byName, &second}, // typed over
        {"", &byName, &second},
    };
    for (bool foldersFirst : {true, false}) {
        DisplayedItems arranger;
        const QList<FileItem> *current = nullptr;
        for (const Step &step : steps) {
            // The list is set only when it changes. Setting it at each step could discard what the
            // arranger remembers from the previous filter, which is what this test puts under
            // strain.
            if (step.list != current)
                arranger.setList(*step.list);
            current = step.list;
            QList<FileItem> expected;
            // Filtering the sorted reference keeps its order, so this gives the same rows as
            // filtering first. Both words are folded before the search, and an empty filter is
            // contained in any name.
            for (const FileItem &item : reference(*step.list, *step.order, foldersFirst)) {
                if (foldedWord(item.name).contains(foldedWord(step.filter)))
                    expected.append(item);
            }
            EXPECT_EQ(arranger.arrange(step.filter, *step.order, foldersFirst), expected)
                << step.filter.toStdString() << " " << foldersFirst;
        }
    }
}
