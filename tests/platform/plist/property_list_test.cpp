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
        {QStringLiteral("list"), PlistArray{qint64(1), QStringLiteral("dois"), PlistArray{}, nested}},
        {QStringLiteral("ordered"), nested},
    };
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
