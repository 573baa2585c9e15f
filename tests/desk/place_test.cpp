/*
 * Checks how the standard places are built from the user-dirs.dirs settings. Each test rewrites
 * that file through writeUserDirs() and then asks for the places again, so the result depends on
 * the file's content at the time of the call.
 */
#include "desk/place.h"

#include "platform/desktop/user_folders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;

// Replaces the whole file, and closing it on return makes the lines visible to the next read. The
// folder in XDG_CONFIG_HOME must exist already. A failed assertion leaves only this helper, not
// the calling test.
static void writeUserDirs(const QByteArray &lines)
{
    QFile file(QString::fromUtf8(qgetenv("XDG_CONFIG_HOME") + "/user-dirs.dirs"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
}

static QStringList names(const QList<Place> &places)
{
    QStringList list;
    for (const Place &place : places)
        list.append(place.name);
    return list;
}

TEST(Place, TheStandardPlacesComeFromTheUserFolderSettings)
{
    writeUserDirs("XDG_DESKTOP_DIR=\"$HOME/Mesa\"\n"
                  "XDG_DOWNLOAD_DIR=\"$HOME/Baixados\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Imagens\"\n"
                  "XDG_MUSIC_DIR=\"$HOME/Música\"\n"
                  "XDG_VIDEOS_DIR=\"$HOME/Vídeos\"\n");
    const QList<Place> places = Place::standardPlaces();
    // Names are fixed labels, not folder names: the folder Mesa is shown as "Área de Trabalho" and
    // Baixados as "Downloads".
    EXPECT_EQ(
        names(places), (QStringList{"Área de Trabalho", "Downloads", "Documentos", "Imagens", "Músicas", "Vídeos"}));
    const FilePath home = homeFolder();
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(places.size(), 6);
    EXPECT_EQ(places[1].url, home.child(QByteArray("Baixados")));
    EXPECT_EQ(places[4].url, home.child(QString("Música")));
    EXPECT_EQ(places[2].symbol, QStringLiteral("doc"));
    EXPECT_EQ(places[2].id(), "doc" + home.child(QByteArray("Documentos")).toString());
}

// Desktop and Documents both resolve to the home folder, with or without the final slash, and are
// dropped. Pictures repeats the Downloads folder, so the earlier place keeps it.
TEST(Place, FoldersThatFallBackToHomeOrRepeatAreLeftOut)
{
    writeUserDirs("XDG_DESKTOP_DIR=\"$HOME/\"\n"
                  "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Downloads\"\n"
                  "XDG_MUSIC_DIR=\"$HOME/Music\"\n"
                  "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n");
    const QList<Place> places = Place::standardPlaces();
    EXPECT_EQ(names(places), (QStringList{"Downloads", "Músicas", "Vídeos"}));
    QSet<QString> ids;
    for (const Place &place : places)
        ids.insert(place.id());
    // The set drops duplicates, so equal sizes mean that no two places share an id.
    EXPECT_EQ(ids.size(), places.size());
}

TEST(Place, EveryReadSeesTheCurrentSettings)
{
    writeUserDirs("XDG_MUSIC_DIR=\"$HOME/Som\"\n");
    QList<Place> places = Place::standardPlaces();
    auto music = std::find_if(places.begin(), places.end(), [](const Place &p) { return p.name == "Músicas"; });
    ASSERT_NE(music, places.end());
    EXPECT_EQ(music->url, homeFolder().child(QByteArray("Som")));

    writeUserDirs("XDG_MUSIC_DIR=\"$HOME/Sons\"\n");
    // Replacing the list invalidates the iterator found above, so the search is made again.
    places = Place::standardPlaces();
    music = std::find_if(places.begin(), places.end(), [](const Place &p) { return p.name == "Músicas"; });
    ASSERT_NE(music, places.end());
    EXPECT_EQ(music->url, homeFolder().child(QByteArray("Sons")));
}
