#pragma once

#include "platform/desktop/recently_used.h"
#include "platform/fs/file_path.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class QTimer;

namespace qb {

class RecentlyUsedQuery;
class ReturnPath;

// One file of the desk's "Recentes": its address (also its identity in lists) and the
// moment it was last used or opened.
struct RecentItem {
    FilePath url;
    QDateTime date;

    friend bool operator==(const RecentItem &, const RecentItem &) = default;
};

inline size_t qHash(const RecentItem &item, size_t seed = 0)
{
    return qHashMulti(seed, item.url, item.date);
}

// The files of the desk's "Recentes": one model per process, on the main thread.
//
// It merges two sources: the files the user opened through Quillbrook (the history:
// path → moment, the 150 newest, kept in the setting "recentOpened") and the files the
// desktop's list of recently used files names below the home folder for the last 30
// days (the index part, read by a RecentlyUsedQuery while desk pages that want recents
// are on screen). `items` is the merge, newest first, at most 60, showable files only,
// none from before "recentsClearedAt". Everything is switched off while the setting
// "showRecents" is false.
class RecentFiles final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<qb::RecentItem> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static constexpr qsizetype historyLimit = 150;
    static constexpr qsizetype listLimit = 60;
    static constexpr int rebuildDelayMs = 300;

    // The process's model, created on first use.
    static RecentFiles &shared();

    // Reads the history from "recentOpened": taken whole when every value is a date,
    // otherwise (or when absent) the history starts empty. Starts no query and no
    // rebuild; from now on changed files and the application becoming active schedule
    // a rebuild.
    explicit RecentFiles(QObject *parent = nullptr);
    ~RecentFiles() override;

    // Whether recents are on: "showRecents", true when absent or not a Boolean.
    static bool isEnabled();
    // Whether `path` may be listed: nothing in it is hidden (no "/."), it is no
    // ".desktop" launcher, and something exists there now.
    static bool isShowable(const FilePath &path);

    // Newest first, at most listLimit.
    const QList<RecentItem> &items() const { return m_items; }
    // True from the start of a query made while `items` was empty until the next rebuild.
    bool loading() const { return m_loading; }
    // Files opened through Quillbrook → the moment they were last opened.
    const QHash<FilePath, QDateTime> &history() const { return m_history; }
    // Files of the latest reading of the desktop's list → their last use.
    const QHash<FilePath, QDateTime> &indexed() const { return m_indexed; }
    // Whether a query is held, and the generation it carries (0 when none is held).
    bool hasQuery() const { return m_query != nullptr; }
    quint64 queryGeneration() const { return m_query ? m_generation : 0; }
    // The desk pages counted in.
    qsizetype viewers() const { return m_viewers.size(); }

    // Notes that `file` was opened now, stores the history and rebuilds at once. With
    // recents off, does nothing. A path that cannot be written as text (a name that
    // is not valid UTF-8) is not recorded either: the setting holds text.
    void record(const FilePath &file);
    // Rebuilds rebuildDelayMs from now, replacing a rebuild already scheduled.
    void scheduleRebuild();
    // Starts the query of the desktop's list and holds it; sets `loading` when `items`
    // is empty. When the list's folder turns out not to exist (learnt from a worker)
    // the query is released and the list is rebuilt from the history alone. Does
    // nothing while a query is held.
    void startQuery();
    // Takes a reading of the query of `generation`: it replaces the index part and the
    // list is rebuilt. A reading of another generation than the held query's (a query
    // stopped since) is dropped.
    void harvest(quint64 generation, const std::vector<RecentlyUsedEntry> &entries);
    // Recomputes `items`; emits itemsChanged only when they differ; ends `loading`.
    // Whether the files still exist is asked on a worker: when a mount does not answer
    // within windowAnswerLimit, `items` change when it does, unless another rebuild,
    // clearAll or disable came first.
    void rebuild();

    // A desk page that wants recents counts itself in (once, however often it asks):
    // then the query is started, or when one is held a rebuild is scheduled. While
    // recents are off nothing happens.
    void addViewer(const QObject *page);
    // The page counts itself out; a page that was not counted changes nothing. When
    // the last one went, the query is stopped and released. A page destroyed while
    // counted counts itself out.
    void removeViewer(const QObject *page);

    // Forgets everything listed so far: history and index part empty (the empty
    // history stored), "recentsClearedAt" = now, `items` empty. A query keeps running;
    // only files used or opened after this moment can appear again.
    void clearAll();
    // Switches recents off: "showRecents" = false, the query stopped and released,
    // every viewer forgotten, `items` empty. The history stays.
    void disable();
    // Takes one file out of the history (stored), the index part and `items`. No
    // rebuild: the next reading may bring it back.
    void remove(const FilePath &file);

    // The debounce of scheduleRebuild, for tests.
    void setRebuildDelay(int ms);

public Q_SLOTS:
    // The application became active: files may have changed meanwhile.
    void applicationBecameActive();

Q_SIGNALS:
    void itemsChanged();
    void loadingChanged();

private:
    void storeHistory() const;
    void stopQuery();
    void setItems(QList<RecentItem> items);
    void setLoading(bool loading);
    void takeRebuild(quint64 number, QList<RecentItem> shown);

    QList<RecentItem> m_items;
    bool m_loading = false;
    QHash<FilePath, QDateTime> m_history;
    QHash<FilePath, QDateTime> m_indexed;
    RecentlyUsedQuery *m_query = nullptr;
    quint64 m_generation = 0; // of the latest query started
    QHash<const QObject *, QMetaObject::Connection> m_viewers; // each page's end counts it out
    QTimer *m_pendingRebuild;
    quint64 m_rebuildNumber = 0; // of the latest rebuild; an older one's late answer is dropped
    std::shared_ptr<ReturnPath> m_returnPath; // the late answers' way back
};

} // namespace qb
