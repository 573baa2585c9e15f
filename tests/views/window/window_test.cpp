// The browser window on real folders: its tab commands and their keys, the strip's
// menu, undo routing, the name question of one tab, the job cards and start-up.
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_status.h"
#include "operations/operations_helpers.h"
#include "support/fake_programs.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_location.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "desk/quick_access_store.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_context_menu.h"
#include "views/files/file_browser_view.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/command_registry.h"
#include "views/window/explorer_view.h"
#include "views/window/folder_dialog_chooser.h"
#include "views/widgets/hover_button.h"
#include "views/window/job_overlay.h"
#include "views/window/sheet_presenter.h"
#include "views/window/start_up.h"
#include "views/window/tab_dialogs.h"
#include "views/window/tab_strip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QExposeEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Runs the browser window as a user would, with key presses, clicks and menu entries on real
// folders, and reads the outcome from the models, the widgets and the disk. The fixture's shell
// makes the windows, and open() returns one only when it is exposed and active, so keys reach it.
// Commands change a TabsModel or ExplorerModel, file work goes through the shared FileOperations,
// and dialogs appear later from the event loop; tests therefore wait for a state before checking
// it. To show that nothing more happens, they first let the workers finish or a posted call
// arrive.
class WindowTest : public ::testing::Test {
protected:
    BrowserWindow &open()
    {
        BrowserWindow *window = shell.openBrowserWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        activate(*window);
        return *window;
    }
    static void activate(BrowserWindow &window)
    {
        // Keys and shortcuts go to the active window, so a test with several windows must call
        // this before pressing keys in one of them.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static int indexOf(const TabsModel &tabs, const ExplorerModel *tab) { return int(tabs.tabs().indexOf(tab)); }
    static void press(BrowserWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Sends the key to the widget that has the focus, as the window system would. The window
        // itself is the fallback when nothing is focused.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
    }
    // Runs `transfer` of `source` into `folder` for the tab `owner` and counts answers.
    void transfer(const FilePath &source, const FilePath &folder, const ExplorerModel &owner)
    {
        FileOperations::shared().transfer({source}, folder, false, owner.id(), nullptr,
            [this](const TransferResult &result) { results.append(result); });
    }
    // Compares the whole label and returns null when there is no such button, which callers can
    // check before clicking.
    static QAbstractButton *button(QMessageBox &box, const QString &text)
    {
        for (QAbstractButton *candidate : box.buttons()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }

    ApplicationShell shell{{}};
    // One entry for each finished or cancelled transfer, in the order they were answered.
    QList<TransferResult> results;
};

TEST_F(WindowTest, OpensAtItsDefaultSizeAndNeverSmallerThanItsMinimum)
{
    BrowserWindow &window = open();
    EXPECT_EQ(window.size(), QSize(1180, 720));
    // Asks for less than the minimum in both directions; the window must stop at 820 by 480 and
    // not follow to 300 by 200.
    window.resize(300, 200);
    EXPECT_EQ(window.minimumSize(), QSize(820, 480));
    EXPECT_GE(window.width(), 820);
    EXPECT_GE(window.height(), 480);
    EXPECT_EQ(window.windowTitle(), window.tabs().selected()->tabTitle());
}

TEST_F(WindowTest, APaintAskedForWhileALayoutWaitsShowsTheWindowLaidOut)
{
    // A page built or rebuilt while the window comes on screen leaves its layouts
    // waiting in the event queue; the window system's paint request may come first.
    BrowserWindow &window = open();
    auto *column = qobject_cast<QBoxLayout *>(window.centralWidget()->layout());
    ASSERT_NE(column, nullptr);
    const QWidget &strip = window.tabStrip();
    // The layout gives the banner a parent when it is inserted, so the window deletes it.
    auto *banner = new QWidget;
    banner->setFixedHeight(40);
    column->insertWidget(0, banner);
    banner->show();
    // Lets the layout with the 40 pixel banner finish, so that the position read next is a settled
    // one.
    ASSERT_TRUE(test::waitForPostedCall());
    const int stripTop = strip.y();
    banner->setFixedHeight(80);
    ASSERT_EQ(strip.y(), stripTop); // the new height waits in the event queue
    QExposeEvent expose(QRegion(QRect(QPoint(), window.size())));
    // Sent straight to the native window, so it is handled now, ahead of the layout request still
    // waiting in the queue.
    QCoreApplication::sendEvent(window.windowHandle(), &expose);
    // The banner grew from 40 to 80 pixels, so the strip must lie 40 lower. It would still be at
    // its old place if the paint had not run the waiting layout first.
    EXPECT_EQ(strip.y(), stripTop + 40);
}

TEST_F(WindowTest, TabKeysOpenAfterTheSelectedTabAndWrapAround)
{
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    ExplorerModel *first = tabs.tabs().first();
    press(window, Qt::Key_T, Qt::ControlModifier);
    // With a single tab, "after the selected" and "at the end" are the same place, so this step
    // cannot tell them apart; the next one can.
    ASSERT_EQ(tabs.tabs().size(), 2);
    ExplorerModel *last = tabs.tabs().last();
    EXPECT_EQ(tabs.selectedID(), last->id());

    // Ctrl+T on the first tab puts the new one between the two.
    tabs.setSelectedID(first->id());
    press(window, Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(tabs.tabs().size(), 3);
    // The order is now first, middle, last. Position 1 can hold the new tab only if it went in
    // right after the selected one.
    ExplorerModel *middle = tabs.tabs().at(1);
    EXPECT_NE(middle, first);
    EXPECT_NE(middle, last);
    EXPECT_EQ(tabs.selectedID(), middle->id());
    EXPECT_EQ(&window.tabView()->model(), middle);

    tabs.setSelectedID(first->id());
    // Going back from the first tab wraps to the last, and the forward key from there wraps to the
    // first again.
    press(window, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.selectedID(), last->id());
    press(window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.selectedID(), first->id());
    EXPECT_EQ(window.windowTitle(), first->tabTitle());
}

TEST_F(WindowTest, CtrlKAsksTheSelectedTabForTheConnectToServerSheet)
{
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    ExplorerModel *first = tabs.tabs().first();
    // A second tab is opened so that the request can be seen to reach the selected tab and not
    // just any.
    press(window, Qt::Key_T, Qt::ControlModifier);
    ExplorerModel *second = tabs.tabs().last();
    press(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(second->showConnectServer());
    EXPECT_FALSE(first->showConnectServer());
    // The model's flag is set by the key at once; the sheet follows from the event loop and has to
    // be waited for.
    ASSERT_TRUE(waitUntil([&] { return window.tabView()->sheets().shown<ConnectServerSheet>() != nullptr; }));
    EXPECT_TRUE(window.tabView()->sheets().shown<ConnectServerSheet>()->isVisible());
}

TEST_F(WindowTest, ClosingTheLastTabClosesOnlyItsOwnWindow)
{
    // Held weakly because the windows go away during the test; a null pointer is how their end is
    // seen.
    QPointer<BrowserWindow> one = &open();
    QPointer<BrowserWindow> two = &open();
    two->tabs().newTab();
    activate(*two);
    // The second window has two tabs here, so the key closes one and the window stays.
    press(*two, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(two->tabs().tabs().size(), 1);
    ASSERT_TRUE(two);

    // The last tab of the first window, closed from its strip while the second window
    // is the active one.
    TabStrip &strip = one->tabStrip();
    ASSERT_EQ(strip.items().size(), 1);
    QTest::mouseClick(strip.items().first()->closeButton(), Qt::LeftButton);
    // The window is not destroyed inside the click, so its end is waited for.
    EXPECT_TRUE(waitUntil([&] { return one.isNull(); }));
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->isVisible());

    activate(*two);
    press(*two, Qt::Key_W, Qt::ControlModifier); // two tabs: one goes
    press(*two, Qt::Key_W, Qt::ControlModifier); // the last: the window goes
    EXPECT_TRUE(waitUntil([&] { return two.isNull(); }));
}

TEST_F(WindowTest, TabMenuActsOnTheTabItBelongsTo)
{
    TestDir dir;
    const FilePath a = dir.createDir("A");
    const FilePath b = dir.createDir("B");
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    // The inner call runs first: the tab on A exists before the others are closed, which leaves
    // the window with that one tab.
    tabs.closeOtherTabs(tabs.newTab(a)->id());
    {
        // The caller owns the menu. The inner block ends it before the tabs change and a new one
        // is made.
        std::unique_ptr<QMenu> menu(window.tabStrip().items().first()->makeMenu());
        const QList<QAction *> entries = menu->actions();
        // The entries are reached by position here and below, 1 for the duplicate and 4 for
        // closing the others, so a new entry in the menu means adapting these numbers.
        ASSERT_EQ(entries.size(), 5);
        EXPECT_EQ(entries.at(4)->text(), QStringLiteral("Fechar outras abas"));
        EXPECT_FALSE(entries.at(4)->isEnabled()); // a single tab has no others
    }
    ExplorerModel *second = tabs.newTab(b);
    EXPECT_TRUE(qb::test::waitForListing(*second));
    ASSERT_EQ(window.tabStrip().items().size(), 2);
    TabItem *firstItem = window.tabStrip().items().first();
    // Asks whether the button would show if its item did, without depending on the state of the
    // window around it.
    EXPECT_TRUE(window.tabStrip().items().last()->closeButton()->isVisibleTo(window.tabStrip().items().last()));

    std::unique_ptr<QMenu> menu(firstItem->makeMenu());
    menu->actions().at(1)->trigger(); // "Duplicar aba" on the tab that is not selected
    ASSERT_EQ(tabs.tabs().size(), 3);
    EXPECT_EQ(tabs.tabs().at(1)->currentURL(), a);
    EXPECT_EQ(tabs.selectedID(), tabs.tabs().at(1)->id());
    // The copy took position 1, next to its original, so the tab on B moved from 1 to 2.
    EXPECT_EQ(tabs.tabs().at(2), second);
}

TEST_F(WindowTest, TheNewTabButtonFollowsTheLastTab)
{
    BrowserWindow &window = open();
    TabStrip &strip = window.tabStrip();
    for (int tabs = 1; tabs <= 3; ++tabs) {
        SCOPED_TRACE(tabs);
        if (tabs > 1)
            window.tabs().newTab();
        // The row is laid out again once the new item is in it.
        EXPECT_TRUE(waitUntil([&] {
            const QRect last = strip.items().last()->geometry();
            // QRect::right() is the last pixel inside, so 1 leads to the first one after it and 2
            // is the gap. An item at 0 that is 240 wide has right() 239, and the button starts at
            // 242. The item count is checked too, or an old row could pass.
            return strip.items().size() == tabs && strip.newTabButton()->geometry().left() == last.right() + 1 + 2;
        }));
        for (const TabItem *item : strip.items()) {
            // The width limits must hold for one tab as well as for three; the geometry has
            // settled by now because the wait above succeeded.
            EXPECT_GE(item->width(), 120);
            EXPECT_LE(item->width(), 240);
        }
    }
}

TEST_F(WindowTest, TheStripsTooltipsNameTheKeysOfTheirCommands)
{
    BrowserWindow &window = open();
    window.tabs().newTab();
    TabStrip &strip = window.tabStrip();
    // Built in the platform's own notation, the form in which the tooltips show a key.
    const QString newTabKey = QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText);
    const QString closeKey = QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText);
    EXPECT_EQ(strip.newTabButton()->toolTip(), QStringLiteral("Nova aba (%1)").arg(newTabKey));
    ASSERT_EQ(strip.items().size(), 2);
    for (const TabItem *item : strip.items())
        EXPECT_EQ(item->closeButton()->toolTip(), QStringLiteral("Fechar aba (%1)").arg(closeKey));

    // A key given to the command shows in the tooltip.
    QAction *newTab = window.commands().action(QLatin1String(command::newTab));
    newTab->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    // A new shortcut leaves a tooltip that was set earlier as it is, so label and key are joined
    // again here.
    newTab->setToolTip(CommandRegistry::withKey(newTab->text(), newTab->shortcut()));
    // One more tab is opened before the button is read, so the tooltip is compared after the strip
    // has changed.
    window.tabs().newTab();
    EXPECT_EQ(strip.newTabButton()->toolTip(), newTab->toolTip());
}

TEST_F(WindowTest, UndoGoesToTheFocusedTextFieldFirstAndToTheFilesOtherwise)
{
    TestDir dir;
    BrowserWindow &window = open();
    ExplorerModel *tab = window.tabs().newTab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    window.tabs().closeOtherTabs(tab->id());
    tab->newFolder(QStringLiteral("Nova pasta"));
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    const FilePath made = dir / "Nova pasta";
    ASSERT_TRUE(waitUntil([&] { return pathExists(made); }));
    // The new folder is the one thing to undo, so a key press that goes to the wrong place shows
    // in this count.
    ASSERT_EQ(FileOperations::shared().undoStack().size(), 1);

    auto *field = new QLineEdit(window.tabView());
    field->show();
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    // Letters typed in a row form one undo step of the field, so a single undo empties it.
    QTest::keyClicks(field, QStringLiteral("abc"));
    press(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    // The menu's item routes the same way as the key.
    QTest::keyClicks(field, QStringLiteral("xyz"));
    window.commands().action(QStringLiteral("edit.undo"))->trigger();
    EXPECT_EQ(field->text(), QString());
    // Neither undo may have reached the files: the folder is still there and its entry still waits
    // on the stack.
    EXPECT_TRUE(pathExists(made));
    EXPECT_EQ(FileOperations::shared().undoStack().size(), 1);

    // The field goes before the last part, so no text field can take the undo any more.
    delete field;
    FileBrowserView *browser = window.tabView()->browser();
    ASSERT_NE(browser, nullptr);
    // With the focus on the file list the same key must undo the file operation.
    browser->contentWidget()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return browser->contentWidget()->hasFocus(); }));
    press(window, Qt::Key_Z, Qt::ControlModifier);
    // The folder is removed in the background, so its end is waited for.
    EXPECT_TRUE(waitUntil([&] { return !pathExists(made); }));
    EXPECT_TRUE(FileOperations::shared().undoStack().isEmpty());
}

// Two folders holding the same name with different content, so reading a file back tells which of
// the two it is. The folders are members and therefore exist when the constructor's body fills
// them.
struct ConflictFixture {
    ConflictFixture()
    {
        source.createFile("a.txt", "new");
        destination.createFile("a.txt", "old");
    }
    TestDir source;
    TestDir destination;
};

TEST_F(WindowTest, TheNameQuestionShowsOnlyInItsTabAndADismissalCancelsOnce)
{
    ConflictFixture files;
    BrowserWindow &window = open();
    BrowserWindow &other = open();
    TabsModel &tabs = window.tabs();
    ExplorerModel *owner = tabs.newTab(files.destination.path());
    EXPECT_TRUE(qb::test::waitForListing(*owner));
    ExplorerModel *neighbour = tabs.newTab(files.destination.path());
    EXPECT_TRUE(qb::test::waitForListing(*neighbour));
    // The newest tab is selected, so the owner is covered when its questions arrive.
    ASSERT_EQ(tabs.selectedID(), neighbour->id());

    // Two questions from the owner tab: the second waits for the first.
    transfer(files.source / "a.txt", files.destination.path(), *owner);
    transfer(files.source / "a.txt", files.destination.path(), *owner);
    ASSERT_TRUE(waitUntil([] { return FileOperations::shared().hasConflict(); }));
    // The question is out: whatever it set going in the windows has run once a call
    // posted after it arrives.
    ASSERT_TRUE(test::waitForPostedCall());
    EXPECT_EQ(window.tabView()->dialogs().conflictDialog(), nullptr);
    EXPECT_EQ(other.tabView()->dialogs().conflictDialog(), nullptr);

    tabs.setSelectedID(owner->id());
    ASSERT_TRUE(waitUntil([&] { return window.tabView()->dialogs().conflictDialog() != nullptr; }));
    QMessageBox *dialog = window.tabView()->dialogs().conflictDialog();
    EXPECT_EQ(dialog->text(), QStringLiteral("Substituir ou ignorar arquivos"));
    EXPECT_TRUE(dialog->informativeText().endsWith(QStringLiteral("Os arquivos substituídos vão para a Lixeira.")));
    // Modal for its own window only, so the other window stays usable while the question is open.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->reject(); // Escape or the window's close button

    // The first transfer was cancelled, once; the second question is still asked.
    ASSERT_TRUE(waitUntil([&] { return results.size() == 1; }));
    // A cancelled transfer still answers, with no destinations.
    EXPECT_TRUE(results.first().destinations.isEmpty());
    // A dialog being there is not enough: it must be another one than the dialog just rejected, or
    // the test would go on with the old question.
    ASSERT_TRUE(waitUntil([&] {
        QMessageBox *next = window.tabView()->dialogs().conflictDialog();
        return next && next != dialog;
    }));
    EXPECT_TRUE(FileOperations::shared().hasConflict());
    QMessageBox *second = window.tabView()->dialogs().conflictDialog();
    // Keeping both leaves the old "a.txt" alone and gives the new file the name "a (2).txt", as
    // the checks on content below confirm.
    QAbstractButton *keepBoth = button(*second, QStringLiteral("Manter ambos (renomear os novos)"));
    ASSERT_NE(keepBoth, nullptr);
    keepBoth->click();
    ASSERT_TRUE(waitUntil([&] { return results.size() == 2; }));
    // No third answer can come once the workers are done and their calls delivered.
    ASSERT_TRUE(test::waitForFileOperations());
    EXPECT_EQ(results.size(), 2);
    EXPECT_EQ(TestDir::readFile(files.destination / "a.txt"), "old");
    EXPECT_EQ(TestDir::readFile(files.destination / "a (2).txt"), "new");
    EXPECT_FALSE(FileOperations::shared().hasConflict());
}

TEST_F(WindowTest, ATabClosedWithItsQuestionOpenAnswersCancel)
{
    ConflictFixture files;
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    ExplorerModel *owner = tabs.newTab(files.destination.path());
    EXPECT_TRUE(qb::test::waitForListing(*owner));
    transfer(files.source / "a.txt", files.destination.path(), *owner);
    // The owner is the selected tab this time, so its question comes up without a switch.
    ASSERT_TRUE(waitUntil([&] { return window.tabView()->dialogs().conflictDialog() != nullptr; }));
    tabs.closeTab(owner->id());
    // The transfer waits for an answer. Closing the tab has to give it one, or the result would
    // never arrive.
    ASSERT_TRUE(waitUntil([&] { return results.size() == 1; }));
    EXPECT_TRUE(results.first().destinations.isEmpty());
    EXPECT_FALSE(FileOperations::shared().hasConflict());
    EXPECT_EQ(TestDir::readFile(files.destination / "a.txt"), "old");
}

TEST_F(WindowTest, ConfirmationsActOnTheirItemsAndAlertsClearTheirText)
{
    TestDir dir;
    const FilePath file = dir.createFile("nota.txt", "x");
    BrowserWindow &window = open();
    ExplorerModel *tab = window.tabs().newTab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    TabDialogs &dialogs = window.tabView()->dialogs();

    // Setting the items on the model is how a confirmation is asked for; the dialog follows from
    // the event loop.
    tab->setConfirmTrashURLs(QSet<FilePath>{file});
    ASSERT_TRUE(waitUntil([&] { return dialogs.confirmationDialog() != nullptr; }));
    QMessageBox *confirmation = dialogs.confirmationDialog();
    EXPECT_EQ(confirmation->informativeText(), QStringLiteral("“nota.txt” vai para a Lixeira."));
    button(*confirmation, QStringLiteral("Mover para a Lixeira"))->click();
    // Given the confirmation, the model moves the file without asking again.
    EXPECT_TRUE(waitUntil([&] { return !pathExists(file); }));
    // The request is taken back once it is answered; left in place, it would ask again.
    EXPECT_FALSE(tab->confirmTrashURLs().has_value());
    EXPECT_EQ(dialogs.confirmationDialog(), nullptr);

    tab->setAlertMessage(QStringLiteral("Primeiro"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.alertDialog() != nullptr; }));
    QMessageBox *alert = dialogs.alertDialog();
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Primeiro"));
    button(*alert, QStringLiteral("OK"))->click();
    EXPECT_FALSE(tab->alertMessage().has_value());
    // The first message was cleared by the click, so the second text has to bring an alert of its
    // own.
    tab->setAlertMessage(QStringLiteral("Segundo"));
    // Waits for the text and not just for a dialog, because the first alert may still be there for
    // a moment.
    EXPECT_TRUE(waitUntil([&] {
        return dialogs.alertDialog() != nullptr
            && dialogs.alertDialog()->informativeText() == QStringLiteral("Segundo");
    }));
}

TEST_F(WindowTest, AConfirmationAskedWhileAnotherShowsFollowsIt)
{
    TestDir dir;
    const FilePath file = dir.createFile("nota.txt", "x");
    BrowserWindow &window = open();
    ExplorerModel *tab = window.tabs().newTab(dir.path());
    TabDialogs &dialogs = window.tabView()->dialogs();

    // The first of two questions from the same tab. It stays open while the second one is asked.
    tab->setConfirmEmptyTrash(true);
    ASSERT_TRUE(waitUntil([&] { return dialogs.confirmationDialog() != nullptr; }));
    // Whatever the window queued while opening has run before the second question.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    tab->setConfirmTrashURLs(QSet<FilePath>{file});
    QCoreApplication::processEvents();
    // The second request has been made and events have run, yet the first question must still be
    // the one on show.
    EXPECT_EQ(dialogs.confirmationDialog()->text(), QStringLiteral("Esvaziar a Lixeira?"));
    button(*dialogs.confirmationDialog(), QStringLiteral("Cancelar"))->click();
    // Cancelling takes back only the first request; the second one is still set and comes up next.
    EXPECT_FALSE(tab->confirmEmptyTrash());

    ASSERT_TRUE(waitUntil([&] {
        return dialogs.confirmationDialog() != nullptr
            && dialogs.confirmationDialog()->informativeText() == QStringLiteral("“nota.txt” vai para a Lixeira.");
    }));
    button(*dialogs.confirmationDialog(), QStringLiteral("Cancelar"))->click();
    EXPECT_FALSE(tab->confirmTrashURLs().has_value());
    // Both questions were cancelled, so the file must be where it was.
    EXPECT_TRUE(pathExists(file));
}

TEST_F(WindowTest, PutBackAsksWithAFolderDialogOfTheWindowAndBringsTheItemHome)
{
    TestDir dir;
    const FilePath to = dir.createDir("to");
    FilePath trashed;
    // A false result means the move worked, and `trashed` then holds the item's place in the
    // trash.
    ASSERT_FALSE(moveToTrash(dir.createFile("nota.txt", "n"), &trashed));
    BrowserWindow &window = open();
    ExplorerModel *tab = window.tabs().newTab(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(*tab));
    FolderDialogChooser &chooser = window.tabView()->dialogs().folderChooser();

    // The dialog runs modally inside the menu entry's call: answer it from the loop.
    QString title;
    QString prompt;
    QString start;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The timer may fire before the dialog exists or shows, so such ticks do nothing and the
        // next one tries again.
        QFileDialog *dialog = chooser.dialog();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before anything is clicked, so that events run by the dialog cannot start the
        // same answer twice.
        answer.stop();
        title = dialog->windowTitle();
        // The accept button's label is read from the dialog and used below to find the button
        // itself among its children.
        prompt = dialog->labelText(QFileDialog::Accept);
        start = dialog->directory().absolutePath();
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget()->window(), &window);
        dialog->selectFile(to.toString());
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == prompt)
                button->click();
        }
    });
    answer.start(10);
    // The menu object lasts only for this statement; the list of entries is kept and used after
    // it.
    const QList<MenuEntry> entries = FileContextMenu(*tab, QuickAccessStore::shared(), {trashed}).entries();
    const MenuEntry *putBack = findEntry(entries, QString::fromLatin1(command::restoreFromTrash));
    ASSERT_NE(putBack, nullptr);
    putBack->trigger();
    // The dialog comes once a worker has read where the item came from.
    ASSERT_TRUE(waitUntil([&] { return !title.isEmpty(); }));

    EXPECT_EQ(title, QStringLiteral("Para onde tirar “nota.txt” da Lixeira?"));
    EXPECT_EQ(prompt, QStringLiteral("Mover para cá"));
    EXPECT_EQ(start, dir.path().toString()) << "it opens where the item came from";
    ASSERT_TRUE(waitUntil([&] { return pathExists(to.child(QByteArray("nota.txt"))); }));
    EXPECT_EQ(TestDir::readFile(to.child(QByteArray("nota.txt"))), "n");
    // The record that belongs to the trashed item must go as well, not only the file.
    EXPECT_TRUE(TestDir::namesIn(homeTrashInfoFolder()).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return tab->items().isEmpty(); }));

    // A cancelled dialog changes nothing.
    ASSERT_FALSE(moveToTrash(to.child(QByteArray("nota.txt")), &trashed));
    // Removes the first answer from the timer, or it would run beside the new one and accept the
    // dialog.
    QObject::disconnect(&answer, &QTimer::timeout, nullptr, nullptr);
    bool rejected = false;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (chooser.dialog() && chooser.dialog()->isVisible()) {
            chooser.dialog()->reject();
            rejected = true;
        }
    });
    answer.start(10);
    // Calls the model directly this time; it asks through the same chooser as the menu entry does.
    tab->restoreFromTrash({trashed});
    ASSERT_TRUE(waitUntil([&] { return rejected; }));
    answer.stop();
    // A move started in spite of the cancel would be finished by now, so the two checks below are
    // final.
    ASSERT_TRUE(qb::test::waitForFileOperations());
    EXPECT_TRUE(pathExists(trashed));
    EXPECT_FALSE(pathExists(to.child(QByteArray("nota.txt"))));
}

TEST_F(WindowTest, JobCardShowsTheCutPercentOnlyOnceVisibleAndCancelsItsOwnJob)
{
    // With 100 bytes in all, the number of bytes done is also the percent.
    FileJob job(QStringLiteral("Copiando “foto.jpg”"), 100);
    FileJob other(QStringLiteral("Copiando outro"), 100);
    JobCard card(job);
    EXPECT_FALSE(card.isVisibleTo(nullptr) && job.isVisible());
    job.setVisible(true);
    // A case where rounding shows: 0.29 times 100 in floating point is just under 29, so cutting
    // that product would read 28%.
    job.setProgress(29, 0, QStringLiteral("foto.jpg"));
    EXPECT_EQ(card.percentText(), QStringLiteral("29%"));
    // More bytes than announced, 150 of 100, must stop at 100% with a full bar.
    job.setCompletedBytes(150);
    EXPECT_EQ(card.percentText(), QStringLiteral("100%"));
    EXPECT_EQ(card.bar()->value(), card.bar()->maximum());
    card.show();
    QTest::mouseClick(card.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(job.isCancelled());
    // The second job has no card here and must not be touched by the first one's button.
    EXPECT_FALSE(other.isCancelled());
}

TEST_F(WindowTest, AJobCardWhileItsJobPreparesSaysSoAndCancels)
{
    // The caller owns the job. Its size is not known yet, so there is nothing to take a percent
    // of.
    const std::unique_ptr<FileJob> job(FileJob::preparing(QStringLiteral("Copiando “foto.jpg” para Fotos"), nullptr));
    JobCard card(*job);
    job->setVisible(true);
    EXPECT_EQ(card.percentText(), QString());
    // Qt draws a progress bar whose minimum and maximum are both 0 as busy, without a position.
    EXPECT_EQ(card.bar()->maximum(), 0) << "a bar that only says it is busy";
    EXPECT_EQ(job->statusText(), QStringLiteral("Calculando…"));
    card.show();
    QTest::mouseClick(card.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(job->isCancelled());

    // Measured: the bar and the percent come, and the clock starts then.
    const QDateTime measuredAt = QDateTime::currentDateTimeUtc().addSecs(60);
    // The job was cancelled above, but its measured size must still be taken in and shown.
    job->setMeasured(100, 1, measuredAt);
    EXPECT_FALSE(job->isPreparing());
    // The given time lies a minute ahead, so it cannot be confused with the moment the job was
    // made.
    EXPECT_EQ(job->startDate(), measuredAt);
    EXPECT_GT(card.bar()->maximum(), 0);
    EXPECT_EQ(card.percentText(), QStringLiteral("0%"));
    EXPECT_EQ(job->statusText(measuredAt.addMSecs(500)), QStringLiteral("Zero KB de 100 bytes"));
}

TEST_F(WindowTest, JobCardDrawsItsBarAtTheFigureItsPercentReads)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // Gives the filled part of the bar as a share from 0 to 1, whatever range the bar counts in.
    const auto drawn = [](const JobCard &card) {
        const QProgressBar &bar = *card.bar();
        return double(bar.value() - bar.minimum()) / double(bar.maximum() - bar.minimum());
    };
    for (int percent : {10, 50, 90}) {
        SCOPED_TRACE(percent);
        // Bytes alone: 10 MB of 1,000 files, reported at that share of both.
        FileJob job(QStringLiteral("Copiando"), 10'000'000, nullptr, start, 1000);
        JobCard card(job);
        job.setVisible(true);
        // Bytes and files stand at the same share: at 10 percent, 1,000,000 of 10,000,000 bytes
        // and 100 of 1,000 files. However the two are weighed against each other, the result is
        // 10%.
        job.setProgress(100'000 * percent, 10 * percent, QStringLiteral("a"), start.addSecs(1));
        EXPECT_EQ(card.percentText(), QStringLiteral("%1%").arg(percent));
        // The bar counts in whole steps, so a thousandth of difference is allowed.
        EXPECT_NEAR(drawn(card), percent / 100.0, 0.001);
    }

    // Files that cost far more than their bytes: one 90 MB file took as long as the
    // ten files of 100 bytes after it, and a hundred of those are to come. The bar and the percent both read the share
    // of the work.
    FileJob job(QStringLiteral("Copiando"), 90'010'000, nullptr, start, 101);
    JobCard card(job);
    job.setVisible(true);
    qint64 bytes = 0;
    int files = 0;
    double seconds = 0;
    // Turns the running seconds into a time after `start`, so the job sees a steady pace without
    // the test having to wait.
    const auto report = [&] {
        job.setProgress(bytes, files, QStringLiteral("a"), start.addMSecs(qint64(seconds * 1000)));
    };
    // Ten reports of 9,000,000 bytes in one second make up the 90 MB file. The file count stays 0
    // because the file is not finished yet.
    for (int step = 0; step < 10; ++step) {
        seconds += 0.1;
        bytes += 9'000'000;
        report();
    }
    files = 1;
    // Ten small files in another second add just 1,000 bytes: 90,001,000 of 90,010,000 are done,
    // but only 11 of 101 files.
    for (int step = 0; step < 10; ++step) {
        seconds += 0.1;
        bytes += 100;
        files += 1;
        report();
    }
    // Counting files as work must push the total above the bytes alone; with equal totals the
    // share below would be the byte share again.
    ASSERT_GT(job.work().total, job.totalBytes()) << "the files are not weighed";
    const double share = double(job.work().done) / double(job.work().total);
    // By time, two seconds are done and the ninety files left take about nine more at ten a
    // second, so the share has to be well below half.
    EXPECT_LT(share, 0.5); // not the 99.99 % of the bytes
    EXPECT_NEAR(drawn(card), share, 0.001);
    // The conversion to int cuts, so a share of 0.189 reads 18%. The card has to cut in the same
    // way.
    EXPECT_EQ(card.percentText(), QStringLiteral("%1%").arg(int(share * 100)));
}

TEST_F(WindowTest, ATabWhosePageChangedInTheBackgroundShowsThatPageWhenSelectedAgain)
{
    TestDir dir;
    const FilePath folder = dir.createDir("Pasta");
    BrowserWindow &window = open();
    TabsModel &tabs = window.tabs();
    ExplorerModel *front = tabs.newTab(folder);
    EXPECT_TRUE(qb::test::waitForListing(*front));
    tabs.closeOtherTabs(front->id());
    ExplorerModel *back = tabs.newTab(folder);
    EXPECT_TRUE(qb::test::waitForListing(*back));
    // Pointers to the two setters let one loop body test both pages, switching each on and off
    // again.
    const std::vector<std::pair<void (ExplorerModel::*)(bool), QString>> pages{
        {&ExplorerModel::setShowHome, QStringLiteral("Mesa de trabalho")},
        {&ExplorerModel::setShowMonitor, QStringLiteral("Monitor")},
    };
    for (const auto &[show, title] : pages) {
        SCOPED_TRACE(title.toStdString());
        tabs.setSelectedID(front->id());
        (back->*show)(true);
        // The strip shows the new title while the tab is still covered; position 1 is the tab
        // opened second.
        EXPECT_EQ(window.tabStrip().items().at(1)->title(), title);
        tabs.setSelectedID(back->id());
        ASSERT_EQ(&window.tabView()->model(), back);
        // The view must show the new page and not the folder's browser that it had before it was
        // covered.
        EXPECT_NE(window.tabView()->page(), window.tabView()->browser());
        EXPECT_EQ(window.windowTitle(), title);

        // Back to its folder, again while another tab is in front.
        tabs.setSelectedID(front->id());
        (back->*show)(false);
        tabs.setSelectedID(back->id());
        ASSERT_NE(window.tabView()->browser(), nullptr);
        // Here the change back to the folder was also made while covered, so the browser must be
        // the page again by the time the tab is selected.
        EXPECT_EQ(window.tabView()->page(), window.tabView()->browser());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Pasta"));
        EXPECT_EQ(window.tabStrip().items().at(1)->title(), QStringLiteral("Pasta"));
    }
}

TEST_F(WindowTest, TheSplitterKeepsSidebarAndPageWithinTheirLimits)
{
    BrowserWindow &window = open();
    QSplitter *splitter = window.tabView()->splitter();
    // Asks for far more sidebar than allowed and almost no page; both limits have to hold at the
    // same time.
    splitter->setSizes({1000, 10});
    QCoreApplication::processEvents();
    EXPECT_LE(window.tabView()->sidebar()->width(), ExplorerView::sidebarMaximumWidth);
    EXPECT_GE(window.tabView()->page()->width(), ExplorerView::pageMinimumWidth);
    // The opposite demand, a sidebar of 10 pixels, which must stop at its minimum.
    splitter->setSizes({10, 1000});
    QCoreApplication::processEvents();
    EXPECT_GE(window.tabView()->sidebar()->width(), ExplorerView::sidebarMinimumWidth);
}

TEST_F(WindowTest, StartUpRunsOnceAcrossWindows)
{
    // The first window is what starts it, so this has to be asked before any window is opened.
    EXPECT_FALSE(StartUp::hasRun());
    open();
    EXPECT_TRUE(StartUp::hasRun());
    open();
    bool again = false;
    // The token is copied into the callback, so its use count tells whether a copy of the callback
    // is still kept somewhere.
    const auto token = std::make_shared<int>();
    // A second request is refused and returns false. The callback passed in is a temporary that
    // ends with this statement, so only the local token may remain.
    EXPECT_FALSE(StartUp::run({}, [&again, token] { again = true; }));
    // Nothing kept the request, so it can never run.
    EXPECT_EQ(token.use_count(), 1);
    // A timer of the permissions' delay, started after both windows came, fires after
    // any such timer they started: by then no permissions window came either.
    test::letTimePass(StartUp::permissionsDelay);
    EXPECT_FALSE(again);
    EXPECT_EQ(shell.permissionsWindow(), nullptr);
}

TEST(WindowHelp, TheWebsiteWithoutABrowserIsToldInTheTab)
{
    // Done before the shell and its window are made, so the command finds no browser when it looks
    // for one.
    test::isolateApplications(); // no browser installed
    ApplicationShell shell{{}};
    BrowserWindow *window = shell.openBrowserWindow();
    ExplorerModel *tab = window->tabs().selected();
    ASSERT_NE(tab, nullptr);
    window->commands().action(QStringLiteral("help.website"))->trigger();
    // The message is on the model as soon as the command returns; the dialog showing it is waited
    // for afterwards.
    EXPECT_EQ(
        tab->alertMessage(), QStringLiteral("Nenhum navegador está instalado para abrir “https://quillbrook.org”."));
    ASSERT_TRUE(waitUntil([&] { return window->tabView()->dialogs().alertDialog() != nullptr; }));
}

TEST(StartUpArguments, OnlyTheExactRootOfARemovableVolumeIsEverEjected)
{
    // The argument's trailing slash must not matter: the request equals the path written without
    // it.
    EXPECT_EQ(StartUp::ejectRequest({"quillbrook", "--eject-volume", "/media/ana/PENDRIVE/"}),
        std::optional(FilePath("/media/ana/PENDRIVE")));
    const std::vector<MountedVolume> volumes{
        {FilePath("/"), QStringLiteral("Computador"), false, false},
        {FilePath("/media/ana/PENDRIVE"), QStringLiteral("PENDRIVE"), true, false},
        {FilePath("/media/ana/CASA"), QStringLiteral("CASA"), true, false},
        {FilePath("/mnt/dados"), QStringLiteral("dados"), false, false},
    };
    // Volumes holding a path in this list may not be ejected, even when they are removable.
    const QList<FilePath> kept{FilePath("/media/ana/CASA")}; // say the home folder lies there
    // One command line and whether it may lead to an ejection in the end.
    struct Row {
        QStringList arguments;
        bool ejected;
    };
    const Row rows[] = {
        {{"quillbrook", "--eject-volume", "/media/ana/PENDRIVE"}, true},
        {{"quillbrook", "--eject-volume", "/media/ana/PENDRIVE", "--eject-volume", "/"}, true}, // the first counts
        {{"quillbrook", "--eject-volume"}, false}, // last: nothing follows it
        {{"quillbrook", "/media/ana/PENDRIVE", "--eject-volume"}, false},
        {{"quillbrook", "/media/ana/PENDRIVE"}, false}, {{"quillbrook", "--eject-volume", ""}, false},
        {{"quillbrook", "--eject-volume", "media/ana/PENDRIVE"}, false}, // relative
        {{"quillbrook", "--eject-volume", "/"}, false},
        {{"quillbrook", "--eject-volume", "/media/ana/PENDRIVE/Fotos"}, false}, // inside, not the root
        {{"quillbrook", "--eject-volume", "/media/ana/CASA"}, false}, // holds the home folder
        {{"quillbrook", "--eject-volume", "/mnt/dados"}, false}, // cannot be taken out
        {{"quillbrook", "--eject-volume", "/media/ana/OUTRO"}, false}, // not mounted
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const std::optional<FilePath> request = StartUp::ejectRequest(row.arguments);
        // Two steps decide: reading the arguments may give no path at all, and the volume check is
        // then not called. A row states only the joint result, not which of the two refused; a
        // mounted volume's subfolder, for one, is a valid path but no volume root.
        EXPECT_EQ(request && mayEjectVolume(*request, volumes, kept), row.ejected);
    }
}

} // namespace
