#include <glib.h>

#include "platform/desktop/recently_used.h"

#include "platform/desktop/file_list_mime.h"
#include "platform/fs/file_reading.h"

#include <QDate>
#include <QHash>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <algorithm>

namespace qb {

namespace {

// Digits of text[from, from + count), or -1.
int digitsAt(QByteArrayView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The desktop writes "2031-05-02T10:11:12.123456Z" (microseconds; older writers whole
// seconds), read here directly: a long list holds thousands of dates. Other ISO-8601
// forms go through Qt's reader, with digits beyond the milliseconds dropped.
QDateTime readDate(QByteArrayView text)
{
    text = text.trimmed();
    if (text.size() >= 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':'
        && text.back() == 'Z') {
        // Nothing, or "." and digits, before the "Z".
        const QByteArrayView fraction = text.sliced(19, text.size() - 20);
        const QByteArrayView digits = fraction.isEmpty() ? fraction : fraction.sliced(1);
        const bool fractionOk = fraction.isEmpty()
            || (fraction[0] == '.' && !digits.isEmpty()
                && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
        const int year = digitsAt(text, 0, 4);
        if (fractionOk && year >= 0) {
            int milliseconds = 0;
            for (qsizetype i = 0; i < 3; ++i)
                milliseconds = milliseconds * 10 + (i < digits.size() ? digits[i] - '0' : 0);
            const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
            const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2), milliseconds);
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    QString trimmed = QString::fromUtf8(text);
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

// An element's name without its namespace prefix ("mime:mime-type" → "mime-type").
QByteArrayView localName(const char *qualified)
{
    const QByteArrayView name(qualified);
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

// The value of the attribute `name`, or nothing; GLib has decoded its references.
QByteArrayView attribute(const char **names, const char **values, const char *name)
{
    for (; *names; ++names, ++values) {
        if (std::strcmp(*names, name) == 0)
            return QByteArrayView(*values);
    }
    return {};
}

// The reading of one document, fed to GLib's markup parser (which knows no document
// types and expands no entity but XML's five). A bookmark counts only once its end tag
// arrived; attributes are read only on the elements that matter.
class XbelReading {
public:
    // The cut-off is compared as UTC: a date in local time would be converted at each
    // comparison, through the C library's time zone, which reads its file again.
    explicit XbelReading(const RecentlyUsedRules &rules) : m_rules(rules), m_usedSince(rules.usedSince.toUTC()) { }

    // False when GLib's parser stopped at a byte that is not UTF-8.
    bool read(QByteArrayView text)
    {
        if (text.isEmpty())
            return true;
        static const GMarkupParser parser = {
            &XbelReading::started, &XbelReading::ended, nullptr, &XbelReading::passedThrough, nullptr};
        GMarkupParseContext *context = g_markup_parse_context_new(&parser, GMarkupParseFlags(0), this, nullptr);
        // A fault ends the reading (an error from a handler as well): what was complete
        // before it stays.
        GError *error = nullptr;
        if (g_markup_parse_context_parse(context, text.data(), gssize(text.size()), &error))
            g_markup_parse_context_end_parse(context, nullptr);
        const bool badByte = error && error->domain == G_MARKUP_ERROR && error->code == G_MARKUP_ERROR_BAD_UTF8;
        g_clear_error(&error);
        g_markup_parse_context_free(context);
        return !badByte;
    }

    QHash<FilePath, QDateTime> found;

private:
    static void refuse(GError **error)
    {
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "not a list of recent files");
    }

    static void started(GMarkupParseContext *, const char *element, const char **names, const char **values,
        gpointer self, GError **error)
    {
        auto *reading = static_cast<XbelReading *>(self);
        const int depth = ++reading->m_depth;
        // The parser keeps every open element, so depth costs memory; a real list
        // nests six deep.
        if (depth > recentlyUsedDepthLimit) {
            refuse(error);
            return;
        }
        if (depth == 1) {
            // One root, and only an XBEL one.
            if (reading->m_rootSeen || localName(element) != "xbel")
                refuse(error);
            reading->m_rootSeen = true;
        } else if (depth == 2 && localName(element) == "bookmark") {
            reading->startBookmark(names, values);
        } else if (reading->m_bookmark && localName(element) == "mime-type") {
            if (attribute(names, values, "type") == "inode/directory")
                reading->m_bookmark->isFolder = true;
        }
    }

    static void ended(GMarkupParseContext *, const char *, gpointer self, GError **)
    {
        auto *reading = static_cast<XbelReading *>(self);
        if (reading->m_depth-- == 2 && reading->m_bookmark) {
            reading->keep(*reading->m_bookmark);
            reading->m_bookmark.reset();
        }
    }

    // A declared document type could define entities; nothing after it is trusted.
    static void passedThrough(GMarkupParseContext *, const char *text, gsize length, gpointer, GError **error)
    {
        if (QByteArrayView(text, qsizetype(length)).startsWith("<!DOCTYPE"))
            refuse(error);
    }

    void startBookmark(const char **names, const char **values)
    {
        OpenBookmark &bookmark = m_bookmark.emplace();
        bookmark.path = pathFromFileUri(attribute(names, values, "href"));
        if (bookmark.path && (*bookmark.path == m_rules.home || !bookmark.path->isSameOrInside(m_rules.home)))
            bookmark.path.reset();
        bookmark.lastUsed =
            later(readDate(attribute(names, values, "modified")), readDate(attribute(names, values, "visited")));
    }

    void keep(const OpenBookmark &bookmark)
    {
        if (bookmark.path && !bookmark.isFolder && bookmark.lastUsed.isValid() && bookmark.lastUsed >= m_usedSince) {
            QDateTime &date = found[*bookmark.path];
            date = later(date, bookmark.lastUsed);
        }
    }

    const RecentlyUsedRules &m_rules;
    const QDateTime m_usedSince;
    std::optional<OpenBookmark> m_bookmark;
    int m_depth = 0;
    bool m_rootSeen = false;
};

// The length of the document's longest prefix that is valid UTF-8.
qsizetype validUtf8Prefix(const QByteArray &text)
{
    const auto *bytes = reinterpret_cast<const uchar *>(text.constData());
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        // A list is almost all ASCII: eight bytes at a time while none has its high bit.
        while (at + 8 <= size) {
            quint64 word;
            std::memcpy(&word, bytes + at, sizeof word);
            if (word & 0x8080808080808080ull)
                break;
            at += 8;
        }
        if (at == size)
            break;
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
    std::optional<XbelReading> reading;
    reading.emplace(rules);
    // GLib's parser may refuse a whole piece for one bad byte: the document is read
    // again cut there, so that the entries before it survive. A list is almost always
    // valid, and then read in one pass.
    if (!reading->read(document)) {
        reading.emplace(rules);
        reading->read(QByteArrayView(document).first(validUtf8Prefix(document)));
    }
    const QHash<FilePath, QDateTime> &found = reading->found;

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
