/*
 * Checks the conversion between paths and file URIs, and the clipboard formats built on it. Paths
 * are raw bytes, so a URI has to carry bytes that are not valid text. fileListMimeData writes the
 * same files in several forms together with the choice of cut or copy, and readFileList has to
 * understand those as well as what other programs write.
 */
#include "platform/desktop/file_list_mime.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace qb;

TEST(FileListMime, FileUrisKeepEveryByteOfThePath)
{
    // The byte e9 alone is not valid UTF-8 and becomes %E9. The percent sign must turn into %25,
    // or decoding would take it for an escape, and the line break into %0A, so that it cannot
    // split a list with one URI per line.
    const FilePath odd("/tmp/caf\xe9 50%/a#b?c\n-T");
    const QByteArray uri = fileUri(odd);
    EXPECT_EQ(uri, "file:///tmp/caf%E9%2050%25/a%23b%3Fc%0A-T");
    EXPECT_EQ(pathFromFileUri(uri), odd);
}

TEST(FileListMime, OnlyLocalFileUrisGivePaths)
{
    const struct {
        const char *uri;
        // nullopt means refused: another host, another scheme, a relative path, a broken escape,
        // or a zero byte, which would end a C path early.
        std::optional<FilePath> path;
    } cases[] = {
        {"file:///home/ana/a.txt", FilePath("/home/ana/a.txt")},
        {"FILE://localhost/home/ana/a%20b", FilePath("/home/ana/a b")},
        {"file:///home/ana/../bia/./x", FilePath("/home/bia/x")},
        {"file://server/share/a", std::nullopt},
        {"https://example.org/a", std::nullopt},
        {"file:relative", std::nullopt},
        {"file:///bad%zzescape", std::nullopt},
        {"file:///cut%", std::nullopt},
        {"file:///nul%00byte", std::nullopt},
    };
    for (const auto &row : cases)
        EXPECT_EQ(pathFromFileUri(QByteArray(row.uri)), row.path) << row.uri;
}

TEST(FileListMime, WritesTheFormsOtherFileManagersRead)
{
    const std::unique_ptr<QMimeData> copied(fileListMimeData({FilePath("/a/x y"), FilePath("/b")}, false));
    // The URI list ends each line with CRLF. The GNOME form starts with the verb, separates with a
    // bare LF and has none at the end.
    EXPECT_EQ(copied->data("text/uri-list"), "file:///a/x%20y\r\nfile:///b\r\n");
    EXPECT_EQ(copied->data("x-special/gnome-copied-files"), "copy\nfile:///a/x%20y\nfile:///b");
    EXPECT_FALSE(copied->hasFormat("application/x-kde-cutselection"));

    const std::unique_ptr<QMimeData> cut(fileListMimeData({FilePath("/a")}, true));
    EXPECT_EQ(cut->data("x-special/gnome-copied-files"), "cut\nfile:///a");
    EXPECT_EQ(cut->data("application/x-kde-cutselection"), "1");

    const FileList read = readFileList(*cut);
    EXPECT_EQ(read.paths, QList<FilePath>{FilePath("/a")});
    EXPECT_TRUE(read.markedCut);
    EXPECT_TRUE(read.fromQuillbrook);
}

TEST(FileListMime, ReadsListsOfOtherPrograms)
{
    QMimeData kde;
    // The comment, the web address and the empty line give no path, and the last line counts
    // although no line end follows.
    kde.setData("text/uri-list", "# a comment\r\nfile:///a\r\nhttps://x.org/y\r\n\r\nfile:///b%C3%A9");
    kde.setData("application/x-kde-cutselection", "1");
    FileList list = readFileList(kde);
    EXPECT_EQ(list.paths, (QList<FilePath>{FilePath("/a"), FilePath("/b\xc3\xa9")}));
    EXPECT_TRUE(list.markedCut);
    EXPECT_FALSE(list.fromQuillbrook);

    QMimeData gnome;
    gnome.setData("x-special/gnome-copied-files", "cut\nfile:///c\nfile:///d\n");
    list = readFileList(gnome);
    EXPECT_EQ(list.paths, (QList<FilePath>{FilePath("/c"), FilePath("/d")}));
    EXPECT_TRUE(list.markedCut);

    // A cut marker beside a list of other items marks none of them.
    QMimeData mixed;
    mixed.setData("text/uri-list", "file:///c\r\n");
    mixed.setData("x-special/gnome-copied-files", "cut\nfile:///c\nfile:///d");
    list = readFileList(mixed);
    // The paths come from the URI list. The other form also names /d, so the two differ and its
    // cut does not apply.
    EXPECT_EQ(list.paths, QList<FilePath>{FilePath("/c")});
    EXPECT_FALSE(list.markedCut);

    QMimeData text;
    // A path given as plain text is not taken for a list of files.
    text.setText("/etc/passwd");
    EXPECT_TRUE(readFileList(text).paths.isEmpty());
}
