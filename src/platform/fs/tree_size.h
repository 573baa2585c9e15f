#pragma once

#include "platform/fs/file_path.h"

namespace qb {

class CancelFlag;

// The bytes of data a copy of `path` moves: the size of a file, or the sum of the
// sizes of the regular files in a folder's tree. Symlinks are not followed and count
// nothing; parts that cannot be read count 0. Stops early, with what it has counted,
// once `cancel` is set. A folder's tree is measured by a few threads at once, each
// folder entered once.
qint64 treeSize(const FilePath &path, const CancelFlag *cancel = nullptr);

// The same walk, counting the regular files too.
struct TreeMeasure {
    qint64 bytes = 0;
    qint64 files = 0;
};
TreeMeasure measureTree(const FilePath &path, const CancelFlag *cancel = nullptr);

} // namespace qb
