/*
 * Merges two maps of path → moment, the history and the index part, into the one sorted list that
 * desk pages show. Both sources meet in rebuild, which merges and sorts on the main thread, has a
 * worker check the files and publishes the answer through takeRebuild. Pages drive the query:
 * counting in starts it, and the last one leaving stops it. Answers can arrive late, so
 * m_generation marks the readings of a query and m_rebuildNumber the answers of a rebuild. Code
 * that empties the list has to raise m_rebuildNumber, or an answer still on its way would fill it
 * again.
 */
#include "desk/recent_files.h"

#include "platform/desktop/recently_used_query.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/mount_questions.h"
#include "platform/settings/user_defaults.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace qb {

namespace {

const QString historyKey = QStringLiteral("recentOpened");
const QString clearedAtKey = QStringLiteral("recentsClearedAt");
const QString enabledKey = QStringLiteral("showRecents");

QHash<FilePath, QDateTime> readHistory()
{
    QHash<FilePath, QDateTime> history;
    const std::optional<QJsonObject> stored = UserDefaults::shared().object(historyKey);
    if (!stored)
        return history;
    for (auto entry = stored->constBegin(); entry != stored->constEnd(); ++entry) {
        const QDateTime date = QDateTime::fromString(entry.value().toString(), Qt::ISODateWithMs);
        if (!entry.value().isString() || !date.isValid())
            return {};
        history.insert(FilePath::fromString(entry.key()), date);
    }
    return history;
}

bool newerFirst(const RecentItem &a, const RecentItem &b)
{
    // Equal dates keep a fixed order, so that an unchanged merge is an unchanged list.
    return a.date != b.date ? a.date > b.date : a.url < b.url;
}

} // namespace

RecentFiles &RecentFiles::shared()
{
    static RecentFiles *instance = new RecentFiles; // lives as long as the process
    return *instance;
}

RecentFiles::RecentFiles(QObject *parent)
    : QObject(parent), m_history(readHistory()), m_pendingRebuild(new QTimer(this)),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    m_pendingRebuild->setSingleShot(true);
    m_pendingRebuild->setInterval(rebuildDelayMs);
    connect(m_pendingRebuild, &QTimer::timeout, this, &RecentFiles::rebuild);
    connect(&FilesChanged::instance(), &FilesChanged::filesChanged, this, &RecentFiles::scheduleRebuild);
    // Under a plain QCoreApplication the cast gives null: there is no application state to follow,
    // and changed files alone schedule rebuilds.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationBecameActive();
        });
    }
}

RecentFiles::~RecentFiles()
{
    // A worker's check may outlast the model, and it shares this object, so the way back is closed
    // before the members it leads to are destroyed.
    m_returnPath->close();
}

bool RecentFiles::isEnabled()
{
    return UserDefaults::shared().boolean(enabledKey).value_or(true);
}

// Runs on the worker of rebuild, because the status of a file on a sleeping share can take long.
// It is static and must stay free of the model's members.
bool RecentFiles::isShowable(const FilePath &path)
{
    // The dot counts only right after a slash: "/home/a/.cache/x" is refused, "/home/a/notes.txt"
    // passes.
    const QByteArray &bytes = path.bytes();
    if (bytes.contains("/.") || bytes.endsWith(".desktop"))
        return false;
    // A symlink whose target is gone leads to nothing.
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    return status && status->type != EntryType::symlink;
}

void RecentFiles::record(const FilePath &file)
{
    if (!isEnabled())
        return;
    // The standardized path is the key in both directions: remove standardizes too, so it finds
    // what was recorded here.
    const FilePath path = file.standardized();
    if (FilePath::fromString(path.toString()) != path)
        return;
    // A file opened again replaces its own date, so the map grows only for a new path.
    m_history.insert(path, QDateTime::currentDateTimeUtc());
    if (m_history.size() > historyLimit) {
        std::vector<std::pair<QDateTime, FilePath>> byDate;
        byDate.reserve(size_t(m_history.size()));
        for (auto entry = m_history.cbegin(); entry != m_history.cend(); ++entry)
            byDate.emplace_back(entry.value(), entry.key());
        // Sorted oldest first, so the front holds what has to go: with 151 entries the excess is 1
        // and the oldest one leaves. Equal dates fall back on the order of the paths.
        std::sort(byDate.begin(), byDate.end());
        const size_t excess = size_t(m_history.size() - historyLimit);
        for (size_t i = 0; i < excess; ++i)
            m_history.remove(byDate[i].second);
    }
    storeHistory();
    rebuild();
}

void RecentFiles::scheduleRebuild()
{
    // Starting a running timer begins its wait anew, so changes at 0, 100 and 200 ms lead to one
    // rebuild, at 500 ms with the default delay.
    m_pendingRebuild->start();
}

void RecentFiles::setRebuildDelay(int ms)
{
    m_pendingRebuild->setInterval(ms);
}

void RecentFiles::applicationBecameActive()
{
    scheduleRebuild();
}

void RecentFiles::startQuery()
{
    if (m_query)
        return;
    if (m_items.isEmpty())
        setLoading(true);
    // The handlers below capture this number by value, so each reading carries the number of the
    // query it came from.
    const quint64 generation = ++m_generation;
    m_query = new RecentlyUsedQuery(RecentlyUsedQuery::defaultFile(), homeFolder(), this);
    connect(m_query, &RecentlyUsedQuery::harvested, this,
        [this, generation](const std::vector<RecentlyUsedEntry> &entries) { harvest(generation, entries); });
    // The list's folder is looked at on a worker: without it the history alone is listed.
    connect(m_query, &RecentlyUsedQuery::failed, this, [this, generation] {
        if (!m_query || generation != m_generation)
            return;
        // Released first, so that the next page to count in starts a new query instead of only
        // scheduling a rebuild.
        stopQuery();
        rebuild();
    });
    m_query->start();
}

void RecentFiles::stopQuery()
{
    if (!m_query)
        return;
    m_query->stop();
    // This may run inside the query's own signal.
    m_query->deleteLater();
    // Cleared at once although the object lives on until the event loop deletes it: startQuery may
    // start another meanwhile, and harvest sees that none is held.
    m_query = nullptr;
}

void RecentFiles::harvest(quint64 generation, const std::vector<RecentlyUsedEntry> &entries)
{
    // Both tests are needed. After query 3 is stopped, m_generation is still 3, and only the null
    // pointer drops its late reading; once query 4 is held, the number does.
    if (!m_query || generation != m_generation)
        return;
    QHash<FilePath, QDateTime> fresh;
    fresh.reserve(qsizetype(entries.size()));
    for (const RecentlyUsedEntry &entry : entries)
        fresh.insert(entry.path, entry.lastUsed);
    m_indexed = std::move(fresh);
    rebuild();
}

void RecentFiles::rebuild()
{
    QHash<FilePath, QDateTime> merged = m_indexed;
    for (auto entry = m_history.cbegin(); entry != m_history.cend(); ++entry) {
        // For a path known only to the history this inserts an invalid date, which the test below
        // replaces. Otherwise the newer one wins: 10:00 in the index part and 12:00 in the history
        // give 12:00.
        QDateTime &date = merged[entry.key()];
        if (!date.isValid() || entry.value() > date)
            date = entry.value();
    }
    const std::optional<QDateTime> clearedAt = UserDefaults::shared().date(clearedAtKey);
    QList<RecentItem> candidates;
    candidates.reserve(merged.size());
    for (auto entry = merged.cbegin(); entry != merged.cend(); ++entry) {
        // A date equal to the moment of clearing is left out; only later ones pass.
        if (!clearedAt || entry.value() > *clearedAt)
            candidates.append({entry.key(), entry.value()});
    }
    std::sort(candidates.begin(), candidates.end(), newerFirst);
    // Whether each file is still there asks its mount, which may be a share gone to
    // sleep: a worker asks, newest first so only until the list is full. Its answer is
    // taken at once when it comes within a keystroke's wait, as it does from any disk
    // that answers; otherwise the list follows when it comes, unless a later rebuild
    // was asked for meanwhile.
    const quint64 number = ++m_rebuildNumber;
    runDetachedWithin(
        m_returnPath, windowAnswerLimit,
        [candidates = std::move(candidates)] {
            QList<RecentItem> shown;
            for (const RecentItem &item : candidates) {
                // Counts the files that passed, not those asked about: if 10 of the first 70 are
                // gone, the loop ends after 70 checks with a full list.
                if (shown.size() == listLimit)
                    break;
                if (isShowable(item.url))
                    shown.append(item);
            }
            return shown;
        },
        [this, number](QList<RecentItem> shown) { takeRebuild(number, std::move(shown)); });
}

void RecentFiles::takeRebuild(quint64 number, QList<RecentItem> shown)
{
    if (number != m_rebuildNumber)
        return;
    // Files removed while the answer was on its way stay out.
    shown.removeIf(
        [&](const RecentItem &item) { return !m_history.contains(item.url) && !m_indexed.contains(item.url); });
    // The items come first, so whoever hears loadingChanged already finds the new list.
    setItems(std::move(shown));
    setLoading(false);
}

void RecentFiles::addViewer(const QObject *page)
{
    if (!isEnabled() || !page)
        return;
    // The connection is kept as the value so that removeViewer and disable can cut it. The page
    // serves only as a key afterwards and is not dereferenced, which matters while it is being
    // destroyed.
    if (!m_viewers.contains(page)) {
        m_viewers.insert(page, connect(page, &QObject::destroyed, this, [this, page] { removeViewer(page); }));
    }
    if (m_query)
        scheduleRebuild();
    else
        startQuery();
}

void RecentFiles::removeViewer(const QObject *page)
{
    const auto viewer = m_viewers.constFind(page);
    if (viewer == m_viewers.cend())
        return;
    disconnect(viewer.value());
    m_viewers.erase(viewer);
    if (m_viewers.isEmpty())
        stopQuery();
}

void RecentFiles::clearAll()
{
    ++m_rebuildNumber; // an answer on its way lists files from before
    m_history.clear();
    m_indexed.clear();
    storeHistory();
    // The next reading may name the same old files again; rebuild compares them with this moment
    // and leaves them out.
    UserDefaults::shared().setDate(clearedAtKey, QDateTime::currentDateTimeUtc());
    setItems({});
}

void RecentFiles::disable()
{
    UserDefaults::shared().setBool(enabledKey, false);
    stopQuery();
    // Dropping a connection handle does not disconnect it, so each one is cut before the map is
    // emptied.
    for (const QMetaObject::Connection &connection : std::as_const(m_viewers))
        disconnect(connection);
    m_viewers.clear();
    // The history and the index part keep their files here, so the filter in takeRebuild would let
    // a late answer through; the new number stops it.
    ++m_rebuildNumber;
    setItems({});
}

void RecentFiles::remove(const FilePath &file)
{
    const FilePath path = file.standardized();
    m_history.remove(path);
    m_indexed.remove(path);
    storeHistory();
    // The number of the rebuild need not change: the path has left both maps, so takeRebuild
    // filters it out of a late answer.
    QList<RecentItem> kept = m_items;
    kept.removeIf([&](const RecentItem &item) { return item.url == path; });
    setItems(std::move(kept));
}

void RecentFiles::storeHistory() const
{
    // The whole history is written each time. Every date must be text that readHistory can parse,
    // since a single bad value makes it discard all entries.
    QJsonObject stored;
    for (auto entry = m_history.cbegin(); entry != m_history.cend(); ++entry)
        stored.insert(entry.key().toString(), UserDefaults::dateText(entry.value()));
    UserDefaults::shared().setValue(historyKey, stored);
}

void RecentFiles::setItems(QList<RecentItem> items)
{
    // Items compare by path and date, so a file that was merely used again also counts as a
    // change.
    if (items == m_items)
        return;
    m_items = std::move(items);
    Q_EMIT itemsChanged();
}

void RecentFiles::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

} // namespace qb
