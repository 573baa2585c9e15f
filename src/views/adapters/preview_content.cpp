/*
 * Decides how a file is previewed and reads the beginning of text files. previewKindOf goes by the
 * extension first and opens the file just when the name settles nothing. Both it and readTextHead
 * read through readHead, which caps the bytes and can report whether more follow.
 */
#include "views/adapters/preview_content.h"

#include "items/type_family.h"
#include "platform/fs/file_reading.h"

#include <QFile>
#include <QMimeDatabase>
#include <QStringDecoder>

#include <optional>

namespace qb {

namespace {

// Nothing when the file cannot be opened.
std::optional<QByteArray> readHead(const FilePath &path, qint64 limitBytes, bool *more = nullptr)
{
    UniqueFd fd = openRegularFileForReading(path);
    if (!fd)
        return std::nullopt;
    QFile device;
    if (!device.open(fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    // One byte more than asked says whether the file goes on.
    QByteArray head = device.read(limitBytes + 1);
    if (more)
        *more = head.size() > limitBytes;
    // Removes the extra probe byte, so callers get at most limitBytes.
    head.truncate(limitBytes);
    return head;
}

QString extensionOf(const FilePath &path)
{
    const QByteArray name = path.lastComponentBytes();
    const qsizetype dot = name.lastIndexOf('.');
    // A dot at index 0 marks a hidden name, not an extension: ".bashrc" gives an empty string, as
    // does a name without a dot, while "foto.JPG" gives "jpg".
    if (dot <= 0)
        return {};
    return QString::fromUtf8(name.mid(dot + 1)).toLower();
}

} // namespace

PreviewKind previewKindOf(const FilePath &path)
{
    const QString extension = extensionOf(path);
    static constexpr std::pair<TypeFamily, PreviewKind> families[] = {
        {TypeFamily::image, PreviewKind::image},
        {TypeFamily::video, PreviewKind::video},
        {TypeFamily::audio, PreviewKind::audio},
        {TypeFamily::pdf, PreviewKind::pdf},
        {TypeFamily::text, PreviewKind::text},
    };
    for (const auto &[family, kind] : families) {
        if (extensionBelongsTo(extension, family))
            return kind;
    }
    // A known type outside the families above gets the icon without the file being opened.
    if (extensionNamesKnownType(extension))
        return PreviewKind::icon;
    const std::optional<QByteArray> head = readHead(path, 4096);
    if (!head || head->isEmpty())
        return PreviewKind::icon;
    const QMimeType type = QMimeDatabase().mimeTypeForData(*head);
    return type.inherits(QStringLiteral("text/plain")) ? PreviewKind::text : PreviewKind::icon;
}

std::optional<TextHead> readTextHead(const FilePath &path, qint64 limitBytes)
{
    TextHead head;
    std::optional<QByteArray> read = readHead(path, limitBytes, &head.truncated);
    if (!read)
        return std::nullopt;
    QByteArray bytes = std::move(*read);
    if (head.truncated) {
        // Drop a character the limit cut in two: back up over continuation bytes to
        // the lead byte of the last character and keep it only when it is complete.
        qsizetype lead = bytes.size() - 1;
        // With a limit of 4, "abc€" arrives as 61 62 63 E2: lead stops at 3, E2 announces 3 bytes
        // but 1 is there, so the text is cut to "abc".
        while (lead > 0 && (quint8(bytes[lead]) & 0xC0) == 0x80)
            --lead;
        const quint8 first = quint8(bytes.isEmpty() ? 0 : bytes[lead]);
        const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (bytes.size() - lead < length)
            bytes.truncate(lead);
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    head.text = decoder.decode(bytes);
    return head;
}

} // namespace qb
