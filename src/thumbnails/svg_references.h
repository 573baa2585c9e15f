#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace qb {

// The SVG document `svg` rewritten so that rendering it reads nothing but itself. Qt's
// SVG renderer loads the file an <image> names (an absolute path, or one beside the
// document), which reads files the user never chose and blocks for good on a FIFO.
// Every reference that is not to a part of the document goes: an <image> that names a
// file is dropped with what it holds, any other link loses its target. An image carried
// in the document (a data: address) stays when `embeddedImageAccepted` accepts its
// decoded bytes, and is written back in the one form the renderer decodes as checked.
// The document type, its external entities, processing instructions and comments are
// left out; internal entities are expanded in place. Nothing when `svg` is not
// well-formed XML.
std::optional<QByteArray> svgWithoutExternalReferences(
    const QByteArray &svg, const std::function<bool(const QByteArray &)> &embeddedImageAccepted);

} // namespace qb
