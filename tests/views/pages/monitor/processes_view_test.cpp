// The processes tab: which rows it lists, how their figures are drawn, a selection that
// outlives samples and processes, and the requests to end a process.
#include "views/pages/monitor/processes_view.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "monitor_fixture.h"
#include "support/child_process.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/process_cell_delegate.h"
#include "views/pages/monitor/process_table_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>

#include <unistd.h>

using namespace qb;
using qb::test::ChildProcess;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// The name goes both into each view and into each row made by `row`, so such rows count as the
// user's own unless a test overwrites their user.
const QString me = QStringLiteral("ana");

// Zero CPU and memory are real readings here; a figure that could not be read is -1, which tests
// set by hand. The path is built from the name, so "editor" gets "/usr/bin/editor", and no such
// program has to exist.
ProcessRow row(qint32 pid, const QString &name, double cpu = 0, qint64 memory = 0)
{
    return {.pid = pid,
        .name = name,
        .user = me,
        .path = QStringLiteral("/usr/bin/") + name,
        .cpu = cpu,
        .memory = memory,
        .threads = 1};
}

// Keeps the order of the rows, so comparing its result with a list checks the sorting as well as
// which rows are listed.
QList<qint32> pidsOf(const QList<ProcessRow> &rows)
{
    QList<qint32> pids;
    for (const ProcessRow &shown : rows)
        pids.append(shown.pid);
    return pids;
}

// Members are built in the order they are declared, and two of them lean on an earlier one: the
// model takes the path of `m_dir`, and `m_monitor` refers into `m_fed`. Moving them would use an
// object before it exists.
class ProcessesPage : public ::testing::Test {
protected:
    // Lays the rows over `snapshot` and applies the result as one sample. The tests read the page
    // right after this call, so the page has to follow the monitor without a turn of the event
    // loop.
    void publish(const QList<ProcessRow> &rows, Sampler::Snapshot snapshot = {})
    {
        m_monitor.apply(test::withProcesses(rows, snapshot));
    }

    TestDir m_dir;
    ExplorerModel m_model{m_dir.path()};
    test::FedMonitor m_fed;
    SystemMonitor &m_monitor = m_fed.monitor;
};

} // namespace

TEST_F(ProcessesPage, SearchMatchesNamesAndPidPrefixesAsTyped)
{
    ProcessesView page(m_model, m_monitor, me);
    page.setScope(ProcessScope::all);
    // Each row has one reason to match or not. For "12", pids 12, 120 and 1234 match by prefix and
    // 9 by its name "app12d", while 512 holds the digits only at its end and stays out.
    publish({row(12, QStringLiteral("init")), row(120, QStringLiteral("bash")), row(1234, QStringLiteral("vim")),
        row(512, QStringLiteral("x")), row(9, QStringLiteral("app12d")), row(33, QStringLiteral("Safari")),
        row(44, QStringLiteral("Web Content"))});

    // The text is used as typed: a lone space is not trimmed away but finds the one name
    // containing a space, and an empty search lists every row.
    const struct {
        const char *search;
        QList<qint32> pids;
    } cases[] = {
        {"12", {9, 12, 120, 1234}},
        {"SAFARI", {33}},
        {" ", {44}},
        {"", {9, 12, 33, 44, 120, 512, 1234}},
        {"zzz", {}},
    };
    // The expected lists rely on pids sorting as numbers: 9 comes before 12 and 120, where a sort
    // by text would put "9" last. The order is set once and has to hold through all the searches.
    page.table()->sortByColumn(ProcessTableModel::pidColumn, Qt::AscendingOrder);
    for (const auto &c : cases) {
        page.setSearch(QString::fromUtf8(c.search));
        EXPECT_EQ(pidsOf(page.rows()), c.pids) << c.search;
    }
}

TEST_F(ProcessesPage, ScopesAndAFooterOfTheWholeSample)
{
    ProcessesView page(m_model, m_monitor, me);
    ProcessRow app = row(1, QStringLiteral("editor"));
    app.isApp = true;
    ProcessRow other = row(2, QStringLiteral("daemon"));
    other.user = QStringLiteral("root");
    ProcessRow unknown = row(3, QStringLiteral("kthread"));
    // A row whose user is the dash belongs to nobody known: the default scope leaves it out just
    // like root's, and only the widest scope lists it.
    unknown.user = QStringLiteral("—");
    unknown.threads = -1;
    ProcessRow mine = row(4, QStringLiteral("shell"));
    mine.threads = 5;
    // The two shares of the sample add up to the footer's figure: 0.2 + 0.05 gives "25%".
    publish({app, other, unknown, mine}, test::sample({0.2, 0.05}));
    page.table()->sortByColumn(ProcessTableModel::pidColumn, Qt::AscendingOrder);

    EXPECT_EQ(pidsOf(page.rows()), (QList<qint32>{1, 4})) << "mine by default";
    page.setScope(ProcessScope::apps);
    EXPECT_EQ(pidsOf(page.rows()), QList<qint32>{1});
    page.setScope(ProcessScope::all);
    EXPECT_EQ(pidsOf(page.rows()), (QList<qint32>{1, 2, 3, 4}));

    // The narrowest scope and a search without matches leave no row, yet the footer still counts
    // the whole sample: 4 processes and 1 + 1 + 5 = 7 threads. The unknown -1 is left out of the
    // sum, which would otherwise be 6.
    page.setScope(ProcessScope::apps);
    page.setSearch(QStringLiteral("nada"));
    EXPECT_TRUE(page.rows().isEmpty());
    EXPECT_FALSE(page.isWaiting()) << "a search that hides every row shows an empty table";
    const QStringList footer = page.footerTexts();
    EXPECT_EQ(footer[0], QStringLiteral("25%"));
    EXPECT_EQ(footer[2], QStringLiteral("Processos: 4"));
    EXPECT_EQ(footer[3], QStringLiteral("Threads: 7"));
}

TEST_F(ProcessesPage, WaitsForAProcessSample)
{
    ProcessesView page(m_model, m_monitor, me);
    EXPECT_TRUE(page.isWaiting());
    m_monitor.apply({});
    EXPECT_TRUE(page.isWaiting()) << "a sample without processes";
    // An empty list keeps the page waiting, unlike a search that hides every row. The page has to
    // tell "no processes in the sample" from "no rows left after filtering".
    publish({});
    EXPECT_TRUE(page.isWaiting()) << "a process list that could not be read";
    publish({row(1, QStringLiteral("a"))});
    EXPECT_FALSE(page.isWaiting());
}

TEST_F(ProcessesPage, CellsAndTheirColours)
{
    ProcessesView page(m_model, m_monitor, me);
    // -1 marks CPU, memory and threads as unknown. Such cells show a dash, and the unknown CPU
    // figure takes no warning colour.
    ProcessRow unknown = row(5, QStringLiteral("u"), -1, -1);
    unknown.threads = -1;
    unknown.path.clear();
    // The figures sit on the edges of the colour steps. CPU at 80.0 is still orange and 80.1 is
    // red; memory of 600,000,000 bytes is plain and one byte more is orange. An edge value belongs
    // to the calmer side.
    publish({row(1, QStringLiteral("calm"), 30.0, 600'000'000), row(2, QStringLiteral("busy"), 80.0, 600'000'001),
        row(3, QStringLiteral("hot"), 80.1, 1'600'000'001), unknown});
    const ProcessTableModel &model = page.model();
    // Looks the row up by pid in the page's own model, so the checks do not depend on how the
    // table is sorted or filtered.
    const auto cell = [&](qint32 pid, int column, int role) {
        return model.index(model.rowOf(pid), column).data(role);
    };
    // The expected colours are worked out from the running application's palette instead of being
    // written down, so the test holds under a light or a dark one.
    const QColor orange =
        monitor::toneColour(monitor::Tone::orange, qApp->palette(), qApp->palette().color(QPalette::Base));
    const QColor red = monitor::toneColour(monitor::Tone::red, qApp->palette(), qApp->palette().color(QPalette::Base));

    // An invalid value for the foreground role leaves the cell in the view's ordinary text colour,
    // so "no colour" is checked as "no value".
    EXPECT_FALSE(cell(1, ProcessTableModel::cpuColumn, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(cell(1, ProcessTableModel::memoryColumn, Qt::ForegroundRole).isValid());
    EXPECT_EQ(cell(2, ProcessTableModel::cpuColumn, Qt::ForegroundRole).value<QColor>(), orange);
    EXPECT_EQ(cell(2, ProcessTableModel::memoryColumn, Qt::ForegroundRole).value<QColor>(), orange);
    EXPECT_EQ(cell(3, ProcessTableModel::cpuColumn, Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_EQ(cell(3, ProcessTableModel::memoryColumn, Qt::ForegroundRole).value<QColor>(), red);
    EXPECT_FALSE(cell(5, ProcessTableModel::cpuColumn, Qt::ForegroundRole).isValid());

    EXPECT_EQ(cell(2, ProcessTableModel::cpuColumn, Qt::DisplayRole).toString(), QStringLiteral("80.0"));
    EXPECT_EQ(cell(5, ProcessTableModel::cpuColumn, Qt::DisplayRole).toString(), QStringLiteral("—"));
    EXPECT_EQ(cell(5, ProcessTableModel::memoryColumn, Qt::DisplayRole).toString(), QStringLiteral("—"));
    EXPECT_EQ(cell(5, ProcessTableModel::threadsColumn, Qt::DisplayRole).toString(), QStringLiteral("—"));
    // 600,000,000 / 1,048,576 is about 572.2. The memory text has a decimal comma, while the CPU
    // text above keeps a point.
    EXPECT_EQ(cell(1, ProcessTableModel::memoryColumn, Qt::DisplayRole).toString(), QStringLiteral("572,2 MB"))
        << "memory in binary units";
    EXPECT_FALSE(cell(1, ProcessTableModel::nameColumn, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(cell(5, ProcessTableModel::nameColumn, Qt::DecorationRole).value<QIcon>().isNull())
        << "a process without a program path still has its gear";
    // Copies of one QIcon share their cache key, so equal keys mean both rows show the same icon
    // and not merely two that look alike.
    EXPECT_EQ(cell(1, ProcessTableModel::nameColumn, Qt::DecorationRole).value<QIcon>().cacheKey(),
        cell(5, ProcessTableModel::nameColumn, Qt::DecorationRole).value<QIcon>().cacheKey())
        << "a program no desktop entry names shows the gear too, not a theme's generic program icon";
}

TEST_F(ProcessesPage, AnApplicationsProgramShowsItsLaunchersIconAndAnyOtherTheGear)
{
    installIconThemes();
    // A launcher of the user's naming a program of the test and a picture as its icon.
    const FilePath program = m_dir.createFile("editor-de-notas", "#!/bin/sh\n", 0755);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    const QString icon = (m_dir / "notas.png").toString();
    ASSERT_TRUE(picture.save(icon));
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile launcher(applications + QStringLiteral("/notas.desktop"));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    // Exec holds the program's full path followed by the "%f" placeholder for a file. The row
    // below carries the bare path, so the match has to leave the arguments aside.
    launcher.write("[Desktop Entry]\nType=Application\nName=Notas\nExec=" + program.toString().toUtf8()
        + " %f\nIcon=" + icon.toUtf8() + "\n");
    // QFile buffers what is written; closing it puts the whole entry on disk before the page looks
    // for launchers.
    launcher.close();

    ProcessesView page(m_model, m_monitor, me);
    ProcessRow app = row(1, QStringLiteral("editor-de-notas"));
    app.path = program.toString();
    ProcessRow plain = row(2, QStringLiteral("sem-lançador"));
    // This file is never created: a path without a launcher gets the gear whether or not a program
    // is there.
    plain.path = (m_dir / "sem-lançador").toString();
    ProcessRow unknown = row(3, QStringLiteral("kworker"));
    unknown.path.clear();
    publish({app, plain, unknown});
    const auto iconOf = [&](qint32 pid) {
        const ProcessTableModel &model = page.model();
        return model.index(model.rowOf(pid), ProcessTableModel::nameColumn).data(Qt::DecorationRole).value<QIcon>();
    };
    // The row without a path supplies the gear that the other two are compared with, so it has to
    // be a real icon first.
    const QIcon gear = iconOf(3);
    ASSERT_FALSE(gear.isNull());
    EXPECT_NE(iconOf(1).cacheKey(), gear.cacheKey());
    // The picture is one flat colour, so its centre pixel is enough to show that the launcher's
    // own image is drawn.
    EXPECT_EQ(iconOf(1).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::darkGreen));
    EXPECT_EQ(iconOf(2).cacheKey(), gear.cacheKey()) << "no launcher: the gear, not a theme's generic program icon";
    // On a selected row the gear takes the selection's text colour.
    EXPECT_NE(gear.pixmap(16, QIcon::Selected).toImage(), gear.pixmap(16, QIcon::Normal).toImage());
}

TEST_F(ProcessesPage, SelectionSortAndScrollSurviveSamples)
{
    QList<ProcessRow> rows;
    for (int i = 1; i <= 300; ++i)
        rows.append(row(i, QStringLiteral("p%1").arg(i), double(i % 50)));
    // Published before the page exists: a new page has to take up the monitor's latest sample, or
    // there would be no row 150 to select below.
    publish(rows);
    ProcessesView page(m_model, m_monitor, me);
    page.resize(900, 400);
    page.show();
    QTableView *table = page.table();
    table->sortByColumn(ProcessTableModel::nameColumn, Qt::AscendingOrder);
    // The table shows the filter's rows, not the model's, so the model's index for pid 150 has to
    // be mapped before it can be selected.
    const QModelIndex chosen = page.filter().mapFromSource(page.model().index(page.model().rowOf(150), 0));
    table->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(page.selection(), 150);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    const int scrolled = table->verticalScrollBar()->value();

    // Every CPU figure changes in each round; for pid 150 it goes from 80 to 81, 82 and so on. The
    // rounds remove pids 1 to 10 and add 1000 to 1009, so 150 stays and the total remains 300.
    for (int sample = 0; sample < 10; ++sample) {
        for (ProcessRow &each : rows)
            each.cpu = double((each.pid * 7 + sample) % 97);
        // One process ends and one starts in every sample.
        rows.removeFirst();
        rows.append(row(1000 + sample, QStringLiteral("novo%1").arg(sample)));
        publish(rows);
        EXPECT_EQ(page.selection(), 150);
        // The view's own selection is checked beside the page's, since the page could remember the
        // pid while the highlight was lost or had moved to another row.
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().data(ProcessTableModel::pidRole).toInt(), 150);
        EXPECT_EQ(table->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), ProcessTableModel::nameColumn);
    }
    EXPECT_EQ(page.model().rowCount(), 300);
}

TEST_F(ProcessesPage, SelectedProcessThatEndsDisablesTheButtons)
{
    ProcessesView page(m_model, m_monitor, me);
    ProcessRow pathless = row(2, QStringLiteral("kernel"));
    pathless.path.clear();
    publish({row(1, QStringLiteral("a")), pathless});
    EXPECT_FALSE(page.terminateButton()->isEnabled());

    page.select(1);
    EXPECT_TRUE(page.openButton()->isEnabled());
    EXPECT_TRUE(page.terminateButton()->isEnabled());
    EXPECT_TRUE(page.forceButton()->isEnabled());

    // The search hides pid 1, yet the buttons still act on it: the selection follows the sample,
    // not the rows on show.
    page.setSearch(QStringLiteral("kernel"));
    EXPECT_EQ(page.selectedRow()->pid, 1) << "a hidden row stays the selected one";
    EXPECT_TRUE(page.terminateButton()->isEnabled());
    page.setSearch({});

    publish({pathless});
    // The pid and its row are separate answers: the pid stays 1, but with no row in the sample
    // there is nothing to act on, so all three buttons go off.
    EXPECT_EQ(page.selection(), 1) << "the pid outlives its row";
    EXPECT_FALSE(page.selectedRow());
    for (QPushButton *button : {page.openButton(), page.terminateButton(), page.forceButton()})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    page.select(2);
    EXPECT_FALSE(page.openButton()->isEnabled()) << "no program path, no folder to open";
    EXPECT_TRUE(page.terminateButton()->isEnabled());
}

TEST_F(ProcessesPage, ContextMenuFollowsTheRow)
{
    ProcessesView page(m_model, m_monitor, me);
    ProcessRow pathless = row(2, QStringLiteral("kernel"));
    pathless.path.clear();
    publish({row(1, QStringLiteral("a")), pathless});
    const auto titles = [&](const QList<qint32> &pids) {
        // The menu is made without a parent, so the caller owns it and the pointer deletes it
        // after each call.
        std::unique_ptr<QMenu> menu(page.contextMenu(pids, nullptr));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    EXPECT_EQ(titles({1}),
        (QStringList{QStringLiteral("Encerrar"), QStringLiteral("Forçar encerramento"), QStringLiteral("-"),
            QStringLiteral("Abrir local em nova aba"), QStringLiteral("Copiar caminho")}));
    // Without a path the separator ends the list of actions. QMenu by default does not draw a
    // separator with nothing after it, so the user sees two entries and no line.
    EXPECT_EQ(titles({2}),
        (QStringList{QStringLiteral("Encerrar"), QStringLiteral("Forçar encerramento"), QStringLiteral("-")}));
    // With no pid, or one that is not in the sample, the result is a menu without actions and not
    // a null pointer; `titles` relies on that.
    EXPECT_TRUE(titles({}).isEmpty());
    EXPECT_TRUE(titles({99}).isEmpty());
}

TEST_F(ProcessesPage, OpenLocationAndCopyPath)
{
    ProcessesView page(m_model, m_monitor, me);
    const ProcessRow editor = row(1, QStringLiteral("editor"));
    page.openLocation(editor) /* no handler: nothing happens */;
    QList<FilePath> opened;
    m_model.setOpenInNewTab([&](const FilePath &folder) {
        opened.append(folder);
        return nullptr;
    });
    page.openLocation(editor);
    // Exactly one folder: the call made before the handler was set was dropped, not kept for
    // later. The folder is the program's parent, "/usr/bin" for "/usr/bin/editor".
    EXPECT_EQ(opened, QList<FilePath>{FilePath::fromString(QStringLiteral("/usr/bin"))});
    page.copyPath(editor);
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("/usr/bin/editor"));
}

TEST_F(ProcessesPage, ConfirmedEndingSignalsThatProcessOnly)
{
    ChildProcess target({"wait"});
    ChildProcess bystander({"wait"});
    Sampler sampler;
    // A real sample is needed here because the request has to reach a living process. `found`
    // points into this list, so the list has to stay unchanged for the rest of the test.
    const QList<ProcessRow> sampled = sampler.sample(true).processes.value();
    publish(sampled);
    ProcessesView page(m_model, m_monitor, me);
    const auto found =
        std::find_if(sampled.begin(), sampled.end(), [&](const ProcessRow &each) { return each.pid == target.pid(); });
    ASSERT_NE(found, sampled.end());

    // This only opens the question and returns at once, so the test can work the dialog itself. No
    // signal is sent until its button is clicked.
    page.requestTerminate(*found, false);
    ASSERT_NE(page.confirmation(), nullptr);
    EXPECT_EQ(page.confirmation()->text(), QStringLiteral("Encerrar processo?"));
    EXPECT_TRUE(page.confirmation()->informativeText().contains(found->name));
    // Cancelled: nothing happens.
    page.confirmation()->escapeButton()->click();
    // The dialog goes away through the event loop, not within the click, hence the wait before the
    // next request.
    ASSERT_TRUE(waitUntil([&] { return page.confirmation() == nullptr; }));
    EXPECT_FALSE(page.pendingRequest());
    EXPECT_TRUE(target.isRunning());

    page.requestTerminate(*found, false);
    ASSERT_NE(page.confirmation(), nullptr);
    QAbstractButton *end = nullptr;
    // The button is found by its role, so the order in which the platform lays out the buttons
    // does not matter.
    for (QAbstractButton *button : page.confirmation()->buttons()) {
        if (page.confirmation()->buttonRole(button) == QMessageBox::DestructiveRole)
            end = button;
    }
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->text(), QStringLiteral("Encerrar"));
    end->click();
    // The child reports the signal that ended it, which tells the plain request from a forced one.
    EXPECT_EQ(target.waitForEnd(), SIGTERM);
    EXPECT_TRUE(bystander.isRunning());
    EXPECT_EQ(page.errorAlert(), nullptr);
}

TEST_F(ProcessesPage, FailedRequestShowsTheMonitorsMessage)
{
    ProcessesView page(m_model, m_monitor, me);
    // The first process belongs to another user: the request is refused.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may signal every process";
    Sampler sampler;
    const QList<ProcessRow> sampled = sampler.sample(true).processes.value();
    const auto init =
        std::find_if(sampled.begin(), sampled.end(), [](const ProcessRow &each) { return each.pid == 1; });
    ASSERT_NE(init, sampled.end());
    ASSERT_NE(init->user, me);
    // Skips the question and goes straight to the request, so the alert is already there when the
    // call returns.
    page.terminateConfirmed(*init, false);
    ASSERT_NE(page.errorAlert(), nullptr);
    EXPECT_EQ(page.errorAlert()->windowTitle(), QStringLiteral("Quillbrook"));
    // Asks the monitor a second time to get its wording. This request is refused as well, and the
    // alert has to show the same message unchanged.
    EXPECT_EQ(page.errorAlert()->informativeText(), m_monitor.terminate(*init, false).value_or(QString()));
}

namespace {

// Where the text of `cell` left its ink on `picture`: the columns whose pixels differ
// from the cell's own background (its top row). Empty when nothing was drawn.
std::pair<int, int> inkColumns(const QImage &picture, const QRect &cell)
{
    // Both stay -1 if no column has ink. Ink in columns 12, 13 and 20 gives {12, 20}: `first` is
    // set once and `last` moves on with each inked column.
    int first = -1;
    int last = -1;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        // The background is read anew for each column, and the cell's bottom row is left out, so a
        // line along that edge does not count as ink.
        const QRgb background = picture.pixel(x, cell.top());
        for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
            if (picture.pixel(x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// The cells draw their texts where the style would, aligned as the model says and cut
// with "…" when too long, and keep the texts they laid out: a sample that changes one
// figure lays out no more than that figure anew.
TEST_F(ProcessesPage, CellsDrawTheirTextsInPlaceAndLayThemOutOnce)
{
    ProcessesView page(m_model, m_monitor, me);
    const QString longName = QStringLiteral("processo-de-nome-muito-comprido-").repeated(8);
    publish({row(10, longName, 50.0, 100'000'000), row(11, QStringLiteral("b"), 20.0, 2'000'000)});
    page.resize(900, 400);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.isVisible(); }));
    QTableView *table = page.table();
    // Grabbing paints the viewport, and painting is what fills the delegate's store of texts, so
    // the count has to be read after it.
    const QImage before = table->viewport()->grab().toImage();
    const auto *delegate = qobject_cast<const ProcessCellDelegate *>(table->itemDelegate());
    ASSERT_TRUE(delegate);
    const qsizetype kept = delegate->keptTexts();
    EXPECT_GE(kept, 2 * 5) << "the texts of both rows";

    const auto cellOf = [&](int row, int column) {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        // The view measures in logical pixels and the grabbed picture in device pixels. At a ratio
        // of 2, a cell at x = 100 starts at column 200 of the picture.
        return QRect(cell.topLeft() * before.devicePixelRatio(), cell.size() * before.devicePixelRatio());
    };
    // Figures stand at their cell's right edge, names and users start at its left.
    for (const int column :
        {int(ProcessTableModel::cpuColumn), int(ProcessTableModel::memoryColumn), int(ProcessTableModel::pidColumn)}) {
        SCOPED_TRACE(column);
        const QRect cell = cellOf(1, column);
        const auto [first, last] = inkColumns(before, cell);
        ASSERT_GE(first, 0);
        // Compares the free space on either side of the ink, which holds for any font or column
        // width: a right-aligned text leaves more room on its left.
        EXPECT_GT(first - cell.left(), cell.right() - last) << "right-aligned";
    }
    const QRect user = cellOf(1, ProcessTableModel::userColumn);
    const auto [userFirst, userLast] = inkColumns(before, user);
    ASSERT_GE(userFirst, 0);
    EXPECT_LT(userFirst - user.left(), user.right() - userLast) << "left-aligned";
    // The long name is cut inside its cell rather than drawn over the next one.
    const QRect name = cellOf(0, ProcessTableModel::nameColumn);
    const auto [nameFirst, nameLast] = inkColumns(before, name);
    ASSERT_GE(nameFirst, 0);
    EXPECT_LT(nameLast, name.right());

    // One figure changes: the repaint lays out that one text, not the others again.
    publish({row(10, longName, 50.0, 100'000'000), row(11, QStringLiteral("b"), 21.0, 2'000'000)});
    table->viewport()->grab();
    // The bound allows one text more, whether the old "20.0" is still kept beside "21.0" or has
    // been dropped.
    EXPECT_LE(delegate->keptTexts(), kept + 1);
    EXPECT_EQ(table->model()->index(1, ProcessTableModel::cpuColumn).data().toString(), QStringLiteral("21.0"));
}

namespace {

// Counts the events of one type each watched widget receives.
class EventCounter final : public QObject {
public:
    // The counter is an event filter on each widget. Qt takes a filter off by itself when the
    // filter object is destroyed, so nothing has to be undone here.
    EventCounter(QEvent::Type type, std::initializer_list<QWidget *> widgets) : m_type(type)
    {
        for (QWidget *widget : widgets) {
            m_counts.insert(widget, 0);
            widget->installEventFilter(this);
        }
    }
    int count(QWidget *widget) const { return m_counts.value(widget); }
    void reset()
    {
        for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
            it.value() = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is installed on widgets only, in the constructor.
        if (event->type() == m_type)
            ++m_counts[static_cast<QWidget *>(watched)];
        // False passes the event on, so the watched widgets still paint and lay themselves out as
        // usual.
        return false;
    }

private:
    QEvent::Type m_type;
    QHash<QWidget *, int> m_counts;
};

} // namespace

// A sample re-sorts the table every time; its scroll bar and header stay as they were
// unless the number of rows changed, and are not drawn again. The footer's figures
// change in place, with no new layout of the footer.
TEST_F(ProcessesPage, ASampleThatReordersRowsRepaintsTheRowsOnly)
{
    ProcessesView page(m_model, m_monitor, me);
    QList<ProcessRow> rows;
    for (int i = 0; i < 60; ++i)
        rows.append(row(100 + i, QStringLiteral("p%1").arg(i), i * 0.5));
    publish(rows, test::sample({0.50, 0}));
    page.resize(900, 400);
    page.show();
    QTableView *table = page.table();
    QScrollBar *bar = table->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return page.isVisible() && bar->isVisible(); }));
    QLabel *cpu = nullptr;
    // The label is found by its text, so this has to happen while the first sample's "50%" is on
    // show; the next sample turns it into "51%".
    for (QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("50%"))
            cpu = label;
    }
    ASSERT_TRUE(cpu);
    EventCounter paints(QEvent::Paint, {bar, table->horizontalHeader()->viewport(), table->viewport()});
    EventCounter layouts(QEvent::LayoutRequest, {cpu->parentWidget()});
    // Showing the page leaves paints and layouts pending. They are handled first and the counts
    // then cleared, so that only what the next sample causes is counted.
    QApplication::processEvents();
    paints.reset();
    layouts.reset();

    // The order turns round: every shown row changes place.
    for (int i = 0; i < 60; ++i)
        rows[i].cpu = (59 - i) * 0.5;
    publish(rows, test::sample({0.51, 0}));
    ASSERT_TRUE(waitUntil([&] { return paints.count(table->viewport()) > 0; }));
    // The rows may be painted before other pending events are handled. Running the loop once more
    // lets a late paint of the scroll bar or header show up in the counts.
    QApplication::processEvents();
    EXPECT_EQ(table->model()->index(0, ProcessTableModel::pidColumn).data().toString(), QStringLiteral("100"));
    EXPECT_EQ(paints.count(bar), 0);
    EXPECT_EQ(paints.count(table->horizontalHeader()->viewport()), 0);
    EXPECT_EQ(cpu->text(), QStringLiteral("51%"));
    // A widget gets a LayoutRequest when a child's size hint changes, so zero means that the new
    // figure did not make the footer arrange itself again.
    EXPECT_EQ(layouts.count(cpu->parentWidget()), 0);

    // One more process: the scroll bar's handle shrinks and is drawn again.
    rows.append(row(999, QStringLiteral("novo")));
    publish(rows);
    EXPECT_TRUE(waitUntil([&] { return paints.count(bar) > 0; }));
    // The header still reads its titles and sorts on a click.
    EXPECT_EQ(table->horizontalHeader()->model()->headerData(ProcessTableModel::cpuColumn, Qt::Horizontal),
        QStringLiteral("% CPU"));
    // Changing the indicator emits the same signal as a click on the section, and the table sorts
    // on that signal.
    table->horizontalHeader()->setSortIndicator(ProcessTableModel::pidColumn, Qt::AscendingOrder);
    EXPECT_EQ(table->model()->index(0, ProcessTableModel::pidColumn).data().toString(), QStringLiteral("100"));
    // Row 60 is the last of 61, so the added process is listed and its pid sorts as a number after
    // 159.
    EXPECT_EQ(table->model()->index(60, ProcessTableModel::pidColumn).data().toString(), QStringLiteral("999"));
}
