#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

class QMimeData;

// Lists of files on the clipboard and in drags, in the forms the desktop's file
// managers write and read: text/uri-list (one URI a line), x-special/gnome-copied-files
// ("copy" or "cut", then one URI a line) and application/x-kde-cutselection ("1" for a
// cut). Paths are raw bytes: every byte outside the URI's unreserved characters is
// percent-encoded, so names that are not UTF-8 survive the trip.
namespace qb {

// "file://" and the path, percent-encoded byte by byte.
QByteArray fileUri(const FilePath &path);
// The standardized path of a local file URI ("file:///p" or "file://localhost/p");
// none for another scheme or host, a relative path, a bad escape or a NUL byte.
std::optional<FilePath> pathFromFileUri(QByteArrayView uri);

struct FileList {
    QList<FilePath> paths; // the local files, in the order given
    bool markedCut = false; // the writer marked the files as cut
    bool fromQuillbrook = false; // written by Quillbrook itself (see fileListMimeData)
};

// The three forms for `paths`, plus a private marker that tells Quillbrook's own lists
// from those of other programs. The caller owns the result.
QMimeData *fileListMimeData(const QList<FilePath> &paths, bool cut);
// The files of text/uri-list, else of x-special/gnome-copied-files; other URIs and
// comment lines are left out.
FileList readFileList(const QMimeData &data);
// The formats readFileList reads, for a reader that fetches them one by one.
const QStringList &fileListFormats();

} // namespace qb
