#pragma once

#include <QString>

namespace qb {

// Broad families of file types, decided from a file name extension alone (nothing is
// read from the file). The search's kind filter and the media tests (media_types.h)
// use them, so that the program gives one answer everywhere.
enum class TypeFamily {
    image, // image/*, or a type derived from one
    video, // video/*, or a type derived from one
    audio, // audio/*, or a type derived from one
    pdf, // application/pdf, or a type derived from it
    archive, // the common archive and compression formats (zip, tar, gzip, 7z, rar …)
};

// True when the extension (lower case, without the dot) names, in the shared MIME
// database matched by name only, a type of the family. An empty or unknown extension
// belongs to no family. Office documents, e-books and Java archives are zip files
// inside but are not counted as archives: nobody looking for archives means them.
// Safe from any thread; each extension is looked up once per process.
bool extensionBelongsTo(const QString &extension, TypeFamily family);

} // namespace qb
