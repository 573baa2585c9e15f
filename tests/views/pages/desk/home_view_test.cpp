// The desk page on a real store and real settings: which sections and tabs it shows in
// each layout, adding and renaming sections through their tabs and title lines, the
// title line's menu and delete question, drops reaching the innermost target, the
// volumes' refresh rules and counting as a viewer of the recent files.
#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "model/explorer_model.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "section_keys.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/rename_field.h"
#include "views/pages/desk/desk_drop_overlay.h"
#include "views/pages/desk/desk_drop_target.h"
#include "views/pages/desk/desk_page_header.h"
#include "views/pages/desk/desk_tab_chip.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/desk/section_header.h"
#include "views/pages/desk/section_title_edit.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/tool_button.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qb;
using namespace qb::test;
using qb::test::EventLoopStalls;
using qb::test::HangingMount;
using qb::test::TestDir;
using qb::test::waitForPostedCall;
using qb::test::waitUntil;

namespace {

// Order matters here: the cases below use mid(0, 4) for a desk without recents, so the recent
// files must be the last of the five keys and the favourites the fourth.
const QStringList &builtIn = test::builtInKeys;

UserDefaults &defaults()
{
    return UserDefaults::shared();
}

QuickAccessStore &store()
{
    return QuickAccessStore::shared();
}

// `free` fills two fields, so a test can later lower freeWithPurgeable alone and have that count
// as the only change. The total is the same for every scripted volume.
VolumeInfo volume(const char *mount, qint64 free)
{
    return {FilePath(mount), QString::fromLatin1(mount), 100'000'000'000, free, free, true};
}

// A desk in a shown, active window, on a folder of its own.
class HomeViewTest : public ::testing::Test {
protected:
    // The view is built on a reference to the model, so the model comes first. A second call
    // replaces the model before the view; a test that opens twice must therefore reset the view,
    // then the model, itself.
    void open()
    {
        model = std::make_unique<ExplorerModel>(dir.path());
        view = std::make_unique<HomeView>(*model);
        // The question is answered inside the call, from whatever scriptedVolumes holds at that
        // moment. Tests can edit the list, refresh, and check the outcome on the next line without
        // waiting.
        view->setVolumeQuestion([this](const auto &, const auto &then) { then(scriptedVolumes); });
        view->resize(900, 700);
        view->show();
        view->activateWindow();
        // A failed ASSERT leaves only open(), not the test that called it. An active window is
        // needed because the rename tests wait for keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        settle();
    }

    // Lets the page draw what the last change asked for.
    void settle() { ASSERT_TRUE(waitForPostedCall()); }

    // The tab for the whole desk has no key, so it is reported as "Tudo". The order is that of
    // chips(), which lets a test compare the whole row at once.
    QStringList chipKeys() const
    {
        QStringList keys;
        for (DeskTabChip *chip : view->chips())
            keys.append(chip->key().value_or(QStringLiteral("Tudo")));
        return keys;
    }

    // Returns the first selected chip, or an empty string when none is selected, so a missing
    // highlight fails the comparison instead of passing for "Tudo".
    QString selectedChip() const
    {
        for (DeskTabChip *chip : view->chips()) {
            if (chip->isSelected())
                return chip->key().value_or(QStringLiteral("Tudo"));
        }
        return {};
    }

    // Compares the full text, including the "…" of entries that ask something first. A null result
    // is how the tests check that an entry is not offered.
    static QAction *menuAction(QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    TestDir dir;
    std::vector<VolumeInfo> scriptedVolumes{volume("/", 40'000'000'000)};
    // Members are destroyed from the last to the first: the view goes before the model it refers
    // to and before the volume list its question reads.
    std::unique_ptr<ExplorerModel> model;
    std::unique_ptr<HomeView> view;
};

} // namespace

// One page stays open through all the rows, so each row also checks the change from the layout
// before it, not only a fresh start.
TEST_F(HomeViewTest, SectionsAndTabsFollowTheLayoutSettings)
{
    open();
    const struct {
        const char *name;
        bool tabs;
        bool recents;
        // What is stored, which may name a section that is hidden or gone. The page then falls
        // back to "Tudo" and shows every section available, as the last two rows expect.
        const char *selected;
        QStringList shown;
        QStringList tabKeys;
        // Null in the scrolling rows, which have no tab to highlight; it is read only when `tabs`
        // is true.
        const char *highlighted;
    } cases[] = {
        {"scrolling", false, true, "all", builtIn, {}, nullptr},
        {"scrolling, a tab stored", false, true, "apps", builtIn, {}, nullptr},
        {"scrolling without recents", false, false, "all", builtIn.mid(0, 4), {}, nullptr},
        {"tabs on Tudo", true, true, "all", builtIn, QStringList{"Tudo"} + builtIn, "Tudo"},
        {"tabs on a section", true, true, "disks", {disksKey}, QStringList{"Tudo"} + builtIn, "disks"},
        {"tabs without recents", true, false, "all", builtIn.mid(0, 4), QStringList{"Tudo"} + builtIn.mid(0, 4),
            "Tudo"},
        {"recents stored but hidden", true, false, "recents", builtIn.mid(0, 4),
            QStringList{"Tudo"} + builtIn.mid(0, 4), "Tudo"},
        {"a deleted section stored", true, true, "custom:0A1B2C3D-0000-4000-8000-00000000000A", builtIn,
            QStringList{"Tudo"} + builtIn, "Tudo"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        defaults().setBool(QStringLiteral("deskLayoutTabs"), row.tabs);
        defaults().setBool(QStringLiteral("showRecents"), row.recents);
        defaults().setString(QStringLiteral("deskSelectedTab"), QString::fromLatin1(row.selected));
        // All three settings are written before the page gets its turn, so the checks see the
        // finished combination and not a mixture with the previous row.
        settle();
        EXPECT_EQ(view->visibleKeys(), row.shown);
        // A section that is not shown must have no view at all, rather than a hidden one:
        // sectionView() has to give null for it.
        for (const QString &key : builtIn)
            EXPECT_EQ(view->sectionView(key) != nullptr, row.shown.contains(key)) << key.toStdString();
        EXPECT_EQ(view->tabRow().isVisible(), row.tabs);
        EXPECT_EQ(view->header().tabsButton().isChecked(), row.tabs);
        if (row.tabs) {
            EXPECT_EQ(chipKeys(), row.tabKeys);
            EXPECT_EQ(selectedChip(), QString::fromLatin1(row.highlighted));
        }
    }
}

TEST_F(HomeViewTest, TheLayoutSwitchAndTabsWriteTheSharedSettings)
{
    open();
    // A second page, as in another window, follows at once.
    ExplorerModel otherModel(dir.path());
    // This page is never shown, so it is checked through its button state and visibleKeys(), not
    // through what is visible on screen.
    HomeView other(otherModel);
    QTest::mouseClick(&view->header().tabsButton(), Qt::LeftButton);
    EXPECT_EQ(defaults().boolean(QStringLiteral("deskLayoutTabs")), true);
    settle();
    EXPECT_TRUE(other.header().tabsButton().isChecked());

    // A click selects once the double-click interval has passed, not at once.
    DeskTabChip *apps = view->chip(appsKey);
    ASSERT_NE(apps, nullptr);
    QTest::mouseClick(apps, Qt::LeftButton);
    // Checked straight after the click, with no event loop in between: a selection made at once
    // would already be stored here and could get in the way of a double click.
    EXPECT_NE(defaults().string(QStringLiteral("deskSelectedTab")), appsKey);
    ASSERT_TRUE(waitUntil([&] { return defaults().string(QStringLiteral("deskSelectedTab")) == appsKey; }));
    settle();
    // In the tabbed layout a selected section is the only one shown, and the second page must
    // follow the same stored tab.
    EXPECT_EQ(view->visibleKeys(), QStringList{appsKey});
    EXPECT_EQ(other.visibleKeys(), QStringList{appsKey});

    // Space selects at once; a double click on "Tudo" neither renames nor selects.
    view->chip(disksKey)->setFocus();
    QTest::keyClick(view->chip(disksKey), Qt::Key_Space);
    EXPECT_EQ(defaults().string(QStringLiteral("deskSelectedTab")), disksKey);
    // As widgets receive a double click: press, release, double click, release.
    QTest::mousePress(&view->allTab(), Qt::LeftButton);
    QTest::mouseRelease(&view->allTab(), Qt::LeftButton);
    QTest::mouseDClick(&view->allTab(), Qt::LeftButton);
    QTest::mouseRelease(&view->allTab(), Qt::LeftButton);
    EXPECT_FALSE(view->allTab().isEditing());
    EXPECT_EQ(view->allTab().makeMenu(nullptr), nullptr);
    ASSERT_TRUE(waitForPostedCall(QApplication::doubleClickInterval() + 1000));
    // A selection held back by the first click would come once the double-click interval is over.
    // Waiting 50 ms beyond it is what gives the unchanged setting below its meaning.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(defaults().string(QStringLiteral("deskSelectedTab")), disksKey);
}

TEST_F(HomeViewTest, TheAddButtonPutsANewSectionAfterTheTabAndRenamesItInItsChip)
{
    defaults().setBool(QStringLiteral("deskLayoutTabs"), true);
    open();
    // On "Tudo": after the last section shown (recents hidden, so after "Favoritos").
    defaults().setBool(QStringLiteral("showRecents"), false);
    settle();
    QTest::mouseClick(&view->addTabButton(), Qt::LeftButton);
    settle();
    // An unset value becomes an empty string, which fails the prefix check below instead of being
    // read from an empty optional.
    const QString added = defaults().string(QStringLiteral("deskSelectedTab")).value_or(QString());
    ASSERT_TRUE(added.startsWith(QLatin1String("custom:")));
    // The store's order still contains the hidden recents. The new section must come directly
    // after the favourites there, ahead of the recents, and not at the end of the list.
    EXPECT_EQ(store().sectionOrder().indexOf(added), store().sectionOrder().indexOf(favoritesKey) + 1);
    EXPECT_EQ(selectedChip(), added);
    DeskTabChip *chip = view->chip(added);
    ASSERT_NE(chip, nullptr);
    ASSERT_TRUE(chip->isEditing());
    EXPECT_EQ(chip->titleEdit().field()->text(), QStringLiteral("Nova seção"));
    // The focus arrives on a later turn than the field itself, hence the wait before typing.
    EXPECT_TRUE(waitUntil([&] { return chip->titleEdit().field()->hasFocus(); }));
    EXPECT_FALSE(view->sectionHeader(added)->isEditing()) << "the chip serves the request";
    // The wish to rename travels through the store's renamingKey. Once the chip has taken it up
    // the key must be empty again.
    EXPECT_EQ(store().renamingKey(), std::nullopt);
    // Nothing is selected by hand first, so the title stored below also shows that the field opens
    // with its text selected: typing replaces "Nova seção" instead of adding to it.
    QTest::keyClicks(chip->titleEdit().field(), QStringLiteral("Viagem"));
    QTest::keyClick(chip->titleEdit().field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(store().sectionTitle(added, QString()), QStringLiteral("Viagem"));

    // With a section selected: right after it.
    QTest::mouseClick(&view->addTabButton(), Qt::LeftButton);
    settle();
    const QString next = defaults().string(QStringLiteral("deskSelectedTab")).value_or(QString());
    EXPECT_EQ(store().sectionOrder().indexOf(next), store().sectionOrder().indexOf(added) + 1);
}

// The store keeps the section of the first pass, so the second also checks that a new section goes
// before an earlier custom one.
TEST_F(HomeViewTest, TheHeadersNewSectionComesFirst)
{
    for (const bool tabs : {false, true}) {
        SCOPED_TRACE(tabs ? "tabs" : "scrolling");
        defaults().setBool(QStringLiteral("deskLayoutTabs"), tabs);
        defaults().setString(QStringLiteral("deskSelectedTab"), QStringLiteral("all"));
        open();
        QTest::mouseClick(&view->header().newSectionButton(), Qt::LeftButton);
        settle();
        const QString added = store().sectionOrder().first();
        ASSERT_TRUE(added.startsWith(QLatin1String("custom:")));
        EXPECT_EQ(view->visibleKeys().first(), added);
        if (tabs) {
            // With tabs the new section must also become the selected tab, or its chip would be
            // renaming a section that is not the one shown. If the button had added nothing,
            // first() would be the older section and this comparison would fail.
            EXPECT_EQ(defaults().string(QStringLiteral("deskSelectedTab")), added);
            EXPECT_TRUE(view->chip(added)->isEditing());
        } else {
            // The scrolling layout shows every section already, so adding one leaves the stored
            // tab alone and the rename happens in the title line.
            EXPECT_EQ(defaults().string(QStringLiteral("deskSelectedTab")), QStringLiteral("all"));
            ASSERT_NE(view->sectionHeader(added), nullptr);
            EXPECT_TRUE(view->sectionHeader(added)->isEditing());
        }
        // The view goes first because open() replaces the model before the view; the old page
        // would otherwise outlive the model it refers to.
        view.reset();
        model.reset();
    }
}

TEST_F(HomeViewTest, RenamingATitleCommitsOnceAndEscapeKeepsIt)
{
    open();
    SectionHeader *header = view->sectionHeader(favoritesKey);
    ASSERT_NE(header, nullptr);
    // Counts the stores rather than comparing titles: a second store of the same title would leave
    // the text right and go unnoticed.
    QSignalSpy titles(&store(), &QuickAccessStore::sectionTitlesChanged);

    // Return, then the focus leaving: stored once.
    header->beginRename();
    RenameField *field = header->titleEdit().field();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    EXPECT_LE(field->maximumWidth(), 280);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Importantes"));
    QTest::keyClick(field, Qt::Key_Return);
    // Losing the focus is a second way to commit. Return has already stored the title, so the
    // count must stay at 1.
    view->header().scrollButton().setFocus();
    settle();
    EXPECT_EQ(titles.size(), 1);
    EXPECT_EQ(header->titleEdit().label().text(), QStringLiteral("Importantes"));

    // Escape, then the focus leaving: nothing stored; the next rename starts from the title.
    header->beginRename();
    field = header->titleEdit().field();
    ASSERT_TRUE(waitUntil([&] { return field && field->hasFocus(); }));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Outro"));
    QTest::keyClick(field, Qt::Key_Escape);
    view->header().scrollButton().setFocus();
    settle();
    // Still the one store from "Importantes": neither Escape nor the focus leaving after it may
    // commit "Outro".
    EXPECT_EQ(titles.size(), 1);
    header->beginRename();
    EXPECT_EQ(header->titleEdit().field()->text(), QStringLiteral("Importantes"));

    // A blank title gives the built-in section its own title back.
    header->titleEdit().field()->setText(QStringLiteral("   "));
    QTest::keyClick(header->titleEdit().field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(header->titleEdit().label().text(), QStringLiteral("Favoritos"));
    // The entry is removed, not stored as blanks, which is why the label shows the built-in name
    // again.
    EXPECT_FALSE(store().sectionTitles().contains(favoritesKey));
}

TEST_F(HomeViewTest, TheTitleLineMenuOffersTheOriginalNameOnlyWhileRenamed)
{
    open();
    SectionHeader *favorites = view->sectionHeader(favoritesKey);
    const QString back = QStringLiteral("Voltar ao nome original (Favoritos)");
    // Without a parent the menu belongs to the caller, so each one is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(favorites->makeMenu(nullptr));
    EXPECT_EQ(menuAction(*menu, back), nullptr);
    EXPECT_EQ(menuAction(*menu, QStringLiteral("Excluir seção…")), nullptr) << "built-in sections stay";

    // Renamed through the store and not through the title line, so the header has to pick up a
    // change made elsewhere.
    store().renameSection(favoritesKey, QStringLiteral("Guardados"));
    settle();
    EXPECT_EQ(view->sectionLook(favoritesKey).title, QStringLiteral("Guardados"));
    // A menu reflects the titles at the moment it is made, so a fresh one is needed after each
    // change.
    menu.reset(favorites->makeMenu(nullptr));
    QAction *original = menuAction(*menu, back);
    ASSERT_NE(original, nullptr);
    original->trigger();
    settle();
    EXPECT_EQ(favorites->titleEdit().label().text(), QStringLiteral("Favoritos"));
    menu.reset(favorites->makeMenu(nullptr));
    EXPECT_EQ(menuAction(*menu, back), nullptr);

    // "Nova seção abaixo": right after it, its title line renaming "Nova seção".
    menuAction(*menu, QStringLiteral("Nova seção abaixo"))->trigger();
    settle();
    const QStringList order = store().sectionOrder();
    // value() gives an empty string for a position past the end, so a missing section fails the
    // prefix check below rather than indexing out of range.
    const QString added = order.value(order.indexOf(favoritesKey) + 1);
    ASSERT_TRUE(added.startsWith(QLatin1String("custom:")));
    ASSERT_NE(view->sectionHeader(added), nullptr);
    ASSERT_TRUE(view->sectionHeader(added)->isEditing());
    EXPECT_EQ(view->sectionHeader(added)->titleEdit().field()->text(), QStringLiteral("Nova seção"));
    std::unique_ptr<QMenu> customMenu(view->sectionHeader(added)->makeMenu(nullptr));
    // "Nova seção" is only the starting title of a custom section, so there is no original name to
    // go back to, while deleting is offered.
    EXPECT_EQ(menuAction(*customMenu, QStringLiteral("Voltar ao nome original (Nova seção)")), nullptr);
    EXPECT_NE(menuAction(*customMenu, QStringLiteral("Excluir seção…")), nullptr);
}

TEST_F(HomeViewTest, DeletingASectionAsksFirst)
{
    const QString key = store().addSection();
    // Clears the rename request that comes with a new section, so that the title line does not
    // open in editing when the page appears.
    store().setRenamingKey(std::nullopt);
    const FilePath kept = dir.createFile("guardado.txt");
    store().addToSection(kept, key);
    open();
    SectionHeader *header = view->sectionHeader(key);
    ASSERT_NE(header, nullptr);

    const struct {
        const char *how;
        bool removed;
    } answers[] = {{"Cancelar", false}, {"Escape", false}, {"Excluir seção", true}};
    // The two refusals come first because the section must survive them. After the removal
    // `header` belongs to a section that is gone and must not be used again, hence the break.
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.how);
        // Returns while the question is still open; the box is then fetched and answered from
        // here. A call that blocked until the answer would never reach the next line.
        header->confirmDelete();
        QMessageBox *box = header->deleteConfirmation();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->text(), QStringLiteral("Excluir a seção “Nova seção”?"));
        ASSERT_TRUE(waitUntil([&] { return box->isVisible(); }));
        // Escape is a key and not a button's text, so this row is told apart by its name. The
        // other rows click the button whose text equals `how`.
        if (QLatin1String(answer.how) == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QString::fromUtf8(answer.how))
                    button->click();
            }
        }
        settle();
        EXPECT_EQ(store().customSection(key).has_value(), !answer.removed);
        if (answer.removed)
            break;
    }
    EXPECT_EQ(view->sectionView(key), nullptr);
    EXPECT_TRUE(pathExists(kept)) << "only the section goes";
}

TEST_F(HomeViewTest, DropsReachTheInnermostTarget)
{
    const QString custom = store().addSection();
    store().setRenamingKey(std::nullopt);
    // Both lists start empty, so the checks below can compare them whole and would notice an extra
    // entry.
    store().setPinned({});
    store().setFavorites({});
    open();
    const FilePath first = dir.createFile("um.txt");
    const FilePath second = dir.createFile("dois.txt");
    const FilePath folder = dir.createDir("Pasta");

    // The caller owns the returned data. Drop events only refer to it, so it must outlive them,
    // and one object can serve several drops.
    const auto files = [](const QList<FilePath> &paths) {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const FilePath &path : paths)
            urls.append(QUrl::fromLocalFile(path.toString()));
        data->setUrls(urls);
        return data;
    };
    // A drag entering, then dropping, on `widget`; whether it was taken.
    const auto drop = [](QWidget *widget, QMimeData *data) {
        const QPoint at = widget->rect().center();
        // Qt offers the enter event to the widget and then to its parents until one accepts, and
        // delivers the drop to that one. This is how a drop on a title line reaches its section,
        // and why the enter must come first.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        const bool taken = enter.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        if (taken)
            QApplication::sendEvent(widget, &dropped);
        return taken;
    };

    // The page's background: the overlay shows while files hover; the folder is pinned,
    // the files become favourites.
    std::unique_ptr<QMimeData> three(files({first, folder, second}));
    QWidget *background = view->widget();
    {
        // Sent by hand and not through `drop`, because the overlay has to be checked between
        // entering and dropping. The point near the corner stands for the page's background.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, three.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_TRUE(view->pageTarget().isTargeted());
        EXPECT_TRUE(view->dropOverlay().isShown());
        QDropEvent dropped(QPoint(5, 5), Qt::CopyAction, three.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(background, &dropped);
        EXPECT_FALSE(view->dropOverlay().isShown());
    }
    settle();
    // From first, folder, second the folder alone is pinned; the files keep their order among the
    // favourites.
    EXPECT_EQ(store().pinned(), QList<FilePath>{folder});
    EXPECT_EQ(store().favorites(), (QList<FilePath>{first, second}));

    // On a section's title line: the section takes it (the line only drags), not the page.
    std::unique_ptr<QMimeData> one(files({folder}));
    EXPECT_TRUE(drop(view->sectionHeader(custom), one.get()));
    settle();
    // The pinned list checked at the end holds this folder once, from the first drop: a page that
    // also took this drop would not go unnoticed in what the section holds.
    EXPECT_EQ(store().customSection(custom)->urls(), QList<FilePath>{folder});
    EXPECT_FALSE(view->dropOverlay().isShown());

    // Plain text from another program is refused everywhere.
    std::unique_ptr<QMimeData> text(new QMimeData);
    // Even text that names the desk and a section must not count as a drag of that section.
    text->setText(QStringLiteral("quillbrook-desk|section|apps"));
    EXPECT_FALSE(drop(view->sectionView(appsKey), text.get()));
    EXPECT_FALSE(drop(background, text.get()));
    // So is a payload that does not come from a drag of this program.
    std::unique_ptr<QMimeData> forged(deskPayloadMimeData(DeskPayload::section(appsKey)));
    EXPECT_FALSE(drop(view->sectionView(favoritesKey), forged.get()));
    settle();
    // The custom section stands ahead of the applications, which puts them one place further than
    // in the built-in order. A forged drop that was taken would have moved them.
    EXPECT_EQ(store().sectionOrder().indexOf(appsKey), builtIn.indexOf(appsKey) + 1);

    // In the tabbed layout a folder on the section's tab joins it; on "Discos" it is pinned.
    defaults().setBool(QStringLiteral("deskLayoutTabs"), true);
    settle();
    const FilePath other = dir.createDir("Outra");
    std::unique_ptr<QMimeData> otherFolder(files({other}));
    EXPECT_TRUE(drop(view->chip(custom), otherFolder.get()));
    EXPECT_TRUE(drop(view->chip(disksKey), otherFolder.get()));
    settle();
    EXPECT_EQ(store().customSection(custom)->urls(), (QList<FilePath>{folder, other}));
    EXPECT_EQ(store().pinned(), (QList<FilePath>{folder, other}));
    // Dragging the tab carries the section itself, so the chip is both a target for folders and a
    // source for moving its section.
    EXPECT_TRUE(DeskDropTarget::of(view->chip(custom))->dragPayload() == DeskPayload::section(custom));
}

TEST_F(HomeViewTest, VolumesAreTakenOnlyWhenTheyChangeAndReloadedOnMounts)
{
    open();
    // Made after open(), so the page's first load is not counted.
    QSignalSpy assigned(view.get(), &HomeView::volumesChanged);
    view->refreshVolumes();
    view->refreshVolumes();
    EXPECT_EQ(assigned.size(), 0) << "two quiet refreshes assign nothing";

    // A name alone is picked up only with a free-space change.
    scriptedVolumes[0].name = QStringLiteral("Sistema");
    view->refreshVolumes();
    EXPECT_EQ(assigned.size(), 0);
    // A difference of 1, from 40'000'000'000 to 39'999'999'999, is enough. The whole new list is
    // then taken, and the name skipped above comes with it.
    scriptedVolumes[0].freeWithPurgeable -= 1;
    view->refreshVolumes();
    EXPECT_EQ(assigned.size(), 1);
    EXPECT_EQ(view->volumes().front().name, QStringLiteral("Sistema"));
    scriptedVolumes.push_back(volume("/media/pen", 5));
    view->refreshVolumes();
    EXPECT_EQ(assigned.size(), 2);

    // A mount or unmount, changed files: reloaded at once, changed or not. The mount
    // signal is emitted here; mounting for real needs privileges a test lacks.
    assigned.clear();
    Q_EMIT VolumeEvents::shared().volumesChanged();
    // Nothing in the scripted list has changed, yet the count is 1: a reload assigns without
    // comparing, unlike refreshVolumes(). It also happens within the emit, so no wait is needed.
    EXPECT_EQ(assigned.size(), 1);
    FilesChanged::post();
    // This notice arrives on a later turn of the event loop, unlike the mount signal, so the spy
    // has to wait for it.
    ASSERT_TRUE(assigned.wait());
    settle();
    ASSERT_NE(view->sectionView(disksKey), nullptr);
    EXPECT_EQ(view->itemViews(disksKey).size(), 2);

    // Off screen nothing is read.
    view->hide();
    assigned.clear();
    Q_EMIT VolumeEvents::shared().volumesChanged();
    // Checked at once, which is enough because a page on screen answered the same signal within
    // the emit.
    EXPECT_EQ(assigned.size(), 0);
}

// The page asks for its volumes away from the main thread: a volume whose mount hangs
// holds no event loop at a reload or a refresh, is left out while it hangs, and shows
// once it answers, as an answering volume would.
TEST_F(HomeViewTest, AHungVolumeHoldsNoEventLoopAndShowsOnceItAnswers)
{
    TestDir mounts;
    HangingMount mount(mounts.createDir("share"));
    // Where the test cannot mount, it is skipped with the reason rather than failed.
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    open();
    const std::vector<MountedVolume> mounted{
        {FilePath(QByteArrayLiteral("/")), QStringLiteral("Sistema"), false, false},
        {mount.path(), QStringLiteral("Pendurado"), true, false}};
    const auto shows = [&](const QString &name) {
        return std::any_of(view->volumes().begin(), view->volumes().end(),
            [&](const VolumeInfo &volume) { return volume.name == name; });
    };

    mount.hang();
    // Started after open(), so the cost of building and showing the page does not count as a
    // stall.
    EventLoopStalls stalls;
    // The list is captured by value because the question is asked again at every reload below.
    // Unlike the scripted question, this one answers later.
    view->setVolumeQuestion([mounted](const std::shared_ptr<ReturnPath> &path, auto then) {
        loadVolumesLater(mounted, path, std::move(then));
    });
    view->refreshVolumes();
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("Sistema")); }, 10000));
    EXPECT_FALSE(shows(QStringLiteral("Pendurado")));
    // Shows that the hanging mount really was asked; otherwise the quick answer would prove
    // nothing.
    EXPECT_GT(mount.blockedCalls(), 0);
    EXPECT_LT(stalls.longestMs(), 100);

    mount.release();
    // The hung question answers some time after the release; each reload asks again.
    ASSERT_TRUE(waitUntil(
        [&] {
            QSignalSpy assigned(view.get(), &HomeView::volumesChanged);
            // A reload and not a refresh: it assigns even an unchanged list, so each attempt has a
            // signal to wait for. The spy is made anew each time and sees only this attempt.
            view->reloadVolumes();
            return assigned.wait(2000) && shows(QStringLiteral("Pendurado"));
        },
        20000));
    settle();
    // The result can be dereferenced because the wait above ended only once a volume of this name
    // was shown.
    const VolumeInfo hung = *std::find_if(view->volumes().begin(), view->volumes().end(),
        [](const VolumeInfo &volume) { return volume.name == QStringLiteral("Pendurado"); });
    EXPECT_EQ(hung.url, mount.path());
    EXPECT_EQ(hung.total, 1000 * 4096);
    EXPECT_EQ(view->itemViews(disksKey).size(), qsizetype(view->volumes().size()));
}

TEST_F(HomeViewTest, ThePageCountsItselfAsARecentsViewerWhileOnScreen)
{
    // A fresh account has disk access (its trash can be listed).
    open();
    RecentFiles &recents = RecentFiles::shared();
    // The count is shared by the whole program, so 1 also means that no other viewer is left over.
    EXPECT_EQ(recents.viewers(), 1);
    EXPECT_TRUE(recents.hasQuery());
    // The permissions window finishing counts in again: still one viewer.
    defaults().setBool(QStringLiteral("permissionsOnboardingDone"), true);
    EXPECT_EQ(recents.viewers(), 1);
    // Leaving stops the query.
    view->hide();
    // Hiding counts the page out within the call, and showing counts it in again the same way;
    // neither check needs to settle.
    EXPECT_EQ(recents.viewers(), 0);
    EXPECT_FALSE(recents.hasQuery());
    view->show();
    EXPECT_EQ(recents.viewers(), 1);
    EXPECT_TRUE(recents.hasQuery());

    // Hidden recents count no one; showing them again counts the page in.
    recents.disable();
    EXPECT_EQ(recents.viewers(), 0);
    // The page has stayed on screen since the last show(), so the setting alone must bring it back
    // as a viewer.
    defaults().setBool(QStringLiteral("showRecents"), true);
    EXPECT_EQ(recents.viewers(), 1);
}
