// The desk's sections on a real store, real files and stand-in applications (small
// scripts that record what reaches them; no real desktop application can run here):
// what each section shows, the existence test, clicks, drops, menus and the recents'
// gate.
#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash_location.h"
#include "platform/fs/detached_work.h"
#include "section_keys.h"
#include "support/event_loop_stalls.h"
#include "support/fake_programs.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/desk/desk_cards.h"
#include "views/pages/desk/desk_drop_target.h"
#include "views/pages/desk/desk_tiles.h"
#include "views/pages/desk/file_row.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/desk/lazy_item_grid.h"
#include "views/pages/desk/section_header.h"
#include "views/widgets/tool_button.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>

using namespace qb;
using namespace qb::test;

namespace {

UserDefaults &defaults()
{
    return UserDefaults::shared();
}

QuickAccessStore &store()
{
    return QuickAccessStore::shared();
}

QMimeData *fileData(const QList<FilePath> &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const FilePath &path : paths)
        urls.append(QUrl::fromLocalFile(path.toString()));
    data->setUrls(urls);
    return data;
}

// A drag entering, then dropping, on `widget` with `modifiers`; whether it was taken.
bool dropOn(QWidget *widget, const QList<FilePath> &paths, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::unique_ptr<QMimeData> data(fileData(paths));
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &dropped);
    return dropped.isAccepted();
}

QStringList labelTexts(QWidget *widget)
{
    QStringList texts;
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->isVisibleTo(widget) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

QStringList titles(const QList<MenuEntry> &entries)
{
    QStringList texts;
    for (const MenuEntry &entry : entries)
        texts.append(entry.kind == MenuEntry::Kind::divider ? QStringLiteral("—") : entry.title);
    return texts;
}

// The path of a stand-in application's launcher, in the user's application folder.
FilePath launcherOf(const FakeApplication &app)
{
    return FilePath::fromString(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/applications/") + app.id());
}

class DeskSectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store().setPinned({});
        store().setFavorites({});
        store().setApps({});
        store().setCustomSections({});
        store().setStoredOrder({});
        defaults().setBool(QStringLiteral("showRecents"), true);
        defaults().setBool(QStringLiteral("homeQuickAccessAsList"), false);
    }

    void TearDown() override
    {
        view.reset();
        model.reset();
        EXPECT_TRUE(waitForStartedPrograms());
    }

    void open()
    {
        model = std::make_unique<ExplorerModel>(dir.path());
        model->showHomePage();
        view = std::make_unique<HomeView>(*model);
        view->setVolumeQuestion([this](const auto &, const auto &then) { then(volumes); });
        view->resize(900, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }

    void settle() { ASSERT_TRUE(waitForPostedCall()); }

    template <typename View> QList<View *> shown(const QString &key) const
    {
        QList<View *> views;
        for (DeskItemView *item : view->itemViews(key)) {
            if (auto *typed = qobject_cast<View *>(item))
                views.append(typed);
        }
        return views;
    }

    QList<FilePath> tileURLs(const QString &key) const
    {
        QList<FilePath> urls;
        for (TileView *tile : shown<TileView>(key))
            urls.append(tile->url());
        return urls;
    }

    template <typename View> View *itemFor(const QString &key, const FilePath &url) const
    {
        for (View *item : shown<View>(key)) {
            if (item->url() == url)
                return item;
        }
        return nullptr;
    }

    TestDir dir;
    std::vector<VolumeInfo> volumes{{FilePath("/"), QStringLiteral("Sistema"), 100'000, 40'000, 40'000, true}};
    std::unique_ptr<ExplorerModel> model;
    std::unique_ptr<HomeView> view;
};

} // namespace

TEST_F(DeskSectionsTest, EntriesGoneFromDiskHideButStayStoredAndComeBack)
{
    const FilePath pinned = dir.createDir("Fixada");
    const FilePath app =
        dir.createFile("Editor.desktop", "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\n");
    const FilePath favourite = dir.createFile("lista.txt");
    const FilePath locked = dir.createDir("Trancada");
    const FilePath hidden = dir.createFile("Trancada/dentro.txt");
    const FilePath item = dir.createFile("item.txt");
    store().setPinned({pinned});
    store().setApps({app});
    store().setFavorites({favourite, hidden});
    const QString custom = store().addSection();
    store().setRenamingKey(std::nullopt);
    store().addToSection(item, custom);
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    open();

    ASSERT_TRUE(QDir(pinned.toString()).removeRecursively());
    ASSERT_TRUE(QFile::remove(app.toString()));
    ASSERT_TRUE(QFile::remove(favourite.toString()));
    ASSERT_TRUE(QFile::remove(item.toString()));
    // The page looks again when it reloads its volumes.
    view->reloadVolumes();
    settle();
    EXPECT_EQ(shown<FolderCard>(test::pinnedKey).size(), 1); // pinned folders always show
    EXPECT_TRUE(shown<AppTile>(test::appsKey).isEmpty());
    // One under a folder that cannot be examined stays.
    ASSERT_EQ(shown<FileRow>(test::favoritesKey).size(), 1);
    EXPECT_EQ(shown<FileRow>(test::favoritesKey).first()->url(), hidden);
    EXPECT_TRUE(tileURLs(custom).isEmpty());
    EXPECT_EQ(store().apps(), QList<FilePath>{app});
    EXPECT_EQ(store().favorites(), (QList<FilePath>{favourite, hidden}));
    // The empty section of the user's shows its dashed hint, as when it never had items.
    EXPECT_TRUE(labelTexts(view->sectionView(custom))
                    .contains(QStringLiteral(
                        "Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.")));

    dir.createFile("Editor.desktop", "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\n");
    dir.createFile("item.txt");
    view->reloadVolumes();
    settle();
    // The section above grew with its tile: the applications' tiles come once the page
    // has its new height.
    EXPECT_TRUE(waitUntil([&] { return shown<AppTile>(test::appsKey).size() == 1; }));
    EXPECT_EQ(tileURLs(custom), QList<FilePath>{item});
    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);

    // Favourites all missing: the header alone, neither rows nor the hint.
    ASSERT_TRUE(QFile::remove(hidden.toString()));
    view->reloadVolumes();
    settle();
    EXPECT_TRUE(shown<FileRow>(test::favoritesKey).isEmpty());
    EXPECT_TRUE(labelTexts(view->sectionView(test::favoritesKey)).filter(QStringLiteral("Arraste")).isEmpty());
    store().setFavorites({});
    settle();
    EXPECT_TRUE(labelTexts(view->sectionView(test::favoritesKey))
                    .contains(QStringLiteral("Arraste arquivos para cá para tê-los sempre à mão.")));
}

TEST_F(DeskSectionsTest, PinnedFoldersShowAsCardsOrRowsAndOpenWithOneClick)
{
    open();
    EXPECT_TRUE(labelTexts(view->sectionView(test::pinnedKey))
                    .contains(QStringLiteral("Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.")));
    const FilePath first = dir.createDir("Primeira");
    const FilePath second = dir.createDir("Segunda");
    const FilePath third = dir.createDir("Terceira");
    store().pin(second);
    // "Fixar pasta…" with three folders, one pinned already: the other two follow in order.
    view->setFolderPicker([&](QWidget *) { return QList<FilePath>{first, second, third}; });
    view->pinButton()->click();
    EXPECT_EQ(store().pinned(), (QList<FilePath>{second, first, third}));
    settle();
    EXPECT_EQ(shown<FolderCard>(test::pinnedKey).size(), 3);

    // The picker's list button writes the setting; the rows follow.
    auto buttons = view->sectionHeader(test::pinnedKey)->findChildren<ToolButton *>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    EXPECT_EQ(defaults().boolean(QStringLiteral("homeQuickAccessAsList")), true);
    settle();
    EXPECT_TRUE(buttons[1]->isSelected());
    ASSERT_EQ(shown<QuickAccessRow>(test::pinnedKey).size(), 3);
    QuickAccessRow *row = shown<QuickAccessRow>(test::pinnedKey)[1];
    EXPECT_EQ(row->url(), first);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(model->page(), ExplorerModel::Page::files);
    EXPECT_EQ(model->currentURL(), first);
    defaults().setBool(QStringLiteral("homeQuickAccessAsList"), false);

    // "Adicionar app…" likewise appends what was chosen, once.
    const FilePath app = dir.createFile("Calc.desktop", "[Desktop Entry]\nType=Application\nName=Calc\nExec=true\n");
    store().addApp(app);
    view->setAppPicker([&](QWidget *) { return QList<FilePath>{app, dir / "Outro.desktop"}; });
    view->addAppButton()->click();
    EXPECT_EQ(store().apps(), (QList<FilePath>{app, dir / "Outro.desktop"}));
}

TEST_F(DeskSectionsTest, DropsOnItemsReachTheirKindOfTarget)
{
    const FakeApplication viewer(QStringLiteral("Leitor"), {QStringLiteral("text/plain")}, false);
    const FilePath app = launcherOf(viewer);
    const FilePath one = dir.createFile("um.txt");
    const FilePath two = dir.createFile("dois.txt");
    const FilePath favourite = dir.createFile("favorito.txt");
    const FilePath folder = dir.createDir("Destino");
    const FilePath document = dir.createFile("documento.txt");
    const FilePath untrusted =
        dir.createFile("Solto.desktop", "[Desktop Entry]\nType=Application\nName=Solto\nExec=touch /tmp/never\n");
    store().setApps({app});
    store().setFavorites({favourite});
    const QString custom = store().addSection();
    store().setRenamingKey(std::nullopt);
    for (const FilePath &item : {folder, document, untrusted})
        store().addToSection(item, custom);
    open();

    // Two files on an application tile reach the application, in one start.
    AppTile *appTile = itemFor<AppTile>(test::appsKey, app);
    ASSERT_NE(appTile, nullptr);
    // Whether a launcher takes files is read with it, on a worker.
    ASSERT_TRUE(waitUntil([&] { return appTile->isRead(); }));
    EXPECT_TRUE(dropOn(appTile, {one, two}));
    const std::vector<QByteArrayList> starts = viewer.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(starts.front(), (QByteArrayList{one.bytes(), two.bytes()}));

    // On a favourite row files are filed by kind.
    const FilePath newFolder = dir.createDir("Nova");
    EXPECT_TRUE(dropOn(itemFor<FileRow>(test::favoritesKey, favourite), {newFolder, one}));
    settle();
    EXPECT_EQ(store().pinned().last(), newFolder);
    EXPECT_EQ(store().favorites(), (QList<FilePath>{favourite, one}));

    // On a file tile they join the section.
    EXPECT_TRUE(dropOn(itemFor<DeskTile>(custom, document), {two}));
    // Once a worker has told the tile is no folder.
    ASSERT_TRUE(waitUntil([&] { return store().customSection(custom)->urls().size() == 4; }));
    EXPECT_EQ(store().customSection(custom)->urls(), (QList<FilePath>{folder, document, untrusted, two}));

    // On a folder tile: moved on the same file system, copied with Alt held.
    const FilePath moved = dir.createFile("movido.txt", "m");
    EXPECT_TRUE(dropOn(itemFor<DeskTile>(custom, folder), {moved}));
    ASSERT_TRUE(waitUntil([&] { return pathExists((dir / "Destino/movido.txt")); }, 10'000));
    EXPECT_TRUE(waitUntil([&] { return !pathExists(moved); }));
    const FilePath copied = dir.createFile("copiado.txt", "c");
    EXPECT_TRUE(dropOn(itemFor<DeskTile>(custom, folder), {copied}, Qt::AltModifier));
    ASSERT_TRUE(waitUntil([&] { return pathExists((dir / "Destino/copiado.txt")); }, 10'000));
    EXPECT_TRUE(pathExists(copied));

    // A launcher the user does not own as a program takes no files: the drop is refused.
    ASSERT_TRUE(waitUntil([&] { return itemFor<DeskTile>(custom, untrusted)->isRead(); }));
    EXPECT_FALSE(dropOn(itemFor<DeskTile>(custom, untrusted), {one}));
    EXPECT_FALSE(DeskActions::takesFiles(untrusted));
}

TEST_F(DeskSectionsTest, DoubleClicksOpenTilesByWhatTheyAre)
{
    const FakeApplication editor(QStringLiteral("Editor"), {QStringLiteral("text/plain")});
    const FakeApplication pictures(QStringLiteral("Imagens"), {QStringLiteral("image/png")});
    const FakeApplication calculator(QStringLiteral("Calc"), {QStringLiteral("application/x-calc")}, false);
    const FilePath launcher = launcherOf(calculator);
    const FilePath folder = dir.createDir("Pasta");
    const FilePath document = dir.createFile("nota.txt", "texto");
    const FilePath image = dir.createFile("Pasta/foto.png");
    const QString custom = store().addSection();
    store().setRenamingKey(std::nullopt);
    for (const FilePath &item : {launcher, folder, document, image})
        store().addToSection(item, custom);
    defaults().setBool(QStringLiteral("openMediaInViewer"), true);
    open();

    // A launcher tile starts its application, with no files.
    QTest::mouseDClick(itemFor<DeskTile>(custom, launcher), Qt::LeftButton);
    EXPECT_EQ(calculator.waitForStarts(1).front(), QByteArrayList{});

    // A document opens in its application and joins the recent files.
    QTest::mouseDClick(itemFor<DeskTile>(custom, document), Qt::LeftButton);
    EXPECT_EQ(editor.waitForStarts(1).front(), QByteArrayList{document.bytes()});
    EXPECT_TRUE(RecentFiles::shared().history().contains(document));

    // An image opens the viewer over its folder while media open in the viewer…
    QTest::mouseDClick(itemFor<DeskTile>(custom, image), Qt::LeftButton);
    // Once a worker has told it is no folder.
    ASSERT_TRUE(waitUntil([&] { return model->viewerURL() == image; }));
    EXPECT_EQ(model->currentURL(), folder);
    EXPECT_EQ(model->viewerURL(), image);
    model->setViewerURL(std::nullopt);
    // …and its application otherwise.
    model->showHomePage();
    defaults().setBool(QStringLiteral("openMediaInViewer"), false);
    settle();
    QTest::mouseDClick(itemFor<DeskTile>(custom, image), Qt::LeftButton);
    EXPECT_EQ(pictures.waitForStarts(1).front(), QByteArrayList{image.bytes()});
    EXPECT_EQ(model->viewerURL(), std::nullopt);

    // A folder tile opens in the tab; a single click does nothing.
    model->showHomePage();
    settle();
    QTest::mouseClick(itemFor<DeskTile>(custom, folder), Qt::LeftButton);
    EXPECT_EQ(model->page(), ExplorerModel::Page::desk);
    QTest::mouseDClick(itemFor<DeskTile>(custom, folder), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return model->page() == ExplorerModel::Page::files; }));
    EXPECT_EQ(model->currentURL(), folder);
}

// Whether a desk item is a folder asks its mount, which may not answer: the desk goes
// on meanwhile, the item opens once the mount answers as it would have at once, and
// the answer is dropped when the user has left the desk by then.
TEST_F(DeskSectionsTest, OpeningAnItemOnAHungMountHoldsNoEventLoopAndHappensOnceItAnswers)
{
    HangingMount mount(dir.createDir("share"), {"Obras"}, {"Obras/foto.png"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArray("Obras"));
    const FilePath image = folder.child(QByteArray("foto.png"));
    defaults().setBool(QStringLiteral("openMediaInViewer"), true);
    open();
    const DeskActions &actions = view->actions();
    const struct {
        const char *label;
        FilePath item;
        std::optional<FilePath> viewer;
    } rows[] = {{"a folder", folder, std::nullopt}, {"an image, shown over its folder", image, image}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        model->showHomePage();
        settle();
        mount.hang();
        EventLoopStalls stalls;
        actions.openDeskItem(row.item);
        ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
        letTimePass(300);
        EXPECT_LT(stalls.longestMs(), 100);
        EXPECT_EQ(model->page(), ExplorerModel::Page::desk);
        mount.release();
        ASSERT_TRUE(waitUntil([&] { return model->page() == ExplorerModel::Page::files; }));
        EXPECT_EQ(model->currentURL(), folder);
        EXPECT_EQ(model->viewerURL(), row.viewer);
        model->setViewerURL(std::nullopt);
    }

    model->showHomePage();
    settle();
    mount.hang();
    actions.openDeskItem(folder);
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    model->navigate(dir.path());
    mount.release();
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    processReadyEvents();
    EXPECT_EQ(model->currentURL(), dir.path());
    // The tab shows the share's folder no more when the share goes.
    view.reset();
    model.reset();
}

TEST_F(DeskSectionsTest, OpensThatFailGoToTheTabsAlert)
{
    isolateApplications();
    const FilePath unknown = dir.createFile("dados.semtipo-conhecido");
    const FilePath broken = dir.createFile("Quebrado.desktop", "[Desktop Entry]\nType=Application\nName=Quebrado\n");
    ASSERT_EQ(::chmod(broken.c_str(), 0755), 0); // the user's own program: trusted
    store().setFavorites({unknown});
    store().setApps({broken});
    open();

    QTest::mouseDClick(itemFor<FileRow>(test::favoritesKey, unknown), Qt::LeftButton);
    // The application is looked for on a worker.
    ASSERT_TRUE(waitUntil([&] { return model->alertMessage().has_value(); }));
    EXPECT_TRUE(model->alertMessage()->contains(QStringLiteral("dados.semtipo-conhecido")));
    model->setAlertMessage(std::nullopt);

    // A launcher that describes no program it could start.
    QTest::mouseClick(itemFor<AppTile>(test::appsKey, broken), Qt::LeftButton);
    // Started on a worker.
    EXPECT_TRUE(waitUntil([&] { return model->alertMessage().has_value(); }));
}

TEST_F(DeskSectionsTest, VolumeCardsOpenAnalyseAndAskForDetails)
{
    volumes.push_back({FilePath("/media/pen"), QStringLiteral("Pen"), 1000, 100, 100, false});
    open();
    const QList<DriveCard *> cards = shown<DriveCard>(test::disksKey);
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[1]->volume().name, QStringLiteral("Pen"));
    // Details twice: a fresh request each time.
    cards[1]->infoButton().click();
    ASSERT_TRUE(model->diskInfoTarget().has_value());
    const DiskInfoTarget first = *model->diskInfoTarget();
    cards[1]->infoButton().click();
    EXPECT_EQ(model->diskInfoTarget()->url, FilePath("/media/pen"));
    EXPECT_NE(model->diskInfoTarget()->id, first.id);
    EXPECT_EQ(titles(view->actions().diskMenu(cards[1]->volume())),
        (QStringList{"Abrir", "Analisar uso do disco", "Detalhes do disco…"}));
}

TEST_F(DeskSectionsTest, RowMenusOfferTheFavouriteToggleByWhatIsStored)
{
    const FilePath favourite = dir.createFile("sempre.txt");
    const FilePath other = dir.createFile("avulso.txt");
    store().setFavorites({favourite});
    open();
    const DeskActions &actions = view->actions();
    EXPECT_EQ(titles(actions.fileMenu(favourite)),
        (QStringList{"Abrir", "Abrir local do arquivo", "Abrir no Terminal", "Remover dos Favoritos", "—",
            "Copiar caminho", "Mostrar na pasta"}));

    // A recent row: the common part, then "Adicionar aos Favoritos", disabled for a favourite.
    QList<MenuEntry> recent = actions.recentRowMenu(favourite);
    EXPECT_EQ(titles(recent).mid(7), (QStringList{"Adicionar aos Favoritos", "Remover dos Recentes"}));
    EXPECT_FALSE(recent[7].enabled);
    recent = actions.recentRowMenu(other);
    EXPECT_EQ(recent[3].title, QStringLiteral("Adicionar aos Favoritos"));
    EXPECT_TRUE(recent[7].enabled);
    recent[7].trigger();
    EXPECT_EQ(store().favorites(), (QList<FilePath>{favourite, other}));

    // "Abrir local do arquivo": the folder in the tab with the file selected.
    actions.fileMenu(other)[1].trigger();
    EXPECT_EQ(model->currentURL(), dir.path());
    EXPECT_EQ(model->selection(), QSet<FilePath>{other});
}

TEST_F(DeskSectionsTest, RecentsWaitForPermissionsThenLoadThenInvite)
{
    // No disk access (the trash cannot be opened) and no permissions setup: the invitation.
    QDir().mkpath(homeTrashFolder().parent().toString());
    {
        QFile blocker(homeTrashFolder().toString());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    defaults().setBool(QStringLiteral("permissionsOnboardingDone"), false);
    RecentFiles::shared().record(dir.createFile("aberto.txt"));
    open();
    QAction permissions;
    int opened = 0;
    QObject::connect(&permissions, &QAction::triggered, [&opened] { ++opened; });
    view->setSharedActions([&permissions](const QString &command) {
        return command == QLatin1String("help.permissions") ? &permissions : nullptr;
    });
    QWidget *section = view->sectionView(test::recentsKey);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(labelTexts(section).contains(
        QStringLiteral("Os arquivos recentes aparecem depois de configurar as permissões.")));
    EXPECT_TRUE(view->itemViews(test::recentsKey).isEmpty());
    auto *configure = section->findChild<QPushButton *>(QStringLiteral("recentsConfigure"));
    ASSERT_NE(configure, nullptr);
    configure->click();
    EXPECT_EQ(opened, 1);

    // The setup done: the list, each row dated.
    defaults().setBool(QStringLiteral("permissionsOnboardingDone"), true);
    settle();
    ASSERT_EQ(view->itemViews(test::recentsKey).size(), 1);
    EXPECT_EQ(qobject_cast<FileRow *>(view->itemViews(test::recentsKey).first())->trailing(), QStringLiteral("agora"));

    // Cleared, then gathering again: the spinner; then the invitation to open files.
    view->confirmClearRecents();
    ASSERT_NE(view->clearRecentsConfirmation(), nullptr);
    EXPECT_EQ(view->clearRecentsConfirmation()->text(), QStringLiteral("Limpar os Recentes?"));
    for (QAbstractButton *button : view->clearRecentsConfirmation()->buttons()) {
        if (button->text() == QStringLiteral("Limpar Recentes"))
            button->click();
    }
    settle();
    EXPECT_TRUE(RecentFiles::shared().items().isEmpty());
    view->hide();
    view->show();
    // The reading may be over by the time the page has settled; while it lasts, the
    // spinner shows (both are read on this thread, between two events).
    settle();
    if (RecentFiles::shared().loading()) {
        EXPECT_NE(section->findChild<QWidget *>(QStringLiteral("recentsSpinner")), nullptr);
    }
    ASSERT_TRUE(waitUntil([] { return !RecentFiles::shared().loading(); }));
    settle();
    EXPECT_TRUE(labelTexts(section).contains(QStringLiteral("Os arquivos que você abrir aparecerão aqui.")));

    // Hiding recents through the menu drops the section and stops recording.
    view->recentsMenuEntries()[1].trigger();
    settle();
    EXPECT_EQ(view->sectionView(test::recentsKey), nullptr);
    EXPECT_EQ(defaults().boolean(QStringLiteral("showRecents")), false);
}

TEST_F(DeskSectionsTest, AChangedListRebuildsItsOwnSectionAloneInPlace)
{
    const FilePath folder = dir.createDir("Pasta");
    const FilePath other = dir.createDir("Outra");
    const FilePath editor =
        dir.createFile("Editor.desktop", "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\n");
    const FilePath calc = dir.createFile("Calc.desktop", "[Desktop Entry]\nType=Application\nName=Calc\nExec=true\n");
    const FilePath note = dir.createFile("nota.txt");
    const FilePath extra = dir.createFile("extra.txt");
    store().setPinned({folder});
    store().setApps({editor});
    store().setFavorites({note});
    const QString custom = store().addSection();
    store().setRenamingKey(std::nullopt);
    store().addToSection(note, custom);
    open();
    const QStringList gridded{test::pinnedKey, test::appsKey, test::disksKey, test::favoritesKey, custom};

    const struct {
        const char *name;
        std::function<void()> change;
        QString rebuilt; // none: every section keeps its items
        QStringList shown;
    } cases[] = {
        // The applications look for their launchers again only when their own list
        // changes (or the volumes are reloaded): the tile of one gone stays meanwhile.
        {"a favourite added, a launcher gone",
            [&] {
                ASSERT_TRUE(QFile::remove(editor.toString()));
                store().add(extra);
            },
            test::favoritesKey, QStringList{custom} + test::builtInKeys},
        {"a folder pinned", [&] { store().pin(other); }, test::pinnedKey, QStringList{custom} + test::builtInKeys},
        {"an application added", [&] { store().addApp(calc); }, test::appsKey, QStringList{custom} + test::builtInKeys},
        {"an item put in the user's section", [&] { store().addToSection(extra, custom); }, custom,
            QStringList{custom} + test::builtInKeys},
        {"the user's section renamed", [&] { store().renameSection(custom, QStringLiteral("Viagem")); }, {},
            QStringList{custom} + test::builtInKeys},
        {"a built-in section renamed", [&] { store().renameSection(test::appsKey, QStringLiteral("Programas")); }, {},
            QStringList{custom} + test::builtInKeys},
        {"favourites moved first", [&] { store().moveSection(test::favoritesKey, custom); }, {},
            QStringList{test::favoritesKey, custom, test::pinnedKey, test::appsKey, test::disksKey, test::recentsKey}},
        {"recents hidden", [&] { defaults().setBool(QStringLiteral("showRecents"), false); }, {},
            QStringList{test::favoritesKey, custom, test::pinnedKey, test::appsKey, test::disksKey}},
        {"pinned folders as rows", [&] { defaults().setBool(QStringLiteral("homeQuickAccessAsList"), true); },
            test::pinnedKey, QStringList{test::favoritesKey, custom, test::pinnedKey, test::appsKey, test::disksKey}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        std::map<QString, QPointer<LazyItemGrid>> before;
        for (const QString &key : gridded) {
            before[key] = view->itemGrid(key);
            ASSERT_NE(before[key], nullptr) << key.toStdString();
        }
        row.change();
        settle();
        for (const QString &key : gridded) {
            // A grid deleted meanwhile cannot lend its address to the new one unnoticed.
            const bool rebuilt = before[key].isNull() || view->itemGrid(key) != before[key].data();
            EXPECT_EQ(rebuilt, key == row.rebuilt) << key.toStdString();
        }
        ASSERT_EQ(view->visibleKeys(), row.shown);
        // The sections stand in the column in page order, and only those shown.
        int top = -1;
        for (const QString &key : row.shown) {
            QWidget *section = view->sectionView(key);
            ASSERT_NE(section, nullptr) << key.toStdString();
            EXPECT_TRUE(section->isVisibleTo(view.get())) << key.toStdString();
            EXPECT_GT(section->y(), top) << key.toStdString();
            top = section->y();
        }
        EXPECT_EQ(view->sectionView(test::recentsKey) != nullptr, row.shown.contains(test::recentsKey));
    }
    // What each section shows followed its list.
    EXPECT_EQ(shown<FileRow>(test::favoritesKey).size(), 2);
    EXPECT_EQ(shown<QuickAccessRow>(test::pinnedKey).size(), 2);
    // The gone launcher's tile left with the change of its list.
    EXPECT_EQ(tileURLs(test::appsKey), QList<FilePath>{calc});
    EXPECT_EQ(tileURLs(custom), (QList<FilePath>{note, extra}));
    defaults().setBool(QStringLiteral("showRecents"), true);
    defaults().setBool(QStringLiteral("homeQuickAccessAsList"), false);
}
