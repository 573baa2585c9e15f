// The preview pane's texts and the preview's choice of contents, without widgets.
#include "items/file_item.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/size_format.h"
#include "support/test_dir.h"
#include "views/adapters/preview_content.h"
#include "views/adapters/preview_summary.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// Builds an item in memory, so the size need not match anything on disk. Only the path, name and
// size are set and the rest keeps the defaults of FileItem; a test that wants a date has to add
// it, as `dated` does further down.
FileItem file(const QByteArray &path, qint64 size)
{
    FileItem item;
    item.url = FilePath(path);
    item.name = item.url.lastComponent();
    item.size = size;
    return item;
}

// Leaves size and date alone, which the info rows test relies on when it expects neither of those
// rows for a folder.
FileItem folder(const char *path)
{
    FileItem item;
    item.url = FilePath(path);
    item.name = item.url.lastComponent();
    item.isDirectory = true;
    return item;
}

// Returns the value of the first row with that label. The marker for a missing row differs from an
// empty string, so a row with an empty value cannot pass for an absent one.
QString valueOf(const QList<PreviewInfoRow> &rows, const QString &label)
{
    for (const PreviewInfoRow &row : rows) {
        if (row.label == label)
            return row.value;
    }
    return QStringLiteral("<absent>");
}

} // namespace

TEST(PreviewSummary, SelectionSizeSumsTheFilesAndSaysWhenFoldersWereLeftOut)
{
    // The expected texts go through formatFileSize as well, so these checks are about the sum
    // (1000 + 2000 + 3000 = 6000) and the suffix, not about how a size is written.
    EXPECT_EQ(selectionSizeText({file("/a", 1000), file("/b", 2000), file("/c", 3000)}), formatFileSize(6000));
    EXPECT_EQ(selectionSizeText({folder("/d"), file("/b", 2000)}), formatFileSize(2000) + " (sem contar pastas)");
    // With folders alone there is no sum to show, and the text is empty rather than a zero with
    // the suffix.
    EXPECT_EQ(selectionSizeText({folder("/d"), folder("/e")}), QString());
    // Past 32 bits.
    EXPECT_EQ(selectionSizeText({file("/a", 3'000'000'000), file("/b", 3'000'000'000)}), formatFileSize(6'000'000'000));
}

TEST(PreviewSummary, InfoRowsFollowTheRecord)
{
    const QList<PreviewInfoRow> folderRows = previewInfoRows(folder("/srv/data"));
    EXPECT_EQ(folderRows.first().label, QStringLiteral("Tipo"));
    EXPECT_EQ(valueOf(folderRows, "Tamanho"), "<absent>");
    EXPECT_EQ(valueOf(folderRows, "Modificado"), "<absent>");
    EXPECT_EQ(valueOf(folderRows, "Local"), "/srv");

    FileItem dated = file("/srv/a.txt", 2000);
    dated.modified = QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::UTC);
    const QList<PreviewInfoRow> rows = previewInfoRows(dated);
    QStringList labels;
    for (const PreviewInfoRow &row : rows)
        labels.append(row.label);
    // Comparing the whole list fixes the order of the rows as well as their presence.
    EXPECT_EQ(labels, (QStringList{"Tipo", "Tamanho", "Modificado", "Local"}));
    EXPECT_EQ(valueOf(rows, "Tamanho"), formatFileSize(2000));
}

TEST(PreviewSummary, PlaceAbbreviatesTheHomeFolderOnlyAtAComponentBoundary)
{
    const QByteArray home = homeFolder().bytes();
    // The row shows the parent folder, so a file directly in the home folder gives a bare "~"
    // without a slash.
    EXPECT_EQ(valueOf(previewInfoRows(file(QByteArray(home + "/a.txt"), 1)), "Local"), "~");
    EXPECT_EQ(valueOf(previewInfoRows(file(QByteArray(home + "/Fotos/a.jpg"), 1)), "Local"), "~/Fotos");
    // A sibling whose name starts with the home folder's: /home/ab is not ~b for /home/a.
    const QByteArray sibling = QByteArray(home + "b");
    EXPECT_EQ(valueOf(previewInfoRows(file(QByteArray(sibling + "/x.txt"), 1)), "Local"), QString::fromUtf8(sibling));
}

TEST(PreviewContent, KindByNameThenByContent)
{
    TestDir dir;
    struct Row {
        QByteArray name;
        QByteArray content;
        PreviewKind kind;
    };
    // The name decides first: "photo.PNG" is an image in spite of its content "x", and in upper
    // case too. README and blob have no extension, so their bytes decide. The blob needs its
    // explicit length of 5, because its first byte is a NUL and a plain C string would end there.
    const Row rows[] = {
        {"photo.PNG", "x", PreviewKind::image},
        {"notes.txt", "x", PreviewKind::text},
        {"main.cpp", "int main() {}", PreviewKind::text},
        {"doc.pdf", "%PDF-1.4", PreviewKind::pdf},
        {"song.mp3", "ID3", PreviewKind::audio},
        {"film.mkv", "x", PreviewKind::video},
        {"archive.zip", "PK", PreviewKind::icon},
        {"README", "Read me first.\n", PreviewKind::text},
        {"blob", QByteArray("\x00\x01\x02\xff\xfe", 5), PreviewKind::icon},
        {"empty", "", PreviewKind::icon},
    };
    for (const Row &row : rows)
        EXPECT_EQ(previewKindOf(dir.createFile(row.name, row.content)), row.kind) << row.name.constData();
    // Whatever has no content to show, be it a folder or a path that does not exist, falls back to
    // the icon.
    EXPECT_EQ(previewKindOf(dir.createDir("folder")), PreviewKind::icon);
    EXPECT_EQ(previewKindOf(dir / "missing"), PreviewKind::icon);
}

TEST(PreviewContent, TextHeadReadsOnlyTheBeginning)
{
    TestDir dir;
    const FilePath big = dir.createFile("big.txt", QByteArray(4 * 1024 * 1024, 'a'));
    const std::optional<TextHead> head = readTextHead(big, 1000);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->text.size(), 1000);
    EXPECT_TRUE(head->truncated);

    // "é" is two bytes: a limit that cuts it drops it rather than show a broken one.
    const FilePath accented = dir.createFile("accented.txt", "abcé");
    // The letters a, b and c take one byte each and "é" takes bytes 4 and 5, so a limit of 4 ends
    // inside it and three characters remain.
    const std::optional<TextHead> cut = readTextHead(accented, 4);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->text, QStringLiteral("abc"));
    // A limit equal to the file's length reads all of it and must not report a cut.
    const std::optional<TextHead> whole = readTextHead(accented, 5);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->text, QStringLiteral("abcé"));
    EXPECT_FALSE(whole->truncated);

    // A file that cannot be opened gives no value, which keeps it apart from an empty text.
    EXPECT_FALSE(readTextHead(dir / "missing.txt", 10));
}
