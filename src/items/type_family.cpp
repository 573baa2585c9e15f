/*
 * Decides which families a file name extension belongs to by turning it into a bit mask, one bit
 * for each family. The first question about an extension asks Qt's MIME database for the type,
 * works out its mask from fixed tables, the type's generic icon and its ancestors, and keeps the
 * answer in a process-wide table behind a mutex. Both public functions then test single bits of
 * that mask, so they agree on what an extension is.
 */
#include "items/type_family.h"

#include <QHash>
#include <QMimeDatabase>
#include <QMutex>

#include <algorithm>
#include <iterator>

namespace qb {

namespace {

// The mask of one family, from the enumerator's place: pdf is the fourth, value 3, so its bit is
// 8. Enumerators must stay below 31, because knownType takes the top bit of the same word.
constexpr unsigned bit(TypeFamily family)
{
    return 1u << unsigned(family);
}

// Canonical names as the shared MIME database reports them.
const char *const archiveTypes[] = {
    "application/zip",
    "application/x-tar",
    "application/gzip",
    "application/x-bzip",
    "application/x-bzip2",
    "application/x-xz",
    "application/x-lzma",
    "application/x-lzip",
    "application/x-lz4",
    "application/zstd",
    "application/x-compress",
    "application/x-7z-compressed",
    "application/vnd.rar",
    "application/x-cpio",
    "application/x-archive",
    "application/x-lha",
    "application/x-arj",
    "application/vnd.ms-cab-compressed",
    "application/x-xar",
    "application/x-stuffit",
    "application/x-compressed-tar",
    "application/x-bzip-compressed-tar",
    "application/x-bzip2-compressed-tar",
    "application/x-xz-compressed-tar",
    "application/x-lzma-compressed-tar",
    "application/x-lzip-compressed-tar",
    "application/x-lz4-compressed-tar",
    "application/x-zstd-compressed-tar",
    "application/x-tarz",
};

// Matched, like the archive table, against a type's own name only: a derived format counts only
// when it has its own entry.
const char *const diskImageTypes[] = {
    "application/x-cd-image",
    "application/x-apple-diskimage",
    "application/x-raw-disk-image",
    "application/x-raw-disk-image-xz-compressed",
    "application/x-raw-floppy-disk-image",
    "application/x-qemu-disk",
    "application/x-qed-disk",
    "application/x-vdi-disk",
    "application/x-vhd-disk",
    "application/x-vhdx-disk",
    "application/x-vmdk-disk",
    "application/x-amiga-disk-format",
    "application/x-fds-disk",
    "application/x-discjuggler-cd-image",
};

// The database's types of program source and build scripts; a type derived from one
// (C# from C, a header from its language) is source code too.
const char *const sourceCodeTypes[] = {
    "text/x-csrc",
    "text/x-chdr",
    "text/x-c++src",
    "text/x-c++hdr",
    "text/x-objcsrc",
    "text/x-objc++src",
    "text/x-java",
    "text/x-python",
    "text/x-python3",
    "application/x-ruby",
    "application/x-perl",
    "application/x-php",
    "text/x-go",
    "text/rust",
    "text/x-kotlin",
    "text/x-scala",
    "text/x-csharp",
    "text/x-lua",
    "text/x-haskell",
    "text/x-ocaml",
    "text/x-erlang",
    "text/x-elixir",
    "text/x-fortran",
    "text/x-pascal",
    "text/x-dsrc",
    "text/x-vala",
    "text/x-dart",
    "text/x-groovy",
    "text/x-gradle",
    "text/x-matlab",
    "text/x-qml",
    "text/x-vhdl",
    "text/x-verilog",
    "text/x-common-lisp",
    "text/x-scheme",
    "text/x-emacs-lisp",
    "text/x-cobol",
    "text/x-idl",
    "text/tcl",
    "text/x-makefile",
    "text/x-cmake",
    "text/x-meson",
    "application/x-shellscript",
    "application/javascript",
    "application/sql",
};

// Compares exactly, case included, so the tables must spell names as the database does.
bool isOneOf(const QString &name, const auto &table)
{
    return std::any_of(
        std::begin(table), std::end(table), [&](const char *entry) { return name == QLatin1String(entry); });
}

// Collects bits from independent tests, so one type can gain several. For a C source file the
// names are text/x-csrc and its ancestor text/plain: the first gives sourceCode (1024), the second
// text (64), together 1088.
unsigned familiesOfType(const QMimeType &type)
{
    unsigned families = 0;
    // Ancestors are left out here on purpose: a document format derived from application/zip would
    // otherwise become an archive.
    if (isOneOf(type.name(), archiveTypes))
        families |= bit(TypeFamily::archive);
    if (isOneOf(type.name(), diskImageTypes))
        families |= bit(TypeFamily::diskImage);
    // A type has a single generic icon, so at most one of these three families is added.
    const QString genericIcon = type.genericIconName();
    if (genericIcon == QLatin1String("x-office-presentation"))
        families |= bit(TypeFamily::presentation);
    else if (genericIcon == QLatin1String("x-office-spreadsheet"))
        families |= bit(TypeFamily::spreadsheet);
    else if (genericIcon == QLatin1String("x-office-document"))
        families |= bit(TypeFamily::compositeContent);
    // allAncestors leaves out the type itself, so its own name is put in front for the loop to
    // test both.
    QStringList names = type.allAncestors();
    names.prepend(type.name());
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("image/")))
            families |= bit(TypeFamily::image);
        else if (name.startsWith(QLatin1String("video/")))
            families |= bit(TypeFamily::video);
        else if (name.startsWith(QLatin1String("audio/")))
            families |= bit(TypeFamily::audio);
        else if (name == QLatin1String("application/pdf"))
            families |= bit(TypeFamily::pdf);
        else if (name == QLatin1String("text/plain"))
            families |= bit(TypeFamily::text);
        if (isOneOf(name, sourceCodeTypes))
            families |= bit(TypeFamily::sourceCode);
    }
    return families;
}

// Marks an extension the database knows, beside its families.
constexpr unsigned knownType = 1u << 31;

// Returns 0 for an empty or unknown extension, otherwise the families with knownType added. The
// extension is the key as it stands, so callers pass it in lower case.
unsigned familiesOfExtension(const QString &extension)
{
    if (extension.isEmpty())
        return 0;
    static QMutex mutex;
    static QHash<QString, unsigned> known;
    // Held through the database lookup as well, so two threads asking for a new extension cannot
    // both resolve it or change the hash together.
    QMutexLocker locker(&mutex);
    auto found = known.constFind(extension);
    if (found == known.cend()) {
        static const QMimeDatabase database;
        // The database wants a file name, so one is made up: "c" becomes "x.c" and "tar.gz"
        // becomes "x.tar.gz". MatchExtension looks at the name alone, so no such file need exist.
        const QMimeType type = database.mimeTypeForFile(QLatin1String("x.") + extension, QMimeDatabase::MatchExtension);
        // For an unmatched name the database answers with its default type, which is valid, hence
        // the second test. The 0 stored then spares a repeated lookup. A known type outside every
        // family stores knownType alone, which keeps it distinct from an unknown one.
        found = known.insert(extension, type.isValid() && !type.isDefault() ? familiesOfType(type) | knownType : 0);
    }
    // Copied out while the lock is still held, since a later insert may move the hash's entries.
    return *found;
}

} // namespace

bool extensionBelongsTo(const QString &extension, TypeFamily family)
{
    return (familiesOfExtension(extension) & bit(family)) != 0;
}

bool extensionNamesKnownType(const QString &extension)
{
    return (familiesOfExtension(extension) & knownType) != 0;
}

} // namespace qb
