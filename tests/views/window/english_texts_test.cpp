// In English the window speaks English on every page a tab shows: the test walks the
// widgets of the window (bars, menus, lists and their headers, the pages, the sheets
// and the viewer) and fails on a text that is still one of the Portuguese sources.
#include "desk/quick_access_store.h"
#include "disk/disk_usage_model.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "support/listing_wait.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/english_texts.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/media_viewer.h"
#include "views/files/properties_sheet.h"
#include "views/pages/monitor/monitor_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QTableView>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Shared set-up for the walk through the window. Members are initialised before the constructor's
// body runs, so the shell already exists when the language changes; windows are opened only in the
// test's body, once English is installed.
class WindowTexts : public ::testing::Test {
protected:
    WindowTexts()
    {
        // The language is chosen first and its translations installed second, the same order the
        // destructor uses to go back.
        setLanguage(QStringLiteral("en"));
        installTranslations();
        dir.createFile("notas.md", "n");
        dir.createFile("tabela.csv", "a,b");
        dir.createDir("Fotos");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // A real 40 × 30 picture, encoded as PNG because QImage takes the format from the suffix;
        // the viewer step opens it.
        picture.save((dir / "praia.png").toString());
    }
    ~WindowTexts() override
    {
        // The language belongs to the whole process, so it is put back for the tests that run
        // after this one.
        setLanguage(QStringLiteral("pt-BR"));
        installTranslations();
    }

    // Compares the list of leftover texts with an empty one, so a failure prints the texts
    // themselves, with the trace naming the page. As an EXPECT it lets the walk go on to the later
    // pages.
    void expectEnglish(const QWidget &window, const char *where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(test::portugueseLeft(window, portuguese), QStringList());
    }

    // The Portuguese source texts, read from the translation file in the source tree, which the
    // test therefore needs at run time.
    const QHash<QString, QString> portuguese =
        test::portugueseTexts(QStringLiteral(QB_SOURCE_DIR "/translations/quillbrook_en.ts"));
    TestDir dir;
    ApplicationShell shell{{}};
};

} // namespace

TEST_F(WindowTexts, EveryPageOfATabItsSheetsAndTheViewerSpeakEnglishInEnglish)
{
    // With an empty table no text could count as Portuguese and each check would pass, so the
    // table's size is tested first.
    ASSERT_GT(portuguese.size(), 100);
    BrowserWindow *window = shell.openBrowserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ExplorerModel *tab = window->tabs().newTab(dir.path());
    // Leaves one tab, so the window's view is the one that shows this model.
    window->tabs().closeOtherTabs(tab->id());
    ASSERT_TRUE(test::waitForListing(*tab));

    for (const ViewMode mode : {ViewMode::details, ViewMode::largeIcons}) {
        tab->setViewMode(mode);
        tab->setSelection({dir / "notas.md"});
        expectEnglish(*window, mode == ViewMode::details ? "details" : "icons");
    }
    tab->setSearchText(QStringLiteral("nota"));
    // The search ends later, from the event loop; its page is read once the results are in.
    ASSERT_TRUE(waitUntil([&] { return !tab->isSearching(); }));
    expectEnglish(*window, "search");
    tab->setSearchText(QString());

    tab->navigate(ExplorerModel::trashURL());
    ASSERT_TRUE(test::waitForListing(*tab));
    expectEnglish(*window, "trash");
    tab->navigate(dir.path());
    ASSERT_TRUE(test::waitForListing(*tab));

    ExplorerView &view = *window->tabView();
    tab->showProperties({dir / "notas.md"});
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() != nullptr; }));
    expectEnglish(*view.sheets().shown<PropertiesSheet>(), "properties");
    // Each sheet is closed and seen to be gone before the next one is asked for.
    view.sheets().shown<PropertiesSheet>()->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() == nullptr; }));

    // Two selected files make the rename open the batch sheet.
    tab->setSelection({dir / "notas.md", dir / "tabela.csv"});
    tab->renameSelection();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() != nullptr; }));
    BatchRenameSheet *rename = view.sheets().shown<BatchRenameSheet>();
    expectEnglish(*rename, "batch rename");
    // Numbering changes what the sheet offers, so its texts are checked again with the option on.
    rename->numberingToggle()->setChecked(true);
    expectEnglish(*rename, "batch rename, numbering");
    rename->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() == nullptr; }));

    tab->setShowConnectServer(true);
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() != nullptr; }));
    expectEnglish(*view.sheets().shown<ConnectServerSheet>(), "connect to server");
    view.sheets().shown<ConnectServerSheet>()->reject();
    ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<ConnectServerSheet>() == nullptr; }));

    tab->openInViewer(dir / "praia.png");
    // No wait here: the viewer must exist as soon as the call returns.
    ASSERT_TRUE(view.mediaViewer().viewer());
    expectEnglish(*view.mediaViewer().viewer(), "viewer");
    tab->closeViewer();

    QuickAccessStore::shared().addSection();
    tab->showHomePage();
    ASSERT_TRUE(test::waitForPostedCall());
    expectEnglish(*window, "desk");

    tab->showDiskUsage(dir.path());
    const DiskUsageModel &usage = DiskUsageModel::shared();
    // Not scanning is not enough, since that may also hold before a scan starts; a result must be
    // there too. The limit is 30 seconds.
    ASSERT_TRUE(waitUntil([&] { return usage.state() != DiskUsageModel::State::scanning && usage.result(); }, 30000));
    expectEnglish(*window, "disk usage");

    tab->showMonitorPage();
    auto *monitor = qobject_cast<MonitorView *>(window->tabView()->page());
    ASSERT_TRUE(monitor);
    expectEnglish(*window, "performance");
    monitor->setTab(MonitorView::Tab::processes);
    // The processes view may not exist yet, so it is tested before its table is asked for rows.
    ASSERT_TRUE(waitUntil(
        [&] { return monitor->processes() && monitor->processes()->table()->model()->rowCount() > 0; }, 30000));
    expectEnglish(*window, "processes");
    // Lets the disk scan's background work finish before the fixture removes the folder.
    DiskUsageModel::waitForBackgroundWork();
}
