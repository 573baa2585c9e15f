// The inline rename field alone, and inside the views on a real folder.
#include "model/explorer_model.h"
#include "platform/fs/file_status.h"
#include "support/listing_wait.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/file_browser_view.h"
#include "views/files/icon_grid_view.h"
#include "views/files/inline_rename.h"
#include "views/files/rename_field.h"

#include <QSignalSpy>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// A field in a shown window beside a button that can take the focus from it.
struct FieldInWindow {
    explicit FieldInWindow(const QString &text = QStringLiteral("archive.tar.gz"), bool whole = false)
    {
        // The window is the parent of both widgets and deletes them, so the plain pointers below
        // own nothing and are valid no longer than the window.
        field = new RenameField(text, whole, Qt::AlignLeft, &window);
        other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The field asks for the focus from the event loop, not while it is built, so the focus
        // has to be waited for.
        EXPECT_TRUE(waitUntil([&] { return field->hasFocus(); }));
    }
    QWidget window;
    RenameField *field = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

TEST(RenameField, ReturnThenFocusLossCommitsOnce)
{
    FieldInWindow shown;
    QSignalSpy committed(shown.field, &RenameField::committed);
    QSignalSpy cancelled(shown.field, &RenameField::cancelled);
    QTest::keyClick(shown.field, Qt::Key_Return);
    // The field has finished but still exists, so it can receive another key. Together with the
    // focus loss below, that makes three chances to commit, of which only the first may count.
    QTest::keyClick(shown.field, Qt::Key_Return); // swallowed
    shown.other->setFocus();
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(cancelled.count(), 0);
}

TEST(RenameField, EscapeThenFocusLossCommitsNothing)
{
    FieldInWindow shown;
    QSignalSpy committed(shown.field, &RenameField::committed);
    QSignalSpy cancelled(shown.field, &RenameField::cancelled);
    QTest::keyClick(shown.field, Qt::Key_Escape);
    // Leaving the field normally commits, so a cancelled one has to remember that it is finished.
    // The Return that follows tries the other way to commit.
    shown.other->setFocus();
    QTest::keyClick(shown.field, Qt::Key_Return);
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(RenameField, LeavingTheFieldWithoutAKeyCommitsOnce)
{
    FieldInWindow shown;
    QSignalSpy committed(shown.field, &RenameField::committed);
    shown.other->setFocus();
    // Coming back does not make the field active again: the first loss of focus committed, and the
    // second must not.
    shown.field->setFocus();
    shown.other->setFocus();
    EXPECT_EQ(committed.count(), 1);
}

TEST(RenameField, SelectsTheNameWithoutItsLastExtensionOrTheWholeName)
{
    FieldInWindow shown;
    EXPECT_EQ(shown.field->selectedText(), "archive.tar");

    // Lengths count characters, not bytes: "ação" is 4 although it takes 6 bytes in UTF-8. The dot
    // that starts ".bashrc" begins no extension, so all 7 are selected. A whole name, as in
    // "pasta.com.pontos", keeps its dots and gives 16.
    const struct {
        const char *name;
        bool whole;
        int length;
    } cases[] = {
        {"archive.tar.gz", false, 11},
        {"README", false, 6},
        {".bashrc", false, 7},
        {"pasta.com.pontos", true, 16},
        {"ação.txt", false, 4},
    };
    for (const auto &row : cases)
        EXPECT_EQ(RenameField::selectionLength(QString::fromUtf8(row.name), row.whole), row.length) << row.name;
}

TEST(RenameField, AFieldOutsideAnyShownWindowTakesNoFocus)
{
    RenameField field(QStringLiteral("a.txt"), false, Qt::AlignLeft);
    qb::test::processReadyEvents(); // it asks for the focus from the event loop
    EXPECT_FALSE(field.hasFocus());
    // Nothing is selected either, as building the field does not by itself select the name.
    EXPECT_TRUE(field.selectedText().isEmpty());
}

// In the views: a real rename on disk, once, and Escape that leaves the name alone.
class InlineRenameTest : public ::testing::TestWithParam<ViewMode> {
protected:
    // The model and the browser are already built when this body runs, so setting the mode here
    // also switches a live view.
    InlineRenameTest()
    {
        model.setViewMode(GetParam());
        browser.resize(700, 500);
        browser.show();
        browser.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&browser));
    }

    // The field being edited; a finished one lingers until the event loop deletes it.
    RenameField *field() const
    {
        // A field counts only while visible and unfinished. The tests can therefore wait for null
        // to know that the rename has ended, without depending on when the widget is deleted.
        for (RenameField *candidate : browser.findChildren<RenameField *>()) {
            if (candidate->isVisible() && !candidate->isFinished())
                return candidate;
        }
        return nullptr;
    }

    TestDir dir;
    // A lone 0xE9 byte is not valid UTF-8, so this name cannot be turned into text and back
    // without loss. The file is created before the model so that it is there for the first
    // listing.
    const FilePath odd = dir.createFile(QByteArray("caf\xe9.txt"), "x");
    ExplorerModel model{dir.path()};
    FileBrowserView browser{model};
};

TEST_P(InlineRenameTest, ReturnRenamesTheFileWhoseNameIsNotUtf8Once)
{
    model.beginRename(odd);
    ASSERT_TRUE(waitUntil([&] { return field() && field()->hasFocus(); }));
    // The unreadable byte shows as the replacement character U+FFFD, which is EF BF BD in UTF-8.
    // The rename must therefore find the file by its path and not by the text on display.
    EXPECT_EQ(field()->text(), QString::fromUtf8("caf\xef\xbf\xbd.txt"));
    EXPECT_EQ(field()->selectedText(), QString::fromUtf8("caf\xef\xbf\xbd"));
    // Typing replaces the selected stem and leaves the extension, giving "novo.txt". The model's
    // text is checked before Return, so it has to follow the typing.
    QTest::keyClicks(field(), QStringLiteral("novo"));
    EXPECT_EQ(model.renameText(), "novo.txt");
    // Set up before Return, so an alert raised by any commit is counted.
    QSignalSpy alerts(&model, &ExplorerModel::alertMessageChanged);
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !field(); }));
    ASSERT_TRUE(qb::test::waitForListing(model));
    EXPECT_TRUE(pathExists(dir / "novo.txt"));
    EXPECT_FALSE(pathExists(odd));
    EXPECT_EQ(alerts.count(), 0) << "a second commit would have found the old name gone";
    EXPECT_EQ(model.selection(), QSet<FilePath>{dir / "novo.txt"});
}

TEST_P(InlineRenameTest, EscapeEndsTheRenameAndKeepsTheBytes)
{
    model.beginRename(odd);
    ASSERT_TRUE(waitUntil([&] { return field() && field()->hasFocus(); }));
    // Changes the text first, so that Escape has an edit to throw away.
    QTest::keyClicks(field(), QStringLiteral("outro"));
    QTest::keyClick(field(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !field(); }));
    EXPECT_FALSE(model.inlineRenameURL());
    // The original bytes still name the file: the replacement character on display was never
    // written back.
    EXPECT_TRUE(pathExists(odd));
    EXPECT_FALSE(pathExists(dir / "outro.txt"));
}

// A view made while a rename waits on a row far down scrolls to that row as it is being
// built (a window opened on a tab that is renaming); it must come up with the field on
// the row, not fall over placing it.
TEST(InlineRenameInANewView, AViewMadeWhileARenameWaitsFarDownShowsTheFieldOnItsRow)
{
    TestDir dir;
    // Numbers are padded to three digits, so name order matches number order and item-299 comes
    // last. Three hundred items cannot all fit in a view 500 pixels high, so showing it takes
    // scrolling.
    for (int i = 0; i < 300; ++i)
        dir.createFile(QStringLiteral("item-%1.txt").arg(i, 3, 10, QLatin1Char('0')).toUtf8(), "x");
    const FilePath last = dir / "item-299.txt";
    for (const ViewMode mode : {ViewMode::details, ViewMode::largeIcons}) {
        SCOPED_TRACE(rawValue(mode).toStdString());
        ExplorerModel model{dir.path()};
        ASSERT_TRUE(test::waitForListing(model));
        model.setViewMode(mode);
        // The rename begins before the view exists, so the view has to pick it up from the model
        // while it is being built.
        model.beginRename(last);
        FileBrowserView view{model};
        view.resize(700, 500);
        view.show();
        RenameField *field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Searched afresh on each try, so the pointer is never one left from a field that has
            // since been replaced.
            const QList<RenameField *> fields = view.findChildren<RenameField *>();
            field = fields.isEmpty() ? nullptr : fields.first();
            return field && field->isVisible();
        }));
        EXPECT_EQ(field->property("path").value<FilePath>(), last);
        // The field's geometry is relative to its parent, so its centre must fall inside the
        // parent's own rectangle for the row to be on screen.
        EXPECT_TRUE(field->parentWidget()->rect().contains(field->geometry().center()))
            << "the field lies outside the rows on screen";
    }
}

// Runs each test of the fixture in both view modes. The mode's raw value ends the test's name, so
// it must be unique and made only of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Views, InlineRenameTest, ::testing::Values(ViewMode::details, ViewMode::largeIcons),
    [](const auto &param) { return rawValue(param.param).toStdString(); });
