#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>

namespace qb {

// A file-system address as the kernel sees it: a byte string.
//
// Linux names need not be valid UTF-8, so the raw bytes are what every file
// operation uses; QString is only for showing a path to the user. Comparison is
// by bytes, so two paths are equal only when they name the same bytes.
class FilePath final {
public:
    FilePath() = default;
    explicit FilePath(QByteArray bytes) : m_bytes(std::move(bytes)) { }

    // Converts user-visible text (a typed path, a setting) to bytes as UTF-8, the
    // encoding of the desktop's file names.
    static FilePath fromString(const QString &text);

    const QByteArray &bytes() const { return m_bytes; }
    const char *c_str() const { return m_bytes.constData(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    bool isAbsolute() const { return m_bytes.startsWith('/'); }
    bool isRoot() const { return m_bytes == "/"; }

    // Absolute (relative paths are taken from the working directory) with "."
    // and ".." components and repeated or trailing slashes removed textually;
    // symlinks are not resolved. ".." at the root stays at the root.
    FilePath standardized() const;

    // The last component as bytes ("" for "/" and for an empty path).
    QByteArray lastComponentBytes() const;
    // The last component as text for display.
    QString lastComponent() const;
    // The path with its last component removed, standardized; "/" stays "/".
    FilePath parent() const;
    // This path followed by one name (which must not contain '/').
    FilePath child(const QByteArray &name) const;
    FilePath child(const QString &name) const { return child(encode(name)); }

    // True when this path is other or lies below it (both standardized first).
    bool isSameOrInside(const FilePath &other) const;

    // The whole path as text for display.
    QString toString() const { return displayText(m_bytes); }

    // Text shown for a raw name; bytes that are not valid UTF-8 show as U+FFFD.
    static QString displayText(const QByteArray &raw);
    // The bytes of a name typed as text (UTF-8). A raw name that is not UTF-8 does not
    // survive displayText then encode: keep the bytes instead.
    static QByteArray encode(const QString &text);

    friend bool operator==(const FilePath &, const FilePath &) = default;
    friend bool operator<(const FilePath &a, const FilePath &b) { return a.m_bytes < b.m_bytes; }

private:
    QByteArray m_bytes;
};

inline size_t qHash(const FilePath &path, size_t seed = 0)
{
    return ::qHash(path.bytes(), seed);
}

} // namespace qb

template <> struct std::hash<qb::FilePath> {
    size_t operator()(const qb::FilePath &path) const { return qHash(path); }
};

Q_DECLARE_METATYPE(qb::FilePath)
