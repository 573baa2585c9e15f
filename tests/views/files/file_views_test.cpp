// The browser view with its table and grid on a real folder: what the mouse and the
// keys do, and a file whose name is not valid UTF-8 from display to drag.
#include "model/explorer_model.h"
#include "platform/desktop/file_list_mime.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/file_list_model.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/files/file_drag.h"
#include "views/files/icon_cell_delegate.h"
#include "views/files/icon_grid_view.h"
#include "views/files/notice_view.h"
#include "views/widgets/theme.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// a.txt, b.txt, c.txt in a shown browser view.
struct ThreeFiles {
    // The files exist once this object is built, so a model declared after it can list the folder
    // straight away.
    ThreeFiles()
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            dir.createFile(name, "x");
    }
    TestDir dir;
};

// Runs each TEST_P body once for the table and once for the grid, with a fresh folder, model and
// browser each time. A body reaches the current view through view() and compares the outcome with
// the model, so it need not know which of the two it drives.
class FileViewsTest : public ::testing::TestWithParam<ViewMode> {
protected:
    FileViewsTest()
    {
        // Set before the window is shown, so the view that gets exposed is the one under test.
        model.setViewMode(GetParam());
        browser.resize(800, 500);
        browser.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&browser));
        // rowRect dereferences what rowOf finds, so the listing has to be complete before a test
        // body starts.
        EXPECT_TRUE(qb::test::waitForListing(model));
    }

    // Gives null when the content widget is not an item view, so the first test asserts it before
    // going on.
    QAbstractItemView *view() const { return qobject_cast<QAbstractItemView *>(browser.contentWidget()); }
    // The rectangle is in viewport coordinates, which is why the tests send their mouse events to
    // the viewport and not to the view. The name must be one of the listed files.
    QRect rowRect(const char *name) const
    {
        const int row = *browser.listModel().rowOf(dir / name);
        return view()->visualRect(browser.listModel().index(row, 0));
    }
    // A right click at `point`: the press, then the menu request it causes.
    QSet<FilePath> rightClick(const QPoint &point)
    {
        QSet<FilePath> items;
        // An empty set is a valid answer, the background menu, so a separate flag tells it from a
        // signal that never came.
        bool asked = false;
        const auto receive = [&](const QSet<FilePath> &urls, const QPoint &) {
            items = urls;
            asked = true;
        };
        // The views ask the browser for a real menu, whose loop would wait for a person.
        QObject::disconnect(view(), nullptr, &browser, nullptr);
        // Both views have a signal of the same name, but they are different classes, so the
        // connection is made to whichever one is showing now.
        QMetaObject::Connection connection = browser.detailsView() && view() == browser.detailsView()
            ? QObject::connect(browser.detailsView(), &DetailsView::contextMenuRequested, receive)
            : QObject::connect(browser.iconGridView(), &IconGridView::contextMenuRequested, receive);
        QTest::mousePress(view()->viewport(), Qt::RightButton, {}, point);
        // The menu request is built and sent by hand at the same point as the press, with the
        // global position worked out from the viewport.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, view()->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(view()->viewport(), &event);
        QTest::mouseRelease(view()->viewport(), Qt::RightButton, {}, point);
        // The lambda holds references to the local variables above, so the connection must end
        // before they go out of scope.
        QObject::disconnect(connection);
        EXPECT_TRUE(asked);
        return items;
    }

    // The order of these members matters. The files come first, the model lists their folder, and
    // the browser refers to the model. Destruction runs the other way, so the browser goes before
    // the model it uses and the folder object goes last.
    ThreeFiles files;
    TestDir &dir = files.dir;
    ExplorerModel model{dir.path()};
    FileBrowserView browser{model};
};

} // namespace

TEST_P(FileViewsTest, ARightClickNeverChangesTheSelection)
{
    ASSERT_NE(view(), nullptr);
    const FilePath a = dir / "a.txt", b = dir / "b.txt", c = dir / "c.txt";
    // Two of the three files are selected, which leaves c.txt as the unselected item. Each click
    // then checks two separate things: the items sent with the menu request, and the selection
    // left in the model.
    model.setSelection({a, b});

    // On an unselected item: that item alone, the selection as it was.
    EXPECT_EQ(rightClick(rowRect("c.txt").center()), QSet<FilePath>{c});
    EXPECT_EQ(model.selection(), (QSet<FilePath>{a, b}));
    // On a selected item: the whole selection.
    EXPECT_EQ(rightClick(rowRect("b.txt").center()), (QSet<FilePath>{a, b}));
    // Below the items: the background menu.
    EXPECT_EQ(rightClick(QPoint(5, view()->viewport()->height() - 5)), QSet<FilePath>());
    EXPECT_EQ(model.selection(), (QSet<FilePath>{a, b}));
}

TEST_P(FileViewsTest, TheMenuKeyOpensTheMenuOfTheSelection)
{
    const FilePath a = dir / "a.txt", c = dir / "c.txt";
    model.setSelection({a});
    // Makes c.txt the current item while a.txt is the selected one. Moving the current index can
    // change the selection too, so the selection is set again afterwards. A menu that followed the
    // current item would report c.txt here.
    view()->setCurrentIndex(browser.listModel().index(*browser.listModel().rowOf(c), 0));
    model.setSelection({a});
    QSet<FilePath> items;
    QObject::disconnect(view(), nullptr, &browser, nullptr);
    const auto receive = [&](const QSet<FilePath> &urls, const QPoint &) { items = urls; };
    if (view() == browser.detailsView())
        QObject::connect(browser.detailsView(), &DetailsView::contextMenuRequested, receive);
    else
        QObject::connect(browser.iconGridView(), &IconGridView::contextMenuRequested, receive);
    // A keyboard request carries no useful point, so the items have to come from the selection and
    // not from what lies at the position.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), view()->viewport()->mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(view()->viewport(), &event);
    EXPECT_EQ(items, QSet<FilePath>{a});
    EXPECT_EQ(model.selection(), QSet<FilePath>{a});
}

TEST_P(FileViewsTest, ClicksSelectCtrlTogglesAndTheEmptyAreaClears)
{
    const FilePath a = dir / "a.txt", c = dir / "c.txt";
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rowRect("a.txt").center());
    EXPECT_EQ(model.selection(), QSet<FilePath>{a});
    // From here the selection goes from {a} to {a, c}, then to {c} when Ctrl takes a.txt out
    // again, and the plain click below the items leaves it empty.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, rowRect("c.txt").center());
    EXPECT_EQ(model.selection(), (QSet<FilePath>{a, c}));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, rowRect("a.txt").center());
    EXPECT_EQ(model.selection(), QSet<FilePath>{c});
    // Three items do not fill a window 500 pixels high, so a point 5 pixels above the viewport's
    // lower edge hits none of them.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(5, view()->viewport()->height() - 5));
    EXPECT_TRUE(model.selection().isEmpty());
}

TEST_P(FileViewsTest, SpaceIsAlwaysTakenReturnOnlyWithASelection)
{
    view()->setFocus();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(view(), &space);
    EXPECT_TRUE(space.isAccepted());
    EXPECT_FALSE(model.quickLookURL()) << "nothing selected: nothing to show";
    // Return is checked through the result of openSelection, not through a key event: false means
    // that there was nothing to open.
    EXPECT_FALSE(browser.openSelection());

    model.setSelection({dir / "b.txt"});
    // Space is a toggle: the first press with b.txt selected sets the quick look file, and the
    // second one clears it. The same event object is sent each time.
    QCoreApplication::sendEvent(view(), &space);
    EXPECT_EQ(model.quickLookURL(), dir / "b.txt");
    QCoreApplication::sendEvent(view(), &space);
    EXPECT_FALSE(model.quickLookURL());
}

TEST_P(FileViewsTest, CopyForgetsTheCutSoAPasteCopies)
{
    const FilePath a = dir / "a.txt";
    model.setSelection({a});
    model.cut(model.selection());
    EXPECT_EQ(model.cutURLs(), QSet<FilePath>{a});
    model.copy(model.selection());
    EXPECT_TRUE(model.cutURLs().isEmpty());
    // The clipboard must still hold the file after the cut mark is gone from the model. The
    // clipboard owns this mime data, so it is not deleted here.
    EXPECT_EQ(readFileList(*QGuiApplication::clipboard()->mimeData()).paths, QList<FilePath>{a});
}

// What a drag from a row of the table or a cell of the grid carries: a selected item
// carries the whole selection, in display order; another item carries itself.
TEST(FileDrag, ASelectedItemCarriesTheWholeSelectionInDisplayOrder)
{
    ThreeFiles files;
    const TestDir &dir = files.dir;
    const FilePath a = dir / "a.txt", b = dir / "b.txt", c = dir / "c.txt";
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    FileBrowserView browser(model);
    const FileListModel &list = browser.listModel();
    // The lambda below dereferences rowOf, so all three rows must be in the list before it is
    // used.
    ASSERT_TRUE(waitUntil([&] { return list.rowCount() == 3; }));
    const auto at = [&](const FilePath &item) { return list.index(*list.rowOf(item), 0); };
    // The selection is a set and has no order of its own. Naming c.txt first shows that the order
    // a, c in the results comes from the rows of the list.
    model.setSelection({c, a});
    EXPECT_EQ(draggedItems(list, at(c)), QList<FilePath>({a, c}));
    EXPECT_EQ(draggedItems(list, at(a)), QList<FilePath>({a, c}));
    EXPECT_EQ(draggedItems(list, at(b)), QList<FilePath>{b});
    // An invalid index, as for a drag that starts on no item, carries nothing even though two
    // files are selected.
    EXPECT_EQ(draggedItems(list, QModelIndex()), QList<FilePath>());
    // The caller owns the returned mime data. No drag takes it over here, so the unique_ptr frees
    // it.
    std::unique_ptr<QMimeData> dragged(fileDragMimeData(draggedItems(list, at(c))));
    EXPECT_EQ(readFileList(*dragged).paths, QList<FilePath>({a, c}));
}

// The lambda ends each test's name with the raw value of its mode. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Views, FileViewsTest, ::testing::Values(ViewMode::details, ViewMode::mediumIcons),
    [](const auto &param) { return rawValue(param.param).toStdString(); });

TEST(FileViews, ANameThatIsNotUtf8ShowsOpensAndDragsWithItsBytes)
{
    // Stands in as the application for text files, so that the double click below starts it and
    // its arguments can be read back.
    const qb::test::FakeApplication editor(QStringLiteral("Editor"), {QStringLiteral("text/plain")});
    TestDir dir;
    // The byte E9 is é in Latin-1, but followed by a plain letter or a dot it is not valid UTF-8.
    const FilePath odd = dir.createFile(QByteArray("r\xe9sum\xe9.txt"), "x");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    FileBrowserView browser(model);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));

    const FileListModel &list = browser.listModel();
    ASSERT_EQ(list.rowCount(), 1);
    // Each bad byte shows as U+FFFD, whose UTF-8 form is EF BF BD. The shown text has lost the
    // original bytes, so a path cannot be rebuilt from it; the drag and the start below must take
    // the path itself.
    EXPECT_EQ(list.data(list.index(0, 0)).toString(), QString::fromUtf8("r\xef\xbf\xbdsum\xef\xbf\xbd.txt"));

    // Dragged out: the raw bytes in every file-list form.
    std::unique_ptr<QMimeData> dragged(fileDragMimeData(draggedItems(list, list.index(0, 0))));
    EXPECT_EQ(readFileList(*dragged).paths, QList<FilePath>{odd});

    // Double-clicked: the application receives the real name.
    QTest::mouseDClick(browser.detailsView()->viewport(), Qt::LeftButton, {},
        browser.detailsView()->visualRect(list.index(0, 0)).center());
    // The application runs as a separate program, so its start has to be waited for before its
    // arguments are checked.
    const auto starts = editor.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts.front().contains(odd.bytes()));
}

TEST(FileViews, TheContentFollowsTheTab)
{
    TestDir dir;
    dir.createDir("empty");
    dir.createFile("a.txt");
    // Starts in the empty folder, where the notice replaces both views. Moving to the parent,
    // which has two entries, brings the table, and the later steps bring the grid and the notice
    // again.
    ExplorerModel model(dir / "empty");
    EXPECT_TRUE(qb::test::waitForListing(model));
    FileBrowserView browser(model);
    EXPECT_EQ(browser.contentWidget(), browser.noticeView());
    EXPECT_EQ(browser.content().title, "Esta pasta está vazia.");
    model.navigate(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(browser.contentWidget(), browser.detailsView());
    model.setViewMode(ViewMode::extraLargeIcons);
    ASSERT_EQ(browser.contentWidget(), browser.iconGridView());
    EXPECT_EQ(browser.iconGridView()->gridSize().width(), 184 + 4);
    model.setSearchText(QStringLiteral("zz"));
    // The notice is expected right after the search text is set, with no wait in between.
    EXPECT_EQ(browser.contentWidget(), browser.noticeView());
    EXPECT_EQ(browser.content().title, "Nenhum item corresponde à pesquisa.");
}

TEST(IconCell, ALongNameBreaksAfterAWordOrBeforeItsExtensionAndLosesItsMiddle)
{
    const QFontMetrics metrics(QGuiApplication::font());
    const auto widthOf = [&](const char *text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    struct Case {
        const char *name;
        int width;
        QStringList lines;
    };
    // Widths are measured from pieces of the names in the current font, so the cases do not depend
    // on which font that is. All but the first are a little too narrow for the whole name. "Praia
    // ao entardecer.jpg" breaks after its last space, which stays on the first line;
    // "archive.tar.gz" breaks before its last dot; "abcdefghij" has neither, so it breaks where
    // the width ends.
    const Case cases[] = {
        {"short.txt", widthOf("short.txt"), {"short.txt"}},
        {"Montanhas.png", widthOf("Montanhas.pn"), {"Montanhas", ".png"}},
        {"Praia ao entardecer.jpg", widthOf("Praia ao entardec"), {"Praia ao ", "entardecer.jpg"}},
        {"archive.tar.gz", widthOf("archive.tar.g"), {"archive.tar", ".gz"}},
        {"abcdefghij", widthOf("abcdefghi"), {"abcdefghi", "j"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IconCellDelegate::nameLines(QString::fromUtf8(c.name), metrics, c.width), c.lines);
    }
    // Too long for two lines: the second line keeps the end, the extension included.
    const QString name = QStringLiteral("Relatório anual com um nome bem comprido para ver o corte no meio.pdf");
    // The first line has room for exactly its two words and the space after them. The rest is far
    // wider than that, so the second line has to drop some of its text for an ellipsis.
    const QStringList lines = IconCellDelegate::nameLines(name, metrics, widthOf("Relatório anual "));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("Relatório anual "));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(".pdf"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QChar(0x2026))) << lines.at(1).toStdString();
}

// The notice stands on the text background; its description and a running search's
// text still draw in the secondary colour, not in the plain text colour of that
// background. (Glyph edges blend the text into the background, so a grey text shows
// as no pixel darker than its grey.)
TEST(NoticeView, SecondaryTextsDrawInTheSecondaryColourOnTheTextBackground)
{
    NoticeView notice;
    const QPalette palette = notice.palette();
    // The secondary colour is the text colour, partly transparent: as drawn on the background.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const qreal alpha = theme::secondaryText(palette).alphaF();
    // Mixes each channel by the transparency. With black text on white and an alpha of 0.6, a
    // channel becomes 0 * 0.6 + 1 * 0.4 = 0.4.
    const QColor secondary = QColor::fromRgbF(text.redF() * alpha + base.redF() * (1 - alpha),
        text.greenF() * alpha + base.greenF() * (1 - alpha), text.blueF() * alpha + base.blueF() * (1 - alpha));
    // The checks below look for dark pixels, so they mean something only if the text is clearly
    // darker than the secondary colour. On a dark palette the test stops here.
    ASSERT_LT(text.lightness(), secondary.lightness() - 40) << "a light palette";
    // Draws the widget into an image and returns its lowest lightness, which for a label is the
    // core of its glyphs. An image without pixels gives 255.
    const auto darkest = [](QWidget &widget) {
        const QImage image = widget.grab().toImage();
        int lightness = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                lightness = std::min(lightness, image.pixelColor(x, y).lightness());
        }
        return lightness;
    };
    const auto labelSaying = [&](const QString &shown) {
        for (QLabel *label : notice.findChildren<QLabel *>()) {
            if (label->text() == shown)
                return label;
        }
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<QLabel *>(nullptr);
    };
    BrowserContent content;
    content.kind = BrowserContent::Kind::loadErrorNotice;
    content.title = QStringLiteral("Título");
    content.description = QStringLiteral("Uma descrição mais longa");
    notice.present(content);
    notice.resize(500, 400);
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    QLabel *title = labelSaying(content.title);
    QLabel *description = labelSaying(content.description);
    ASSERT_TRUE(title && description);
    // If the secondary lightness were 102, the title would need a pixel darker than 62, while the
    // description could have none below 94. The title also proves that the measurement can tell
    // the two colours apart.
    EXPECT_LT(darkest(*title), secondary.lightness() - 40) << "the title is not secondary";
    EXPECT_GE(darkest(*description), secondary.lightness() - 8);

    // The same notice is reused while it is visible. A title is drawn in the plain text colour for
    // the load error but must be secondary for a search, so the change of kind has to change the
    // colour as well.
    content.kind = BrowserContent::Kind::searching;
    content.title = QStringLiteral("Pesquisando…");
    content.description.clear();
    notice.present(content);
    // Looked up again by its new text, so the check does not rely on the label that held the
    // previous title.
    QLabel *searching = labelSaying(content.title);
    ASSERT_TRUE(searching);
    EXPECT_GE(darkest(*searching), secondary.lightness() - 8);
}
