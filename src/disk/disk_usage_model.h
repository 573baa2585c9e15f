#pragma once

#include "platform/fs/file_path.h"

#include <QObject>

namespace qb {

// The disk-usage analyser's model: one per process, shown by every tab that opens
// the analyser, so opening another folder in one tab changes what the others show.
// Main thread only.
class DiskUsageModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::FilePath root READ root NOTIFY rootChanged)

public:
    // The process's model, created on first use with the home folder as its root.
    static DiskUsageModel &shared();

    explicit DiskUsageModel(const FilePath &root, QObject *parent = nullptr);

    // The analysed folder, standardized.
    const FilePath &root() const { return m_root; }

    // Makes `folder` (standardized) the analysed folder when it is another one; a
    // result already loaded for the same folder is kept. `rescan` asks for a fresh
    // scan even when a result is loaded.
    void open(const FilePath &folder, bool rescan);

Q_SIGNALS:
    void rootChanged();

private:
    FilePath m_root;
};

} // namespace qb
