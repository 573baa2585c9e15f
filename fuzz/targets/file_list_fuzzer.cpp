// File lists on the clipboard or in a drop, as any program may offer them.
#include "support/fuzz_support.h"

#include "platform/desktop/file_list_mime.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

// The parts are the payloads of text/uri-list, x-special/gnome-copied-files and
// application/x-kde-cutselection, in that order; an empty one is not offered.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString types[] = {QStringLiteral("text/uri-list"), QStringLiteral("x-special/gnome-copied-files"),
        QStringLiteral("application/x-kde-cutselection")};
    const std::vector<QByteArray> parts = qb::fuzz::splitParts(qb::fuzz::inputBytes(data, size), std::size(types));
    qb::fuzz::ForeignMimeData mime;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].isEmpty())
            mime.offer(types[i], parts[i]);
    }
    const qb::FileList list = qb::readFileList(mime);
    for (const qb::FilePath &path : list.paths) {
        // Only local absolute paths, and never a cut-off one.
        if (!path.isAbsolute() || path.bytes().contains('\0'))
            __builtin_trap();
    }
    return 0;
}
