// The desk's grids make their items only near the part of the page in view: on their
// own in a scroll area, and on the page, where the keyboard walks a long list of
// favourites row by row.
#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "section_keys.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/pages/desk/desk_item_view.h"
#include "views/pages/desk/file_row.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/desk/lazy_item_grid.h"
#include "views/pages/desk/section_header.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qb;
using namespace qb::test;

namespace {

constexpr int rowHeight = 40;
constexpr int spacing = 2;
constexpr int viewHeight = 300;

// 200 rows of 40 pixels, 2 apart, in a 400 × 300 scroll area without a frame.
class LazyItemGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.setFrameShape(QFrame::NoFrame);
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid = new LazyItemGrid(0, 0, spacing, false);
        for (int i = 0; i < 200; ++i) {
            grid->addItem({300, rowHeight}, [this, i] {
                made.append(i);
                auto *item = new DeskItemView;
                item->setObjectName(QString::number(i));
                item->setMinimumHeight(rowHeight);
                return item;
            });
        }
        area.setWidget(grid);
        area.resize(400, viewHeight);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        ASSERT_TRUE(waitForPostedCall());
    }

    QList<int> madeIndexes() const
    {
        QList<int> indexes;
        for (DeskItemView *item : grid->madeItems())
            indexes.append(item->objectName().toInt());
        return indexes;
    }

    QScrollArea area;
    LazyItemGrid *grid = nullptr;
    QList<int> made;
};

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int i = first; i <= last; ++i)
        numbers.append(i);
    return numbers;
}

} // namespace

TEST_F(LazyItemGridTest, MakesOnlyTheItemsWithinAScreenfulOfTheView)
{
    // The grid is as tall as all its places before they are made.
    EXPECT_EQ(grid->height(), 200 * rowHeight + 199 * spacing);
    // In view: 0 to 7; a screenful below reaches 599, where row 14 (588) begins.
    EXPECT_EQ(madeIndexes(), range(0, 14));
    EXPECT_EQ(made, range(0, 14)); // each once

    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    // The last screenful and the one above it: from 8398 − 600 onwards, row 185 (7770).
    EXPECT_EQ(madeIndexes(), range(0, 14) + range(185, 199));
    DeskItemView *last = grid->madeItems().last();
    EXPECT_EQ(last->geometry(), QRect(0, 199 * (rowHeight + spacing), area.viewport()->width(), 40));
    EXPECT_TRUE(last->isVisible());

    // A place can be asked for wherever it lies; asking again makes nothing new.
    DeskItemView *middle = grid->makeItem(100);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->y(), 100 * (rowHeight + spacing));
    EXPECT_EQ(grid->makeItem(100), middle);
    EXPECT_EQ(made.count(100), 1);
    EXPECT_EQ(grid->makeItem(200), nullptr);
}

TEST_F(LazyItemGridTest, ItemsMadeOutOfOrderTakeTheirPlaceInTheTabOrder)
{
    // Made after the first screenful: the end, then one in the middle.
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    grid->makeItem(100);
    QList<QWidget *> expected;
    for (int i : range(0, 14) + QList<int>{100} + range(185, 199))
        expected.append(grid->findChild<DeskItemView *>(QString::number(i)));
    EXPECT_EQ(grid->focusChain(), expected);
    QList<QWidget *> walked;
    for (QWidget *widget = expected.first(); walked.size() < expected.size(); widget = widget->nextInFocusChain()) {
        if (qobject_cast<DeskItemView *>(widget))
            walked.append(widget);
    }
    EXPECT_EQ(walked, expected);
}

TEST(DeskItemKeys, ReturnEnterAndSpaceOpenTheFocusedItem)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        DeskItemView item;
        QSignalSpy activated(&item, &DeskItemView::activated);
        QTest::keyClick(&item, key);
        EXPECT_EQ(activated.size(), 1);
    }
    DeskItemView item;
    QSignalSpy activated(&item, &DeskItemView::activated);
    QTest::keyClick(&item, Qt::Key_A);
    EXPECT_TRUE(activated.isEmpty());
}

namespace {

// A page of 40 applications above 120 favourites in a 900 × 700 view.
class LongDeskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuickAccessStore &store = QuickAccessStore::shared();
        store.setPinned({});
        store.setCustomSections({});
        store.setStoredOrder({});
        for (int i = 0; i < 40; ++i) {
            apps.append(dir.createFile("app " + QByteArray::number(i) + ".desktop",
                "[Desktop Entry]\nType=Application\nName=App\nExec=true\n"));
        }
        store.setApps(apps);
        for (int i = 0; i < 120; ++i)
            favourites.append(dir.createFile("nota " + QByteArray::number(i) + ".txt"));
        store.setFavorites(favourites);
        model = std::make_unique<ExplorerModel>(dir.path());
        model->showHomePage();
        view = std::make_unique<HomeView>(*model);
        view->setVolumeQuestion([](const auto &, const auto &then) { then(std::vector<VolumeInfo>()); });
        // The page shows the scripted volumes before it is first laid out.
        ASSERT_TRUE(waitForPostedCall());
        view->resize(900, 700);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        ASSERT_TRUE(waitForPostedCall());
        // Sections filled in lay the page out again on a later turn.
        ASSERT_TRUE(waitUntil([this] { return pageLaidOut(); }));
    }

    // Whether the page is as tall as its content at its width, and the view scrolls
    // over all of it.
    bool pageLaidOut() const
    {
        const QWidget *page = view->widget();
        const int height = std::max(view->viewport()->height(), page->heightForWidth(page->width()));
        return page->height() == height && view->verticalScrollBar()->maximum() == height - view->viewport()->height();
    }

    void TearDown() override
    {
        view.reset();
        model.reset();
        QuickAccessStore::shared().setFavorites({});
        QuickAccessStore::shared().setApps({});
    }

    // Whether `widget` lies wholly inside the page's view.
    bool inView(QWidget *widget) const
    {
        const QRect place(widget->mapTo(view->viewport(), QPoint(0, 0)), widget->size());
        return view->viewport()->rect().contains(place);
    }

    TestDir dir;
    QList<FilePath> apps;
    QList<FilePath> favourites;
    std::unique_ptr<ExplorerModel> model;
    std::unique_ptr<HomeView> view;
};

} // namespace

TEST_F(LongDeskTest, OpeningThePageMakesNoRowFarFromTheView)
{
    LazyItemGrid *grid = view->itemGrid(favoritesKey);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), 120);
    const QList<DeskItemView *> rows = view->itemViews(favoritesKey);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LT(rows.size(), 40);
    // Also while the page grew around the tiles above (their grid squeezed until the
    // page took its new height), nothing was made for a place it held only meanwhile.
    const QRect near = view->viewport()->rect().adjusted(0, -700, 0, 700);
    for (DeskItemView *item : view->itemViews(appsKey) + rows) {
        const QRect place(item->mapTo(view->viewport(), QPoint(0, 0)), item->size());
        EXPECT_TRUE(near.intersects(place)) << place.y() << " in " << view->viewport()->height();
    }
    // Made in order, from the first.
    EXPECT_EQ(qobject_cast<FileRow *>(rows.first())->url(), favourites.first());
    EXPECT_EQ(qobject_cast<FileRow *>(rows.last())->url(), favourites[rows.size() - 1]);
}

TEST_F(LongDeskTest, ThePageHoldsEveryPlaceAndScrollsToTheLastRow)
{
    LazyItemGrid *grid = view->itemGrid(favoritesKey);
    ASSERT_NE(grid, nullptr);
    const int rowHeight = FileRow::sizeFor(grid->font()).height();
    EXPECT_EQ(grid->height(), 120 * rowHeight + 119 * 2);
    EXPECT_GE(view->widget()->height(), grid->mapTo(view->widget(), QPoint(0, grid->height())).y());

    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QList<DeskItemView *> rows = view->itemViews(favoritesKey);
    ASSERT_FALSE(rows.isEmpty());
    auto *last = qobject_cast<FileRow *>(rows.last());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->url(), favourites.last());
    EXPECT_TRUE(inView(last));
    EXPECT_EQ(last->height(), rowHeight);
}

TEST_F(LongDeskTest, TabWalksEveryRowInOrderAndKeepsTheFocusedOneInView)
{
    QList<DeskItemView *> rows = view->itemViews(favoritesKey);
    ASSERT_FALSE(rows.isEmpty());
    rows.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < favourites.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *row = qobject_cast<FileRow *>(QApplication::focusWidget());
        ASSERT_NE(row, nullptr) << i << " "
                                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                : "none");
        ASSERT_EQ(row->url(), favourites[i]);
        ASSERT_TRUE(inView(row)) << i;
    }
    // And back up.
    for (qsizetype i = favourites.size() - 2; i >= favourites.size() - 5; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        auto *row = qobject_cast<FileRow *>(QApplication::focusWidget());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->url(), favourites[i]);
    }
    // A row reached by the keyboard came with its remove control and its menu.
    auto *row = qobject_cast<FileRow *>(QApplication::focusWidget());
    ASSERT_NE(row->removeButton(), nullptr);
    EXPECT_EQ(row->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(LongDeskTest, ShiftTabFromTheNextSectionReachesTheLastRowThenWalksBack)
{
    const QStringList keys = view->visibleKeys();
    const qsizetype at = keys.indexOf(favoritesKey);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, keys.size());
    SectionHeader *next = view->sectionHeader(keys[at + 1]);
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(view->itemViews(favoritesKey).size() == favourites.size()); // the last row is not made yet
    next->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([next] { return next->hasFocus(); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    const auto focusedUrl = [] {
        auto *row = qobject_cast<FileRow *>(QApplication::focusWidget());
        return row ? row->url() : FilePath();
    };
    ASSERT_TRUE(waitUntil([&] { return focusedUrl() == favourites.last(); })) << focusedUrl().toString().toStdString();
    EXPECT_TRUE(inView(QApplication::focusWidget()));
    for (qsizetype i = favourites.size() - 2; i >= favourites.size() - 4; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedUrl(), favourites[i]);
        EXPECT_TRUE(inView(QApplication::focusWidget())) << i;
    }
}
