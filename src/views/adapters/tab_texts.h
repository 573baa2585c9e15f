#pragma once

#include "platform/fs/file_path.h"

#include <QSet>
#include <QString>

namespace qb {

struct ConflictRequest;

// The messages of a tab's confirmations, which name the one item concerned or count
// several.
QString deletePermanentlyMessage(const QSet<FilePath> &paths);
QString moveToTrashMessage(const QSet<FilePath> &paths);
// The name question's text: the request's own message, then where replaced items go.
QString conflictMessage(const ConflictRequest &request);

} // namespace qb
