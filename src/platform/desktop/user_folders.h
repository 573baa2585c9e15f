#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>

namespace qb {

// The current user's home folder: $HOME, or the user database's entry when HOME is
// unset or empty. Standardized.
FilePath homeFolder();

// The folder of the user's own data files: $XDG_DATA_HOME when it is an absolute path,
// otherwise ~/.local/share (a relative value is ignored, as the XDG base directory
// layout asks). The variable's bytes are taken as they are. Standardized.
FilePath dataHomeFolder();

// The home folder of the named user from the user database (getpwnam_r); nothing
// when there is no such user or the entry names no folder.
std::optional<FilePath> homeFolderOf(const QByteArray &userName);

// Expands a leading tilde the way a shell does, but without running one: "~" and
// "~/rest" take the current user's home folder, "~name" and "~name/rest" that user's.
// Text without a leading tilde, or naming an unknown user, comes back unchanged.
QString expandTilde(const QString &text);

// `path` with a leading home folder written as "~" ("~" alone for the home folder
// itself), for showing; other paths unchanged.
QString abbreviateHome(const FilePath &path);

} // namespace qb
