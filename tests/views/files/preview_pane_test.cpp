// The preview pane and the preview widget on a real folder: what each selection
// shows, the file preview reused as the selection moves, and only the start of a
// large text file read.
#include "model/explorer_model.h"
#include "platform/texts/size_format.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "views/files/file_preview.h"
#include "views/files/notice_view.h"
#include "views/files/preview_pane.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "views/qt_printers.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

struct PaneOnAFolder {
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
    }
    QString labelOf(const char *label) const
    {
        for (const auto &[name, value] : pane.shownInfoRows()) {
            if (name == QLatin1String(label))
                return value;
        }
        return QStringLiteral("<absent>");
    }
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

    shown.model.setSelection({shown.dir / "one.txt", shown.dir / "two.txt", shown.dir / "three.bin"});
    EXPECT_EQ(shown.pane.notice()->content().title, QStringLiteral("3 itens selecionados"));
    EXPECT_EQ(shown.pane.notice()->content().description, formatFileSize(6000));
    EXPECT_EQ(shown.pane.filePreview(), nullptr);

    shown.model.setSelection({shown.dir / "Pasta", shown.dir / "two.txt"});
    EXPECT_EQ(shown.pane.notice()->content().description, formatFileSize(2000) + " (sem contar pastas)");
}

TEST(PreviewPane, OneFileShowsItsContentsAndDetailsAndThePreviewIsReused)
{
    PaneOnAFolder shown;
    shown.model.setSelection({shown.dir / "one.txt"});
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
    EXPECT_EQ(preview->kind(), PreviewKind::image);
    ASSERT_TRUE(waitUntil([&] { return preview->isReady(); }));

    QWidget *content = preview->content();
    shown.model.setSelection({shown.dir / "photo.png"}); // the same file again: untouched
    EXPECT_EQ(preview->content(), content);

    shown.model.setSelection({shown.dir / "three.bin"});
    EXPECT_EQ(preview->kind(), PreviewKind::icon);

    // A folder: its large icon, no preview, no size.
    shown.model.setSelection({shown.dir / "Pasta"});
    EXPECT_EQ(shown.pane.filePreview(), nullptr);
    EXPECT_EQ(shown.labelOf("Tamanho"), "<absent>");
}

TEST(FilePreview, ALargeTextFileIsReadOnlyInPart)
{
    TestDir dir;
    QByteArray lines;
    while (lines.size() < 8 * 1024 * 1024)
        lines += "uma linha de texto\n";
    dir.createFile("big.log", lines);
    FilePreview preview;
    preview.showItem(*FileItem::fromPath(dir / "big.log"));
    ASSERT_TRUE(waitUntil([&] { return preview.isReady(); }));
    const QString shown = qobject_cast<QPlainTextEdit *>(preview.content())->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_LE(shown.size(), FilePreview::textLimitBytes);
    EXPECT_TRUE(shown.startsWith("uma linha de texto\n"));
    preview.close();
    EXPECT_EQ(preview.content(), nullptr);
}
