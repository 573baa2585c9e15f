#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QString>

namespace qb {

// One of the user's standard folders (desktop, downloads, documents, pictures,
// music, videos) with the name and icon the program shows it under. The desk takes
// the home folder followed by these places as its first pinned folders.
struct Place {
    QString name; // shown for the folder
    QString symbol; // symbol name of its icon (items/theme_icons.h)
    FilePath url; // the folder, as the user's folder settings give it

    // The symbol followed directly by the path.
    QString id() const { return symbol + url.toString(); }

    // The standard places, built afresh on every call from the user's folder
    // settings (XDG user directories). A folder that is not set up, or that falls
    // back to the home folder or to a folder listed before it, is left out, so no
    // two places and no place and the home folder share a folder.
    static QList<Place> standardPlaces();

    friend bool operator==(const Place &, const Place &) = default;
};

} // namespace qb
