// Where drops on the desk go, and how dragged entries and sections move between and
// within sections, on the real store.
#include "desk/quick_access_store.h"
#include "section_keys.h"
#include "support/test_dir.h"
#include "views/pages/desk/desk_moves.h"

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::test;
using qb::test::TestDir;

namespace {

class DeskMoves : public ::testing::Test {
protected:
    DeskMoves()
    {
        store.setPinned({});
        store.setFavorites({});
        store.setApps({});
    }

    QList<FilePath> folders(int count)
    {
        QList<FilePath> made;
        for (int i = 1; i <= count; ++i)
            made.append(dir.createDir("pasta " + QByteArray::number(i)));
        return made;
    }

    TestDir dir;
    QuickAccessStore store;
};

} // namespace

TEST_F(DeskMoves, FilesOnThePageAreFiledByKind)
{
    const FilePath first = dir.createFile("a.txt");
    const FilePath folder = dir.createDir("Projetos");
    const FilePath second = dir.createFile("-b.pdf");
    const FilePath app = dir.createFile("editor.desktop");
    dropOnPage(store, {first, folder, second, app});
    EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
    EXPECT_EQ(store.favorites(), (QList<FilePath>{first, second}));
    EXPECT_EQ(store.apps(), QList<FilePath>{app});
}

TEST_F(DeskMoves, FilesOnASectionGoWhereItsKeySays)
{
    const FilePath file = dir.createFile("nota.txt");
    const FilePath folder = dir.createDir("Fotos");
    const QString custom = store.addSection();

    // A folder on a section of the user's joins it, once however often it is dropped.
    dropFiles(store, {folder, file}, custom);
    dropFiles(store, {folder}, custom);
    EXPECT_EQ(store.customSection(custom)->urls(), (QList<FilePath>{folder, file}));
    EXPECT_TRUE(store.pinned().isEmpty());

    // On any built-in section, "Discos" and "Recentes" included, by kind.
    for (const QString &key : {disksKey, recentsKey, appsKey}) {
        SCOPED_TRACE(key.toStdString());
        store.setPinned({});
        store.setFavorites({});
        dropFiles(store, {folder, file}, key);
        EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
        EXPECT_EQ(store.favorites(), QList<FilePath>{file});
    }
}

TEST_F(DeskMoves, AnEntryDroppedOnAnotherOfItsListTakesItsPlace)
{
    const QList<FilePath> pinned = folders(5);
    store.setPinned(pinned);
    // The second onto the fourth: it takes the fourth's place.
    dropDeskPayload(store, DeskPayload::item(pinnedKey, pinned[1]), pinnedKey, pinned[3]);
    EXPECT_EQ(store.pinned(), (QList<FilePath>{pinned[0], pinned[2], pinned[3], pinned[1], pinned[4]}));
    // Onto the section as a whole: to the end.
    dropDeskPayload(store, DeskPayload::item(pinnedKey, pinned[0]), pinnedKey, std::nullopt);
    EXPECT_EQ(store.pinned(), (QList<FilePath>{pinned[2], pinned[3], pinned[1], pinned[4], pinned[0]}));

    // "Discos" and "Recentes" have no list to reorder: nothing changes anywhere.
    for (const QString &key : {disksKey, recentsKey}) {
        dropDeskPayload(store, DeskPayload::item(key, pinned[2]), key, std::nullopt);
        EXPECT_EQ(store.pinned().first(), pinned[2]);
    }
}

TEST_F(DeskMoves, ADraggedSectionTakesTheTargetsPlace)
{
    dropDeskPayload(store, DeskPayload::section(favoritesKey), appsKey, std::nullopt);
    EXPECT_EQ(store.sectionOrder().mid(0, 4), (QStringList{pinnedKey, favoritesKey, appsKey, disksKey}));
    // The same key changes nothing.
    dropDeskPayload(store, DeskPayload::section(appsKey), appsKey, std::nullopt);
    EXPECT_EQ(store.sectionOrder().mid(0, 4), (QStringList{pinnedKey, favoritesKey, appsKey, disksKey}));
}

TEST_F(DeskMoves, AFavouriteLeavesTheFavouritesOnlyWhenFiledElsewhere)
{
    const FilePath file = dir.createFile("relatório.odt");
    const FilePath folder = dir.createDir("Arquivo morto");
    const FilePath app = dir.createFile("player.desktop");

    // A plain file dragged onto "Acesso rápido" or "Apps" is filed among the favourites
    // again: taking it out would drop it from the desk.
    for (const QString &target : {pinnedKey, appsKey, disksKey}) {
        SCOPED_TRACE(target.toStdString());
        store.setFavorites({file});
        moveDeskItem(store, favoritesKey, target, file, std::nullopt);
        EXPECT_EQ(store.favorites(), QList<FilePath>{file});
    }

    // A folder or an application among the favourites moves to the pinned folders or the
    // applications.
    store.setFavorites({folder, app, file});
    moveDeskItem(store, favoritesKey, pinnedKey, folder, std::nullopt);
    moveDeskItem(store, favoritesKey, pinnedKey, app, std::nullopt);
    EXPECT_EQ(store.favorites(), QList<FilePath>{file});
    EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
    EXPECT_EQ(store.apps(), QList<FilePath>{app});
}

TEST_F(DeskMoves, EntriesMoveBetweenSectionsOfTheUsers)
{
    const QString first = store.addSection();
    const QString second = store.addSection(first);
    const FilePath a = dir.createFile("a");
    const FilePath b = dir.createFile("b");
    const FilePath c = dir.createFile("c");
    dropFiles(store, {a}, first);
    dropFiles(store, {b, c}, second);

    // Onto a tile of the other section: at that tile's place, gone from the first.
    moveDeskItem(store, first, second, a, c);
    EXPECT_TRUE(store.customSection(first)->items.isEmpty());
    EXPECT_EQ(store.customSection(second)->urls(), (QList<FilePath>{b, a, c}));

    // Out to "Favoritos": a favourite now, gone from the section.
    moveDeskItem(store, second, favoritesKey, b, std::nullopt);
    EXPECT_EQ(store.favorites(), QList<FilePath>{b});
    EXPECT_EQ(store.customSection(second)->urls(), (QList<FilePath>{a, c}));

    // A favourite into a section of the user's leaves the favourites.
    moveDeskItem(store, favoritesKey, first, b, std::nullopt);
    EXPECT_TRUE(store.favorites().isEmpty());
    EXPECT_EQ(store.customSection(first)->urls(), QList<FilePath>{b});

    // Into a section deleted meanwhile: it stays where it was.
    const QString gone = store.addSection();
    store.removeSection(gone);
    moveDeskItem(store, first, gone, b, std::nullopt);
    EXPECT_EQ(store.customSection(first)->urls(), QList<FilePath>{b});

    // A pinned folder dragged into a section is copied: it stays pinned.
    const FilePath folder = dir.createDir("Obras");
    store.setPinned({folder});
    moveDeskItem(store, pinnedKey, first, folder, std::nullopt);
    EXPECT_EQ(store.pinned(), QList<FilePath>{folder});
    EXPECT_EQ(store.customSection(first)->urls(), (QList<FilePath>{b, folder}));
}
