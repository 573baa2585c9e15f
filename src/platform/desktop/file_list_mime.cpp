/*
 * Turns paths into clipboard data and back. Writing encodes each path once and stores the same
 * URIs under two formats, with the markers beside them. Reading splits both formats into lines and
 * decodes each URI through pathFromFileUri, dropping those it refuses. Both directions share the
 * format names above all else, so they must change together.
 */
#include "platform/desktop/file_list_mime.h"

#include <QMimeData>
#include <QSet>

#include <cctype>

namespace qb {

namespace {

const QString uriListType = QStringLiteral("text/uri-list");
const QString gnomeFilesType = QStringLiteral("x-special/gnome-copied-files");
const QString kdeCutType = QStringLiteral("application/x-kde-cutselection");
const QString quillbrookMarkerType = QStringLiteral("application/x-quillbrook-file-list");

// True when every "%" is followed by two hexadecimal digits: a damaged list names no
// file rather than a wrong one.
bool hasValidEscapes(QByteArrayView text)
{
    // Resumes after the two digits just checked: in "%2541" only "%25" is an escape, and "41" is
    // plain text.
    for (qsizetype i = text.indexOf('%'); i >= 0; i = text.indexOf('%', i + 3)) {
        if (i + 2 >= text.size() || !isxdigit(uchar(text[i + 1])) || !isxdigit(uchar(text[i + 2])))
            return false;
    }
    return true;
}

// The local files of a list of URIs, one a line; "#" starts a comment line.
QList<FilePath> filesOfUriLines(const QList<QByteArray> &lines)
{
    QList<FilePath> paths;
    for (QByteArray line : lines) {
        // Lines are split at "\n", so the "\r" of a CRLF ending is still there and would become
        // part of the name.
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
    return "file://" + path.bytes().toPercentEncoding("/");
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
    const QByteArrayView encoded = rest.sliced(slash);
    if (!hasValidEscapes(encoded))
        return std::nullopt;
    const QByteArray path = QByteArray::fromPercentEncoding(encoded.toByteArray());
    // Checked after decoding, since "%00" only then becomes a NUL, which would cut the path short
    // in C calls.
    if (path.contains('\0'))
        return std::nullopt;
    return FilePath(path).standardized();
}

QMimeData *fileListMimeData(const QList<FilePath> &paths, bool cut)
{
    QByteArray uriList;
    QByteArray gnomeList = cut ? "cut" : "copy";
    for (const FilePath &path : paths) {
        const QByteArray uri = fileUri(path);
        uriList += uri + "\r\n";
        // The newline goes before each URI, so the list ends without one.
        gnomeList += '\n' + uri;
    }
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
    QList<QByteArray> gnomeLines = data.data(gnomeFilesType).split('\n');
    // Splitting empty data still gives one empty line, so first() has an element even when the
    // format is absent.
    const QByteArray action = gnomeLines.first().trimmed();
    if (action == "copy" || action == "cut")
        gnomeLines.removeFirst();
    const QList<FilePath> gnomePaths = filesOfUriLines(gnomeLines);
    if (list.paths.isEmpty())
        list.paths = gnomePaths;
    // The cut marker stands for the items it lists: beside a list of other items it
    // marks none of them.
    const bool gnomeCut = action == "cut"
        && QSet<FilePath>(gnomePaths.cbegin(), gnomePaths.cend())
            == QSet<FilePath>(list.paths.cbegin(), list.paths.cend());
    // The sets ignore order and repeats: "cut" for a alone does not mark a list of a and b. The
    // KDE marker names no files, so it counts without this comparison.
    list.markedCut = gnomeCut || data.data(kdeCutType).trimmed() == "1";
    return list;
}

const QStringList &fileListFormats()
{
    static const QStringList formats{uriListType, gnomeFilesType, kdeCutType, quillbrookMarkerType};
    return formats;
}

} // namespace qb
