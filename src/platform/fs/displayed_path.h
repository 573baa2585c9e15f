#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>

namespace qb {

// What a path typed as text names when the text was taken from how a path is shown.
// A name that is not valid UTF-8 shows with U+FFFD in place of its bad bytes, and
// that text encodes to other bytes: such a component stands for the entry of its
// folder that shows with the same text.
struct DisplayedPathMatch {
    std::optional<FilePath> path; // the entry found, standardized
    bool ambiguous = false; // several entries of one folder show with the same text
};

// `text` is an absolute path. A component that exists as typed is taken as typed;
// one holding U+FFFD that does not exist is matched against its folder's entries.
// No path when a component matches nothing, or more than one entry (ambiguous).
DisplayedPathMatch findDisplayedPath(const QString &text);

} // namespace qb
