// The batch-rename sheet without widgets: the preview of every item and the problems
// that stop a rename, on real folders, with the status and button texts.
#include "platform/texts/bounded_regex.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/batch_rename_previews.h"

#include <QSignalSpy>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using qb::test::TestDir;
using Rules = BatchRenameRules;

namespace {

// Items in the order given, which matters because numbering follows it. Each one is read from a
// real file, so the file is created first when it is missing; the result of `fromPath` is used
// without a check.
QList<FileItem> itemsIn(const TestDir &dir, const QList<QByteArray> &names)
{
    QList<FileItem> items;
    for (const QByteArray &name : names) {
        const FilePath path = dir / name;
        // An existing file is left as it is, so several cases can share one folder and use the
        // same names again.
        if (!pathExists(path))
            dir.createFile(name, "x");
        items.append(*FileItem::fromPath(path));
    }
    return items;
}

// "name → new name [problem]" per row, to compare whole previews at once.
QStringList lines(const BatchRenameSheetModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        QString line = index.data().toString() + " → " + index.data(BatchRenameSheetModel::NewNameRole).toString();
        // The role holds a valid value only for a row with a problem, so rows without one get no
        // brackets.
        if (const QVariant problem = index.data(BatchRenameSheetModel::ProblemRole); problem.isValid())
            line += " [" + problem.toString() + "]";
        out.append(line);
    }
    return out;
}

// Starts from the default rules and applies only the changes a case names. The assignments in the
// cases are joined by commas to fit in one statement.
Rules with(const std::function<void(Rules &)> &set)
{
    Rules rules;
    set(rules);
    return rules;
}

} // namespace

TEST(BatchRenamePreviews, TheInitialRulesRenameNothing)
{
    TestDir dir;
    BatchRenameSheetModel model(itemsIn(dir, {"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(lines(model), QStringList({"a.txt → a.txt", "b.txt → b.txt", "c.txt → c.txt"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(model.index(row).data(BatchRenameSheetModel::KeepsNameRole).toBool());
    // Having no problems is not enough to rename: at least one name must also change, and here all
    // three stay the same.
    EXPECT_FALSE(model.hasProblems());
    EXPECT_FALSE(model.canRename());
    EXPECT_EQ(model.titleText(), "Renomear 3 itens");
    EXPECT_EQ(model.statusText(), "0 de 3 itens serão renomeados. Dá para desfazer com Ctrl+Z.");
    EXPECT_EQ(model.renameButtonText(), "Renomear 0 itens");
}

TEST(BatchRenamePreviews, ShowsEachProblemWhereTheRulesMeetIt)
{
    TestDir dir;
    // These two stay in the folder for all the cases below, and so do the files each case creates.
    // A file left by one case is an entry outside the selection for the next, so a new case must
    // not count on a name being free that an earlier one used.
    dir.createFile("taken.txt", "outside the selection");
    dir.createFile("Outro.txt", "outside the selection");
    struct Case {
        const char *what;
        QList<QByteArray> names;
        Rules rules;
        QStringList expected;
    };
    // Clashes inside the selection ignore letter case, while a name on disk must match exactly.
    // When a later item takes the same name, the earlier row turns to "Nome repetido" even if it
    // had met an existing entry, as taker.txt does. Names held by items that are renamed too count
    // as free: 2.txt and 1.txt can swap, and 1, 2, 3 can become 2, 3, 4. By default the rules
    // change the stem alone, so `.+` leaves the extension and p.txt becomes mesmo.txt.
    const Case cases[] = {
        {"numbering", {"x.txt", "y.txt", "z.jpg"}, with([](Rules &r) { r.numbering = true, r.baseName = "Férias"; }),
            {"x.txt → Férias 01.txt", "y.txt → Férias 02.txt", "z.jpg → Férias 03.jpg"}},
        {"one fixed name for every stem", {"p.txt", "q.txt", "r.jpg"},
            with([](Rules &r) { r.useRegex = true, r.find = ".+", r.replace = "mesmo"; }),
            {"p.txt → mesmo.txt [Nome repetido]", "q.txt → mesmo.txt [Nome repetido]", "r.jpg → mesmo.jpg"}},
        {"names that differ only in letter case clash", {"ab.txt", "AB2.txt"}, with([](Rules &r) { r.find = "2"; }),
            {"ab.txt → ab.txt [Nome repetido]", "AB2.txt → AB.txt [Nome repetido]"}},
        {"a name taken by an entry outside the selection", {"taker.txt", "other.txt"},
            with([](Rules &r) { r.find = "taker", r.replace = "taken"; }),
            {"taker.txt → taken.txt [Já existe na pasta]", "other.txt → other.txt"}},
        // On a file system where case counts, "Outro.txt" is another file.
        {"a case change onto another entry", {"outro.txt", "n.txt"},
            with([](Rules &r) { r.caseMode = Rules::CaseMode::title; }),
            {"outro.txt → Outro.txt [Já existe na pasta]", "n.txt → N.txt"}},
        {"a case change of the item itself", {"caixa.txt"}, with([](Rules &r) { r.caseMode = Rules::CaseMode::upper; }),
            {"caixa.txt → CAIXA.txt"}},
        {"a later clash outranks an existing entry", {"taker.txt", "ta.txt"},
            with([](Rules &r) { r.useRegex = true, r.find = "^ta(ker)?$", r.replace = "taken"; }),
            {"taker.txt → taken.txt [Nome repetido]", "ta.txt → taken.txt [Já existe na pasta]"}},
        {"two items that exchange names", {"2.txt", "1.txt"}, with([](Rules &r) { r.numbering = true, r.digits = 1; }),
            {"2.txt → 1.txt", "1.txt → 2.txt"}},
        {"numbered items that shift by one", {"1.txt", "2.txt", "3.txt"},
            with([](Rules &r) { r.numbering = true, r.start = 2, r.digits = 1; }),
            {"1.txt → 2.txt", "2.txt → 3.txt", "3.txt → 4.txt"}},
        {"a slash or a colon in the replacement", {"s.txt", "t.txt"},
            with([](Rules &r) { r.useRegex = true, r.find = "^s$|^t$", r.replace = "a/b"; }),
            {"s.txt → a/b.txt [Nome inválido]", "t.txt → a/b.txt [Nome inválido]"}},
        {"a colon", {"c1.txt"}, with([](Rules &r) { r.find = "1", r.replace = ":"; }),
            {"c1.txt → c:.txt [Nome inválido]"}},
        {"an empty name", {"e.txt", "f"}, with([](Rules &r) { r.target = Rules::Target::both, r.find = "f"; }),
            {"e.txt → e.txt", "f →  [Nome inválido]"}},
        {"an invalid regular expression", {"i.txt", "j.txt"}, with([](Rules &r) { r.useRegex = true, r.find = "("; }),
            {"i.txt → — [Expressão regular inválida]", "j.txt → — [Expressão regular inválida]"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case, so no rules or problems carry over from the one before.
        BatchRenameSheetModel model(itemsIn(dir, c.names));
        model.setRules(c.rules);
        EXPECT_EQ(lines(model), c.expected);
    }
}

// Names that are not UTF-8 show alike ("x�.txt") yet are other bytes: they do not clash,
// and what the tab receives keeps every byte the rules did not match.
TEST(BatchRenamePreviews, NamesThatAreNotUtf8CompareAsBytes)
{
    TestDir dir;
    dir.createFile("x\xe7-v2.txt", "outside the selection");
    // The four names differ in one byte that is not valid UTF-8, so each shows the same
    // replacement character. With the suffix, the first and third differ only in letter case and
    // clash. The second has another byte and is free, and the fourth meets the file created above.
    BatchRenameSheetModel model(itemsIn(dir, {"x\xe9.txt", "x\xe8.txt", "X\xe9.TXT", "x\xe7.txt"}));
    model.setRules(with([](Rules &r) { r.suffix = "-v2"; }));
    EXPECT_EQ(lines(model),
        QStringList({"x\uFFFD.txt → x\uFFFD-v2.txt [Nome repetido]", "x\uFFFD.txt → x\uFFFD-v2.txt",
            "X\uFFFD.TXT → X\uFFFD-v2.TXT [Nome repetido]", "x\uFFFD.txt → x\uFFFD-v2.txt [Já existe na pasta]"}))
        << "only the same bytes, letter case aside, clash";

    BatchRenameSheetModel two(itemsIn(dir, {"x\xe9.txt", "x\xe8.txt"}));
    two.setRules(with([](Rules &r) { r.prefix = "novo "; }));
    EXPECT_TRUE(two.canRename());
    // Compares the bytes to be written, not the text shown: \xe9 and \xe8 must come through
    // unchanged. A name rebuilt from the displayed text would hold the replacement character
    // instead, and both files would get the same name.
    EXPECT_EQ(two.renames(),
        (QList<std::pair<FilePath, QByteArray>>{
            {dir / "x\xe9.txt", "novo x\xe9.txt"}, {dir / "x\xe8.txt", "novo x\xe8.txt"}}));
}

TEST(BatchRenamePreviews, TheFooterFollowsTheProblems)
{
    TestDir dir;
    BatchRenameSheetModel model(itemsIn(dir, {"a.txt", "b.txt", "keep.txt"}));
    // The spies are attached after construction, so they count only the evaluations caused by the
    // two rule changes below.
    QSignalSpy evaluated(&model, &BatchRenameSheetModel::evaluated);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // An unclosed bracket is no valid expression, so no new name can be worked out and the footer
    // asks for a solution instead of counting items.
    model.setRules(with([](Rules &r) { r.useRegex = true, r.find = "["; }));
    EXPECT_TRUE(model.hasProblems());
    EXPECT_FALSE(model.canRename());
    EXPECT_EQ(model.statusText(), "Resolva os conflitos em vermelho para continuar.");

    // The problem gone: two of three renamed; "keep" keeps its name.
    model.setRules(with([](Rules &r) { r.useRegex = true, r.find = "^[ab]$", r.replace = "$0-novo"; }));
    EXPECT_FALSE(model.hasProblems());
    EXPECT_TRUE(model.canRename());
    EXPECT_EQ(model.statusText(), "2 de 3 itens serão renomeados. Dá para desfazer com Ctrl+Z.");
    EXPECT_EQ(model.renameButtonText(), "Renomear 2 itens");
    // Only items whose name changes are handed over. The pattern sees the stem, so `^[ab]$`
    // matches "a" and "b" but not "keep", and `$0` puts the whole match back: "a" becomes
    // "a-novo", then gets its extension again.
    EXPECT_EQ(model.renames(),
        (QList<std::pair<FilePath, QByteArray>>{{dir / "a.txt", "a-novo.txt"}, {dir / "b.txt", "b-novo.txt"}}));
    EXPECT_FALSE(model.index(0).data(BatchRenameSheetModel::KeepsNameRole).toBool());
    EXPECT_TRUE(model.index(2).data(BatchRenameSheetModel::KeepsNameRole).toBool());
    // Every evaluation tells the list that all its rows changed.
    EXPECT_EQ(evaluated.size(), 2);
    ASSERT_EQ(changed.size(), 2);
    // One signal covers the whole list, from row 0 to row 2, instead of one signal per row.
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.last().at(1).toModelIndex().row(), 2);
}

TEST(BatchRenamePreviews, ThePatternIsCompiledOncePerChangeNotOncePerItem)
{
    TestDir dir;
    QList<QByteArray> names;
    for (int i = 0; i < 40; ++i)
        names.append("foto " + QByteArray::number(i) + ".jpg");
    BatchRenameSheetModel model(itemsIn(dir, names));

    // The counter is shared and keeps growing, so only the difference counts. It is read after the
    // model is built, which leaves out anything compiled before the rules change.
    const quint64 before = BoundedRegex::compileCount();
    model.setRules(with([](Rules &r) { r.useRegex = true, r.find = "foto (\\d+)", r.replace = "img-$1"; }));
    // One compilation serves all 40 items. Compiling per item would give 40 here and slow down
    // typing in a large selection.
    EXPECT_EQ(BoundedRegex::compileCount() - before, 1u);
    // The shared pattern still captures per item: for "foto 39" the group holds 39, which gives
    // "img-39" before the extension.
    EXPECT_EQ(model.previews().at(39).newName, "img-39.jpg");
}

TEST(BatchRenamePreviews, TheDigitsExamplePadsTheFirstNumber)
{
    // The digit count is a minimum width: 1 with two digits gives "01" and 7 with three gives
    // "007", but 100000 with one digit is not cut.
    EXPECT_EQ(BatchRenameSheetModel::digitsExample(1, 2), "01");
    EXPECT_EQ(BatchRenameSheetModel::digitsExample(7, 3), "007");
    EXPECT_EQ(BatchRenameSheetModel::digitsExample(100000, 1), "100000");
}

// The existence tests ask the items' mount: while it hangs, the previews follow the rules
// at once with nothing to rename, typing goes on, and once the mount answers the
// previews of the rules shown are those of an answering mount.
TEST(BatchRenamePreviews, OnAHungMountThePreviewsFollowAtOnceAndTheirChecksOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {}, {"a.txt", "b.txt", "a-v2.txt"});
    // Where such a mount cannot be set up, the test is skipped with the reason instead of failing.
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    // The items are read while the mount still answers: reading them after `hang()` could block
    // the test itself.
    const QList<FileItem> items{*FileItem::fromPath(mount.path().child(QByteArrayLiteral("a.txt"))),
        *FileItem::fromPath(mount.path().child(QByteArrayLiteral("b.txt")))};
    const Rules rules = with([](Rules &r) { r.suffix = "-v2"; });
    const QStringList answered{"a.txt → a-v2.txt [Já existe na pasta]", "b.txt → b-v2.txt"};
    BatchRenameSheetModel model(items);
    // Both spies are in place before the mount hangs, so they see the whole course from the first
    // check to the answer.
    QSignalSpy evaluated(&model, &BatchRenameSheetModel::evaluated);
    QSignalSpy checking(&model, &BatchRenameSheetModel::checkingChanged);

    mount.hang();
    qb::test::EventLoopStalls stalls;
    // These rules are replaced before the mount can answer. Their check is still pending then, and
    // its late answer must not be shown for the rules that follow.
    model.setRules(with([](Rules &r) { r.suffix = "-v3"; }));
    EXPECT_TRUE(model.isChecking());
    EXPECT_EQ(lines(model), QStringList({"a.txt → a-v3.txt", "b.txt → b-v3.txt"}));
    EXPECT_FALSE(model.canRename()) << "nothing is renamed before the names are known free";
    model.setRules(rules);
    // a-v2.txt does exist on the mount, but that is not known yet: the row shows its new name
    // without a problem until the check is answered.
    EXPECT_EQ(lines(model), QStringList({"a.txt → a-v2.txt", "b.txt → b-v2.txt"}));
    // Makes sure that a call is really stuck in the mount. Without this wait, the stall
    // measurement below could pass although nothing had blocked.
    ASSERT_TRUE(qb::test::waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    // The event loop kept turning while the call was stuck, so the existence checks do not hold up
    // the thread that handles typing.
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_TRUE(model.isChecking());
    // The signal waits for the complete result: previews without their checks do not count as
    // evaluated.
    EXPECT_EQ(evaluated.size(), 0);

    mount.release();
    // After the release the answer arrives through the event loop, so the test has to let it run
    // before it reads the rows.
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isChecking(); }));
    EXPECT_EQ(lines(model), answered);
    EXPECT_EQ(evaluated.size(), 1) << "the answer for rules no longer shown is dropped";
    // Once when checking began and once when it ended. The second change of rules came while a
    // check was already running and adds no signal.
    EXPECT_EQ(checking.size(), 2);

    // With the mount answering, the rows are read straight after `setRules`, without a wait: the
    // checks are then already part of the previews. They must equal those reached after the hang.
    BatchRenameSheetModel again(items);
    again.setRules(rules);
    EXPECT_EQ(lines(again), answered);
}
