#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>

#include <map>

namespace qb::test {

// What a copy must keep of every entry of a tree, one line per entry keyed by its raw
// path below the root: type, permission bits, owner, modification time in
// nanoseconds, content (files), target (symlinks) and user.* extended attributes;
// for a file with holes the blocks it takes on disk, and for a file with several
// names in the tree all of those names. Access times are left out: reading a file to
// copy it may change its own.
std::map<QByteArray, QByteArray> treeSnapshot(const FilePath &root);

// Runs `cp -a -- source destination`; false when it did not succeed.
bool runCpArchive(const FilePath &source, const FilePath &destination);

} // namespace qb::test
