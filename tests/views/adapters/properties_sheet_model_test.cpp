// The properties sheet without widgets: its rows for one item and for several, the
// texts of the running and final counts, and the walk that stops with the sheet.
#include "items/file_item.h"
#include "platform/fs/cancel_flag.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/properties_sheet_model.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;
using namespace std::chrono_literals;

namespace {

// Dividers become a dash in the list, so one comparison covers the labels, their order and where
// the groups split.
QStringList labels(const QList<PropertyRow> &rows)
{
    QStringList list;
    for (const PropertyRow &row : rows)
        list.append(row.isDivider() ? QStringLiteral("—") : row.label);
    return list;
}

// A missing row gives an empty string here, so an expectation of some text fails for an absent row
// just as for a wrong value.
QString valueOf(const PropertiesSheetModel &model, const QString &label)
{
    for (const PropertyRow &row : model.rows()) {
        if (row.label == label)
            return row.value;
    }
    return {};
}

// Runs the sheet's walk to its end, and waits for the lone item's values.
void countToTheEnd(PropertiesSheetModel &model)
{
    model.start();
    // The walk and the reading of the item's values end independently, so both flags have to clear
    // before the rows are final. A timeout here ends only this helper: ASSERT_TRUE returns from
    // the function it stands in, and the calling test goes on with the failure recorded.
    ASSERT_TRUE(waitUntil([&] { return !model.counting() && !model.readingValues(); }));
}

} // namespace

TEST(PropertiesSheetModel, TwoEmptyFoldersAndAFileHoldOneFileAndTwoFolders)
{
    TestDir dir;
    PropertiesSheetModel model({dir.createDir("a"), dir.createDir("b"), dir.createFile("c", QByteArray(10, 'c'))});
    EXPECT_EQ(model.headerTitle(), "3 itens selecionados");
    EXPECT_EQ(model.sizeText(), "Calculando…");
    EXPECT_EQ(model.contentsText(), "Calculando…");

    // The spy has to be connected before the walk starts, or the single signal expected below
    // could be missed.
    QSignalSpy changed(&model, &PropertiesSheetModel::countsChanged);
    countToTheEnd(model);
    EXPECT_EQ(model.files(), 1);
    // With several items the chosen folders count themselves, so two empty ones make 2. A lone
    // folder is left out of its own count, as the next test shows.
    EXPECT_EQ(model.folders(), 2);
    EXPECT_EQ(model.totalSize(), 10);
    // A short walk reports once.
    EXPECT_EQ(changed.size(), 1);
    // Several items: only the totals.
    EXPECT_EQ(labels(model.rows()), QStringList({"Tamanho", "Contém"}));
    EXPECT_EQ(valueOf(model, "Tamanho"), "10 bytes (10 bytes)");
    EXPECT_EQ(valueOf(model, "Contém"), "1 arquivo(s), 2 pasta(s)");
}

TEST(PropertiesSheetModel, OneFolderCountsItsContentsNotItself)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Projetos");
    dir.createFile("Projetos/a", QByteArray(1000, 'a'));
    dir.createFile("Projetos/b", QByteArray(1000, 'b'));
    dir.createDir("Projetos/sub");
    dir.createFile("Projetos/sub/c", QByteArray(500, 'c'));
    // The three files hold 1000 + 1000 + 500 = 2500 bytes, which the sheet shows as a rounded "3
    // KB" with the exact figure beside it. The folder count is 1, for "sub" alone.
    PropertiesSheetModel model({folder});
    countToTheEnd(model);

    EXPECT_EQ(model.headerTitle(), "Projetos");
    QStringList expected = {
        "Tipo", "Local", "Tamanho", "Contém", "—", "Criado em", "Modificado em", "Acessado em", "—", "Atributos"};
    // Not every file system records a birth time. Without one the sheet leaves the row out, and
    // the expected list has to follow, or the result would depend on where the tests run.
    if (!model.itemValues()->created)
        expected.removeAll("Criado em");
    EXPECT_EQ(labels(model.rows()), expected);
    EXPECT_EQ(valueOf(model, "Tipo"), "Pasta de arquivos");
    EXPECT_EQ(valueOf(model, "Local"), dir.path().toString());
    EXPECT_EQ(valueOf(model, "Tamanho"), "3 KB (2.500 bytes)");
    EXPECT_EQ(valueOf(model, "Contém"), "3 arquivo(s), 1 pasta(s)");
    EXPECT_EQ(valueOf(model, "Atributos"), "Normal");
}

TEST(PropertiesSheetModel, OneFileShowsItsTypeDatesAndAttributesButNoContents)
{
    TestDir dir;
    // The leading dot makes the file hidden and mode 0444 takes away the write permission; these
    // two give the attributes expected below.
    const FilePath file = dir.createFile(".notas.txt", QByteArray(2048, 'n'), 0444);
    PropertiesSheetModel model({file});
    EXPECT_FALSE(model.showsContents());
    countToTheEnd(model);

    const QStringList shown = labels(model.rows());
    EXPECT_FALSE(shown.contains("Contém"));
    EXPECT_TRUE(shown.contains("Modificado em"));
    EXPECT_TRUE(shown.contains("Acessado em"));
    // The birth time shows where the file system keeps one.
    EXPECT_EQ(shown.contains("Criado em"), model.itemValues()->created.has_value());
    // The leading dot must not be taken for the start of an extension: the type is that of
    // "notas.txt". The check after it rules out the bare "Arquivo", which would satisfy this one
    // if kindText itself returned nothing better.
    EXPECT_EQ(valueOf(model, "Tipo"), FileItem::kindText("notas.txt", false));
    EXPECT_NE(valueOf(model, "Tipo"), "Arquivo");
    EXPECT_EQ(valueOf(model, "Tamanho"), "2 KB (2.048 bytes)");
    EXPECT_EQ(valueOf(model, "Atributos"), "Somente leitura, Oculto");
    // Weekday, day, month name, year and the time with seconds.
    const QString modified = valueOf(model, "Modificado em");
    // The expected weekday and time are converted to local time first, since that is what the
    // sheet shows; in another time zone even the weekday may differ.
    EXPECT_TRUE(modified.contains(QLocale().dayName(model.itemValues()->modified->toLocalTime().date().dayOfWeek())))
        << modified.toStdString();
    EXPECT_TRUE(modified.contains(model.itemValues()->modified->toLocalTime().toString("HH:mm:ss")))
        << modified.toStdString();
}

TEST(PropertiesSheetModel, AnItemThatCannotBeReadShowsOnlyItsSize)
{
    TestDir dir;
    // The path is never created, so there are no values to read, yet the walk still has to finish.
    // It counts the path as one file of 0 bytes.
    PropertiesSheetModel model({dir / "gone"});
    EXPECT_FALSE(model.itemValues());
    EXPECT_FALSE(model.showsContents());
    countToTheEnd(model);
    EXPECT_EQ(labels(model.rows()), QStringList({"Tamanho"}));
    EXPECT_EQ(model.files(), 1);
    EXPECT_EQ(model.totalSize(), 0);
}

TEST(PropertiesSheetModel, AttributesAreListedInOrderOrNormal)
{
    struct Case {
        // Three states: only a definite false adds "Somente leitura", while no value means that
        // nobody could tell.
        std::optional<bool> writable;
        bool hidden;
        bool immutable;
        const char *text;
    };
    // The last case sets all three attributes and so fixes their order: read-only, hidden, locked.
    const Case cases[] = {
        {true, false, false, "Normal"},
        // Nothing known about writing adds nothing.
        {std::nullopt, false, false, "Normal"},
        {false, false, false, "Somente leitura"},
        {true, true, false, "Oculto"},
        {true, false, true, "Bloqueado"},
        {false, true, true, "Somente leitura, Oculto, Bloqueado"},
    };
    for (const Case &c : cases) {
        ItemValues values;
        values.isWritable = c.writable;
        values.isHidden = c.hidden;
        values.isImmutable = c.immutable;
        // The function needs only the values and no model, so combinations that are hard to
        // produce on a real disk, such as an immutable file, can be checked as well.
        EXPECT_EQ(PropertiesSheetModel::attributesText(values), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(PropertiesSheetModel, TheSizeShowsARunningCountUntilTheFinalReport)
{
    // A walk that reports once mid-way and then is held, as a long walk would be.
    PropertiesSheetModel model({FilePath("/a"), FilePath("/b")}, nullptr,
        [](const QList<FilePath> &, const CancelFlag &, std::chrono::milliseconds,
            const PropertiesSheetModel::Report &report) -> std::optional<ContentCounts> {
            // The report carries 12 files and 3 folders besides the bytes, but while the count
            // runs only the size row shows its figure, with an ellipsis after it; the contents
            // text stays at "Calculando…".
            report({1'500'000, 12, 3, false});
            // No value means no final count, the same outcome that a cancelled walk has in the
            // next test.
            return std::nullopt;
        });
    QSignalSpy changed(&model, &PropertiesSheetModel::countsChanged);
    model.start();
    // QSignalSpy::wait passes only on a signal emitted after it begins, so the report has to
    // arrive through the event loop and not from within start().
    ASSERT_TRUE(changed.wait());
    EXPECT_TRUE(model.counting());
    EXPECT_EQ(model.sizeText(), "1,5 MB (1.500.000 bytes) …");
    EXPECT_EQ(model.contentsText(), "Calculando…");
}

TEST(PropertiesSheetModel, ClosingTheSheetStopsTheWalk)
{
    TestDir dir;
    const FilePath tree = dir.createDir("tree");
    // Enough entries that a walk which ignored the cancel flag would have plenty left to report
    // after the held one.
    for (int i = 0; i < 200; ++i)
        dir.createFile("tree/f" + QByteArray::number(i), "x");

    // The real walk, held at its first report until the sheet has gone.
    QSemaphore reported;
    // The two semaphores work as a handshake: the walk releases `reported` from inside its first
    // report and then blocks on `release`, which the test gives back only after it has destroyed
    // the model.
    QSemaphore release;
    std::atomic<int> reports = 0;
    // Starts with a value, so that finding none at the end proves that the walk ran and returned
    // without a final count.
    std::optional<ContentCounts> outcome = ContentCounts{};
    std::atomic<bool> returned = false;
    auto model = std::make_unique<PropertiesSheetModel>(QList<FilePath>{tree}, nullptr,
        [&](const QList<FilePath> &urls, const CancelFlag &cancel, std::chrono::milliseconds interval,
            const PropertiesSheetModel::Report &report) {
            outcome = countContents(urls, cancel, interval, [&](const ContentCounts &counts) {
                // The post-increment lets only the first report see 0 and block. Later ones would
                // pass straight through and raise the counter, which the check for exactly 1 would
                // catch.
                if (reports++ == 0) {
                    reported.release();
                    release.acquire();
                }
                // By the time this runs the model is already gone, so the callback it handed to
                // the walk must still be callable and reach nothing.
                report(counts);
            });
            returned = true;
            return outcome;
        });
    // With no interval a report is due at once. With a longer one the walk could be over before
    // its first report, and the wait for `reported` would time out.
    model->setReportInterval(0ms);
    model->start();
    ASSERT_TRUE(reported.tryAcquire(1, 10000));
    // Destroying the model must not wait for its walk: the walk is blocked until the next line, so
    // a destructor that joined it would hang here.
    model.reset();
    release.release();

    // The lambda works on this test's local variables, and `outcome` is a plain one. The pool has
    // to be idle before it is read, and before those variables go out of scope.
    ASSERT_TRUE(qb::test::waitUntilIdle(PropertiesSheetModel::walkPool()));
    EXPECT_TRUE(returned);
    // Stopped at the entry after the held one: no final count, no further reports.
    EXPECT_EQ(outcome, std::nullopt);
    EXPECT_EQ(reports, 1);
}

TEST(PropertiesSheetModel, AHungItemHoldsNoEventLoopAndEndsWithTheValuesOfAnAnsweringOne)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("mount"), {"pasta"}, {"pasta/a", "pasta/b"});
    // Not every machine lets a test mount such a file system; there the test is skipped and not
    // failed.
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath item = mount.path().child(QByteArray("pasta"));
    // A reading taken while the mount still answers. Its rows are the measure for the model that
    // has to live through the hang.
    PropertiesSheetModel answering({item});
    countToTheEnd(answering);
    ASSERT_TRUE(answering.itemValues());

    mount.hang();
    // Watching begins before the models are built, so that their constructors and start() are
    // measured along with everything up to the close.
    qb::test::EventLoopStalls stalls;
    PropertiesSheetModel model({item});
    model.start();
    // Closed while it hangs: what its workers bring later reaches nothing.
    auto closed = std::make_unique<PropertiesSheetModel>(QList<FilePath>{item});
    closed->start();
    EXPECT_TRUE(model.readingValues());
    // The name comes from the path alone, so the header is right at once; the rows that depend on
    // reading the folder are not there yet.
    EXPECT_EQ(model.headerTitle(), "pasta");
    EXPECT_EQ(labels(model.rows()), QStringList({"Tamanho"}));
    // Without this wait the checks below could pass simply because no worker had touched the mount
    // yet.
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() >= 1; })) << "the reads reached the hung folder";
    EXPECT_TRUE(model.readingValues());
    EXPECT_TRUE(model.counting());
    closed.reset();
    // Covers building, starting and closing the sheets during the hang: none of them may keep the
    // event loop busy for 100 ms.
    EXPECT_LT(stalls.longestMs(), 100);

    mount.release();
    // This calls start() a second time on a model that is already running, and the result must
    // still equal that of the folder that answered.
    countToTheEnd(model);
    EXPECT_EQ(model.rows(), answering.rows());
    EXPECT_EQ(model.leadsToFolder(), answering.leadsToFolder());
    EXPECT_EQ(model.files(), 2);
    // The closed model's walk has to end too. The events it may have left are then handled while
    // the test is still running, so that a late delivery to the destroyed model would show up
    // here.
    ASSERT_TRUE(qb::test::waitUntilIdle(PropertiesSheetModel::walkPool()));
    qb::test::processReadyEvents();
}
