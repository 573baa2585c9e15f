/*
 * Checks how the image-or-video and video-only tests classify both FilePath values and FileItem
 * records. One table feeds the two forms: the path form looks at entries in a temporary folder,
 * while the record form gets the same url with a folder flag set by hand. Both forms must agree on
 * each row.
 */
#include "items/media_types.h"

#include "items/file_item.h"
#include "support/test_dir.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

TEST(MediaTypes, TheExtensionDecidesInAnyCaseAndFoldersAreNeverMedia)
{
    TestDir dir;
    struct Case {
        FilePath path;
        bool media;
        bool video;
    };
    // The contents do not count: "d.jpeg" holds plain text and is media, while "noext" starts with
    // PNG bytes and is not. "missing.gif" is not created, so a path with nothing behind it goes by
    // its name.
    const Case cases[] = {
        {dir.createFile("a.PNG"), true, false},
        {dir.createFile("b.mov"), true, true},
        {dir.createFile("C.MOV"), true, true},
        {dir.createFile("clip.mkv"), true, true},
        {dir.createFile("d.jpeg", "not really an image"), true, false},
        {dir.createFile("vector.svg"), true, false},
        {dir.createDir("x.jpg"), false, false},
        {dir.createSymlink("x.jpg", "link.jpg"), false, false},
        {dir.createFile("noext", "\x89PNG\r\n\x1a\n"), false, false},
        {dir.createFile("notes.txt"), false, false},
        {dir.createFile("song.mp3"), false, false},
        {dir.createFile("paper.pdf"), false, false},
        {dir.createFile("trailing."), false, false},
        {dir.createFile(".png"), false, false}, // a hidden name, as the search's type filter reads it
        {dir / "missing.gif", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.bytes().constData());
        EXPECT_EQ(isImageOrVideoFile(c.path), c.media);
        EXPECT_EQ(isVideoFile(c.path), c.video);
        // The record says whether it is a folder; nothing else is read.
        FileItem item;
        item.url = c.path;
        // The link counts as a folder here because its target is one.
        item.isDirectory = c.path.lastComponentBytes() == "x.jpg" || c.path.lastComponentBytes() == "link.jpg";
        EXPECT_EQ(isImageOrVideoFile(item), c.media);
        EXPECT_EQ(isVideoFile(item), c.video);
    }
}
