// In English the window speaks English on every page a tab shows: the test walks the
// widgets of the window (bars, menus, lists and their headers, the pages and a sheet)
// and fails on a text that is still one of the Portuguese source texts.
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
#include "views/pages/monitor/monitor_view.h"
#include "views/pages/monitor/processes_view.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QDialog>
#include <QTableView>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

class WindowTexts : public ::testing::Test {
protected:
    WindowTexts()
    {
        setLanguage(QStringLiteral("en"));
        installTranslations();
        dir.createFile("notas.md", "n");
        dir.createFile("tabela.csv", "a,b");
        dir.createDir("Fotos");
    }
    ~WindowTexts() override
    {
        setLanguage(QStringLiteral("pt-BR"));
        installTranslations();
    }

    void expectEnglish(const QWidget &window, const char *where)
    {
        SCOPED_TRACE(where);
        EXPECT_EQ(test::portugueseLeft(window, portuguese), QStringList());
    }

    const QHash<QString, QString> portuguese =
        test::portugueseTexts(QStringLiteral(QB_SOURCE_DIR "/translations/quillbrook_en.ts"));
    TestDir dir;
    ApplicationShell shell{{}};
};

} // namespace

TEST_F(WindowTexts, EveryPageOfATabAndItsSheetsSpeakEnglishInEnglish)
{
    ASSERT_GT(portuguese.size(), 100);
    BrowserWindow *window = shell.openBrowserWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ExplorerModel *tab = window->tabs().newTab(dir.path());
    window->tabs().closeOtherTabs(tab->id());
    ASSERT_TRUE(test::waitForListing(*tab));

    for (const ViewMode mode : {ViewMode::details, ViewMode::largeIcons}) {
        tab->setViewMode(mode);
        tab->setSelection({dir / "notas.md"});
        expectEnglish(*window, mode == ViewMode::details ? "details" : "icons");
    }
    tab->setSearchText(QStringLiteral("nota"));
    ASSERT_TRUE(waitUntil([&] { return !tab->isSearching(); }));
    expectEnglish(*window, "search");
    tab->setSearchText(QString());

    tab->navigate(ExplorerModel::trashURL());
    ASSERT_TRUE(test::waitForListing(*tab));
    expectEnglish(*window, "trash");
    tab->navigate(dir.path());
    ASSERT_TRUE(test::waitForListing(*tab));

    tab->showProperties({dir / "notas.md"});
    QDialog *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<QDialog *>();
        return sheet && sheet->isVisible();
    }));
    expectEnglish(*sheet, "properties");
    sheet->reject();
    ASSERT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));

    QuickAccessStore::shared().addSection();
    tab->showHomePage();
    ASSERT_TRUE(test::waitForPostedCall());
    expectEnglish(*window, "desk");

    tab->showDiskUsage(dir.path());
    const DiskUsageModel &usage = DiskUsageModel::shared();
    ASSERT_TRUE(waitUntil([&] { return usage.state() != DiskUsageModel::State::scanning && usage.result(); }, 30000));
    expectEnglish(*window, "disk usage");

    tab->showMonitorPage();
    auto *monitor = qobject_cast<MonitorView *>(window->tabView()->page());
    ASSERT_TRUE(monitor);
    expectEnglish(*window, "performance");
    monitor->setTab(MonitorView::Tab::processes);
    ASSERT_TRUE(waitUntil(
        [&] { return monitor->processes() && monitor->processes()->table()->model()->rowCount() > 0; }, 30000));
    expectEnglish(*window, "processes");
    DiskUsageModel::waitForBackgroundWork();
}
