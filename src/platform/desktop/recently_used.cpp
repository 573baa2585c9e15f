#include "platform/desktop/recently_used.h"

#include "platform/desktop/file_list_mime.h"
#include "platform/fs/file_reading.h"

#include <QDate>
#include <QHash>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>

namespace qb {

namespace {

// Digits of text[from, from + count), or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The desktop writes "2031-05-02T10:11:12.123456Z" (microseconds; older writers whole
// seconds), read here directly: a long list holds thousands of dates. Other ISO-8601
// forms go through Qt's reader, with digits beyond the milliseconds dropped.
QDateTime readDate(QStringView text)
{
    text = text.trimmed();
    if (text.size() >= 20 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':'
        && text[16] == u':' && text.back() == u'Z') {
        // Nothing, or "." and digits, before the "Z".
        const QStringView fraction = text.sliced(19, text.size() - 20);
        const QStringView digits = fraction.isEmpty() ? fraction : fraction.sliced(1);
        const bool fractionOk = fraction.isEmpty()
            || (fraction[0] == u'.' && !digits.isEmpty()
                && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
        const int year = digitsAt(text, 0, 4);
        if (fractionOk && year >= 0) {
            int milliseconds = 0;
            for (qsizetype i = 0; i < 3; ++i)
                milliseconds = milliseconds * 10 + (i < digits.size() ? digits[i].unicode() - u'0' : 0);
            const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
            const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2), milliseconds);
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    QString trimmed = text.toString();
    const qsizetype dot = trimmed.indexOf(u'.');
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < trimmed.size() && trimmed[end].isDigit())
            ++end;
        if (end - dot - 1 > 3)
            trimmed.remove(dot + 4, end - dot - 4);
    }
    const QDateTime date = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    return date.isValid() ? date.toUTC() : QDateTime();
}

// The later of two dates, either of which may be invalid.
QDateTime later(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return std::max(a, b);
}

// A bookmark while it is read: it counts only once its end tag arrived.
struct OpenBookmark {
    std::optional<FilePath> path;
    QDateTime lastUsed;
    bool isFolder = false;
};

std::optional<OpenBookmark> startBookmark(const QXmlStreamAttributes &attributes, const RecentlyUsedRules &rules)
{
    OpenBookmark bookmark;
    bookmark.path = pathFromFileUri(attributes.value(QLatin1String("href")).toUtf8());
    if (bookmark.path && (*bookmark.path == rules.home || !bookmark.path->isSameOrInside(rules.home)))
        bookmark.path.reset();
    bookmark.lastUsed = later(
        readDate(attributes.value(QLatin1String("modified"))), readDate(attributes.value(QLatin1String("visited"))));
    return bookmark;
}

// The length of the document's longest prefix that is valid UTF-8. The XML reader
// refuses a whole document for one bad byte; cut there, the entries before it survive.
qsizetype validUtf8Prefix(const QByteArray &text)
{
    const auto *bytes = reinterpret_cast<const uchar *>(text.constData());
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        const uchar lead = bytes[at];
        int length = 0;
        uint code = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            code = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            code = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return at;
        }
        if (at + length > size)
            return at;
        for (int i = 1; i < length; ++i) {
            if ((bytes[at + i] & 0xc0) != 0x80)
                return at;
            code = (code << 6) | (bytes[at + i] & 0x3f);
        }
        static constexpr uint smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return at;
        at += length;
    }
    return size;
}

} // namespace

std::vector<RecentlyUsedEntry> parseRecentlyUsed(const QByteArray &document, const RecentlyUsedRules &rules)
{
    QHash<FilePath, QDateTime> found;
    const QByteArrayView text = QByteArrayView(document).first(validUtf8Prefix(document));
    // Fed in pieces: the reader is much faster on small buffers than on one large one.
    constexpr qsizetype pieceSize = 64 * 1024;
    qsizetype fed = 0;
    QXmlStreamReader reader;
    const auto feed = [&] {
        const qsizetype size = std::min(pieceSize, text.size() - fed);
        reader.addData(text.sliced(fed, size).toByteArray());
        fed += size;
    };
    feed();
    std::optional<OpenBookmark> bookmark;
    int depth = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
            && fed < text.size()) {
            feed();
            continue;
        }
        // A declared document type could define entities; nothing after it is trusted.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference
            || token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::StartElement) {
            // The reader keeps every open element, so depth costs memory; a real list
            // nests six deep.
            if (++depth > recentlyUsedDepthLimit)
                break;
            if (depth == 1) {
                if (reader.name() != QLatin1String("xbel"))
                    break;
            } else if (depth == 2 && reader.name() == QLatin1String("bookmark")) {
                bookmark = startBookmark(reader.attributes(), rules);
            } else if (bookmark && reader.name() == QLatin1String("mime-type")) {
                if (reader.attributes().value(QLatin1String("type")) == QLatin1String("inode/directory"))
                    bookmark->isFolder = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && bookmark) {
                if (bookmark->path && !bookmark->isFolder && bookmark->lastUsed.isValid()
                    && bookmark->lastUsed >= rules.usedSince) {
                    QDateTime &date = found[*bookmark->path];
                    date = later(date, bookmark->lastUsed);
                }
                bookmark.reset();
            }
            --depth;
        }
    }

    std::vector<RecentlyUsedEntry> entries;
    entries.reserve(size_t(found.size()));
    for (auto entry = found.cbegin(); entry != found.cend(); ++entry)
        entries.push_back({entry.key(), entry.value()});
    std::sort(entries.begin(), entries.end(), [](const RecentlyUsedEntry &a, const RecentlyUsedEntry &b) {
        return a.lastUsed != b.lastUsed ? a.lastUsed > b.lastUsed : a.path < b.path;
    });
    if (qsizetype(entries.size()) > rules.limit)
        entries.resize(size_t(std::max<qsizetype>(rules.limit, 0)));
    return entries;
}

std::vector<RecentlyUsedEntry> readRecentlyUsed(const FilePath &file, const RecentlyUsedRules &rules)
{
    const UniqueFd fd = openRegularFileForReading(file);
    if (!fd)
        return {};
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0 || status.st_size > recentlyUsedSizeLimit)
        return {};
    // The file may grow while it is read: one byte past the limit tells.
    QByteArray document;
    document.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == document.size()) {
            if (document.size() > recentlyUsedSizeLimit)
                return {};
            document.resize(std::min<qsizetype>(document.size() * 2, recentlyUsedSizeLimit + 1));
        }
        const ssize_t got = ::read(fd.get(), document.data() + filled, size_t(document.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        if (got == 0)
            break;
        filled += got;
    }
    document.truncate(filled);
    return parseRecentlyUsed(document, rules);
}

RecentlyUsedRules recentFileRules(const FilePath &home)
{
    RecentlyUsedRules rules;
    rules.home = home.standardized();
    rules.usedSince = QDate::currentDate().addDays(-30).startOfDay();
    return rules;
}

} // namespace qb
