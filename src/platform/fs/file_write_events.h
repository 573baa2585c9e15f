#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QObject>

class QSocketNotifier;

namespace qb {

// Reports, through inotify, that a file which was open for writing has been closed:
// a program finished rewriting it in place. The watch follows the file's inode, not
// its name: after the file was replaced under its name (written beside it, then
// renamed over it), call watch() again to take in the new file.
// Lives on the thread that created it and signals there.
class FileWriteEvents final : public QObject {
    Q_OBJECT

public:
    explicit FileWriteEvents(QObject *parent = nullptr);
    ~FileWriteEvents() override;

    // Adds the file now at `file` to the watch; files watched before stay watched
    // until they are deleted. Returns false when it cannot be watched (it is missing,
    // for instance).
    [[nodiscard]] bool watch(const FilePath &file);
    // Ends every watch and releases the descriptor.
    void stop();

Q_SIGNALS:
    // One or more watched files were closed after writing.
    void written();

private:
    void readEvents();

    UniqueFd m_fd;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qb
