#include "items/file_item.h"

#include "items/file_item_status.h"
#include "platform/desktop/content_type.h"
#include "platform/texts/texts.h"

#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QMutex>

#include <mutex>
#include <shared_mutex>
#include <vector>

namespace qb {

std::optional<FileItem> FileItem::fromPath(const FilePath &address)
{
    const std::optional<FileStatus> status = statPath(address, FollowLinks::yes);
    if (!status)
        return std::nullopt;
    return fromStatus(address, *status);
}

FileItem FileItem::fromStatus(const FilePath &address, const FileStatus &status)
{
    FileItem item;
    item.url = address.standardized();
    item.name = address.lastComponent();
    setStatusOf(item, status);
    return item;
}

void setStatusOf(FileItem &item, const FileStatus &status)
{
    item.isDirectory = status.isDirectory();
    item.size = item.isDirectory ? PackedOptional<qint64>() : PackedOptional<qint64>(status.size);
    item.modified = status.modifiedDate();
    item.created = status.createdDate();
}

namespace {

static_assert(sizeof(FileItem) <= 80, "a large folder holds one record per entry");

// The kind texts records were given with setKind, each kept once for the life of the
// process: a handful of type descriptions. A record keeps 1 + the index in 16 bits.
class SetKinds {
public:
    static constexpr quint32 capacity = 0xFFFE;

    static SetKinds &instance()
    {
        static SetKinds kinds;
        return kinds;
    }

    // No index once `capacity` texts are kept (never met in practice: the texts are the
    // type descriptions of the system's MIME database).
    std::optional<quint32> indexOf(const QString &text)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_index.constFind(text);
        if (found != m_index.cend())
            return *found;
        if (m_texts.size() >= capacity)
            return std::nullopt;
        m_texts.push_back(text);
        return m_index.insert(text, quint32(m_texts.size() - 1)).value();
    }

    QString text(quint32 index) const
    {
        const std::shared_lock lock(m_mutex);
        return m_texts[index];
    }

private:
    mutable std::shared_mutex m_mutex;
    std::vector<QString> m_texts;
    QHash<QString, quint32> m_index;
};

} // namespace

QString FileItem::kind() const
{
    if (m_setKind != 0)
        return SetKinds::instance().text(m_setKind - 1);
    if (url.isEmpty())
        return {};
    // A file's address ends in the name it was built from (only a folder's can have
    // lost it to a ".."), and every folder has the same kind.
    return kindText(isDirectory ? QByteArray() : url.lastComponentBytes(), isDirectory);
}

void FileItem::setKind(const QString &kind)
{
    // Past the table's capacity the kind is worked out from the address again.
    const std::optional<quint32> index = SetKinds::instance().indexOf(kind);
    m_setKind = index ? quint16(*index + 1) : 0;
}

bool operator==(const FileItem &a, const FileItem &b)
{
    return a.url == b.url && a.name == b.name && a.isDirectory == b.isDirectory && a.size == b.size
        && a.modified == b.modified && a.created == b.created && a.relevance == b.relevance
        && (a.m_setKind == b.m_setKind || a.kind() == b.kind());
}

QDateTime FileItem::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime FileItem::sortDate() const
{
    return modified.value_or(distantPast());
}

QString FileItem::modifiedText() const
{
    if (!modified)
        return {};
    return QLocale().toString(modified->toLocalTime(), QLocale::ShortFormat);
}

QString FileItem::kindText(const QByteArray &name, bool isDirectory)
{
    if (isDirectory)
        return Quillbrook::tr("Pasta de arquivos");

    // The type comes from the name alone; its description is looked up once per type,
    // so a folder of thousands of photos asks the MIME database once.
    const QString typeName = contentTypeForName(name);
    static QMutex mutex;
    static QHash<QString, QString> descriptions;
    QMutexLocker locker(&mutex);
    auto found = descriptions.constFind(typeName);
    if (found == descriptions.cend()) {
        static const QMimeDatabase database;
        const QMimeType type = database.mimeTypeForName(typeName);
        QString comment = type.isValid() && !type.isDefault() ? type.comment() : QString();
        if (comment.isEmpty())
            comment = Quillbrook::tr("Arquivo");
        found = descriptions.insert(typeName, comment);
    }
    return *found;
}

size_t qHash(const FileItem &item, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, item.url);
    seed = combine(seed, item.name);
    seed = combine(seed, item.isDirectory);
    seed = combine(seed, item.size.has_value());
    if (item.size)
        seed = combine(seed, *item.size);
    seed = combine(seed, item.modified.has_value());
    if (item.modified)
        seed = combine(seed, *item.modified);
    seed = combine(seed, item.created.has_value());
    if (item.created)
        seed = combine(seed, *item.created);
    seed = combine(seed, item.kind());
    seed = combine(seed, item.relevance);
    return seed;
}

} // namespace qb
