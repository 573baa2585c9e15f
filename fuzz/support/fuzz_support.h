#pragma once

// What every fuzz target shares: a private environment, scratch folders, and the way
// one input carries several files.

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb::fuzz {

// Called once from LLVMFuzzerInitialize: a fresh temporary root with its own HOME and
// XDG folders (no input reaches the user's files or session), no bus to talk to, and a
// QCoreApplication for the readers that need one, or whatever application
// `makeApplication` makes (readers that draw need a QGuiApplication).
void setUp(void (*makeApplication)(int &argc, char **argv) = nullptr);

// A folder of its own for the target, inside the private root, made on first use.
const FilePath &scratchFolder();

// The input as bytes, without a copy.
inline QByteArrayView inputBytes(const uint8_t *data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// An input that stands for several files holds them one after the other, each ended by
// a line holding only "%%" (the last needs none). Always `count` parts: missing ones
// are empty, and whatever follows the last separator stays in the last part.
inline constexpr QByteArrayView partSeparator = "\n%%\n";
std::vector<QByteArray> splitParts(QByteArrayView input, size_t count);

// Writes `bytes` to `path` whole, replacing what was there; aborts when it cannot,
// since a target that silently reads stale files would fuzz nothing.
void writeFile(const FilePath &path, QByteArrayView bytes);

// Makes `folder` when it is missing; its parent must exist.
void makeFolder(const FilePath &folder);

// Removes everything inside `folder`, whatever the modes left behind.
void emptyFolder(const FilePath &folder);

// The names in `folder`, sorted.
std::vector<QByteArray> folderNames(const FilePath &folder);

// Clipboard or drop data as another program offers it: every format hands back its bytes
// exactly as written, as the desktop's clipboard does. (QMimeData::setData would first
// turn a text/uri-list into URLs and back.)
class ForeignMimeData final : public QMimeData {
public:
    void offer(const QString &type, const QByteArray &bytes) { m_formats.insert(type, bytes); }
    QStringList formats() const override { return m_formats.keys(); }
    bool hasFormat(const QString &type) const override { return m_formats.contains(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override { return m_formats.value(type); }

private:
    QHash<QString, QByteArray> m_formats;
};

} // namespace qb::fuzz
