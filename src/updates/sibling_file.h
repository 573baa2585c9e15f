#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"
#include "platform/fs/unique_fd.h"

#include <optional>

#include <sys/types.h>

namespace qb {

// A new, empty, hidden file in the folder of `target`, under a name nobody held
// (O_EXCL), so that a complete file can later take the target's name in one rename on
// the same file system. Mode 0600 until the caller sets the final one.
struct SiblingFile {
    UniqueFd fd;
    FilePath path;
};
std::optional<SiblingFile> createSiblingFile(const FilePath &target, FsError *error = nullptr);

// Sets `mode`, flushes the data to disk and closes the file: the steps before a file
// may take its final name. False with the error when one failed.
bool finishSiblingFile(SiblingFile &file, mode_t mode, FsError *error = nullptr);

} // namespace qb
