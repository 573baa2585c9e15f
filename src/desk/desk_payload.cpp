/*
 * Turns desk payloads into delimited bytes and back, and sorts incoming drops.
 * deskPayloadMimeData() stores the result of string() under the private type; on a drop,
 * classifyDrop() takes those bytes out again and gives them to parse(), which cuts them with
 * splitPayload().
 */
#include "desk/desk_payload.h"

#include "platform/desktop/file_list_mime.h"

#include <QMimeData>

namespace qb {

namespace {

constexpr QByteArrayView marker("quillbrook-desk");
constexpr QByteArrayView sectionField("section");
constexpr QByteArrayView itemPrefix("item-");

// Up to three pieces: empty ones do not count, and the third is the rest of the text.
QList<QByteArrayView> splitPayload(QByteArrayView text)
{
    // The pieces are views into the text, so its bytes must outlive them.
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '|')
            continue;
        if (at > start)
            pieces.append(text.sliced(start, at - start));
        start = at + 1;
        // Stopping here keeps a "|" inside a path: "quillbrook-desk|item-apps|/a|b" gives
        // "quillbrook-desk", "item-apps" and "/a|b".
        if (pieces.size() == 2)
            break;
    }
    if (start < text.size())
        pieces.append(text.sliced(start));
    return pieces;
}

} // namespace

QByteArray DeskPayload::string() const
{
    if (kind == Kind::section)
        return marker.toByteArray() + '|' + sectionField.toByteArray() + '|' + key.toUtf8();
    // Nothing is escaped, so an item's key must hold no "|": parse() would take what follows it as
    // the path.
    return marker.toByteArray() + '|' + itemPrefix.toByteArray() + key.toUtf8() + '|' + path.bytes();
}

std::optional<DeskPayload> DeskPayload::parse(QByteArrayView text)
{
    const QList<QByteArrayView> pieces = splitPayload(text);
    // An empty key or path at the end leaves two pieces and is refused here.
    if (pieces.size() != 3 || pieces[0] != marker)
        return std::nullopt;
    if (pieces[1] == sectionField)
        return section(QString::fromUtf8(pieces[2]));
    if (pieces[1].startsWith(itemPrefix))
        return item(QString::fromUtf8(pieces[1].sliced(itemPrefix.size())), FilePath(pieces[2].toByteArray()));
    return std::nullopt;
}

QMimeData *deskPayloadMimeData(const DeskPayload &payload)
{
    auto *data = new QMimeData;
    data->setData(deskPayloadMimeType, payload.string());
    return data;
}

DeskDrop classifyDrop(const QMimeData &data, bool fromThisProcess)
{
    DeskDrop drop;
    // A file list wins even when the drag also carries a desk payload.
    if (data.hasFormat(QStringLiteral("text/uri-list"))
        || data.hasFormat(QStringLiteral("x-special/gnome-copied-files"))) {
        drop.kind = DeskDrop::Kind::files;
        drop.files = readFileList(data).paths;
        return drop;
    }
    if (!fromThisProcess || !data.hasFormat(deskPayloadMimeType))
        return drop;
    drop.payload = DeskPayload::parse(data.data(deskPayloadMimeType));
    if (drop.payload)
        drop.kind = DeskDrop::Kind::payload;
    return drop;
}

} // namespace qb
