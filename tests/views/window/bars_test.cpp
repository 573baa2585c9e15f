// The address bar, the command bar and the status bar of a tab's view, on real folders.
#include "model/explorer_model.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/settings/user_defaults.h"
#include "support/search_workers.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/widgets/activity_spinner.h"
#include "views/window/address_bar.h"
#include "views/window/command_bar.h"
#include "views/window/explorer_view.h"
#include "views/widgets/hover_button.h"
#include "views/window/status_bar.h"
#include "views/widgets/tool_button.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSplitter>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Every test in the fixture calls show() first, because the accessors dereference a view that is
// null until then. Tests then drive either the model or the widgets and check that the other side
// followed.
class BarsTest : public ::testing::Test {
protected:
    // The tab's view on `folder`, shown and active.
    ExplorerView &show(const FilePath &folder)
    {
        // The view is built on this model, so the model comes first. A test calls show() once: a
        // second call would replace the model while the old view still stood on it.
        model = std::make_unique<ExplorerModel>(folder);
        // Short delays keep the searches quick. Tests that must stop typing from starting a search
        // raise this one again after show().
        model->setSearchTypingDelay(5);
        model->setResultsMergeDelay(1);
        view = std::make_unique<ExplorerView>(*model);
        view->resize(1100, 600);
        view->show();
        view->activateWindow();
        // An EXPECT, since the ASSERT macros need a function returning void and this one returns a
        // reference. Keyboard focus, which many tests check, needs the window to be active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        return *view;
    }
    AddressBar &address() const { return *view->addressBar(); }
    CommandBar &commands() const { return *view->commandBar(); }
    StatusBar &status() const { return *view->statusBar(); }

    // Types `text` into the path field and presses Return.
    void typePath(const QString &text)
    {
        // The offscreen platform leaves no window active after an alert closes, where a
        // window manager gives the activation back.
        view->activateWindow();
        // A failed ASSERT here leaves this helper only; the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        address().beginPathEditing();
        // Focus may arrive after beginPathEditing() returns, so it is waited for before any input
        // is sent.
        ASSERT_TRUE(waitUntil([&] { return address().pathField()->hasFocus(); }));
        // An edit begins with the current folder's path in the field; without clearing, the new
        // text would be added to it.
        address().pathField()->clear();
        // As typed or pasted: key clicks carry only ASCII.
        address().pathField()->insert(text);
        QTest::keyClick(address().pathField(), Qt::Key_Return);
    }
    // Runs a search without waiting out the typing delay and returns once its results are in.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE, because an ASSERT that fails in here does not
    // stop the test by itself.
    void searchToTheEnd(const QString &text)
    {
        model->setSearchText(text);
        model->runSearch();
        ASSERT_TRUE(waitUntil([&] { return !model->isSearching(); }, 20000));
        // The model no longer searching is not taken as enough: the workers are waited for too,
        // and then the events that are ready are processed, so nothing from this search turns up
        // during later checks.
        ASSERT_TRUE(qb::test::waitForSearchWorkers());
        qb::test::processReadyEvents();
    }
    // A crumb's title is read from its object name, so the tests need not know which child widget
    // draws the text.
    static QString crumbTitle(QWidget *crumb) { return crumb->objectName(); }

    // Members are destroyed in reverse order: the view goes before the model it was built on, and
    // the folder object last. Keep this order.
    TestDir dir;
    std::unique_ptr<ExplorerModel> model;
    std::unique_ptr<ExplorerView> view;
};

} // namespace

TEST_F(BarsTest, BarsStackAboveAndBelowTheContent)
{
    ExplorerView &tab = show(dir.path());
    // QRect::bottom() is top + height - 1, so bars that touch still pass the strict comparison: a
    // bar at 0 with height 40 has its bottom at 39 and the next one starts at 40.
    EXPECT_LT(address().geometry().bottom(), commands().geometry().top());
    EXPECT_LT(commands().geometry().bottom(), tab.splitter()->geometry().top());
    EXPECT_GT(status().geometry().top(), tab.splitter()->geometry().bottom());
    EXPECT_EQ(commands().height(), 40);
    EXPECT_EQ(status().height(), 26);
}

TEST_F(BarsTest, HistoryButtonsFollowTheStacksAndTheRoot)
{
    const FilePath inner = dir.createDir("dentro");
    show(dir.path());
    EXPECT_FALSE(address().backAction()->isEnabled());
    EXPECT_FALSE(address().forwardAction()->isEnabled());
    EXPECT_TRUE(address().upAction()->isEnabled());
    EXPECT_TRUE(address().reloadAction()->isEnabled());

    // Leaving the first folder puts it on the back stack, which is what enables the back button.
    // Going back then fills the forward stack.
    model->navigate(inner);
    EXPECT_TRUE(qb::test::waitForListing(*model));
    EXPECT_TRUE(address().backAction()->isEnabled());
    address().backAction()->trigger();
    // No wait is needed: the current folder changes within the trigger, even if its listing comes
    // later.
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_TRUE(address().forwardAction()->isEnabled());
    // The keys are the buttons' own.
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(model->currentURL(), inner);

    // The root has no parent, so the up button goes off, and the path shrinks to a single crumb.
    model->navigate(FilePath("/"));
    EXPECT_TRUE(qb::test::waitForListing(*model));
    EXPECT_FALSE(address().upAction()->isEnabled());
    ASSERT_EQ(address().crumbs().size(), 1);
    EXPECT_EQ(crumbTitle(address().crumbs().first()), ExplorerModel::displayName(FilePath("/")));
}

TEST_F(BarsTest, EveryCrumbThatFitsIsShownWhateverTheBarWasBefore)
{
    dir.createDir("uma pasta de nome comprido");
    dir.createDir("uma pasta de nome comprido/outra pasta de nome comprido");
    // Three long nested names make a row that fits a window 2400 wide but not one 520 wide; both
    // halves of the test depend on that.
    const FilePath deep = dir.createDir("uma pasta de nome comprido/outra pasta de nome comprido/mais uma");
    dir.createFile("uma pasta de nome comprido/outra pasta de nome comprido/mais uma/alfa.txt");
    show(deep);
    view->resize(2400, 600);
    // isVisibleTo() asks whether a crumb would show along with the view, so it counts the crumbs
    // that the bar has not hidden.
    const auto visibleCrumbs = [&] {
        return std::count_if(address().crumbs().cbegin(), address().crumbs().cend(),
            [&](QWidget *crumb) { return crumb->isVisibleTo(view.get()); });
    };
    // Checks the test's own premise: the crumbs' preferred widths must add up to less than the
    // row's width with 40 pixels to spare. Otherwise a hidden crumb would be correct and prove
    // nothing.
    const auto allFit = [&] {
        int needed = 0;
        for (QWidget *crumb : address().crumbs())
            needed += crumb->sizeHint().width();
        return needed < address().crumbFiller()->parentWidget()->width() - 40;
    };
    // Tells a row that is really too narrow (the ASSERT) from a bar that hid crumbs although they
    // fit (the EXPECT). The layout may settle later, hence the wait.
    const auto expectAllShown = [&](const char *when) {
        ASSERT_TRUE(allFit()) << when;
        EXPECT_TRUE(waitUntil([&] { return visibleCrumbs() == address().crumbs().size(); }))
            << when << ": " << visibleCrumbs() << " of " << address().crumbs().size() << " crumbs shown";
    };
    ASSERT_TRUE(waitUntil([&] { return visibleCrumbs() == address().crumbs().size(); }));

    // A search adds its page crumb to a row laid out for one crumb less.
    ASSERT_NO_FATAL_FAILURE(searchToTheEnd(QStringLiteral("alfa")));
    ASSERT_EQ(crumbTitle(address().crumbs().last()), "Resultados da pesquisa");
    expectAllShown("searching");

    // Narrow, the leading crumbs give way and the last one stays; wide again, they return.
    view->resize(520, 600);
    // Waiting until some crumb is hidden proves that the narrow layout took place, so the widening
    // below starts from a reduced row.
    ASSERT_TRUE(waitUntil([&] { return visibleCrumbs() < address().crumbs().size(); }));
    EXPECT_TRUE(address().crumbs().last()->isVisibleTo(view.get()));
    view->resize(2400, 600);
    expectAllShown("widened");
}

TEST_F(BarsTest, TypedPathsOpenTheRightFolderOrSayWhyNot)
{
    // Paths are bytes here, so the home folder is encoded the way Qt encodes file names before it
    // is compared with a FilePath.
    const QByteArray home = QFile::encodeName(QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + "/Documentos"));
    // The byte E9 alone is not valid UTF-8, so this name can only be shown with the replacement
    // character U+FFFD, and that is what a user would copy back into the field.
    const FilePath latin = dir.createDir("caf\xe9");
    dir.createDir("a\xe9");
    dir.createDir("a\xe8"); // shows as the same text as the one above
    const QString base = dir.path().toString();
    show(dir.path());

    struct Row {
        QString typed;
        std::optional<FilePath> opens; // none: an alert says why
    };
    // In order: a tilde with a trailing space opens the home subfolder; a name with U+FFFD opens
    // the one folder shown that way, spaces around it ignored; the same kind of text matching two
    // folders is refused; a missing folder is refused.
    const Row rows[] = {
        {QStringLiteral("~/Documentos "), FilePath(home + "/Documentos")},
        {QStringLiteral("  ") + base + QStringLiteral("/caf\uFFFD "), latin},
        {base + QStringLiteral("/a\uFFFD"), std::nullopt},
        {base + QStringLiteral("/nada aqui"), std::nullopt},
    };
    for (const Row &row : rows) {
        // Each row starts from the base folder with no alert, so neither the folder nor the
        // message of the row before can satisfy the checks.
        model->navigate(dir.path());
        EXPECT_TRUE(qb::test::waitForListing(*model));
        model->setAlertMessage(std::nullopt);
        typePath(row.typed);
        // Return ends the edit in both cases, whether the path opens or an alert is raised.
        EXPECT_FALSE(address().isEditingPath());
        ASSERT_TRUE(qb::test::waitForListing(*model));
        if (row.opens) {
            EXPECT_EQ(model->currentURL(), *row.opens) << row.typed.toStdString();
            EXPECT_FALSE(model->alertMessage()) << row.typed.toStdString();
        } else {
            // A refused path leaves the tab where it was; the alert is the sole result.
            EXPECT_EQ(model->currentURL(), dir.path()) << row.typed.toStdString();
            EXPECT_TRUE(model->alertMessage()) << row.typed.toStdString();
        }
    }
}

TEST_F(BarsTest, EscapeOrAClickElsewhereAbandonsThePathWithoutATrace)
{
    show(dir.path());
    address().beginPathEditing();
    EXPECT_TRUE(address().isEditingPath());
    ASSERT_TRUE(waitUntil([&] { return address().pathField()->hasFocus(); }));
    EXPECT_EQ(address().pathField()->text(), dir.path().toString());
    QTest::keyClicks(address().pathField(), QStringLiteral("/outro"));
    QTest::keyClick(address().pathField(), Qt::Key_Escape);
    EXPECT_FALSE(address().isEditingPath());
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_FALSE(model->alertMessage());

    // The filler starts an edit; focus going to the search field ends it.
    QTest::mouseClick(address().crumbFiller(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return address().pathField()->hasFocus(); }));
    // The field shows the folder's path again, so the text abandoned with Escape was not kept as a
    // draft.
    EXPECT_EQ(address().pathField()->text(), dir.path().toString());
    // Moving the focus with the mouse reason stands in for a real click on the search field. The
    // edit ends as soon as the focus leaves, so the next line does not wait.
    address().searchField()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(address().isEditingPath());
}

TEST_F(BarsTest, FocusRequestsReachTheFields)
{
    show(dir.path());
    // The request is a number and a change in it is the signal, so adding one to the current value
    // asks again even if an earlier request was already met.
    model->setFocusAddressRequest(model->focusAddressRequest() + 1);
    EXPECT_TRUE(address().isEditingPath());
    ASSERT_TRUE(waitUntil([&] { return address().pathField()->hasFocus(); }));
    // A second request while editing starts again from the folder's path.
    address().pathField()->setText(QStringLiteral("rascunho"));
    model->setFocusAddressRequest(model->focusAddressRequest() + 1);
    EXPECT_EQ(address().pathField()->text(), dir.path().toString());

    // Focus moving to the search field also closes the path edit that is still open from the step
    // before.
    model->setFocusSearchRequest(model->focusSearchRequest() + 1);
    EXPECT_TRUE(address().searchField()->hasFocus());
    EXPECT_FALSE(address().isEditingPath());
}

TEST_F(BarsTest, TheCurrentCrumbEndsASearchWithoutAHistoryEntry)
{
    dir.createFile("alfa.txt");
    show(dir.path());
    QTest::keyClicks(address().searchField(), QStringLiteral("alfa"));
    // Typing reaches the model's search text at once; the delay concerns starting the search, not
    // storing the text.
    EXPECT_EQ(model->searchText(), "alfa");
    ASSERT_NO_FATAL_FAILURE(searchToTheEnd(QStringLiteral("alfa")));
    ASSERT_TRUE(model->isSearchActive());
    EXPECT_EQ(crumbTitle(address().crumbs().last()), "Resultados da pesquisa");
    EXPECT_TRUE(address().clearSearchButton()->isVisibleTo(view.get()));
    // Taken after the search has ended, so the comparison below measures the click on the crumb
    // alone.
    const qsizetype history = model->backStack().size();

    // During a search the last crumb is the results page, so the current folder is the one before
    // it: with four crumbs, index 2.
    QWidget *current = address().crumbs().at(address().crumbs().size() - 2);
    auto *button = current->findChild<QAbstractButton *>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(model->isSearchActive());
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_EQ(model->backStack().size(), history);
    EXPECT_TRUE(model->searchText().isEmpty());
    EXPECT_TRUE(address().searchField()->text().isEmpty());
}

TEST_F(BarsTest, SearchFieldSpinnerAndEscape)
{
    show(dir.path());
    EXPECT_EQ(address().searchField()->placeholderText(),
        QString(QStringLiteral("Pesquisar em ") + dir.path().lastComponent()));
    EXPECT_FALSE(address().searchSpinner()->isVisibleTo(view.get()));
    EXPECT_FALSE(address().clearSearchButton()->isVisibleTo(view.get()));
    // With a delay this long, typing cannot start the search within the test, so the search seen
    // below was started by Return.
    model->setSearchTypingDelay(100000);
    QTest::keyClicks(address().searchField(), QStringLiteral("x"));
    QTest::keyClick(address().searchField(), Qt::Key_Return);
    EXPECT_TRUE(model->isSearchActive());
    // The folder is empty and the search may already be over here, so the spinner is compared with
    // the model's state rather than expected to be visible.
    EXPECT_EQ(address().searchSpinner()->isVisibleTo(view.get()), model->isSearching());
    EXPECT_EQ(status().progressLabel()->isVisibleTo(view.get()), model->isSearching());
    ASSERT_TRUE(waitUntil([&] { return !model->isSearching(); }, 20000));
    EXPECT_FALSE(address().searchSpinner()->isVisibleTo(view.get()));
    EXPECT_FALSE(status().progressLabel()->isVisibleTo(view.get()));
    // A finished search stays active, with its results page open, until it is cleared;
    // isSearching() covers just the time it is running.
    EXPECT_TRUE(model->isSearchActive());
    QTest::keyClick(address().searchField(), Qt::Key_Escape);
    EXPECT_TRUE(model->searchText().isEmpty());
    EXPECT_FALSE(model->isSearchActive());
}

TEST_F(BarsTest, ToolButtonsNeedASelection)
{
    const FilePath file = dir.createFile("nota.txt");
    show(dir.path());
    const QList<ToolButton *> needSelection = {
        commands().cutButton(), commands().copyButton(), commands().renameButton(), commands().deleteButton()};
    for (ToolButton *button : needSelection)
        EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
    // The selection is set on the model, not by clicking in the list, so this checks that the
    // buttons follow the model.
    model->setSelection({file});
    for (ToolButton *button : needSelection)
        EXPECT_TRUE(button->isEnabled()) << button->toolTip().toStdString();

    // Copy reads the selection when clicked; paste is then possible.
    QTest::mouseClick(commands().copyButton(), Qt::LeftButton);
    // Paste becomes enabled through the clipboard's change, which may be reported after the click
    // returns.
    EXPECT_TRUE(waitUntil([&] { return commands().pasteButton()->isEnabled(); }));
}

TEST_F(BarsTest, PasteFollowsTheClipboardAlsoFromOtherFileManagers)
{
    const FilePath file = dir.createFile("nota.txt");
    show(dir.path());
    const QByteArray uri = fileUri(file);
    struct Row {
        const char *format;
        QByteArray data;
        bool canPaste;
    };
    // Paste needs a list of local files: the URI list and the GNOME format with its leading "copy"
    // line both qualify. A path as plain text does not, nor does a URI list holding a web address.
    const Row rows[] = {
        {"text/uri-list", uri + "\r\n", true},
        {"x-special/gnome-copied-files", "copy\n" + uri, true},
        {"text/plain", file.bytes(), false},
        {"text/uri-list", "https://quillbrook.org/\r\n", false},
    };
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const Row &row : rows) {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(row.format), row.data);
        // The clipboard takes ownership of the data, so each row allocates a new object and
        // nothing here deletes it.
        clipboard->setMimeData(data);
        EXPECT_TRUE(waitUntil([&] { return commands().pasteButton()->isEnabled() == row.canPaste; }))
            << row.format << " " << row.data.toStdString();
    }
}

TEST_F(BarsTest, SearchOptionsShowForAnyTextAndEmptyTrashInTheTrash)
{
    show(dir.path());
    EXPECT_FALSE(commands().searchOptionsButton()->isVisibleTo(view.get()));
    // Keeps a search from starting, so the button is seen to depend on the text alone; even a
    // single space counts.
    model->setSearchTypingDelay(100000);
    model->setSearchText(QStringLiteral(" "));
    EXPECT_TRUE(commands().searchOptionsButton()->isVisibleTo(view.get()));
    model->clearSearch();
    EXPECT_FALSE(commands().searchOptionsButton()->isVisibleTo(view.get()));

    EXPECT_FALSE(commands().emptyTrashButton()->isVisibleTo(view.get()));
    model->navigate(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(*model));
    EXPECT_TRUE(commands().emptyTrashButton()->isVisibleTo(view.get()));
    // The test expects an empty trash at this point; the button shows there but stays disabled
    // until something is moved in.
    EXPECT_FALSE(commands().emptyTrashButton()->isEnabled());
    model->moveToTrash({dir.createFile("velho.txt")}, true);
    ASSERT_TRUE(waitUntil([&] { return commands().emptyTrashButton()->isEnabled(); }));
    QTest::mouseClick(commands().emptyTrashButton(), Qt::LeftButton);
    // The click only raises the question. The flag is then lowered again, which ends the test
    // without confirming it.
    EXPECT_TRUE(model->confirmEmptyTrash());
    model->setConfirmEmptyTrash(false);
}

TEST_F(BarsTest, PreviewSwitchWritesTheSettingAndShowsIt)
{
    show(dir.path());
    // The pane must be off at the start. The setting lives in the shared defaults and outlasts
    // this view, so the second click below also puts it back for whatever runs next.
    EXPECT_FALSE(CommandBar::previewPaneShown());
    EXPECT_FALSE(commands().previewButton()->isAccent());
    QTest::mouseClick(commands().previewButton(), Qt::LeftButton);
    EXPECT_EQ(UserDefaults::shared().boolean(QStringLiteral("showPreviewPane")), true);
    EXPECT_TRUE(commands().previewButton()->isAccent());
    QTest::mouseClick(commands().previewButton(), Qt::LeftButton);
    EXPECT_FALSE(commands().previewButton()->isAccent());
}

TEST_F(BarsTest, ViewMenuLabelFollowsTheMode)
{
    show(dir.path());
    // A new view starts in the details mode, whose symbol this is; the button's symbol changes
    // with the model's mode.
    EXPECT_EQ(commands().viewButton()->symbol(), "list.bullet");
    model->setViewMode(ViewMode::mediumIcons);
    EXPECT_EQ(commands().viewButton()->symbol(), "square.grid.3x3");
}

TEST_F(BarsTest, StatusCountsSelectionAndModeButtons)
{
    dir.createDir("vazia");
    // An empty folder is opened first to check the zero count, and the files are created
    // afterwards in its parent.
    show(dir / "vazia");
    EXPECT_EQ(status().countLabel()->text(), "0 itens");
    EXPECT_FALSE(status().selectionLabel()->isVisibleTo(view.get()));

    const FilePath one = dir.createFile("um.txt", "1234");
    const FilePath two = dir.createFile("dois.txt", "123456");
    const FilePath folder = dir.createDir("pasta");
    model->navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(*model));
    // Two files and two folders: the empty folder made at the start counts as well.
    EXPECT_EQ(status().countLabel()->text(), "4 itens");
    model->setSelection({one, two});
    EXPECT_TRUE(status().selectionLabel()->isVisibleTo(view.get()));
    // The sizes are added up: 4 bytes in um.txt and 6 in dois.txt give 10.
    EXPECT_EQ(status().selectionLabel()->text(), "2 itens selecionados  10 bytes");
    model->setSelection({one, two, folder});
    // One folder in the selection removes the size altogether, rather than leaving the sum of the
    // two files.
    EXPECT_EQ(status().selectionLabel()->text(), "3 itens selecionados");

    EXPECT_TRUE(status().modeButton(ViewMode::details)->isSelected());
    QTest::mouseClick(status().modeButton(ViewMode::largeIcons), Qt::LeftButton);
    EXPECT_EQ(model->viewMode(), ViewMode::largeIcons);
    EXPECT_TRUE(status().modeButton(ViewMode::largeIcons)->isSelected());
    EXPECT_FALSE(status().modeButton(ViewMode::details)->isSelected());
    // Medium icons has no button in the status bar, so choosing it must leave all of them
    // unselected.
    model->setViewMode(ViewMode::mediumIcons);
    for (ViewMode mode : StatusBar::modeButtons)
        EXPECT_FALSE(status().modeButton(mode)->isSelected());
}

// Needs no fixture: the buttons are made on their own, without a view or a model, and are never
// shown.
TEST(ToolButtonLook, SelectedWinsOverHoverAndSizesFollowTheForm)
{
    ToolButton normal(QStringLiteral("scissors"), false);
    ToolButton compact(QStringLiteral("list.bullet"), true);
    EXPECT_EQ(normal.size(), QSize(30, 28));
    EXPECT_EQ(compact.size(), QSize(22, 18));
    // A button that is neither selected nor hovered has a fully transparent fill.
    EXPECT_EQ(normal.fillColour().alpha(), 0);
    normal.setSelected(true);
    // The expected fill is built from the button's own palette, so the check holds under any
    // theme: the highlight colour at 15% opacity.
    QColor accent = normal.palette().color(QPalette::Highlight);
    accent.setAlphaF(0.15f);
    EXPECT_EQ(normal.fillColour(), accent);
}
