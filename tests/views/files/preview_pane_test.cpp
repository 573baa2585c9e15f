// The preview pane and the preview widget on a real folder: what each selection
// shows, the file preview reused as the selection moves, and only the start of a
// large text file read.
#include "items/file_item.h"
#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "platform/texts/size_format.h"
#include "support/event_loop_stalls.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/file_preview.h"
#include "views/files/notice_view.h"
#include "views/files/preview_pane.h"
#include "views/files/quick_look_window.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTest>

#include "views/qt_printers.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::processReadyEvents;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

// A PDF of a few pages, drawn by Qt's own writer.
FilePath writePdf(const TestDir &dir, const QByteArray &name)
{
    const FilePath path = dir / name;
    QPdfWriter writer(QString::fromUtf8(path.bytes()));
    // Declared after the writer, so it is destroyed first and ends the painting while the writer
    // still exists. The PDF is complete once the function returns.
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
        // The writer already starts on its first page, so a new one is asked for only before pages
        // 2 and 3. Asking every time would leave a blank page in front.
        if (page > 1)
            writer.newPage();
        painter.drawText(200, 400, QStringLiteral("Página %1 de %2").arg(page).arg(QString::fromUtf8(name)));
    }
    return path;
}

struct PaneOnAFolder {
    // Runs while the model member is being initialised: the folder already exists, and the files
    // are in place before the model first looks at it. The sizes 1000, 2000 and 3000 differ, so a
    // sum shows which files were counted.
    static const FilePath &populated(const TestDir &dir)
    {
        dir.createFile("one.txt", QByteArray(1000, 'a'));
        dir.createFile("two.txt", QByteArray(2000, 'b'));
        dir.createFile("three.bin", QByteArray(3000, '\0'));
        dir.createDir("Pasta");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(QString::fromUtf8((dir / "photo.png").bytes()));
        return dir.path();
    }
    PaneOnAFolder()
    {
        pane.resize(300, 600);
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
        // The tests select items right after construction and expect their sizes at once, so the
        // listing must be complete by then.
        EXPECT_TRUE(qb::test::waitForListing(model));
    }
    // Gives the value of the first row with this label. A missing row yields "<absent>" and not an
    // empty string, so it cannot be mistaken for a row with an empty value.
    QString labelOf(const char *label) const
    {
        for (const auto &[name, value] : pane.shownInfoRows()) {
            if (name == QLatin1String(label))
                return value;
        }
        return QStringLiteral("<absent>");
    }
    // The order of these three members matters: the folder is filled before the model reads it,
    // and the pane needs the model. They are destroyed in reverse, so the pane never outlives the
    // model it shows.
    TestDir dir;
    ExplorerModel model{populated(dir)};
    PreviewPane pane{model};
};

} // namespace

TEST(PreviewPane, SeveralItemsShowTheirCountAndSummedSize)
{
    PaneOnAFolder shown;
    EXPECT_EQ(shown.pane.notice()->content().title, QStringLiteral("Selecione um arquivo para visualizar."));
    EXPECT_EQ(shown.pane.notice()->content().symbol, QStringLiteral("eye"));

    // 1000 + 2000 + 3000 gives the 6000 expected below. Nothing is waited for, so the pane has to
    // follow the selection within this call.
    shown.model.setSelection({shown.dir / "one.txt", shown.dir / "two.txt", shown.dir / "three.bin"});
    EXPECT_EQ(shown.pane.notice()->content().title, QStringLiteral("3 itens selecionados"));
    EXPECT_EQ(shown.pane.notice()->content().description, formatFileSize(6000));
    EXPECT_EQ(shown.pane.filePreview(), nullptr);

    // A folder adds nothing to the sum: only the 2000 bytes of two.txt count, and the text says
    // folders were left out.
    shown.model.setSelection({shown.dir / "Pasta", shown.dir / "two.txt"});
    EXPECT_EQ(shown.pane.notice()->content().description, formatFileSize(2000) + " (sem contar pastas)");
}

TEST(PreviewPane, OneFileShowsItsContentsAndDetailsAndThePreviewIsReused)
{
    PaneOnAFolder shown;
    shown.model.setSelection({shown.dir / "one.txt"});
    // Kept to compare with later: moving to another file must reuse this very widget instead of
    // building a new one.
    FilePreview *preview = shown.pane.filePreview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(waitUntil([&] { return preview->isReady(); }));
    EXPECT_EQ(preview->kind(), PreviewKind::text);
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(preview->content())->toPlainText(), QString(1000, 'a'));
    EXPECT_EQ(shown.pane.nameLabel()->text(), QStringLiteral("one.txt"));
    EXPECT_EQ(shown.labelOf("Tamanho"), formatFileSize(1000));
    EXPECT_NE(shown.labelOf("Modificado"), "<absent>");

    shown.model.setSelection({shown.dir / "photo.png"});
    EXPECT_EQ(shown.pane.filePreview(), preview);
    // The kind is known as soon as the item is set, while the content arrives later. That is why
    // this check comes before the wait and not after it.
    EXPECT_EQ(preview->kind(), PreviewKind::image);
    ASSERT_TRUE(waitUntil([&] { return preview->isReady(); }));

    // Comparing pointers catches a needless reload, which would put a new content widget in place
    // of this one.
    QWidget *content = preview->content();
    shown.model.setSelection({shown.dir / "photo.png"}); // the same file again: untouched
    EXPECT_EQ(preview->content(), content);

    shown.model.setSelection({shown.dir / "three.bin"});
    EXPECT_EQ(preview->kind(), PreviewKind::icon);

    // A folder: its large icon, no preview, no size.
    shown.model.setSelection({shown.dir / "Pasta"});
    // The pane offers no file preview for a folder, so the pointer kept since the first selection
    // is not used again.
    EXPECT_EQ(shown.pane.filePreview(), nullptr);
    EXPECT_EQ(shown.labelOf("Tamanho"), "<absent>");
}

TEST(FilePreview, ALargeTextFileIsReadOnlyInPart)
{
    TestDir dir;
    QByteArray lines;
    // Each line is 19 bytes, so the loop stops after 441,506 lines, at 8,388,614 bytes: just past
    // 8 MiB.
    while (lines.size() < 8 * 1024 * 1024)
        lines += "uma linha de texto\n";
    dir.createFile("big.log", lines);
    FilePreview preview;
    preview.showItem(*FileItem::fromPath(dir / "big.log"));
    ASSERT_TRUE(waitUntil([&] { return preview.isReady(); }));
    const QString shown = qobject_cast<QPlainTextEdit *>(preview.content())->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    // The size counts characters and the limit counts bytes. They can be compared directly because
    // the text is plain ASCII, one byte to a character.
    EXPECT_LE(shown.size(), FilePreview::textLimitBytes);
    EXPECT_TRUE(shown.startsWith("uma linha de texto\n"));
    preview.close();
    // Closing drops the content at once, with no turn of the event loop in between.
    EXPECT_EQ(preview.content(), nullptr);
}

// The document of a PDF used to die with the view showing it, and told that view (half
// destroyed by then) it had closed: a crash on every PDF passed by.
TEST(FilePreview, APdfLeftAtAnyMomentOfItsLoadingGoesQuietly)
{
    if (!FilePreview::showsPdf())
        GTEST_SKIP() << "built without Qt's PDF module";
    TestDir dir;
    // Both items are read once, before the loop, so the rounds spend their time on switching
    // previews and not on reading file details.
    const FileItem pdf = *FileItem::fromPath(writePdf(dir, "relatório.pdf"));
    const FileItem text = *FileItem::fromPath(dir.createFile("nota.txt", "texto"));
    FilePreview preview;
    preview.resize(400, 500);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Taking the remainders by 3 and by 2 together runs through all six pairs of moment and way of
    // leaving every six rounds. Round 0 leaves at once for the text and round 3 leaves at once by
    // closing, while round 5 closes after drawing. A hundred rounds repeat the cycle more than
    // sixteen times.
    for (int round = 0; round < 100; ++round) {
        preview.showItem(pdf);
        ASSERT_EQ(preview.kind(), PreviewKind::pdf);
        // Left at once, after the document's load was delivered, or after it was drawn.
        if (round % 3 >= 1)
            processReadyEvents();
        // repaint() draws before it returns, whereas update() would only ask for a later paint and
        // the PDF could be left undrawn.
        if (round % 3 == 2)
            preview.repaint();
        if (round % 2 == 0)
            preview.showItem(text);
        else
            preview.close();
        // Lets anything still queued by the document just left arrive while the preview is alive,
        // which is when a late notice could do harm.
        processReadyEvents();
    }
    // After all those departures the preview must still be able to load a PDF through to ready.
    preview.showItem(pdf);
    processReadyEvents();
    EXPECT_EQ(preview.kind(), PreviewKind::pdf);
    EXPECT_TRUE(preview.isReady());
}

TEST(QuickLookWindow, PagingThroughPdfsWithTheKeysThenClosing)
{
    if (!FilePreview::showsPdf())
        GTEST_SKIP() << "built without Qt's PDF module";
    TestDir dir;
    const FilePath first = writePdf(dir, "a.pdf");
    writePdf(dir, "b.pdf");
    dir.createFile("c.txt", "texto");
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    ASSERT_TRUE(waitUntil([&] { return model.currentItems().size() == 3; }));
    QuickLookWindow window(model);
    model.setQuickLookURL(first);
    // The test never shows the window itself: setting the URL in the model is what opens it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int round = 0; round < 100; ++round) {
        // The keys go Down, Down, Up, Up. With the files in name order, that leads from a.pdf to
        // b.pdf, c.txt, b.pdf and back to a.pdf, so PDFs are left both for another PDF and for a
        // text.
        const int key = (round / 2) % 2 == 0 ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(&window, Qt::Key(key));
        // True in the last round of each four, which closes the window with Space and opens it
        // again on the first file. Round 99 is one of these, so the loop ends with the window open
        // and Escape has something to close.
        if (round % 4 == 3) {
            QTest::keyClick(&window, Qt::Key_Space); // closed
            EXPECT_FALSE(model.quickLookURL());
            model.setQuickLookURL(first);
        }
        processReadyEvents();
    }
    ASSERT_TRUE(model.quickLookURL());
    QTest::keyClick(&window, Qt::Key_Escape);
    processReadyEvents();
    EXPECT_FALSE(model.quickLookURL());
    EXPECT_EQ(window.preview().content(), nullptr);
}

// An item the tab has not listed is read from its mount, which may not answer: the
// window goes on answering meanwhile and shows the item once read, as it would from an
// answering mount; an answer for an item the tab has moved from since is dropped.
TEST(QuickLookWindow, AnItemNotListedOnAHungMountHoldsNoEventLoopAndShowsOnceRead)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("share"), {}, {"notas.txt", "lista.csv"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath local = dir.createFile("local.txt", "texto");
    const FilePath notes = mount.path().child(QByteArray("notas.txt"));
    const FilePath list = mount.path().child(QByteArray("lista.csv"));
    // Read before the mount hangs, because the same call made later would block the test itself.
    // It supplies the name and kind that the window should show.
    const std::optional<FileItem> answered = FileItem::fromPath(notes);
    ASSERT_TRUE(answered);
    // The model lists only the outer folder. The files inside the share are therefore unlisted,
    // while local.txt is listed.
    ExplorerModel model(dir.path());
    ASSERT_TRUE(qb::test::waitForListing(model));
    QuickLookWindow window(model);
    // An empty string stands for a hidden window, so one comparison covers both whether it is
    // shown and for which item.
    const auto shownName = [&] { return window.isVisible() ? window.windowTitle() : QString(); };

    mount.hang();
    qb::test::EventLoopStalls stalls;
    model.setQuickLookURL(notes);
    // Waits until a call is really stuck on the mount. Without this, the stall check could pass
    // before the read had even begun.
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    qb::test::letTimePass(300);
    // The read stays blocked for the 300 ms just passed, yet the event loop may not have been held
    // for 100 ms at a stretch.
    EXPECT_LT(stalls.longestMs(), 100);
    EXPECT_EQ(shownName(), QString());
    mount.release();
    ASSERT_TRUE(waitUntil([&] { return shownName() == answered->name; }));
    // Takes the last label directly inside the window to be the one with the kind. Adding another
    // label after it there would break this check.
    EXPECT_EQ(window.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).last()->text(), answered->kind());
    EXPECT_EQ(model.quickLookURL(), notes);

    // Left for a listed item while the read hangs: the late answer changes nothing.
    mount.hang();
    model.setQuickLookURL(list);
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }));
    model.setQuickLookURL(local);
    // A listed item needs no read from the disk, so it shows at once even while the earlier read
    // is still stuck.
    EXPECT_EQ(shownName(), QStringLiteral("local.txt"));
    mount.release();
    // The late answer must have finished and been delivered before the checks below. Otherwise
    // they could pass simply because it had not come yet.
    ASSERT_TRUE(waitForDetachedWork(std::chrono::seconds(5)));
    processReadyEvents();
    EXPECT_EQ(shownName(), QStringLiteral("local.txt"));
    EXPECT_EQ(model.quickLookURL(), local);
    model.setQuickLookURL(std::nullopt);
}

TEST(PreviewPane, LongDetailsWrapInANarrowPaneWithoutDrawingOverEachOther)
{
    TestDir dir;
    const QByteArray deep = "uma pasta com um nome bastante comprido/e outra dentro dela, também comprida";
    // The outer folder is created first, then the one inside it.
    dir.createDir(deep.left(deep.indexOf('/')));
    dir.createDir(deep);
    const FilePath file =
        dir.createFile(deep + "/relatório final do projeto de reforma da sede, versão revisada.txt", "x");
    ExplorerModel model(dir / deep);
    PreviewPane pane(model);
    pane.resize(PreviewPane::idealWidth, 700);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    model.setSelection({file});

    // Shown at its widest, then narrowed: the block follows the pane's width.
    for (const int width : {int(PreviewPane::maximumWidth), int(PreviewPane::minimumWidth)}) {
        pane.resize(width, 700);
        // Resizing only queues part of the layout work. The labels' positions and heights are
        // settled once these events have run.
        processReadyEvents();
        QList<QLabel *> texts;
        for (QLabel *label : pane.infoBlock()->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                texts.append(label);
        }
        // Five is the name plus two rows of a label and a value each. It keeps the loops below
        // from passing on an almost empty block.
        ASSERT_GE(texts.size(), 5) << "name and two rows at least";
        for (QLabel *label : texts) {
            if (label->wordWrap()) {
                // heightForWidth gives the height the wrapped text needs at the label's present
                // width. Anything less would cut off its last lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << width << " cut: " << qPrintable(label->text());
            }
            for (QLabel *other : texts) {
                // Labels may sit in different parents, so both rectangles are mapped to the info
                // block before they are compared.
                const QRect a(label->mapTo(pane.infoBlock(), QPoint()), label->size());
                const QRect b(other->mapTo(pane.infoBlock(), QPoint()), other->size());
                EXPECT_TRUE(label == other || !a.intersects(b))
                    << width << ": " << qPrintable(label->text()) << " over " << qPrintable(other->text());
            }
        }
    }
}
