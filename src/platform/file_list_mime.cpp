/*
 * Turns lists of local paths into clipboard data and back. Writing puts the same percent-encoded
 * URIs into two list formats and adds marker formats; reading takes the paths from the URI list,
 * or from the second list when the first yields none, and accepts the cut mark of either kind.
 * Encoding goes byte by byte, so a name need not be valid UTF-8.
 */
#include "platform/file_list_mime.h"

#include <QMimeData>

namespace qb {

namespace {

const QString uriListType = QStringLiteral("text/uri-list");
const QString gnomeFilesType = QStringLiteral("x-special/gnome-copied-files");
const QString kdeCutType = QStringLiteral("application/x-kde-cutselection");
const QString quillbrookMarkerType = QStringLiteral("application/x-quillbrook-file-list");

// The slash is included so that the separators of a path stay as they are in its URI.
bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~' || c == '/';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QByteArray> percentDecoded(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, "A", while "%4" or
        // "%zz" rejects the whole text.
        const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    return bytes;
}

// The local files of a list of URIs, one a line; "#" starts a comment line.
QList<FilePath> filesOfUriLines(const QList<QByteArray> &lines)
{
    QList<FilePath> paths;
    for (QByteArray line : lines) {
        // Splitting at "\n" leaves the "\r" of a CRLF line end, which trimming removes.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const std::optional<FilePath> path = pathFromFileUri(line))
            paths.append(*path);
    }
    return paths;
}

} // namespace

QByteArray fileUri(const FilePath &path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri("file://");
    for (const char c : path.bytes()) {
        if (isUnreserved(c)) {
            uri += c;
        } else {
            uri += '%';
            // Without uchar, bytes above 0x7F would give negative indexes where char is signed:
            // 0xC3 gives 12 and 3, hence "%C3".
            uri += hex[uchar(c) >> 4];
            uri += hex[uchar(c) & 0xF];
        }
    }
    return uri;
}

std::optional<FilePath> pathFromFileUri(QByteArrayView uri)
{
    constexpr QByteArrayView scheme("file://");
    if (uri.size() < scheme.size()
        || QByteArrayView(uri.first(scheme.size())).compare(scheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QByteArrayView rest = uri.sliced(scheme.size());
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    const QByteArrayView host = rest.first(slash);
    if (!host.isEmpty() && host.compare(QByteArrayView("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const std::optional<QByteArray> path = percentDecoded(rest.sliced(slash));
    // A decoded "%00" would end the path early wherever it is used as a C string.
    if (!path || path->contains('\0'))
        return std::nullopt;
    return FilePath(*path).standardized();
}

QMimeData *fileListMimeData(const QList<FilePath> &paths, bool cut)
{
    QByteArray uriList;
    QByteArray gnomeList = cut ? "cut" : "copy";
    for (const FilePath &path : paths) {
        const QByteArray uri = fileUri(path);
        uriList += uri + "\r\n";
        gnomeList += '\n' + uri;
    }
    // Has no parent, so the caller must take ownership.
    auto *data = new QMimeData;
    data->setData(uriListType, uriList);
    data->setData(gnomeFilesType, gnomeList);
    if (cut)
        data->setData(kdeCutType, "1");
    data->setData(quillbrookMarkerType, "1");
    return data;
}

FileList readFileList(const QMimeData &data)
{
    FileList list;
    list.fromQuillbrook = data.hasFormat(quillbrookMarkerType);
    list.paths = filesOfUriLines(data.data(uriListType).split('\n'));
    // split gives at least one element even for empty data, so first() below is valid.
    QList<QByteArray> gnomeLines = data.data(gnomeFilesType).split('\n');
    const QByteArray action = gnomeLines.first().trimmed();
    // Only a real action line is removed; a list that starts directly with a URI keeps its first
    // file.
    if (action == "copy" || action == "cut")
        gnomeLines.removeFirst();
    if (list.paths.isEmpty())
        list.paths = filesOfUriLines(gnomeLines);
    const bool gnomeCut = action == "cut";
    list.markedCut = gnomeCut || data.data(kdeCutType).trimmed() == "1";
    return list;
}

} // namespace qb
