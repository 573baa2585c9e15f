#pragma once

#include "platform/fs/fs_error.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace qb {

// Appends the names in an open folder ("." and ".." left out) to `names`, as raw bytes,
// in the order the kernel gives them, from the folder's first entry whatever was read
// of it before. The descriptor stays open and usable by the caller for *at calls: the
// listing, the tree copy, the removal and the archive writer work relative to open
// folders so that no path is ever resolved twice.
//
// No value when the whole folder was read; otherwise the error, with the names read
// until then appended.
[[nodiscard]] std::optional<FsError> readDirectoryNames(int directoryFd, std::vector<QByteArray> &names);

// The names of one folder, one after the other in one block of memory: a folder of a
// hundred thousand entries is read without a hundred thousand small allocations, and
// nothing of it is left scattered over the heap once it goes.
class FolderNames final {
public:
    size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    // The raw bytes of the i-th name, and the same as a C string (NUL-terminated).
    QByteArrayView at(size_t i) const
    {
        const size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] : m_bytes.size();
        return {m_bytes.data() + m_starts[i], qsizetype(end - m_starts[i] - 1)};
    }
    const char *c_str(size_t i) const { return m_bytes.data() + m_starts[i]; }

    void append(const char *name, size_t length);

private:
    std::vector<char> m_bytes;
    std::vector<size_t> m_starts;
};

// As readDirectoryNames, into one block; names beginning with "." only with
// `includeHidden`.
[[nodiscard]] std::optional<FsError> readDirectoryNames(int directoryFd, FolderNames &names, bool includeHidden);

} // namespace qb
