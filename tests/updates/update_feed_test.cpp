// Reading the update feed: what it must hold, and the addresses it may name.
#include "updates/update_feed.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(UpdateFeed, ReadsTheAnnouncementAndRefusesWhatIsMalformedOrInsecure)
{
    // 64 hex digits stand for the 32 bytes of a SHA-256 digest. The parsed field holds the raw
    // bytes, here 32 times 0xaa.
    const QByteArray digest(64, 'a');
    const std::optional<UpdateInfo> full = parseUpdateFeed("{\"version\": \"1.2.0\", \"build\": 7, \"notes\": \"n\", "
                                                           "\"url\": \"https://example.org/Q.AppImage\", \"sha256\": \""
        + digest + "\", \"page\": \"https://example.org/\"}");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->version, QStringLiteral("1.2.0"));
    EXPECT_EQ(full->build, 7);
    EXPECT_EQ(full->url, QUrl(QStringLiteral("https://example.org/Q.AppImage")));
    EXPECT_EQ(full->sha256, QByteArray::fromHex(digest));
    EXPECT_EQ(full->page, QUrl(QStringLiteral("https://example.org/")));

    struct Row {
        QByteArray json;
        bool valid;
    };
    // Only the version is required, and a null page counts as absent. Each refused row with
    // version 2.0 spoils a single optional field, so that field alone causes the refusal; the last
    // one has the right length but g is no hex digit.
    const Row rows[] = {
        {"{\"version\": \"2.0\"}", true},
        {"{\"version\": \"2.0\", \"page\": null}", true},
        {"", false},
        {"[]", false},
        {"{\"version\": 2}", false},
        {"{\"version\": \"\"}", false},
        {"{\"version\": \"next\"}", false},
        {"{\"version\": \"2.0\", \"build\": \"7\"}", false},
        {"{\"version\": \"2.0\", \"build\": -1}", false},
        {"{\"version\": \"2.0\", \"notes\": 5}", false},
        {"{\"version\": \"2.0\", \"url\": \"http://example.org/Q\"}", false},
        {"{\"version\": \"2.0\", \"url\": \"file:///tmp/Q\"}", false},
        {"{\"version\": \"2.0\", \"page\": \"javascript:alert(1)\"}", false},
        {"{\"version\": \"2.0\", \"sha256\": \"abc\"}", false},
        {"{\"version\": \"2.0\", \"sha256\": \"" + QByteArray(64, 'g') + "\"}", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json.constData());
        // Declared anew for each row, so a text left by an earlier refusal cannot pass for this
        // one. An accepted feed must leave it empty.
        QString error;
        EXPECT_EQ(parseUpdateFeed(row.json, &error).has_value(), row.valid);
        EXPECT_EQ(error.isEmpty(), row.valid);
    }
}
