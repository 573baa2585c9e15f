#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

namespace qb {

// The environment of a child process as raw NAME=value entries: values that are not
// valid text pass through unchanged.
class ChildEnvironment final {
public:
    // This process's own environment.
    static ChildEnvironment inherited();

    std::optional<QByteArray> value(const QByteArray &name) const;
    void insert(const QByteArray &name, const QByteArray &value);
    void remove(const QByteArray &name);
    const QByteArrayList &entries() const { return m_entries; }

private:
    QByteArrayList m_entries;
};

// Starts `program` (an absolute path) with `arguments` and `environment` in
// `workingFolder`, all as raw bytes, so that a folder or an argument whose name is not
// valid text reaches the program exactly. The program is detached: it runs in a
// session of its own and is never this process's child, so nothing waits for it.
// Nothing when it was started; otherwise why not (the folder could not be entered, the
// program could not be run).
[[nodiscard]] std::optional<FsError> startDetachedProcess(const QByteArray &program, const QByteArrayList &arguments,
    const ChildEnvironment &environment, const FilePath &workingFolder);

} // namespace qb
