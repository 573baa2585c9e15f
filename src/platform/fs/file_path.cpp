#include "platform/fs/file_path.h"

#include <QList>

#include <unistd.h>

#include <cstring>

namespace qb {

FilePath FilePath::fromString(const QString &text)
{
    return FilePath(encode(text));
}

QByteArray FilePath::encode(const QString &text)
{
    return text.toUtf8();
}

QString FilePath::displayText(const QByteArray &raw)
{
    return QString::fromUtf8(raw);
}

static QByteArray currentDirectory()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    while (::getcwd(buffer.data(), size_t(buffer.size())) == nullptr) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    buffer.truncate(int(qstrlen(buffer.constData())));
    return buffer;
}

// True for an absolute path without empty, "." or ".." components and without a
// trailing slash (except "/" itself): what standardized() would return unchanged.
static bool isStandard(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    if (size == 0 || bytes.at(0) != '/')
        return false;
    if (size == 1)
        return true;
    const char *data = bytes.constData();
    for (qsizetype start = 1; start <= size; ++start) {
        // `start` is the first byte of a component: data[start - 1] is a slash.
        const char *slash = static_cast<const char *>(std::memchr(data + start, '/', size_t(size - start)));
        const qsizetype end = slash ? slash - data : size;
        const qsizetype length = end - start;
        if (length == 0 || (data[start] == '.' && (length == 1 || (length == 2 && data[start + 1] == '.'))))
            return false;
        start = end;
    }
    return true;
}

FilePath FilePath::standardized() const
{
    // Most paths are standard already (every child of a listed folder is): they are
    // handed back shared, without splitting them into components.
    if (isStandard(m_bytes))
        return *this;
    QByteArray full = isAbsolute() ? m_bytes : currentDirectory() + '/' + m_bytes;

    QList<QByteArray> kept;
    for (const QByteArray &part : full.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    if (kept.isEmpty())
        return FilePath(QByteArrayLiteral("/"));
    QByteArray out;
    out.reserve(full.size());
    for (const QByteArray &part : kept) {
        out += '/';
        out += part;
    }
    return FilePath(out);
}

// The last component as a view of the path's bytes, trailing slashes left out.
static QByteArrayView lastComponentOf(const QByteArray &bytes)
{
    qsizetype end = bytes.size();
    while (end > 1 && bytes.at(end - 1) == '/')
        --end;
    if (end == 1 && bytes.at(0) == '/')
        return {};
    const QByteArrayView kept(bytes.constData(), end);
    return kept.sliced(kept.lastIndexOf('/') + 1);
}

QByteArray FilePath::lastComponentBytes() const
{
    const QByteArrayView last = lastComponentOf(m_bytes);
    return last.size() == m_bytes.size() ? m_bytes : last.toByteArray();
}

QString FilePath::lastComponent() const
{
    // As displayText, without a copy of the bytes first.
    return QString::fromUtf8(lastComponentOf(m_bytes));
}

FilePath FilePath::parent() const
{
    const FilePath path = standardized();
    if (path.isRoot())
        return path;
    const qsizetype slash = path.m_bytes.lastIndexOf('/');
    return FilePath(slash <= 0 ? QByteArrayLiteral("/") : path.m_bytes.left(slash));
}

FilePath FilePath::child(const QByteArray &name) const
{
    if (m_bytes.endsWith('/'))
        return FilePath(m_bytes + name);
    return FilePath(m_bytes + '/' + name);
}

bool FilePath::isSameOrInside(const FilePath &other) const
{
    const QByteArray self = standardized().m_bytes;
    const QByteArray base = other.standardized().m_bytes;
    if (base == "/")
        return true;
    return self == base || (self.startsWith(base) && self.at(base.size()) == '/');
}

} // namespace qb
