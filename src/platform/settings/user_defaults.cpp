#include "platform/settings/user_defaults.h"

#include "platform/fs/file_path.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/fs/unique_fd.h"
#include "platform/texts/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <limits>

namespace qb {

UserDefaults &UserDefaults::shared()
{
    static UserDefaults *instance = [] {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quillbrook");
        return new UserDefaults(folder + QStringLiteral("/defaults.json"));
    }();
    return *instance;
}

UserDefaults::UserDefaults(const QString &filePath, QObject *parent) : QObject(parent), m_filePath(filePath)
{
    bool notRegular = false;
    m_values = readFile(&notRegular).value_or(QJsonObject());
    if (notRegular) {
        setNotice(Quillbrook::tr("“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.")
                      .arg(QDir::toNativeSeparators(m_filePath)));
    }

    // Another instance replaces the file atomically, which a watch on the folder sees.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folder);
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(folder);
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(50);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_reloadTimer, &QTimer::timeout, this, &UserDefaults::reload);
}

UserDefaults::~UserDefaults() = default;

std::optional<QJsonObject> UserDefaults::readFile(bool *notRegular) const
{
    // No file yet (or removed to start afresh) holds no keys; a file that is there but
    // cannot be read or understood holds keys we cannot see, so it is not taken as empty.
    // Opened without waiting (a FIFO would block the open until a writer came) and
    // read only when it is a regular file.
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
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void UserDefaults::setAsideUnreadableFile()
{
    const FilePath file(QFile::encodeName(m_filePath));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        QString name = m_filePath + QStringLiteral(".unreadable-") + stamp;
        if (attempt > 1)
            name += u'-' + QString::number(attempt);
        const std::optional<FsError> error = renameNoReplace(file, FilePath(QFile::encodeName(name)));
        if (!error) {
            setNotice(Quillbrook::tr("Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.")
                          .arg(QDir::toNativeSeparators(name)));
            return;
        }
        if (!error->isAlreadyExists())
            return;
    }
}

QString UserDefaults::notice() const
{
    return m_notice;
}

void UserDefaults::clearNotice()
{
    setNotice({});
}

void UserDefaults::setNotice(const QString &text)
{
    m_notice = text;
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

void UserDefaults::adopt(const QJsonObject &values)
{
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
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    const bool locked = lock.tryLock(5000);

    // A file that cannot be read is kept under another name, and replaced by the keys
    // this instance knows rather than by the one key being written.
    std::optional<QJsonObject> onDisk = readFile();
    if (!onDisk)
        setAsideUnreadableFile();
    QJsonObject merged = onDisk.value_or(snapshot());
    if (value.isUndefined())
        merged.remove(key);
    else
        merged.insert(key, value);
    // Without the lock (a stuck lock file) the write still happens: losing the
    // user's choice is worse than a rare race with another instance.
    writeFile(merged);
    if (locked)
        lock.unlock();

    // Even when the disk refused the write, this session keeps the new value.
    adopt(merged);
}

void UserDefaults::reload()
{
    if (const std::optional<QJsonObject> values = readFile())
        adopt(*values);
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
