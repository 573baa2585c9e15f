// The tab's sheets as the window presents them: the properties sheet, the
// batch-rename sheet and the disk-details sheet on real folders, opened from the tab's
// requests and closed by their buttons or keys or by clearing the request.
#include "model/explorer_model.h"
#include "platform/fs/file_status.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/adapters/batch_rename_previews.h"
#include "views/adapters/properties_sheet_model.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/properties_sheet.h"
#include "views/pages/disk_info/disk_info_view.h"
#include "views/window/explorer_view.h"
#include "views/window/sheet_presenter.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>

#include "views/qt_printers.h"
#include "views/sheet_layout_checks.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// Gives each test its own folder holding 6000 bytes in three files: a.txt (1000), b.txt (2000) and
// pasta/c.txt (3000), with a view on screen over a model that lists it. Tests put a request on the
// model, take the dialog from the view's sheet presenter, and then check both sides: the request
// on the model and the sheet on the view.
class SheetsTest : public ::testing::Test {
protected:
    SheetsTest()
    {
        dir.createFile("a.txt", QByteArray(1000, 'a'));
        dir.createFile("b.txt", QByteArray(2000, 'b'));
        dir.createDir("pasta");
        dir.createFile("pasta/c.txt", QByteArray(3000, 'c'));
        // The model was constructed with the folder before this body created the files, so it
        // lists again here.
        model.reload();
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(qb::test::waitForListing(model));
        view.resize(900, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Polls the presenter until it shows a sheet of type Dialog. A timeout records a failure but
    // does not stop the test, and null comes back, so callers assert the pointer before using it.
    template <typename Dialog> Dialog *waitForSheet()
    {
        EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<Dialog>() != nullptr; }));
        return view.sheets().shown<Dialog>();
    }

    // Declaration order matters: the model takes its path from the folder and the view refers to
    // the model, so they are built in this order and destroyed in reverse.
    TestDir dir;
    ExplorerModel model{dir.path()};
    ExplorerView view{model};
};

TEST_F(SheetsTest, ThePropertiesSheetCountsWhileOpenAndClearsItsRequestWhenClosed)
{
    model.showProperties({dir / "a.txt", dir / "pasta"});
    auto *sheet = waitForSheet<PropertiesSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->revealButton());
    // The totals are counted while the sheet is already open, so the rows are read only after
    // counting ends.
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().counting(); }));
    // The walk goes into the folder: 1000 bytes of a.txt plus 3000 of pasta/c.txt make 4000. The
    // files are a.txt and c.txt, and the one folder is pasta itself.
    EXPECT_EQ(sheet->rowValue("Tamanho"), "4 KB (4.000 bytes)");
    EXPECT_EQ(sheet->rowValue("Contém"), "2 arquivo(s), 1 pasta(s)");

    QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    EXPECT_FALSE(model.propertiesTarget());
    EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() == nullptr; }));
}

TEST_F(SheetsTest, ALoneItemsSheetIsNoTallerThanItsRowsNeed)
{
    for (const char *name : {"a.txt", "pasta"}) {
        model.showProperties({dir / name});
        auto *sheet = waitForSheet<PropertiesSheet>();
        ASSERT_TRUE(sheet);
        // Heights are measured only once the count and the other values have both arrived, since
        // late text could still change the rows.
        ASSERT_TRUE(waitUntil([&] { return !sheet->model().counting() && !sheet->model().readingValues(); }));
        qb::test::processReadyEvents();

        QLabel *title = nullptr;
        for (QLabel *label : sheet->findChildren<QLabel *>()) {
            if (label->text() == sheet->model().headerTitle())
                title = label;
        }
        ASSERT_TRUE(title) << name;
        QWidget *header = title->parentWidget();
        // The header is as tall as its icon or its title, whichever is taller, and the
        // first divider follows it after one spacing: no empty band between them.
        EXPECT_EQ(header->height(), std::max(48, title->heightForWidth(title->width()))) << name;
        // Starts at the sheet's full height, so a sheet without a divider measures as a large gap
        // instead of passing. The minimum then picks the topmost line whatever order the children
        // come in.
        int firstDivider = sheet->height();
        for (QFrame *frame : sheet->findChildren<QFrame *>()) {
            if (frame->frameShape() == QFrame::HLine)
                firstDivider = std::min(firstDivider, frame->mapTo(sheet, QPoint(0, 0)).y());
        }
        const int headerBottom = header->mapTo(sheet, QPoint(0, header->height())).y();
        EXPECT_LE(firstDivider - headerBottom, sheet->layout()->spacing() + 1) << name;
        // Nor below the buttons.
        const int buttonsBottom = sheet->okButton()->mapTo(sheet, QPoint(0, sheet->okButton()->height())).y();
        EXPECT_LE(sheet->height() - buttonsBottom, sheet->layout()->contentsMargins().bottom() + 1) << name;

        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
        // The old sheet has to be gone before the next pass, or waitForSheet could return it for
        // the new item.
        ASSERT_TRUE(waitUntil([&] { return view.sheets().shown<PropertiesSheet>() == nullptr; }));
    }
}

TEST_F(SheetsTest, ClearingThePropertiesRequestClosesTheSheetAndStopsItsWalk)
{
    model.showProperties({dir / "pasta"});
    // A QPointer turns null when the sheet is destroyed, which lets the test tell hidden from
    // deleted.
    QPointer<PropertiesSheet> sheet = waitForSheet<PropertiesSheet>();
    ASSERT_TRUE(sheet);
    model.setPropertiesTarget(std::nullopt);
    // The presenter lets go of the sheet at once, without a wait, while the object itself lives
    // until pending events run. That is why it can still be asked for its visibility below.
    EXPECT_EQ(view.sheets().shown<PropertiesSheet>(), nullptr);
    EXPECT_FALSE(sheet->isVisible());
    qb::test::processReadyEvents();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(qb::test::waitUntilIdle(PropertiesSheetModel::walkPool()));

    // A new request opens a new sheet.
    model.showProperties({dir / "b.txt"});
    auto *again = waitForSheet<PropertiesSheet>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->model().urls(), QList<FilePath>({dir / "b.txt"}));
}

TEST_F(SheetsTest, TheDiskDetailsSheetShowsForEachRequestAndEscapeClearsTheRequest)
{
    // The fresh UUID is what sets this request apart from the next one, as both name the same
    // path.
    model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), dir.path()});
    QPointer<DiskInfoView> first = waitForSheet<DiskInfoView>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowModality(), Qt::WindowModal);
    EXPECT_EQ(first->state().url(), dir.path());

    // Asked again for the same place: a fresh sheet, which loads afresh.
    model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), dir.path()});
    // Waits for a sheet other than the first. If the first is already destroyed its QPointer is
    // null, so the comparison still holds even if the new sheet reuses the address.
    ASSERT_TRUE(waitUntil([&] {
        DiskInfoView *shown = view.sheets().shown<DiskInfoView>();
        return shown && shown != first.data();
    }));
    DiskInfoView *second = view.sheets().shown<DiskInfoView>();
    // Loading may or may not have finished by now, so either state is accepted.
    EXPECT_TRUE(second->isLoading() || second->state().report());

    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(model.diskInfoTarget());
    EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<DiskInfoView>() == nullptr; }));
}

TEST_F(SheetsTest, ShowingALoneItemInItsFolderKeepsTheSheetOpen)
{
    // Starts inside pasta so that a.txt lies outside the listed folder and revealing it has to
    // navigate.
    model.navigate(dir / "pasta");
    EXPECT_TRUE(qb::test::waitForListing(model));
    model.showProperties({dir / "a.txt"});
    auto *sheet = waitForSheet<PropertiesSheet>();
    ASSERT_TRUE(sheet && sheet->revealButton());
    QTest::mouseClick(sheet->revealButton(), Qt::LeftButton);
    EXPECT_EQ(model.currentURL(), dir.path());
    EXPECT_EQ(model.selection(), QSet<FilePath>({dir / "a.txt"}));
    // The same pointer as before: the sheet stayed, and was not closed and opened again.
    EXPECT_EQ(view.sheets().shown<PropertiesSheet>(), sheet);
    EXPECT_TRUE(model.propertiesTarget());
}

TEST_F(SheetsTest, TheBatchRenameSheetRenamesWhatThePreviewShows)
{
    model.setSelection({dir / "a.txt", dir / "b.txt"});
    model.renameSelection();
    auto *sheet = waitForSheet<BatchRenameSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->renameButton()->isEnabled());
    expectActionEndsTheRow(*sheet, *sheet->renameButton());

    // A pattern that does not compile stops everything.
    sheet->regexToggle()->setChecked(true);
    QTest::keyClicks(sheet->findField(), "(");
    EXPECT_FALSE(sheet->renameButton()->isEnabled());
    EXPECT_EQ(sheet->statusLabel()->text(), "Resolva os conflitos em vermelho para continuar.");

    sheet->findField()->clear();
    // The pattern is anchored at both ends yet matches, so it is applied to the name without its
    // extension: "a" is captured as $1 and a.txt becomes novo-a.txt.
    QTest::keyClicks(sheet->findField(), "^(a|b)$");
    QTest::keyClicks(sheet->replaceField(), "novo-$1");
    EXPECT_TRUE(sheet->renameButton()->isEnabled());
    EXPECT_EQ(sheet->renameButton()->text(), "Renomear 2 itens");

    // Return in a text field starts the rename just as the button would.
    QTest::keyClick(sheet->findField(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return pathExists(dir / "novo-a.txt") && pathExists(dir / "novo-b.txt"); }));
    EXPECT_FALSE(pathExists(dir / "a.txt"));
    EXPECT_FALSE(model.batchRename());
    EXPECT_TRUE(waitUntil([&] { return view.sheets().shown<BatchRenameSheet>() == nullptr; }));
}

TEST_F(SheetsTest, CancellingTheBatchRenameChangesNothing)
{
    model.setSelection({dir / "a.txt", dir / "b.txt"});
    model.renameSelection();
    auto *sheet = waitForSheet<BatchRenameSheet>();
    ASSERT_TRUE(sheet);
    QTest::keyClicks(sheet->prefixField(), "x-");
    // An enabled button shows that a rename was ready to run, so Escape below discards real work.
    EXPECT_TRUE(sheet->renameButton()->isEnabled());
    QTest::keyClick(sheet->prefixField(), Qt::Key_Escape);
    EXPECT_FALSE(model.batchRename());
    EXPECT_TRUE(pathExists(dir / "a.txt"));
    EXPECT_FALSE(pathExists(dir / "x-a.txt"));
}

TEST_F(SheetsTest, NumberingShowsItsOwnFieldsAndTheDigitsExample)
{
    model.setSelection({dir / "a.txt", dir / "b.txt"});
    model.renameSelection();
    auto *sheet = waitForSheet<BatchRenameSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->baseNameField()->isVisible());
    sheet->numberingToggle()->setChecked(true);
    EXPECT_TRUE(sheet->baseNameField()->isVisible());
    EXPECT_FALSE(sheet->findField()->isVisible());
    EXPECT_EQ(sheet->digitsStepper()->text(), "Dígitos: 2  (ex.: 01)");
    sheet->startStepper()->setValue(7);
    sheet->digitsStepper()->setValue(3);
    // The example follows both steppers: start 7 padded to 3 digits gives 007.
    EXPECT_EQ(sheet->digitsStepper()->text(), "Dígitos: 3  (ex.: 007)");
    // The steppers stop at their ends.
    sheet->digitsStepper()->setValue(9);
    EXPECT_EQ(sheet->digitsStepper()->value(), 6);
    sheet->startStepper()->setValue(-1);
    EXPECT_EQ(sheet->startStepper()->value(), 0);
    // With no base name typed, the new name is the number alone: start 0 padded to 6 digits, with
    // the extension kept.
    EXPECT_EQ(sheet->sheetModel().previews().first().newName, "000000.txt");
}

} // namespace
