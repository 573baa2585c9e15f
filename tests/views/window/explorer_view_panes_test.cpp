// The preview pane and the media viewer in a tab's view: when they are there, what
// they cover, and how the tab's panes and the file list's columns share its width.
#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/file_list_model.h"
#include "views/files/details_delegate.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/files/file_preview.h"
#include "views/files/media_viewer.h"
#include "views/files/preview_pane.h"
#include "views/window/explorer_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyleOptionHeader>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// A tab's view of a folder that holds a.txt, shown.
struct ShownTab {
    // The members are built in the order they are declared: folder, model, view. Going away, the
    // view is destroyed first and the folder last, so neither the view nor the model outlives what
    // it refers to.
    explicit ShownTab(QSize size)
    {
        // EXPECT rather than ASSERT, because a constructor cannot return early the way ASSERT
        // does.
        EXPECT_TRUE(qb::test::waitForListing(model));
        view.resize(size);
        view.show();
    }
    // Runs inside the model's initialiser, so a.txt is already on disk when the model receives the
    // path.
    static const FilePath &withAFile(const TestDir &dir)
    {
        dir.createFile("a.txt", "a");
        return dir.path();
    }
    TestDir dir;
    ExplorerModel model{withAFile(dir)};
    ExplorerView view{model};
};

} // namespace

TEST(ExplorerViewPanes, PreviewPaneFollowsTheSettingAndLeavesSpecialPages)
{
    ShownTab tab(QSize(1100, 600));
    const TestDir &dir = tab.dir;
    ExplorerModel &model = tab.model;
    ExplorerView &view = tab.view;
    EXPECT_EQ(view.previewPane(), nullptr);

    // Views follow the setting within this call; the next line checks without running the event
    // loop.
    UserDefaults::shared().setBool("showPreviewPane", true);
    ASSERT_TRUE(view.previewPane());
    // Sidebar, page and preview pane; without the pane the splitter holds two.
    EXPECT_EQ(view.splitter()->count(), 3);
    EXPECT_GE(view.previewPane()->width(), PreviewPane::minimumWidth);

    model.setShowMonitor(true);
    // The setting is still on here: the special page alone takes the pane away, and leaving that
    // page brings it back.
    EXPECT_EQ(view.previewPane(), nullptr);
    model.setShowMonitor(false);
    ASSERT_TRUE(view.previewPane());

    // A second view of another tab shows it too: the setting is shared.
    ExplorerModel other(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(other));
    ExplorerView second(other);
    EXPECT_TRUE(second.previewPane());

    // Besides testing the way back, this leaves the shared setting off for the next tests.
    UserDefaults::shared().setBool("showPreviewPane", false);
    EXPECT_EQ(view.previewPane(), nullptr);
    EXPECT_EQ(view.splitter()->count(), 2);
}

TEST(ExplorerViewPanes, MediaViewerCoversTheTabWhileAFileIsShown)
{
    TestDir dir;
    // The bytes are no picture; the test needs only a viewer for the path, not an image in it.
    const FilePath photo = dir.createFile("a.jpg", "not decoded here");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    ExplorerView view(model);
    view.resize(1000, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.mediaViewer().viewer(), nullptr);

    model.openInViewer(photo);
    MediaViewer *viewer = view.mediaViewer().viewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->geometry(), view.rect());
    // The cover must follow a resize at once, not just take the tab's size when it opens.
    view.resize(1200, 700);
    EXPECT_EQ(viewer->geometry(), view.rect());

    model.closeViewer();
    // The presenter lets go of the viewer at once, while the widget itself lives on until its fade
    // ends. That is why the pointer taken before closing can still be guarded on the next line.
    EXPECT_EQ(view.mediaViewer().viewer(), nullptr);
    QPointer<MediaViewer> leaving(viewer);
    ASSERT_TRUE(waitUntil([&] { return leaving.isNull(); })); // after its fade
    // After closing, the file that was shown is the selected one.
    EXPECT_EQ(model.selection(), QSet<FilePath>{photo});
}

TEST(ExplorerViewPanes, APageSwitchShowsOnePageAndBuildsNoBrowserOnTheWay)
{
    TestDir dir;
    dir.createFile("a.txt", "a");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The monitor is chosen before the view exists, so the view starts on that page and has no
    // reason to build a file browser.
    model.showMonitorPage();
    ExplorerView view(model);
    view.resize(1000, 600);
    view.show();
    ASSERT_EQ(view.browser(), nullptr);

    // From the monitor to the desk: the file list is never shown on the way.
    QSignalSpy pages(&model, &ExplorerModel::pageChanged);
    model.showHomePage();
    // One signal for the whole switch. A second would mean the model passed through another state,
    // in which the view could build the browser.
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(view.browser(), nullptr) << "the file browser was built between two pages";

    model.navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    // The spy's count runs on through the test: one for the desk, one more for the folder.
    EXPECT_EQ(pages.count(), 2);
    // The browser is built on the first visit to a folder and kept from then on.
    FileBrowserView *browser = view.browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(view.page(), browser);

    // Folder to desk and back: one change each way, and the same browser.
    model.showHomePage();
    EXPECT_EQ(pages.count(), 3);
    EXPECT_NE(view.page(), browser);
    model.navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(pages.count(), 4);
    EXPECT_EQ(view.page(), browser);
    // Counts the browsers under the view, to show that coming back reused the first one and left
    // no second one behind.
    EXPECT_EQ(view.findChildren<FileBrowserView *>().size(), 1);
}

namespace {

// The application's font at another size while it lives.
class AppFont final {
public:
    // The old font is saved in the initialiser, before the body changes anything, and the
    // destructor puts it back even when an ASSERT leaves the test early.
    explicit AppFont(qreal pointSize) : m_before(QApplication::font())
    {
        QFont font = m_before;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
    }
    ~AppFont() { QApplication::setFont(m_before); }

private:
    QFont m_before;
};

// One run of the layout test; the text goes into failure messages, since the generated test names
// carry only an index.
struct LayoutCase {
    const char *what;
    qreal pointSize;
    bool previewPane;
};

class TabLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

} // namespace

// A folder long enough to scroll in a tab at the window's first size, 1180 × 720.
TEST_P(TabLayoutTest, TheColumnsFitTheListWithNoSideScrollAndCutNoHeaderOrDate)
{
    const LayoutCase &c = GetParam();
    // Declared ahead of the model and the view, so they are built with this font and are gone
    // before the old one returns.
    const AppFont font(c.pointSize);
    TestDir dir;
    // Sizes run from 0 to 79,000 bytes, which gives the size column texts of different lengths,
    // and 80 rows are enough to need the vertical scroll bar.
    for (int i = 0; i < 80; ++i)
        dir.createFile(QStringLiteral("documento %1.pdf").arg(i).toUtf8(), QByteArray(i * 1000, 'x'));
    dir.createDir("Pasta");
    // Set before the view is built, so the pane takes part in the first layout.
    UserDefaults::shared().setBool("showPreviewPane", c.previewPane);
    ExplorerModel model(dir.path());
    ExplorerView view(model);
    view.resize(1180, 720);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(test::waitForListing(model));
    ASSERT_EQ(bool(view.previewPane()), c.previewPane);
    DetailsView *table = view.browser()->detailsView();
    ASSERT_TRUE(table);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    // Handles the events that the scrolling left pending before anything is measured.
    QTest::qWait(0);

    EXPECT_TRUE(table->verticalScrollBar()->isVisible()) << c.what;
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << c.what;
    EXPECT_EQ(view.sidebar()->width(), ExplorerView::sidebarIdealWidth) << c.what;
    QHeaderView *header = table->horizontalHeader();
    const QFontMetrics headerMetrics = header->fontMetrics();
    const FileListModel &list = view.browser()->listModel();
    for (int column = 0; column < list.columnCount(); ++column) {
        // Row 0 may be scrolled out of sight, but only the left and right edges matter here.
        const QRect cell = table->visualRect(list.index(0, column));
        EXPECT_GE(cell.left(), 0) << c.what << " column " << column;
        // QRect::right() is the last pixel inside: in a viewport 800 wide a cell may end at 799.
        EXPECT_LE(cell.right(), table->viewport()->width() - 1) << c.what << " column " << column;

        // The header's label, where the style draws it beside the sort mark.
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(column), header->height());
        option.section = column;
        option.text = list.headerData(column, Qt::Horizontal).toString();
        option.fontMetrics = headerMetrics;
        // The sort mark takes room from the label only in the sorted column, so the option carries
        // it only there.
        option.sortIndicator =
            header->sortIndicatorSection() == column ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
        // Asks the style for the room it really leaves to the label, after its own margins and the
        // sort mark.
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        EXPECT_GE(label.width(), headerMetrics.horizontalAdvance(option.text))
            << c.what << ": \"" << qPrintable(option.text) << "\" is cut";
    }
    const int dates = list.columnIndex(FileListModel::Column::modified);
    const int sizes = list.columnIndex(FileListModel::Column::size);
    const QFontMetrics metrics = table->fontMetrics();
    const int padding = 2 * DetailsDelegate::horizontalPadding;
    // Goes through all the rows, because the widest date or size can be anywhere, and stops at the
    // first one that is cut.
    for (int row = 0; row < list.rowCount(); ++row) {
        for (const int column : {dates, sizes}) {
            const QString text = list.index(row, column).data().toString();
            ASSERT_LE(metrics.horizontalAdvance(text) + padding, header->sectionSize(column))
                << c.what << ": \"" << qPrintable(text) << "\" is cut";
        }
    }
    UserDefaults::shared().setBool("showPreviewPane", false);
}

// Names become case0 to case4, because googletest allows no spaces or commas in them.
INSTANTIATE_TEST_SUITE_P(Fonts, TabLayoutTest,
    ::testing::Values(LayoutCase{"the usual font", 9, false}, LayoutCase{"the usual font, preview pane", 9, true},
        LayoutCase{"11 pt", 11, false}, LayoutCase{"11 pt, preview pane", 11, true}, LayoutCase{"14 pt", 14, false}),
    [](const auto &param) { return "case" + std::to_string(param.index); });

TEST(ExplorerViewPanes, OpeningThePreviewPaneNarrowsThePageAndLeavesTheSidebar)
{
    ShownTab tab(QSize(1180, 720));
    ExplorerView &view = tab.view;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The two sizes add up to more than the 1180 available, so the assertion below makes sure the
    // sidebar really got its 300 before the test relies on it.
    view.splitter()->setSizes({300, 1000});
    const int sidebar = view.sidebar()->width();
    ASSERT_EQ(sidebar, 300);

    UserDefaults::shared().setBool("showPreviewPane", true);
    ASSERT_TRUE(view.previewPane());
    // Lets the splitter settle with its third part before the widths are read.
    QTest::qWait(0);
    EXPECT_EQ(view.sidebar()->width(), sidebar);
    EXPECT_EQ(view.previewPane()->width(), PreviewPane::idealWidth);
    EXPECT_GE(view.page()->width(), ExplorerView::pageMinimumWidth);

    // A window too narrow for the pane's ideal width: the pane gives way, not the page.
    UserDefaults::shared().setBool("showPreviewPane", false);
    // Room for the sidebar, the page's minimum and the pane's minimum, with 40 pixels over for the
    // splitter's handles and some slack.
    const int narrow = sidebar + ExplorerView::pageMinimumWidth + PreviewPane::minimumWidth + 40;
    view.resize(narrow, 720);
    ASSERT_TRUE(waitUntil([&] { return view.splitter()->width() == narrow; })) << view.splitter()->width();
    // Read again, since the resize may itself have changed the sidebar; what counts is that
    // opening the pane does not.
    const int narrowSidebar = view.sidebar()->width();
    UserDefaults::shared().setBool("showPreviewPane", true);
    QTest::qWait(0);
    EXPECT_EQ(view.sidebar()->width(), narrowSidebar);
    EXPECT_GE(view.page()->width(), ExplorerView::pageMinimumWidth);
    EXPECT_GE(view.previewPane()->width(), PreviewPane::minimumWidth);
    UserDefaults::shared().setBool("showPreviewPane", false);
}
