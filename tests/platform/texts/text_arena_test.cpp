#include "platform/texts/text_arena.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Names as a folder may hold them, one after the other in one arena: what comes
// before a name (an invalid or unfinished sequence, a byte-order mark) must not change
// how the next one reads.
const QByteArray names[] = {
    "plain.txt",
    "Relatório de férias.pdf",
    "\xF0\x9F\x93\x81 pasta", // a character beyond 16 bits: two UTF-16 units
    "latin1 \xE9t\xE9", // not UTF-8
    "cut \xE2\x82", // a sequence that ends early
    "\xEF\xBB\xBF"
    "bom first", // a byte-order mark is part of the name
    "x",
    QByteArray(40'000, 'a'), // longer than a block
    "after the long one",
};

} // namespace

TEST(TextArena, TextsReadAsFromUtf8AndBytesAsGivenWhateverCameBefore)
{
    std::vector<QString> texts;
    std::vector<QByteArray> paths;
    {
        qb::TextArena arena;
        // Enough rounds to fill several blocks of each kind.
        for (int round = 0; round < 400; ++round) {
            for (const QByteArray &name : names) {
                texts.push_back(arena.text(name));
                paths.push_back(arena.bytes({"/some/folder", "/", name}));
            }
        }
        EXPECT_EQ(arena.text(""), QString::fromUtf8(""));
        EXPECT_TRUE(arena.bytes({"", ""}).isEmpty());
    } // the texts outlive their arena
    size_t i = 0;
    for (int round = 0; round < 400; ++round) {
        for (const QByteArray &name : names) {
            ASSERT_EQ(texts[i], QString::fromUtf8(name)) << round << " " << name.left(20).constData();
            ASSERT_EQ(paths[i], "/some/folder/" + name);
            // The kernel reads an address up to its zero byte.
            ASSERT_EQ(paths[i].constData()[paths[i].size()], '\0');
            ASSERT_EQ(texts[i].utf16()[texts[i].size()], u'\0');
            ++i;
        }
    }
}

TEST(TextArena, ATextChangedOrKeptAloneLeavesTheOthersAsTheyWere)
{
    std::optional<QByteArray> last;
    std::optional<QString> lastText;
    std::vector<QByteArray> kept;
    {
        qb::TextArena arena;
        for (int i = 0; i < 100; ++i)
            kept.push_back(arena.bytes({"entry ", QByteArray::number(i)}));
        const QString first = arena.text("first");
        QString second = arena.text("second");
        QString copy = second;
        second.append(QStringLiteral(" and more"));
        second[0] = u'S';
        EXPECT_EQ(first, QStringLiteral("first"));
        EXPECT_EQ(copy, QStringLiteral("second"));
        EXPECT_EQ(second, QStringLiteral("Second and more"));
        kept[10].append("0000000000000000000000000");
        kept[11][0] = 'E';
        last = arena.bytes({"last"});
        lastText = arena.text("last text");
    }
    EXPECT_EQ(kept[9], "entry 9");
    EXPECT_EQ(kept[10], "entry 100000000000000000000000000");
    EXPECT_EQ(kept[11], "Entry 11");
    EXPECT_EQ(kept[12], "entry 12");

    // Once it is the last text in its block, a text grows in place over the room the
    // others left, and still reads right.
    kept.clear();
    last->append(QByteArray(20'000, 'b'));
    EXPECT_EQ(*last, "last" + QByteArray(20'000, 'b'));
    lastText->append(QString(20'000, u'c'));
    EXPECT_EQ(*lastText, QStringLiteral("last text") + QString(20'000, u'c'));
}
