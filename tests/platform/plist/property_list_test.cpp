// Binary property lists through libplist: every kind of value survives a round trip,
// and damaged input is refused.
#include "platform/plist/property_list.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qb;

namespace {

PlistValue sample()
{
    PlistDictionary nested{
        {QStringLiteral("zeta"), qint64(1)},
        {QStringLiteral("alpha"), qint64(2)},
        {QStringLiteral("meio"), qint64(3)},
    };
    return PlistDictionary{
        {QStringLiteral("true"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral("zero"), qint64(0)},
        {QStringLiteral("negative"), qint64(-123456789)},
        {QStringLiteral("minimum"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("maximum"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("real"), 0.125},
        {QStringLiteral("text"), QStringLiteral("Relatório — ação ✓")},
        {QStringLiteral("empty text"), QString()},
        {QStringLiteral("bytes"), QByteArray("caf\xe9\0\xff", 6)},
        {QStringLiteral("date"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 250), Qt::UTC)},
        {QStringLiteral("before 2001"), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC)},
        // Found by fuzzing: the fraction of a date before 2001 was read with its sign lost.
        {QStringLiteral("before 2001, with milliseconds"),
            QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 250), Qt::UTC)},
        {QStringLiteral("list"), PlistArray{qint64(1), QStringLiteral("dois"), PlistArray{}, nested}},
        {QStringLiteral("ordered"), nested},
    };
}

// A binary property list of the given objects, the first one at the top, written by
// hand: one-byte offsets and object references.
QByteArray handWrittenList(const QList<QByteArray> &objects)
{
    QByteArray list = "bplist00";
    QByteArray offsets;
    for (const QByteArray &object : objects) {
        offsets += char(list.size());
        list += object;
    }
    const auto eightBytes = [](quint64 value) {
        QByteArray bytes(8, '\0');
        for (int i = 7; i >= 0; --i, value >>= 8)
            bytes[i] = char(value & 0xff);
        return bytes;
    };
    const qsizetype tableOffset = list.size();
    return list + offsets + QByteArray(6, '\0') + QByteArray("\x00\x01\x01", 3) + eightBytes(objects.size())
        + eightBytes(0) + eightBytes(quint64(tableOffset));
}

} // namespace

TEST(PropertyList, EveryKindOfValueSurvivesARoundTrip)
{
    const QByteArray bytes = encodeBinaryPlist(sample());
    ASSERT_TRUE(bytes.startsWith("bplist00"));
    const std::optional<PlistValue> decoded = decodeBinaryPlist(bytes);
    ASSERT_TRUE(decoded);
    const PlistValue original = sample();
    const PlistDictionary &expected = *original.as<PlistDictionary>();
    const PlistDictionary *actual = decoded->as<PlistDictionary>();
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*actual)[i].first, expected[i].first) << "keys keep their order";
        EXPECT_TRUE((*actual)[i].second.value == expected[i].second.value) << expected[i].first.toStdString();
    }
    EXPECT_EQ(*decoded->find(u"negative")->as<qint64>(), -123456789);
    EXPECT_EQ(decoded->find(u"missing"), nullptr);
    EXPECT_EQ(decoded->find(u"list")->find(u"anything"), nullptr) << "an array has no keys";
}

TEST(PropertyList, ALongArrayReadsWholeAndInOrder)
{
    // As long as the analysis of a folder of many folders stores: the library reads
    // such arrays in a form of its own that its index lookup walks from the start.
    PlistArray folders;
    for (qint64 index = 0; index < 20'000; ++index)
        folders.push_back(PlistArray{index, QString::number(index)});
    const std::optional<PlistValue> decoded = decodeBinaryPlist(encodeBinaryPlist(PlistValue(folders)));
    ASSERT_TRUE(decoded);
    const PlistArray *items = decoded->as<PlistArray>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), folders.size());
    for (const size_t index : {size_t(0), size_t(1), size_t(9'999), size_t(19'999)}) {
        SCOPED_TRACE(index);
        const PlistArray *pair = (*items)[index].as<PlistArray>();
        ASSERT_TRUE(pair);
        EXPECT_EQ(*pair->front().as<qint64>(), qint64(index));
        EXPECT_EQ(*pair->back().as<QString>(), QString::number(index));
    }
}

TEST(PropertyList, DamagedOrForeignInputIsRefused)
{
    const QByteArray bytes = encodeBinaryPlist(sample());
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(decodeBinaryPlist(bytes.left(length))) << "cut at " << length;

    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("bplist00"),
        QByteArray("not a property list at all"),
        QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"),
        QByteArray("bplist00") + QByteArray(64, '\xff'),
    };
    for (const QByteArray &input : cases)
        EXPECT_FALSE(decodeBinaryPlist(input)) << input.toStdString();
}

// Found by fuzzing: the library aborts the process when asked for a text that holds a
// NUL. Such a list is refused; the same lists without the NUL read.
TEST(PropertyList, TextsHoldingANulAreRefused)
{
    const struct {
        const char *what;
        QList<QByteArray> objects; // the same list with "-" where the NUL stands
        QList<QByteArray> withNul;
        PlistValue value; // what the list without the NUL holds
    } cases[] = {
        {"an ASCII string",
            {QByteArray("\x53"
                        "a-b",
                4)},
            {QByteArray("\x53"
                        "a\0b",
                4)},
            QStringLiteral("a-b")},
        {"a UTF-16 string", {QByteArray("\x62\x00\x61\x00\x2d", 5)}, {QByteArray("\x62\x00\x61\x00\x00", 5)},
            QStringLiteral("a-")},
        {"a string with its length after it",
            {QByteArray("\x5f\x10\x11"
                        "0123456789abcdef-",
                20)},
            {QByteArray("\x5f\x10\x11"
                        "0123456789abcdef\0",
                20)},
            QStringLiteral("0123456789abcdef-")},
        {"a dictionary key", {QByteArray("\xd1\x01\x02", 3), QByteArray("\x52k-", 3), QByteArray("\x09", 1)},
            {QByteArray("\xd1\x01\x02", 3), QByteArray("\x52k\0", 3), QByteArray("\x09", 1)},
            PlistDictionary{{QStringLiteral("k-"), true}}},
    };
    for (const auto &c : cases) {
        const std::optional<PlistValue> plain = decodeBinaryPlist(handWrittenList(c.objects));
        ASSERT_TRUE(plain) << c.what;
        EXPECT_TRUE(plain->value == c.value.value) << c.what;
        EXPECT_FALSE(decodeBinaryPlist(handWrittenList(c.withNul))) << c.what;
    }
}
