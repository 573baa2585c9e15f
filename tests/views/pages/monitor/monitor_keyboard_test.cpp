// The monitor page driven by the keyboard alone: Tab stops once at each choice (the
// tab switch, the section cards, the scope switch) and the arrow keys move the choice;
// on the processes tab Tab goes from the search to the table and on to the buttons, the
// arrows pick a process, the menu key opens its menu, and the question to end it
// starts on "Cancelar" and goes with Escape.
#include "views/pages/monitor/monitor_view.h"

#include "model/explorer_model.h"
#include "monitor_fixture.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/performance_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/pages/monitor/section_card.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using qb::test::FedMonitor;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

using Section = PerformanceView::Section;

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->accessibleName() + u' ' + text;
}

class MonitorKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserDefaults::shared().remove(QLatin1String(MonitorView::tabKey));
        UserDefaults::shared().remove(QLatin1String(PerformanceView::sectionKey));
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_page = new MonitorView(m_model, m_monitor, &m_window);
        layout->addWidget(m_page);
        m_window.resize(1100, 760);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_page->setFocus(Qt::TabFocusReason);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused() ? focused() : &m_window, key, modifiers);
    }

    // The widgets the keys land on, starting where they are, through `count` presses of Tab.
    QList<QWidget *> tabStops(int count)
    {
        QList<QWidget *> stops{focused()};
        for (int i = 0; i < count; ++i) {
            press(Qt::Key_Tab);
            stops.append(focused());
        }
        return stops;
    }

    static QStringList described(const QList<QWidget *> &widgets)
    {
        QStringList names;
        for (const QWidget *widget : widgets)
            names.append(describe(widget));
        return names;
    }

    TestDir m_dir;
    ExplorerModel m_model{m_dir.path()};
    FedMonitor m_fed;
    SystemMonitor &m_monitor = m_fed.monitor;
    QWidget m_window;
    MonitorView *m_page = nullptr;
};

ProcessRow process(qint32 pid, const QString &name, double cpu)
{
    return {.pid = pid,
        .name = name,
        .user = QStringLiteral("ana"),
        .path = QStringLiteral("/usr/bin/") + name,
        .cpu = cpu,
        .memory = 1000,
        .threads = 1};
}

// The menu stands on the chosen row's lower edge, from its start, so that the row stays
// readable above it; the row is in view.
void expectMenuAtChosenRow(const QTableView &table, const QMenu &menu)
{
    const QModelIndex chosen = table.selectionModel()->selectedRows().value(0);
    const QRect cell = table.visualRect(chosen);
    ASSERT_TRUE(table.viewport()->rect().contains(cell.center())) << "the chosen row is brought into view";
    const QRect row(table.viewport()->mapToGlobal(cell.topLeft()), cell.size());
    EXPECT_LE(std::abs(menu.geometry().top() - row.bottom()), 2) << menu.geometry().top() << " " << row.bottom();
    EXPECT_LE(std::abs(menu.geometry().left() - row.left()), 2) << menu.geometry().left() << " " << row.left();
}

} // namespace

TEST_F(MonitorKeyboard, TabStopsOnceAtEachChoiceAndTheArrowsChooseTheTabAndTheSection)
{
    QAbstractButton *performanceButton = m_page->tabSwitch()->button(int(MonitorView::Tab::performance));
    ASSERT_EQ(focused(), performanceButton) << describe(focused()).toStdString();
    PerformanceView *performance = m_page->performance();
    ASSERT_TRUE(performance);

    // The disk pane has controls of its own: Tab reaches them after the one card stop.
    performance->setSection(Section::disk);
    performanceButton->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> stops = tabStops(3);
    EXPECT_EQ(stops.at(1), performance->card(Section::disk)) << described(stops).join(u'|').toStdString();
    EXPECT_EQ(describe(stops.at(2)), describe(performance->detail()->findChild<QPushButton *>()))
        << described(stops).join(u'|').toStdString();
    for (QWidget *stop : stops) {
        EXPECT_TRUE(stop && stop->isVisible()) << describe(stop).toStdString();
        EXPECT_NE(stop, m_page->tabSwitch()->button(int(MonitorView::Tab::processes)))
            << "the switch's other side is reached by the arrows";
        for (Section other : {Section::cpu, Section::memory, Section::network})
            EXPECT_NE(stop, performance->card(other)) << "one stop for the cards";
    }

    // Up and Down choose a section, as a click does, and the focus goes with it.
    performance->card(Section::disk)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), performance->card(Section::network));
    EXPECT_EQ(performance->section(), Section::network);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), performance->card(Section::memory));
    EXPECT_EQ(performance->section(), Section::memory);
    EXPECT_EQ(UserDefaults::shared().string(QLatin1String(PerformanceView::sectionKey)), QStringLiteral("memory"));
    EXPECT_TRUE(performance->card(Section::memory)->isSelected());
    EXPECT_FALSE(performance->card(Section::disk)->isSelected());

    // Right on the switch shows the processes tab and keeps the keys on the switch.
    performanceButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    EXPECT_EQ(m_page->tab(), MonitorView::Tab::processes);
    EXPECT_TRUE(m_page->processes());
    EXPECT_EQ(focused(), m_page->tabSwitch()->button(int(MonitorView::Tab::processes)))
        << describe(focused()).toStdString();
    press(Qt::Key_Left);
    EXPECT_EQ(m_page->tab(), MonitorView::Tab::performance);
    EXPECT_EQ(focused(), performanceButton) << describe(focused()).toStdString();
}

TEST_F(MonitorKeyboard, OnTheProcessesTabTheKeysSearchPickAProcessAndAskBeforeEndingIt)
{
    m_page->setTab(MonitorView::Tab::processes);
    ProcessesView *page = m_page->processes();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->isVisible(); }));
    m_monitor.apply(test::withProcesses({process(10, QStringLiteral("editor"), 5),
        process(11, QStringLiteral("eco"), 3), process(12, QStringLiteral("sshd"), 1)}));
    page->setScope(ProcessScope::all);
    QAbstractButton *processesButton = m_page->tabSwitch()->button(int(MonitorView::Tab::processes));
    processesButton->setFocus(Qt::TabFocusReason);

    // Nothing chosen yet: the buttons are off and Tab passes them by.
    QList<QWidget *> stops = tabStops(3);
    EXPECT_EQ(stops,
        (QList<QWidget *>{
            processesButton, page->scopeSwitch()->button(int(ProcessScope::all)), page->searchField(), page->table()}))
        << described(stops).join(u'|').toStdString();

    // Typed into the search, then down into the table, whose arrows pick a process.
    page->searchField()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(page->searchField(), QStringLiteral("e"));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), page->table());
    EXPECT_EQ(page->table()->currentIndex().row(), 0) << "the keys start on the first row";
    press(Qt::Key_Down);
    EXPECT_EQ(page->selection(), 11);
    press(Qt::Key_Up);
    EXPECT_EQ(page->selection(), 10) << "the busiest, first in the list";
    EXPECT_EQ(page->rows().size(), 2) << "the search still narrows the list";
    press(Qt::Key_Down);

    // The buttons follow the table.
    stops = tabStops(3);
    EXPECT_EQ(
        stops, (QList<QWidget *>{page->table(), page->openButton(), page->terminateButton(), page->forceButton()}))
        << described(stops).join(u'|').toStdString();

    // The menu key opens the chosen process's menu, wherever the pointer is.
    page->table()->setFocus(Qt::TabFocusReason);
    const QPoint overFirstRow =
        page->table()->viewport()->mapTo(page->table(), page->table()->visualRect(page->filter().index(0, 0)).center());
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, overFirstRow, page->table()->mapToGlobal(overFirstRow));
    QApplication::sendEvent(page->table(), &menuKey);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Encerrar"));
    menu->actions().first()->trigger();
    menu->close();
    ASSERT_TRUE(waitUntil([&] { return page->confirmation() != nullptr; }));
    EXPECT_EQ(page->pendingRequest()->first.pid, 11) << "the chosen process, not the first row";

    // The question starts on its harmless answer, and Escape gives it.
    QMessageBox *question = page->confirmation();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == question; }));
    EXPECT_EQ(QApplication::focusWidget(), question->defaultButton()) << describe(focused()).toStdString();
    EXPECT_EQ(question->defaultButton()->text(), QStringLiteral("Cancelar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return page->confirmation() == nullptr; }));
    EXPECT_FALSE(page->pendingRequest().has_value());
    // The desktop gives the window back its activation; the offscreen platform is told.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_EQ(focused(), page->table()) << "the keys come back to the list";

    // Space on "Forçar" asks again, this time to force.
    page->forceButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return page->confirmation() != nullptr; }));
    EXPECT_TRUE(page->pendingRequest()->second);
    page->confirmation()->reject();
}

TEST_F(MonitorKeyboard, TheMenuKeysOpenTheMenuAtTheChosenRow)
{
    m_page->setTab(MonitorView::Tab::processes);
    ProcessesView *page = m_page->processes();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->isVisible(); }));
    QList<ProcessRow> rows;
    for (int i = 0; i < 80; ++i)
        rows.append(process(100 + i, QStringLiteral("serviço-%1").arg(i), 80 - i));
    m_monitor.apply(test::withProcesses(rows));
    page->setScope(ProcessScope::all);
    QTableView *table = page->table();
    table->setFocus(Qt::TabFocusReason);

    // The keyboard's menu request, as the window system sends it for the menu key: at
    // the text cursor of the focused widget, which a table does not have.
    const auto menuKey = [table] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), table->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(table, &event);
    };
    // As the window's command for Shift+F10 sends it: at the current cell.
    const auto shiftF10 = [table] {
        const QPoint at = table->viewport()->mapTo(table, table->visualRect(table->model()->index(0, 0)).center());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, table->mapToGlobal(at));
        QApplication::sendEvent(table, &event);
    };
    const struct {
        const char *keys;
        std::function<void()> open;
        int row;
        bool scrolledAway;
    } cases[] = {{"menu key", menuKey, 5, false}, {"Shift+F10", shiftF10, 6, false},
        {"menu key, row out of view", menuKey, 8, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        page->select(100 + c.row);
        if (c.scrolledAway)
            table->scrollToBottom();
        c.open();
        QMenu *menu = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
        ASSERT_FALSE(menu->actions().isEmpty());
        const QModelIndex chosen = table->selectionModel()->selectedRows().value(0);
        EXPECT_EQ(chosen.data(ProcessTableModel::pidRole).toInt(), 100 + c.row);
        expectMenuAtChosenRow(*table, *menu);
        const QPointer<QMenu> closing(menu);
        menu->close();
        ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    }
}

// The tab is switched and the menu asked for before the new page had a turn of the event
// loop to show and lay itself out (a quick hand, a script): the menu still opens at the
// chosen row, not where the page's parts stood before they were placed.
TEST_F(MonitorKeyboard, TheMenuKeyRightAfterTheTabSwitchOpensTheMenuAtTheChosenRow)
{
    QList<ProcessRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.append(process(100 + i, QStringLiteral("serviço-%1").arg(i), 80 - i));
    m_monitor.apply(test::withProcesses(rows));
    m_page->setTab(MonitorView::Tab::processes);
    ProcessesView *page = m_page->processes();
    ASSERT_TRUE(page);
    page->setScope(ProcessScope::all);
    page->select(100 + 10);
    QTableView *table = page->table();
    table->setFocus(Qt::TabFocusReason);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), table->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(table, &event);

    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    EXPECT_EQ(table->selectionModel()->selectedRows().value(0).data(ProcessTableModel::pidRole).toInt(), 100 + 10);
    expectMenuAtChosenRow(*table, *menu);
    const QPointer<QMenu> closing(menu);
    menu->close();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
}
