/*
 * Checks the text form of a desk payload and how a drop is classified. The first tests turn
 * payloads into bytes and back and try malformed texts; the later ones wrap payloads, plain text
 * and file lists in mime data and pass them to classifyDrop with the flag telling whether the drag
 * began in this process.
 */
#include "desk/desk_payload.h"

#include "platform/desktop/file_list_mime.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace qb;

// The path is the last piece and runs to the end, so separators inside it need no escaping. The
// byte \xe9 alone is not valid UTF-8, so a path must pass through as raw bytes.
TEST(DeskPayload, TextFormsRoundTrip)
{
    const struct {
        DeskPayload payload;
        QByteArray text;
    } cases[] = {
        {DeskPayload::section(QStringLiteral("apps")), "quillbrook-desk|section|apps"},
        {DeskPayload::section(QStringLiteral("custom:00000000-0000-0000-0000-00000000000A")),
            "quillbrook-desk|section|custom:00000000-0000-0000-0000-00000000000A"},
        {DeskPayload::item(QStringLiteral("favorites"), FilePath("/tmp/a|b.txt")),
            "quillbrook-desk|item-favorites|/tmp/a|b.txt"},
        {DeskPayload::item(QStringLiteral("quickAccess"), FilePath("/home/ana/caf\xe9 ||")),
            "quillbrook-desk|item-quickAccess|/home/ana/caf\xe9 ||"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(row.payload.string(), row.text);
        EXPECT_EQ(DeskPayload::parse(row.text), row.payload);
    }
}

// Covers a wrong or differently cased prefix, a missing or empty third piece, and kinds that are
// neither "section" nor "item-" with a name.
TEST(DeskPayload, TextsThatAreNoPayload)
{
    const QByteArray cases[] = {
        "other-desk|section|apps",
        "quillbrook-desk|section",
        "quillbrook-desk|section|",
        "quillbrook-desk|other|x",
        "quillbrook-desk|items|x",
        "Quillbrook-desk|section|apps",
        "",
        "/tmp/a.txt",
    };
    for (const QByteArray &text : cases)
        EXPECT_FALSE(DeskPayload::parse(text).has_value()) << text.toStdString();
}

TEST(DeskPayload, EmptyPiecesAreSkippedBeforeTheThird)
{
    // Repeated separators before the third piece do not count; the third keeps its own.
    EXPECT_EQ(DeskPayload::parse("|quillbrook-desk||section|||apps"), DeskPayload::section(QStringLiteral("||apps")));
    // One separator ends "section" and the rest is the third piece, here "|". With a single
    // trailing separator nothing would remain, and the text would be no payload.
    EXPECT_EQ(DeskPayload::parse("quillbrook-desk||section||"), DeskPayload::section(QStringLiteral("|")));
    // An item may have an empty section name: the piece "item-" is not itself empty, so it is not
    // skipped.
    EXPECT_EQ(DeskPayload::parse("quillbrook-desk|item-|/a"), DeskPayload::item(QString(), FilePath("/a")));
}

TEST(DeskDrop, FilesComeFirstPayloadsOnlyFromThisProcess)
{
    const DeskPayload payload = DeskPayload::item(QStringLiteral("favorites"), FilePath("/tmp/a|b.txt"));
    const std::unique_ptr<QMimeData> dragged(deskPayloadMimeData(payload));
    // The drag offers its private type alone, with no text or file list that other programs could
    // take.
    EXPECT_EQ(dragged->formats(), QStringList{deskPayloadMimeType});

    const DeskDrop ours = classifyDrop(*dragged, true);
    EXPECT_EQ(ours.kind, DeskDrop::Kind::payload);
    EXPECT_EQ(ours.payload, payload);
    // Another program offering the same bytes is refused.
    EXPECT_EQ(classifyDrop(*dragged, false).kind, DeskDrop::Kind::refused);

    // The right bytes under a plain text type do not count, even from this process.
    QMimeData text;
    text.setText(QString::fromUtf8(payload.string()));
    EXPECT_EQ(classifyDrop(text, true).kind, DeskDrop::Kind::refused);
    EXPECT_EQ(classifyDrop(text, false).kind, DeskDrop::Kind::refused);

    QMimeData broken;
    broken.setData(deskPayloadMimeType, "quillbrook-desk|other|x");
    EXPECT_EQ(classifyDrop(broken, true).kind, DeskDrop::Kind::refused);

    // With both forms present the file list wins and the payload is left unset, whichever process
    // the drag came from.
    const std::unique_ptr<QMimeData> files(fileListMimeData({FilePath("/tmp/one"), FilePath("/tmp/caf\xe9")}, false));
    files->setData(deskPayloadMimeType, payload.string());
    for (const bool fromThisProcess : {true, false}) {
        const DeskDrop drop = classifyDrop(*files, fromThisProcess);
        EXPECT_EQ(drop.kind, DeskDrop::Kind::files);
        EXPECT_EQ(drop.files, (QList<FilePath>{FilePath("/tmp/one"), FilePath("/tmp/caf\xe9")}));
        EXPECT_FALSE(drop.payload.has_value());
    }
}

// The kind follows from the list being there, not from what it holds, so callers must expect a
// files drop with an empty list.
TEST(DeskDrop, AListWithoutLocalFilesIsTakenAndNamesNone)
{
    QMimeData web;
    web.setData(QStringLiteral("text/uri-list"), "https://example.org/a.txt\r\ntrash:///b.txt\r\n");
    const DeskDrop drop = classifyDrop(web, false);
    EXPECT_EQ(drop.kind, DeskDrop::Kind::files);
    EXPECT_TRUE(drop.files.isEmpty());
}
