#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>

namespace qb {

// What the preview widget shows for a file.
enum class PreviewKind { image, video, audio, pdf, text, icon };

// The kind for the file at `path`: by its name's type family first (images, videos,
// audio, PDF, text); a name that claims no known type is looked at once more by its
// first bytes, which may show text. Folders and unreadable files get the icon. Safe
// from any thread; reads at most a few kilobytes.
PreviewKind previewKindOf(const FilePath &path);

// The beginning of a text file as text: at most `limitBytes` bytes are read (never the
// whole of a large file), decoded as UTF-8 with a character cut at the end dropped and
// invalid bytes shown as U+FFFD. `truncated` tells whether the file went on. Nothing
// when the file cannot be opened. Safe from any thread.
struct TextHead {
    QString text;
    bool truncated = false;
};
std::optional<TextHead> readTextHead(const FilePath &path, qint64 limitBytes);

} // namespace qb
