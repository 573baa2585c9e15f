#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace qb {

// The user's preferences: one JSON object of keys in
// $XDG_CONFIG_HOME/Quillbrook/defaults.json.
//
// Reads are typed: a value of another type reads as absent, so every caller falls
// back to its built-in default. Every write takes the lock file, reads the file
// again, changes only the keys it was asked to change and replaces the file
// atomically, so two running instances never lose each other's keys. Changes made
// by another instance are picked up when the file is replaced.
//
// Only a regular file is read: anything else at that name (a FIFO, a folder) reads as a
// file that cannot be read, so start-up never waits on it. A file that is there but
// cannot be read or understood is never overwritten: before the next write it is
// moved aside to "defaults.json.unreadable-<date and time>", the write then holds the
// keys this instance knows, and notice() says where the old file went.
//
// Reads are safe from any thread; writes belong to the main thread.
class UserDefaults final : public QObject {
    Q_OBJECT

public:
    // The process's store, created on first use from the XDG config folder.
    static UserDefaults &shared();

    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);
    ~UserDefaults() override;

    QString filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    QJsonValue value(const QString &key) const; // Undefined when absent

    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const; // whole JSON numbers only
    std::optional<double> number(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const; // every element a string
    std::optional<QJsonArray> array(const QString &key) const;
    std::optional<QJsonObject> object(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const; // ISO-8601 text

    // Writing QJsonValue::Undefined removes the key. The value holds for this instance
    // even when the disk refuses the write. A file that cannot be read or is not a JSON
    // object is moved aside (see above), and the new file holds every key this
    // instance knows.
    void setValue(const QString &key, const QJsonValue &value);
    void setString(const QString &key, const QString &value) { setValue(key, value); }
    void setBool(const QString &key, bool value) { setValue(key, value); }
    void setInteger(const QString &key, qint64 value) { setValue(key, double(value)); }
    void setStringList(const QString &key, const QStringList &value);
    void setDate(const QString &key, const QDateTime &value);
    void remove(const QString &key) { setValue(key, QJsonValue::Undefined); }

    // Reads the file again and reports the keys that differ from what was known. A
    // missing file has no keys; one that cannot be read or is not a JSON object changes
    // nothing.
    void reload();

    static QString dateText(const QDateTime &date); // ISO-8601 UTC with milliseconds

    // What the user should hear about the settings file, once: that it was not a
    // regular file and the defaults are in use, or that it could not be read and was
    // kept under another name. Empty when there is nothing to say; noticeChanged()
    // tells when there is.
    QString notice() const;
    // Marks the notice as said; it stays empty until something new happens.
    void clearNotice();

Q_SIGNALS:
    // Emitted after `key` took a new value (or was removed), by this instance or another.
    void changed(const QString &key);
    void noticeChanged();

private:
    // None when the file is there but cannot be read or understood, or is no regular
    // file (then `notRegular` is set).
    std::optional<QJsonObject> readFile(bool *notRegular = nullptr) const;
    // Moves the file that could not be read out of the way of the next write.
    void setAsideUnreadableFile();
    void setNotice(const QString &text);
    QJsonObject snapshot() const;
    bool writeFile(const QJsonObject &values) const;
    void adopt(const QJsonObject &values);

    QString m_filePath;
    mutable QMutex m_mutex;
    QJsonObject m_values;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_reloadTimer = nullptr;
    QString m_notice;
};

} // namespace qb
