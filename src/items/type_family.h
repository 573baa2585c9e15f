#pragma once

#include <QString>

namespace qb {

// Broad families of file types, decided from a file name extension alone (nothing is
// read from the file). The search's kind filter, the media tests (media_types.h) and the
// disk-usage categories use them, so that the program gives one answer everywhere. A
// type may belong to several families (a C file is text and source code).
enum class TypeFamily {
    image, // image/*, or a type derived from one
    video, // video/*, or a type derived from one
    audio, // audio/*, or a type derived from one
    pdf, // application/pdf, or a type derived from it
    archive, // the common archive and compression formats (zip, tar, gzip, 7z, rar …)
    diskImage, // images of whole disks or optical media (iso, dmg, qcow2, vmdk …)
    text, // text/plain, or a type derived from it (plain text, markup, source code)
    presentation, // slide shows (the database's office-presentation types)
    spreadsheet, // the database's office-spreadsheet types
    compositeContent, // laid-out documents: the database's office-document types (word
                      // processors, PDF, PostScript, e-books …)
    sourceCode, // program source (a table of ours: the database marks none)
};

// True when the extension (lower case, without the dot) names, in the shared MIME
// database matched by name only, a type of the family. An empty or unknown extension
// belongs to no family. Office documents, e-books and Java archives are zip files
// inside but are not counted as archives: nobody looking for archives means them.
// Safe from any thread; each extension is looked up once per process.
bool extensionBelongsTo(const QString &extension, TypeFamily family);

// True when the extension (lower case, without the dot) names any type in the shared
// MIME database, matched by name only; false for an empty or unknown one.
bool extensionNamesKnownType(const QString &extension);

} // namespace qb
