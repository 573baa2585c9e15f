// What the content area of a tab shows, and where drops go.
#include "model/explorer_model.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_location.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/browser_content.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/drop_targets.h"

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qb;
using qb::test::TestDir;
using Kind = BrowserContent::Kind;

namespace {

BrowserContent contentOf(const ExplorerModel &model)
{
    return BrowserContent::of(model, model.displayedItems().size());
}

} // namespace

TEST(BrowserContent, ItemsShowAsTableOrGridWithTheModesIconSize)
{
    TestDir dir;
    dir.createFile("a.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(contentOf(model).kind, Kind::table);
    const std::pair<ViewMode, int> modes[] = {
        {ViewMode::extraLargeIcons, 160}, {ViewMode::largeIcons, 88}, {ViewMode::mediumIcons, 48}};
    for (const auto &[mode, size] : modes) {
        model.setViewMode(mode);
        EXPECT_EQ(contentOf(model).kind, Kind::grid);
        EXPECT_EQ(contentOf(model).iconSize, size);
    }
}

TEST(BrowserContent, GridCellsHaveOneWidthPerIconSize)
{
    EXPECT_EQ(gridCellWidth(iconSize(ViewMode::mediumIcons)), 104);
    EXPECT_EQ(gridCellWidth(iconSize(ViewMode::largeIcons)), 144);
    EXPECT_EQ(gridCellWidth(iconSize(ViewMode::extraLargeIcons)), 184);
    EXPECT_EQ(iconSize(ViewMode::details), 16);
}

TEST(BrowserContent, EmptyFolderFilterWithoutMatchesAndEmptyTrash)
{
    TestDir dir;
    dir.createDir("empty");
    ExplorerModel model(dir / "empty");
    EXPECT_TRUE(qb::test::waitForListing(model));
    BrowserContent content = contentOf(model);
    EXPECT_EQ(content.kind, Kind::emptyFolder);
    EXPECT_EQ(content.title, "Esta pasta está vazia.");
    EXPECT_EQ(content.symbol, "folder");

    // A filter text that matches nothing is not an empty folder.
    model.setSearchText(QStringLiteral("zz"));
    content = contentOf(model);
    EXPECT_EQ(content.kind, Kind::noMatches);
    EXPECT_EQ(content.title, "Nenhum item corresponde à pesquisa.");
    EXPECT_EQ(content.symbol, "magnifyingglass");
    model.setSearchText(QString());

    model.navigate(ExplorerModel::trashURL());
    EXPECT_TRUE(qb::test::waitForListing(model));
    content = contentOf(model);
    EXPECT_EQ(content.kind, Kind::emptyFolder);
    EXPECT_EQ(content.title, "A Lixeira está vazia.");
    EXPECT_EQ(content.symbol, "trash");
}

TEST(BrowserContent, AnUnreadableTrashIsAnErrorNotAnEmptyTrashAndCanStillBeEmptied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TestDir dir;
    ASSERT_TRUE(ensureHomeTrash());
    ASSERT_FALSE(moveToTrash(dir.createFile("a.txt")));
    const FilePath trashFolder = homeTrashFolder();
    const FilePath filesFolder = homeTrashFilesFolder();
    const FilePath asideFolder(trashFolder.bytes() + ".aside");
    const char *trash = trashFolder.c_str();
    const char *files = filesFolder.c_str();
    const char *aside = asideFolder.c_str();
    const struct {
        const char *label;
        std::function<void()> spoil;
        std::function<void()> mend;
        bool permission;
    } cases[] = {
        {"files/ unreadable", [&] { ::chmod(files, 0); }, [&] { ::chmod(files, 0700); }, true},
        {"the trash unreadable", [&] { ::chmod(trash, 0); }, [&] { ::chmod(trash, 0700); }, true},
        {"a file in the trash's place",
            [&] {
                ::rename(trash, aside);
                ::close(::open(trash, O_CREAT | O_WRONLY, 0600));
            },
            [&] {
                ::unlink(trash);
                ::rename(aside, trash);
            },
            false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        testCase.spoil();
        ExplorerModel model(ExplorerModel::trashURL());
        EXPECT_TRUE(qb::test::waitForListing(model));
        const BrowserContent content = contentOf(model);
        const bool canEmpty = commandBar::canEmptyTrash(model);
        const std::optional<QString> error = model.loadError();
        const bool permission = model.loadErrorIsPermission();
        testCase.mend();

        EXPECT_EQ(content.kind, Kind::loadErrorNotice);
        EXPECT_EQ(content.title, "Para ver a Lixeira, o Quillbrook precisa de permissão");
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QStringLiteral("Lixeira"))) << qPrintable(*error);
        EXPECT_EQ(permission, testCase.permission);
        EXPECT_EQ(content.symbol, testCase.permission ? "lock.fill" : "exclamationmark.triangle");
        EXPECT_EQ(canEmpty, testCase.permission) << "the Trash may be emptied without being read";
        QStringList commands;
        for (const auto &action : content.actions)
            commands.append(action.command);
        EXPECT_TRUE(commands.contains(QString::fromLatin1(command::emptyTrash)));
    }
    // Mended, it lists again.
    ExplorerModel mended(ExplorerModel::trashURL());
    ASSERT_TRUE(qb::test::waitForListing(mended));
    EXPECT_EQ(mended.items().size(), 1);
}

TEST(BrowserContent, ARunningSearchShowsProgressThenTheNoMatchStateBySubfolderSetting)
{
    TestDir dir;
    dir.createFile("a.txt");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.setSearchText(QStringLiteral("nothing-like-this"));
    model.runSearch();
    ASSERT_TRUE(model.isSearchActive());
    if (model.isSearching()) {
        EXPECT_EQ(contentOf(model).kind, Kind::searching);
        EXPECT_EQ(contentOf(model).title, "Pesquisando…");
    }
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }));
    EXPECT_EQ(contentOf(model).kind, Kind::noMatches);
    EXPECT_EQ(contentOf(model).description, "Verifique a ortografia ou tente outros filtros.");
    model.setSearchSubfolders(false);
    ASSERT_TRUE(qb::test::waitUntil([&] { return !model.isSearching(); }));
    EXPECT_EQ(contentOf(model).description, "Tente ativar “Todas as subpastas” em Opções de pesquisa.");
}

TEST(BrowserContent, AnUnreadableFolderShowsThePermissionNoticeButNotDuringASearch)
{
    TestDir dir;
    dir.createDir("locked");
    dir.createFile("locked/inside.txt");
    ::chmod((dir / "locked").c_str(), 0);
    ExplorerModel model(dir / "locked");
    EXPECT_TRUE(qb::test::waitForListing(model));
    const BrowserContent content = contentOf(model);
    ::chmod((dir / "locked").c_str(), 0755);
    EXPECT_EQ(content.kind, Kind::loadErrorNotice);
    EXPECT_EQ(content.title, "Não foi possível abrir esta pasta");
    EXPECT_EQ(content.symbol, "lock.fill");
    // The advice is Linux's, not the raw error; no settings pane grants folder access.
    EXPECT_NE(content.description, *model.loadError());
    EXPECT_TRUE(content.actions.isEmpty());

    model.setSearchText(QStringLiteral("inside"));
    model.runSearch();
    EXPECT_NE(contentOf(model).kind, Kind::loadErrorNotice);
}

TEST(BrowserContent, AFolderThatIsGoneShowsTheModelsErrorText)
{
    TestDir dir;
    ExplorerModel model(dir / "missing");
    EXPECT_TRUE(qb::test::waitForListing(model));
    const BrowserContent content = contentOf(model);
    EXPECT_EQ(content.kind, Kind::loadErrorNotice);
    EXPECT_EQ(content.symbol, "exclamationmark.triangle");
    EXPECT_EQ(content.description, *model.loadError());
}

TEST(DropTargets, FoldersTakeDropsFilesAndBackgroundHandThemToTheFolderShownExceptWhileSearching)
{
    TestDir dir;
    dir.createFile("a.txt");
    dir.createDir("sub");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    const FileItem file = *FileItem::fromPath(dir / "a.txt");
    const FileItem folder = *FileItem::fromPath(dir / "sub");

    struct Case {
        DropSurface surface;
        const FileItem *item;
        std::optional<FilePath> browsing;
        std::optional<FilePath> searching;
    };
    const Case cases[] = {
        {DropSurface::background, nullptr, dir.path(), std::nullopt},
        {DropSurface::tableRow, &folder, folder.url, folder.url},
        {DropSurface::tableRow, &file, dir.path(), std::nullopt},
        {DropSurface::gridCell, &folder, folder.url, folder.url},
        {DropSurface::gridCell, &file, dir.path(), dir.path()},
    };
    for (const Case &row : cases)
        EXPECT_EQ(dropDestination(model, row.surface, row.item), row.browsing) << int(row.surface);
    model.setSearchText(QStringLiteral("a"));
    model.runSearch();
    ASSERT_TRUE(model.isSearchActive());
    for (const Case &row : cases)
        EXPECT_EQ(dropDestination(model, row.surface, row.item), row.searching) << int(row.surface);
}
