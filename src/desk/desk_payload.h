#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class QMimeData;

namespace qb {

// What a drag on the desk carries when it moves a whole section or one entry of a
// section, in text form:
//   "quillbrook-desk|section|" + key
//   "quillbrook-desk|item-" + key + "|" + path
// without escaping: the path is the rest of the text, "|" included. The path keeps its
// bytes, so the text form is bytes too (UTF-8 apart from the path).
struct DeskPayload {
    enum class Kind { section, item };

    Kind kind = Kind::section;
    QString key; // the section's key (a built-in one or "custom:" + identifier)
    FilePath path; // the entry's address (items only)

    static DeskPayload section(const QString &key) { return {Kind::section, key, {}}; }
    static DeskPayload item(const QString &key, const FilePath &path) { return {Kind::item, key, path}; }

    // The text form above.
    QByteArray string() const;
    // The payload a text stands for, or none. The text is split at "|": empty pieces
    // are skipped, and once two pieces are taken the rest after the second one's "|"
    // is the third. Exactly three pieces are needed, the first "quillbrook-desk", the
    // second "section" or "item-" followed by the key.
    static std::optional<DeskPayload> parse(QByteArrayView text);

    friend bool operator==(const DeskPayload &, const DeskPayload &) = default;
};

// The private type that carries a payload. Nothing else carries it, plain text
// included, so that other programs neither receive nor send desk payloads.
inline const QString deskPayloadMimeType = QStringLiteral("application/x-quillbrook-desk");

// A drag's data holding `payload` under the private type only. The caller owns it.
QMimeData *deskPayloadMimeData(const DeskPayload &payload);

// What a drop on the desk brings.
struct DeskDrop {
    enum class Kind {
        refused, // nothing the desk takes: no file list, or a payload from elsewhere
        files, // a file list (possibly left empty: the drop is taken and does nothing)
        payload, // a section or an entry dragged within this process
    };
    Kind kind = Kind::refused;
    QList<FilePath> files; // the local files, raw bytes, in the order given
    std::optional<DeskPayload> payload;
};

// Classifies a drop: a file list first (local files only; other addresses are left
// out), else a desk payload, taken only when the drag began in this process
// (`fromThisProcess`: the drop event names a source) and its text parses. Anything
// else, plain text included, is refused.
DeskDrop classifyDrop(const QMimeData &data, bool fromThisProcess);

} // namespace qb
