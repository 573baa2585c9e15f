/*
 * Copies an SVG token by token from an XML reader to an XML writer, deciding link by link what may
 * pass. At each start element the helpers sort its link attributes: fragment targets pass
 * unchanged, data: addresses on images are decoded, put to the caller's test and encoded afresh,
 * and other targets are left out. One counter holds the nesting depth inside a refused image and
 * mutes the output until that image closes. The result is handed back only once the whole input
 * has parsed.
 */
#include "thumbnails/svg_references.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qb {

namespace {

bool isLink(QStringView qualifiedName)
{
    // The renderer reads its attributes by their names as written, prefix and all.
    return qualifiedName == u"href" || qualifiedName.endsWith(u":href");
}

// Surrounding blanks are ignored, so " #a" counts as inside. An empty target has no "#" and is
// treated like a file name.
bool isPartOfTheDocument(QStringView target)
{
    return target.trimmed().startsWith(u'#');
}

// The bytes of a data: address, as "data:[type][;base64],payload" spells them.
std::optional<QByteArray> dataAddressBytes(QStringView address)
{
    const QStringView trimmed = address.trimmed();
    if (!trimmed.startsWith(u"data:", Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = trimmed.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    // For "data:image/png;base64,iVBO" the comma is at 21, so the 16 characters from 5 give
    // "image/png;base64".
    const QStringView header = trimmed.mid(5, comma - 5);
    const QByteArray payload = trimmed.mid(comma + 1).toLatin1();
    if (header.endsWith(u";base64", Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

} // namespace

std::optional<QByteArray> svgWithoutExternalReferences(
    const QByteArray &svg, const std::function<bool(const QByteArray &)> &embeddedImageAccepted)
{
    QXmlStreamReader reader(svg);
    // As the renderer reads it: names as written, prefixes not resolved.
    reader.setNamespaceProcessing(false);
    QByteArray rewritten;
    QXmlStreamWriter writer(&rewritten);
    // Zero while output flows. For a refused <image><title/></image> it runs 1, 2, 1, 0, and the
    // closing tag that brings it back to 0 is itself not written.
    int droppedDepth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (droppedDepth > 0) {
                ++droppedDepth;
                break;
            }
            const bool image = reader.qualifiedName() == u"image" || reader.qualifiedName().endsWith(u":image");
            QXmlStreamAttributes kept;
            bool dropElement = false;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                if (!isLink(attribute.qualifiedName())) {
                    kept.append(attribute);
                    continue;
                }
                if (isPartOfTheDocument(attribute.value())) {
                    kept.append(attribute);
                    continue;
                }
                if (!image)
                    continue;
                const std::optional<QByteArray> embedded = dataAddressBytes(attribute.value());
                // An empty callback refuses every embedded image, just as an address that does not
                // decode does.
                if (!embedded || !embeddedImageAccepted || !embeddedImageAccepted(*embedded)) {
                    dropElement = true;
                    break;
                }
                // The renderer takes what follows the last "base64," of the address.
                kept.append(attribute.qualifiedName().toString(),
                    QStringLiteral("data:application/octet-stream;base64,")
                        + QString::fromLatin1(embedded->toBase64()));
            }
            if (dropElement) {
                droppedDepth = 1;
                break;
            }
            // Written only after all attributes are judged, because a start tag already sent to
            // the writer could not be taken back.
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(kept);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (droppedDepth > 0)
                --droppedDepth;
            else
                writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (droppedDepth > 0)
                break;
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            // The document type, entity references left unresolved (external ones),
            // processing instructions (a style sheet to load) and comments.
            break;
        }
    }
    // A parse error also ends the loop, leaving a cut-off document in the buffer, so it is
    // discarded here.
    if (reader.hasError())
        return std::nullopt;
    return rewritten;
}

} // namespace qb
