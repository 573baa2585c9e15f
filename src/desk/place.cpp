/*
 * Builds the list of the user's standard folders. Each row's location is looked up through
 * QStandardPaths, and a place is made only if the folder is known and not already taken, so the
 * result follows the order of the rows and may be shorter.
 */
#include "desk/place.h"

#include "platform/desktop/user_folders.h"
#include "platform/texts/texts.h"

#include <QStandardPaths>

namespace qb {

QList<Place> Place::standardPlaces()
{
    struct Row {
        QString name;
        const char *symbol;
        QStandardPaths::StandardLocation location;
    };
    // Built on each call, so the names are in the language current at that moment.
    const Row rows[] = {
        {Quillbrook::tr("Área de Trabalho"), "menubar.dock.rectangle", QStandardPaths::DesktopLocation},
        {Quillbrook::tr("Downloads"), "arrow.down.circle", QStandardPaths::DownloadLocation},
        {Quillbrook::tr("Documentos"), "doc", QStandardPaths::DocumentsLocation},
        {Quillbrook::tr("Imagens"), "photo", QStandardPaths::PicturesLocation},
        {Quillbrook::tr("Músicas"), "music.note", QStandardPaths::MusicLocation},
        {Quillbrook::tr("Vídeos"), "film", QStandardPaths::MoviesLocation},
    };

    const FilePath home = homeFolder();
    // Starting with home lets one check drop both disabled folders and duplicates: if music and
    // videos share a folder, only music is listed.
    QList<FilePath> taken{home};
    QList<Place> places;
    for (const Row &row : rows) {
        // The user-dirs convention disables a folder by pointing it at the home folder.
        const QString location = QStandardPaths::writableLocation(row.location);
        if (location.isEmpty())
            continue;
        const FilePath folder = FilePath::fromString(location).standardized();
        if (taken.contains(folder))
            continue;
        taken.append(folder);
        places.append({row.name, QString::fromLatin1(row.symbol), folder});
    }
    return places;
}

} // namespace qb
