#pragma once

#include "platform/fs/file_path.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

namespace qb {

// The files the user opened through Quillbrook, for the desk's "Recentes": one store
// per process, on the main thread. Each absolute path keeps the moment it was last
// opened; the 150 newest are kept, in the setting "recentOpened" (an object of path
// → ISO-8601 date). Recording is on while the setting "showRecents" is true or absent.
class RecentFiles final : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype historyLimit = 150;

    // The process's store, created on first use.
    static RecentFiles &shared();

    // Reads the history from "recentOpened": taken whole when every value is a date,
    // otherwise (or when absent) the history starts empty.
    explicit RecentFiles(QObject *parent = nullptr);

    // Whether opened files are recorded: "showRecents", true when absent or not a Boolean.
    static bool isEnabled();

    // Notes that the file at `path` was opened now and stores the history; with
    // recording off, does nothing. A path that cannot be written as text (a name that
    // is not valid UTF-8) is not recorded either.
    void record(const FilePath &path);

    // Absolute path → the moment it was last opened.
    const QHash<QString, QDateTime> &history() const { return m_history; }

Q_SIGNALS:
    // Emitted after a recording changed the history.
    void historyChanged();

private:
    void store() const;

    QHash<QString, QDateTime> m_history;
};

} // namespace qb
