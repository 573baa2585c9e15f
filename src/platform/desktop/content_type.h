#pragma once

#include <QByteArray>
#include <QString>

namespace qb {

// The MIME type a file name suggests, from the shared MIME database's name patterns
// alone (the content is never read); "application/octet-stream" when nothing fits.
// Cheap enough to call for every entry of a large folder, and safe from any thread.
QString contentTypeForName(const QByteArray &name);

} // namespace qb
