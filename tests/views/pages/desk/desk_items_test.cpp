// The desk's item views on their own: the adaptive grid's columns and placement, the
// volume card's capacity bar, the tiles' looks and the controls that show only under
// the pointer.
#include "platform/desktop/applications.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/desk/adaptive_grid_layout.h"
#include "views/pages/desk/desk_cards.h"
#include "views/pages/desk/desk_tiles.h"
#include "views/pages/desk/file_row.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <memory>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

TEST(AdaptiveGridLayout, ColumnsFillTheRowBetweenTheirLeastAndGreatestWidth)
{
    const struct {
        int width, minimum, maximum, spacing;
        AdaptiveGridLayout::Columns expected;
    } cases[] = {
        {400, 190, 0, 12, {2, 194}}, // unbounded: the columns share the whole row
        {391, 190, 0, 12, {1, 391}}, // two need 392
        {392, 190, 0, 12, {2, 190}},
        {150, 190, 0, 12, {1, 150}}, // narrower than one column: one, as wide as the row
        {500, 92, 110, 8, {5, 93}},
        {150, 92, 110, 8, {1, 110}}, // bounded: the column stops at its greatest width
        {0, 92, 110, 8, {1, 0}},
        {500, 0, 0, 2, {1, 500}}, // no least width: one column, a list
        {500, 0, 300, 2, {1, 300}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(AdaptiveGridLayout::columnsFor(row.width, row.minimum, row.maximum, row.spacing), row.expected);
    }
}

TEST(AdaptiveGridLayout, RowsTakeTheHighestItemAndTheGridSitsLeadingOrCentred)
{
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred);
        QWidget page;
        auto *grid = new AdaptiveGridLayout(92, 110, 8, 8, centred, &page);
        QList<QWidget *> items;
        for (int height : {40, 70, 50}) {
            auto *item = new QWidget;
            item->setFixedHeight(height);
            grid->addWidget(item);
            items.append(item);
        }
        // 250 pixels: two columns of 110 (their greatest width), 8 apart, 22 spare. A
        // lower item sits in the middle of its row.
        page.resize(250, 400);
        grid->setGeometry(QRect(0, 0, 250, 400));
        EXPECT_EQ(grid->heightForWidth(250), 70 + 8 + 50);
        const int left = centred ? 11 : 0;
        EXPECT_EQ(items[0]->geometry(), QRect(left, 15, 110, 40));
        EXPECT_EQ(items[1]->geometry(), QRect(left + 118, 0, 110, 70));
        EXPECT_EQ(items[2]->geometry(), QRect(left, 78, 110, 50));
    }
}

TEST(DriveCard, TheBarShowsTheShareInUseAndWarnsAboveNineTenths)
{
    QWidget parent;
    const QColor accent = theme::accent(parent.palette());
    const struct {
        qint64 total, free;
        double fraction;
        bool red;
    } cases[] = {
        {0, 500, 0, false}, // no capacity: an empty accent bar
        {1000, 90, 0.91, true},
        {1000, 100, 0.9, false}, // exactly nine tenths is not red
        {1000, 1500, 0, false}, // more free than total: empty, never negative
        {1000, 1000, 0, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.free);
        const VolumeInfo volume{
            FilePath("/media/disco"), QStringLiteral("Disco"), row.total, row.free, row.free, false};
        DriveCard card(volume, {}, &parent);
        EXPECT_DOUBLE_EQ(card.barFraction(), row.fraction);
        EXPECT_EQ(card.barColour(), row.red ? theme::errorRed() : accent);
        // Both sizes always show, the free one first.
        const QStringList sizes = card.capacityText().split(QStringLiteral(" livres de "));
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_FALSE(sizes[0].isEmpty());
        EXPECT_FALSE(sizes[1].isEmpty());
    }
}

TEST(DeskItemViews, RemoveControlsShowOnlyUnderThePointer)
{
    QWidget parent;
    int removed = 0;
    const auto remove = [&removed] { ++removed; };
    const FilePath folder("/srv/Projetos");
    FolderCard card(folder, {QStringLiteral("Projetos"), QStringLiteral("folder.fill")}, remove, &parent);
    QuickAccessRow row(folder, {QStringLiteral("Projetos"), QStringLiteral("folder.fill")}, remove, &parent);
    DeskTile tile(folder, remove, &parent);
    FileRow fileRow(FilePath("/srv/Projetos/plano.txt"), QStringLiteral("/srv/Projetos"), {}, remove, &parent);
    const struct {
        DeskItemView *view;
        QAbstractButton *control;
    } views[] = {
        {&card, &card.removeButton()},
        {&row, &row.removeButton()},
        {&tile, &tile.removeButton()},
        {&fileRow, fileRow.removeButton()},
    };
    for (const auto &entry : views) {
        ASSERT_NE(entry.control, nullptr);
        EXPECT_FALSE(entry.control->isVisibleTo(entry.view));
        entry.view->setHovered(true);
        EXPECT_TRUE(entry.control->isVisibleTo(entry.view));
        entry.control->click();
        entry.view->setHovered(false);
        EXPECT_FALSE(entry.control->isVisibleTo(entry.view));
    }
    EXPECT_EQ(removed, 4);
    // The file row's control keeps its place while hidden; without a remove action
    // there is none.
    EXPECT_TRUE(fileRow.removeButton()->sizePolicy().retainSizeWhenHidden());
    FileRow plain(FilePath("/srv/x.txt"), QStringLiteral("/srv"), QStringLiteral("ontem"), {}, &parent);
    EXPECT_EQ(plain.removeButton(), nullptr);
    // Likewise the volume card's details button.
    int details = 0;
    DriveCard drive(
        {FilePath("/"), QStringLiteral("Sistema"), 10, 5, 5, true}, [&details] { ++details; }, &parent);
    EXPECT_FALSE(drive.infoButton().isVisibleTo(&drive));
    EXPECT_TRUE(drive.infoButton().sizePolicy().retainSizeWhenHidden());
    drive.setHovered(true);
    EXPECT_TRUE(drive.infoButton().isVisibleTo(&drive));
    drive.infoButton().click();
    EXPECT_EQ(details, 1);
}

TEST(DeskItemViews, TilesShowLaunchersFoldersAndFilesByWhatTheyAre)
{
    TestDir dir;
    const FilePath launcher = dir.createFile("Calc.DESKTOP",
        "[Desktop Entry]\nType=Application\nName=Calculadora\nIcon=accessories-calculator\nExec=true\n");
    const FilePath folder = dir.createDir("Pasta.desktop.d");
    const FilePath document = dir.createFile("nota.txt");
    QWidget parent;

    DeskTile launcherTile(launcher, {}, &parent);
    AppTile app(launcher, {}, &parent);
    // A launcher that describes no application is named by its file.
    const FilePath broken = dir.createFile("Quebrado.desktop", "nada");
    AppTile brokenApp(broken, {}, &parent);
    DeskTile folderTile(folder, {}, &parent);
    DeskTile documentTile(document, {}, &parent);
    // Gone from disk: its file name, no folder symbol.
    DeskTile gone(dir / "sumiu", {}, &parent);
    // Each tile reads what it shows on a worker.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::all_of(
            std::initializer_list<const TileView *>{&launcherTile, &app, &brokenApp, &folderTile, &documentTile, &gone},
            [](const TileView *tile) { return tile->isRead(); });
    }));

    EXPECT_EQ(launcherTile.name(), QStringLiteral("Calculadora"));
    EXPECT_FALSE(launcherTile.showsFolder());
    EXPECT_EQ(app.name(), QStringLiteral("Calculadora"));
    EXPECT_EQ(app.removeButton().toolTip(), QStringLiteral("Remover da Mesa de trabalho"));
    EXPECT_EQ(brokenApp.name(), QStringLiteral("Quebrado"));

    EXPECT_TRUE(folderTile.showsFolder());
    EXPECT_EQ(folderTile.name(), QStringLiteral("Pasta.desktop.d"));
    EXPECT_FALSE(documentTile.showsFolder());
    EXPECT_EQ(documentTile.removeButton().toolTip(), QStringLiteral("Remover da seção (o arquivo continua no lugar)"));
    EXPECT_FALSE(gone.showsFolder());
    EXPECT_EQ(gone.name(), QStringLiteral("sumiu"));
    EXPECT_EQ(gone.toolTip(), (dir / "sumiu").toString());
}

TEST(DeskItemViews, AFileRowThatCannotBeReadStillShowsItsTexts)
{
    QWidget parent;
    FileRow row(
        FilePath("/sem/acesso/relatorio.pdf"), QStringLiteral("/sem/acesso"), QStringLiteral("ontem"), {}, &parent);
    ASSERT_TRUE(waitUntil([&] { return row.isRead(); }));
    EXPECT_FALSE(row.hasRecord());
    EXPECT_EQ(row.accessibleName(), QStringLiteral("relatorio.pdf"));
    EXPECT_EQ(row.detail(), QStringLiteral("/sem/acesso"));
    EXPECT_EQ(row.trailing(), QStringLiteral("ontem"));
    EXPECT_EQ(row.toolTip(), QStringLiteral("/sem/acesso/relatorio.pdf"));
    row.resize(400, row.sizeHint().height());
    EXPECT_FALSE(row.grab().isNull());
}

// A tile or a row reads its item from the item's mount, which may not answer: the desk
// goes on meanwhile with what the path tells, and once the mount answers each shows
// what it shows on an answering mount.
TEST(DeskItemViews, ItemsOnAHungMountHoldNoEventLoopAndShowOnceItAnswers)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {"Obras"}, {"notas.txt"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath folder = mount.path().child(QByteArray("Obras"));
    const FilePath notes = mount.path().child(QByteArray("notas.txt"));
    QWidget parent;
    struct Made {
        std::unique_ptr<DeskTile> folderTile, fileTile;
        std::unique_ptr<FileRow> row;
        bool read() const { return folderTile->isRead() && fileTile->isRead() && row->isRead(); }
    };
    const auto make = [&] {
        return Made{std::make_unique<DeskTile>(folder, std::function<void()>(), &parent),
            std::make_unique<DeskTile>(notes, std::function<void()>(), &parent),
            std::make_unique<FileRow>(notes, QStringLiteral("share"), QString(), std::function<void()>(), &parent)};
    };
    const Made answering = make();
    ASSERT_TRUE(waitUntil([&] { return answering.read(); }));

    mount.hang();
    qb::test::EventLoopStalls stalls;
    const Made hung = make();
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_FALSE(hung.folderTile->isRead());
    EXPECT_EQ(hung.folderTile->name(), QStringLiteral("Obras"));
    EXPECT_FALSE(hung.row->hasRecord());
    hung.folderTile->grab(); // drawn from what is known

    mount.release();
    ASSERT_TRUE(waitUntil([&] { return hung.read(); }));
    EXPECT_TRUE(hung.folderTile->showsFolder());
    EXPECT_EQ(hung.folderTile->showsFolder(), answering.folderTile->showsFolder());
    EXPECT_EQ(hung.fileTile->showsFolder(), answering.fileTile->showsFolder());
    EXPECT_EQ(hung.fileTile->name(), answering.fileTile->name());
    EXPECT_TRUE(hung.row->hasRecord());
    EXPECT_EQ(hung.row->hasRecord(), answering.row->hasRecord());
}
