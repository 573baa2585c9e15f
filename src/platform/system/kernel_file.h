#pragma once

#include <QByteArray>

#include <optional>

namespace qb {

// The whole text of a file the kernel makes when it is read (/proc, /sys). Such files
// report a size of 0, so they are read to their end. None when the file cannot be
// opened or read (it is missing, refused, or its process has ended).
std::optional<QByteArray> readKernelFile(const QByteArray &path);

// The same for `name` inside the open folder `folder`: reading many files of one
// process through its folder's descriptor spares a path walk per file, and all of them
// then describe the same process even if its pid is reused meanwhile.
std::optional<QByteArray> readKernelFileAt(int folder, const char *name);

// The same for a file of one short record (a process's stat or statm), which the kernel
// hands over whole in one read: a read that does not fill the buffer is taken as the
// end, sparing the empty read that would confirm it. Read often, for every process.
std::optional<QByteArray> readKernelRecordAt(int folder, const char *name);

} // namespace qb
