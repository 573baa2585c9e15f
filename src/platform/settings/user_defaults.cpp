#include "platform/settings/user_defaults.h"

#include "platform/fs/file_path.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/fs/unique_fd.h"
#include "platform/texts/texts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace qb {

namespace {

// Changes are written together, at most once in this time.
constexpr int writeInterval = 1000;
// How long a write waits while one other instance keeps the lock before it says the
// settings could not be written; its changes wait for the next write. The wait starts
// again whenever the lock passes to another holder.
constexpr auto lockPatience = std::chrono::seconds(30);
// No write holds the lock this long: a lock file this old is left over, even when its
// process number has since been given to another instance.
constexpr auto lockLeftOver = std::chrono::minutes(2);

// Who holds the lock file: each holder makes it anew.
std::optional<std::pair<ino_t, qint64>> lockHolder(const QString &lockPath)
{
    struct stat st { };
    if (::stat(QFile::encodeName(lockPath).constData(), &st) != 0)
        return std::nullopt;
    return std::pair(st.st_ino, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

// Takes the lock file. Every attempt, the first one too, comes at a random moment of a
// few milliseconds, so that instances waiting together take it in turns, and one that
// has just let go has no head start on the others. (QLockFile's own waiting doubles its
// pauses: the instance that waited longest sleeps longest while newcomers take the
// lock.) A lock is broken only when the process that took it is gone, or it is left
// over.
bool takeLock(QLockFile &lock, const QString &lockPath)
{
    lock.setStaleLockTime(lockLeftOver);
    QDeadlineTimer deadline(lockPatience);
    std::optional<std::pair<ino_t, qint64>> holder;
    for (;;) {
        QThread::usleep(QRandomGenerator::global()->bounded(200, 3000));
        if (lock.tryLock(std::chrono::milliseconds::zero()))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        const std::optional<std::pair<ino_t, qint64>> now = lockHolder(lockPath);
        if (now != holder) {
            holder = now;
            deadline.setRemainingTime(lockPatience);
        } else if (deadline.hasExpired()) {
            return false;
        }
    }
}

void flushSharedDefaults()
{
    UserDefaults::shared().flush();
}

} // namespace

UserDefaults &UserDefaults::shared()
{
    static UserDefaults *instance = [] {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quillbrook");
        auto *defaults = new UserDefaults(folder + QStringLiteral("/defaults.json"));
        // The store outlives the application object; what it still holds is written when
        // the program quits, or at the latest when the application object goes.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            // Its timers serve the main thread, even when a worker asked first.
            defaults->moveToThread(app->thread());
            QObject::connect(app, &QCoreApplication::aboutToQuit, defaults, &UserDefaults::flush);
        }
        qAddPostRoutine(&flushSharedDefaults);
        return defaults;
    }();
    return *instance;
}

UserDefaults::UserDefaults(const QString &filePath, QObject *parent) : QObject(parent), m_filePath(filePath)
{
    m_worker.setMaxThreadCount(1);
    bool notRegular = false;
    m_values = readFile(&notRegular, &m_stamp).value_or(QJsonObject());
    if (notRegular)
        setNotice(NoticeKind::notRegular, m_filePath);

    m_writeTimer = new QTimer(this);
    m_writeTimer->setSingleShot(true);
    connect(m_writeTimer, &QTimer::timeout, this, &UserDefaults::startWrite);

    // Another instance replaces the file atomically, which a watch on the folder sees.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folder);
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(folder);
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(50);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_reloadTimer, &QTimer::timeout, this, &UserDefaults::reloadInBackground);
}

UserDefaults::~UserDefaults()
{
    flush();
}

std::optional<QJsonObject> UserDefaults::readFile(bool *notRegular, FileStamp *stamp) const
{
    // No file yet (or removed to start afresh) holds no keys; a file that is there but
    // cannot be read or understood holds keys we cannot see, so it is not taken as empty.
    // Opened without waiting (a FIFO would block the open until a writer came) and
    // read only when it is a regular file.
    if (stamp)
        *stamp = {};
    const QByteArray path = QFile::encodeName(m_filePath);
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT)
            return QJsonObject();
        return std::nullopt;
    }
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        if (notRegular)
            *notRegular = true;
        return std::nullopt;
    }
    if (stamp)
        *stamp = stampOf(st);
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

UserDefaults::FileStamp UserDefaults::currentStamp() const
{
    struct stat st { };
    if (::stat(QFile::encodeName(m_filePath).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

UserDefaults::FileStamp UserDefaults::stampOf(const struct stat &status)
{
    return {true, quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
        qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

std::optional<QString> UserDefaults::setAsideUnreadableFile() const
{
    const FilePath file(QFile::encodeName(m_filePath));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        QString name = m_filePath + QStringLiteral(".unreadable-") + stamp;
        if (attempt > 1)
            name += u'-' + QString::number(attempt);
        const std::optional<FsError> error = renameNoReplace(file, FilePath(QFile::encodeName(name)));
        if (!error)
            return name;
        if (!error->isAlreadyExists())
            return std::nullopt;
    }
    return std::nullopt;
}

QString UserDefaults::notice() const
{
    // Made when asked for: the store is made before the interface's language is chosen.
    const QString path = QDir::toNativeSeparators(m_noticePath);
    switch (m_notice) {
    case NoticeKind::none:
        break;
    case NoticeKind::notRegular:
        return Quillbrook::tr("“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.")
            .arg(path);
    case NoticeKind::keptAside:
        return Quillbrook::tr("Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.")
            .arg(path);
    case NoticeKind::notWritten:
        return Quillbrook::tr("Não foi possível gravar as configurações em “%1”.").arg(path);
    }
    return {};
}

void UserDefaults::clearNotice()
{
    setNotice(NoticeKind::none);
}

void UserDefaults::setNotice(NoticeKind kind, const QString &path)
{
    m_notice = kind;
    m_noticePath = path;
    Q_EMIT noticeChanged();
}

bool UserDefaults::writeFile(const QJsonObject &values) const
{
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    return file.commit();
}

UserDefaults::DiskResult UserDefaults::writeChanges(const Changes &changes) const
{
    DiskResult result;
    result.isWrite = true;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Never written without the lock: another instance's keys would be lost.
    const QString lockPath = m_filePath + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath))
        return result;

    // A file that cannot be read is kept under another name, and replaced by the keys
    // this instance knows rather than by the keys being written; one that cannot be
    // moved aside is not overwritten.
    FileStamp stamp;
    std::optional<QJsonObject> merged = readFile(nullptr, &stamp);
    if (!merged) {
        result.keptAsideAs = setAsideUnreadableFile();
        if (!result.keptAsideAs)
            return result;
        merged = snapshot();
    }
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isUndefined())
            merged->remove(it.key());
        else
            merged->insert(it.key(), it.value());
    }
    result.written = writeFile(*merged);
    if (result.written) {
        result.values = merged;
        result.stamp = currentStamp();
    } else if (!result.keptAsideAs) {
        // What the file still holds, under our changes.
        result.values = readFile(nullptr, &result.stamp);
    }
    return result;
}

std::optional<UserDefaults::DiskResult> UserDefaults::readIfReplaced(const FileStamp &known) const
{
    if (currentStamp() == known)
        return std::nullopt;
    DiskResult result;
    result.values = readFile(nullptr, &result.stamp);
    if (!result.values)
        return std::nullopt;
    return result;
}

void UserDefaults::runOnWorker(std::function<std::optional<DiskResult>()> job)
{
    m_worker.start([this, job = std::move(job)] {
        std::optional<DiskResult> result = job();
        if (!result)
            return;
        {
            QMutexLocker locker(&m_resultsMutex);
            m_results.append(std::move(*result));
        }
        QMetaObject::invokeMethod(this, &UserDefaults::collectResults, Qt::QueuedConnection);
    });
}

void UserDefaults::collectResults()
{
    QList<DiskResult> results;
    {
        QMutexLocker locker(&m_resultsMutex);
        results.swap(m_results);
    }
    for (const DiskResult &result : std::as_const(results))
        apply(result);
    if (!m_pending.isEmpty() && m_writing.isEmpty() && !m_writeFailing)
        scheduleWrite();
}

void UserDefaults::apply(const DiskResult &result)
{
    if (result.keptAsideAs)
        setNotice(NoticeKind::keptAside, *result.keptAsideAs);
    if (result.isWrite) {
        if (result.written) {
            m_writeFailing = false;
        } else {
            // Kept for the next write, under any change made since.
            for (auto it = m_writing.begin(); it != m_writing.end(); ++it) {
                if (!m_pending.contains(it.key()))
                    m_pending.insert(it.key(), it.value());
            }
            if (!m_writeFailing) {
                m_writeFailing = true;
                setNotice(NoticeKind::notWritten, m_filePath);
            }
        }
        m_writing.clear();
    }
    if (result.values) {
        m_stamp = result.stamp;
        adopt(*result.values);
    }
}

void UserDefaults::adopt(QJsonObject values)
{
    for (const Changes *changes : {&m_writing, &m_pending}) {
        for (auto it = changes->begin(); it != changes->end(); ++it) {
            if (it.value().isUndefined())
                values.remove(it.key());
            else
                values.insert(it.key(), it.value());
        }
    }
    QStringList changedKeys;
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (m_values.value(it.key()) != it.value())
                changedKeys.append(it.key());
        }
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            if (!values.contains(it.key()))
                changedKeys.append(it.key());
        }
        m_values = values;
    }
    for (const QString &key : std::as_const(changedKeys))
        Q_EMIT changed(key);
}

void UserDefaults::setValue(const QString &key, const QJsonValue &value)
{
    m_pending.insert(key, value);
    QJsonValue before;
    {
        QMutexLocker locker(&m_mutex);
        before = m_values.value(key);
        if (value.isUndefined())
            m_values.remove(key);
        else
            m_values.insert(key, value);
    }
    if (before != value)
        Q_EMIT changed(key);
    scheduleWrite();
}

void UserDefaults::scheduleWrite()
{
    // A write under way schedules the next one when it ends.
    if (m_writeTimer->isActive() || !m_writing.isEmpty())
        return;
    const qint64 wait = m_lastWrite.isValid() ? std::max<qint64>(0, writeInterval - m_lastWrite.elapsed()) : 0;
    m_writeTimer->start(int(wait));
}

void UserDefaults::startWrite()
{
    if (m_pending.isEmpty() || !m_writing.isEmpty())
        return;
    m_writing = std::exchange(m_pending, {});
    m_lastWrite.start();
    runOnWorker([this, changes = m_writing] { return std::optional(writeChanges(changes)); });
}

void UserDefaults::flush()
{
    m_writeTimer->stop();
    m_worker.waitForDone();
    collectResults();
    m_writeTimer->stop();
    if (m_pending.isEmpty())
        return;
    m_writing = std::exchange(m_pending, {});
    m_lastWrite.start();
    apply(writeChanges(m_writing));
}

void UserDefaults::reload()
{
    FileStamp stamp;
    if (const std::optional<QJsonObject> values = readFile(nullptr, &stamp)) {
        m_stamp = stamp;
        adopt(*values);
    }
}

void UserDefaults::reloadInBackground()
{
    runOnWorker([this, known = m_stamp] { return readIfReplaced(known); });
}

QJsonObject UserDefaults::snapshot() const
{
    QMutexLocker locker(&m_mutex);
    return m_values;
}

bool UserDefaults::contains(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.contains(key);
}

QJsonValue UserDefaults::value(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.value(key);
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const QJsonValue v = value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

std::optional<bool> UserDefaults::boolean(const QString &key) const
{
    const QJsonValue v = value(key);
    return v.isBool() ? std::optional(v.toBool()) : std::nullopt;
}

std::optional<qint64> UserDefaults::integer(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // 2^63 is the first double past the range of qint64.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(d);
}

std::optional<double> UserDefaults::number(const QString &key) const
{
    const QJsonValue v = value(key);
    return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
}

std::optional<QStringList> UserDefaults::stringList(const QString &key) const
{
    const QJsonValue v = value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString())
            return std::nullopt;
        out.append(element.toString());
    }
    return out;
}

std::optional<QJsonArray> UserDefaults::array(const QString &key) const
{
    const QJsonValue v = value(key);
    return v.isArray() ? std::optional(v.toArray()) : std::nullopt;
}

std::optional<QJsonObject> UserDefaults::object(const QString &key) const
{
    const QJsonValue v = value(key);
    return v.isObject() ? std::optional(v.toObject()) : std::nullopt;
}

std::optional<QDateTime> UserDefaults::date(const QString &key) const
{
    const std::optional<QString> text = string(key);
    if (!text)
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

void UserDefaults::setStringList(const QString &key, const QStringList &value)
{
    setValue(key, QJsonArray::fromStringList(value));
}

QString UserDefaults::dateText(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODateWithMs);
}

void UserDefaults::setDate(const QString &key, const QDateTime &value)
{
    setValue(key, dateText(value));
}

} // namespace qb
