// The page factory builds each page a tab can show: the file browser with the
// window's actions and edit keys, the desk, the analyser and the monitor.
#include "model/explorer_model.h"
#include "support/test_dir.h"
#include "views/files/file_browser_view.h"
#include "views/pages/analyser/disk_usage_view.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/page_factory.h"
#include "views/pages/monitor/monitor_view.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using qb::test::TestDir;

// Builds the pages one after another from one shared context, so what the callbacks have collected
// can be checked between two builds.
TEST(PageFactory, EachPageGetsItsOwnWidget)
{
    TestDir dir;
    ExplorerModel model(dir.path());
    QWidget parent;
    // This one action answers every command the pages ask for, and `asked` keeps the ids. The
    // lambdas hold references to these locals, so the locals are declared before the pages that
    // may call back.
    QAction shared(QStringLiteral("Copiar"));
    QList<QString> asked;
    QList<QWidget *> fileAreas;
    const PageContext context{model,
        [&](const QString &id) {
            asked.append(id);
            return &shared;
        },
        [&](QWidget &area) { fileAreas.append(&area); }};

    // The page has a parent and a unique_ptr at once. The unique_ptr is declared after `parent`,
    // so it deletes the page first, and a deleted QWidget takes itself off its parent's child
    // list.
    std::unique_ptr<QWidget> desk(buildPage(ExplorerModel::Page::desk, context, &parent));
    EXPECT_NE(qobject_cast<HomeView *>(desk.get()), nullptr);
    EXPECT_EQ(desk->parentWidget(), &parent);

    std::unique_ptr<QWidget> monitor(buildPage(ExplorerModel::Page::monitor, context, &parent));
    EXPECT_NE(qobject_cast<MonitorView *>(monitor.get()), nullptr);
    EXPECT_EQ(monitor->parentWidget(), &parent);
    std::unique_ptr<QWidget> analyser(buildPage(ExplorerModel::Page::diskUsage, context, &parent));
    EXPECT_NE(qobject_cast<DiskUsageView *>(analyser.get()), nullptr);
    // Checked before the file page is built, so an area handed over by any of the three pages
    // above would show here.
    EXPECT_TRUE(fileAreas.isEmpty()) << "only a file area takes the edit keys";

    std::unique_ptr<QWidget> files(buildPage(ExplorerModel::Page::files, context, &parent));
    auto *browser = qobject_cast<FileBrowserView *>(files.get());
    // An assertion, because the browser is dereferenced below.
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(fileAreas, QList<QWidget *>{browser});
    // The browser's menus take the window's actions by command.
    model.setSelection({dir.createFile("a.txt")});
    std::unique_ptr<QMenu> menu(browser->contextMenu(model.selection()));
    EXPECT_FALSE(asked.isEmpty());
}
