#pragma once

#include <QByteArray>

#include <locale.h>

namespace qb {

// libarchive decides how a ZIP entry's name is encoded from the character set of the
// calling thread's locale. File names are raw bytes, so the writer and the extractor
// choose it per name instead: a name that is valid UTF-8 is marked as UTF-8 (every
// reader shows it right), any other name is stored and read back byte for byte.
class ArchiveNameEncoding final {
public:
    enum class Kind { utf8, rawBytes };
    static Kind of(const QByteArray &name);

    // Makes the calling thread read and write names as `kind` until destroyed.
    explicit ArchiveNameEncoding(Kind kind);
    ~ArchiveNameEncoding();
    ArchiveNameEncoding(const ArchiveNameEncoding &) = delete;
    ArchiveNameEncoding &operator=(const ArchiveNameEncoding &) = delete;

private:
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
};

} // namespace qb
