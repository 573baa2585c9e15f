/*
 * Checks how the store keeps the desk's sections: their order, titles and entries. The tests drive
 * QuickAccessStore and compare its answers with the three settings keys behind it, or write those
 * keys first and see what a new store makes of them. Stores share nothing but UserDefaults, so a
 * second store shows what was really saved. Signal spies tell a write from a call that changed
 * nothing. The tests count on none of the three keys being set when they start.
 */
#include "desk/quick_access_store.h"

#include "platform/settings/user_defaults.h"
#include "support/test_dir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The stored names are spelled out here, so renaming a key in the store, which would lose saved
// sections, fails these tests.
const QString customSectionsKey = QStringLiteral("deskCustomSections");
const QString sectionTitlesKey = QStringLiteral("deskSectionTitles");
const QString sectionOrderKey = QStringLiteral("deskSectionOrder");
// The order used when nothing is stored, and the order in which missing built-in sections are
// appended.
const QStringList builtIn = {QStringLiteral("quickAccess"), QStringLiteral("apps"), QStringLiteral("disks"),
    QStringLiteral("favorites"), QStringLiteral("recents")};

// Reads the settings directly, past the store, to see what was written.
QJsonValue stored(const QString &key)
{
    return UserDefaults::shared().value(key);
}

// Builds one custom section in its stored form; the items are paths as text.
QJsonObject sectionObject(const QString &id, const QString &title, const QStringList &items)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), title},
        {QStringLiteral("items"), QJsonArray::fromStringList(items)}};
}

// A section is stored under its bare id, while orders and titles refer to it with the "custom:"
// prefix.
QString keyOfId(const QString &id)
{
    return QStringLiteral("custom:") + id;
}

const QString idA = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000A");
const QString idB = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000B");

} // namespace

TEST(DeskSections, BuiltInKeysAndTitles)
{
    const struct {
        DeskSection section;
        const char *key;
        const char *title;
    } cases[] = {
        {DeskSection::quickAccess, "quickAccess", "Acesso rápido"},
        {DeskSection::apps, "apps", "Apps"},
        {DeskSection::disks, "disks", "Discos"},
        {DeskSection::favorites, "favorites", "Favoritos"},
        {DeskSection::recents, "recents", "Recentes"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(deskSectionKey(row.section), QLatin1String(row.key));
        EXPECT_EQ(deskSectionFromKey(QString::fromLatin1(row.key)), row.section);
        EXPECT_EQ(deskSectionDefaultTitle(row.section), QString::fromUtf8(row.title));
    }
    // Keys are case-sensitive, and a custom key never maps to a built-in section.
    EXPECT_FALSE(deskSectionFromKey(QStringLiteral("Apps")).has_value());
    EXPECT_FALSE(deskSectionFromKey(keyOfId(idA)).has_value());
    EXPECT_FALSE(deskSectionFromKey(QStringLiteral("all")).has_value());
}

TEST(DeskSections, NothingStoredGivesTheBuiltInOrder)
{
    QuickAccessStore store;
    EXPECT_EQ(store.sectionOrder(), builtIn);
    EXPECT_TRUE(store.customSections().isEmpty());
    EXPECT_TRUE(store.sectionTitles().isEmpty());
    EXPECT_FALSE(store.renamingKey().has_value());
    // Asking for the order must not save the default one.
    EXPECT_FALSE(UserDefaults::shared().contains(sectionOrderKey));
}

TEST(DeskSections, TheEffectiveOrderDropsStaleKeysAndAppendsTheMissingOnes)
{
    UserDefaults::shared().setValue(customSectionsKey,
        QJsonArray{sectionObject(idA, QStringLiteral("A"), {}), sectionObject(idB, QStringLiteral("B"), {})});
    // Holds an empty piece, two built-in keys and a custom key that matches neither stored
    // section.
    UserDefaults::shared().setString(
        sectionOrderKey, QStringLiteral("recents,,quickAccess,custom:00000000-0000-0000-0000-000000000000"));
    QuickAccessStore store;
    // The stored order loses only the empty piece; the stale key stays until the effective order
    // is worked out.
    EXPECT_EQ(store.storedOrder(),
        (QStringList{QStringLiteral("recents"), QStringLiteral("quickAccess"),
            QStringLiteral("custom:00000000-0000-0000-0000-000000000000")}));
    // The known keys come first as stored, then the missing built-in ones in their default order,
    // then the custom sections in the order they are stored.
    EXPECT_EQ(store.sectionOrder(),
        (QStringList{QStringLiteral("recents"), QStringLiteral("quickAccess"), QStringLiteral("apps"),
            QStringLiteral("disks"), QStringLiteral("favorites"), keyOfId(idA), keyOfId(idB)}));
    // Reading wrote nothing back.
    EXPECT_EQ(stored(sectionOrderKey).toString(),
        QStringLiteral("recents,,quickAccess,custom:00000000-0000-0000-0000-000000000000"));

    // A placed custom key keeps its place; a key stored twice stays twice.
    store.setStoredOrder({keyOfId(idB), QStringLiteral("apps"), keyOfId(idB)});
    // Only keys absent from the stored order are appended, so B is not added a third time and A
    // comes last.
    EXPECT_EQ(store.sectionOrder(),
        (QStringList{keyOfId(idB), QStringLiteral("apps"), keyOfId(idB), QStringLiteral("quickAccess"),
            QStringLiteral("disks"), QStringLiteral("favorites"), QStringLiteral("recents"), keyOfId(idA)}));
}

TEST(DeskSections, AMadeSectionRenamedFilledAndMovedIsStoredInItsThreeKeys)
{
    test::TestDir dir;
    const FilePath first = dir.createFile("praia.jpg");
    const FilePath second = dir.createFile("serra.jpg");
    QuickAccessStore store;
    // Created before addSection(), so that it catches the change that call makes.
    QSignalSpy renaming(&store, &QuickAccessStore::renamingKeyChanged);
    const QString key = store.addSection();
    ASSERT_TRUE(key.startsWith(QStringLiteral("custom:")));
    // Skips the seven characters of "custom:".
    const QString id = key.mid(7);
    // Ids are written in upper case, although QUuid itself prints lower case.
    EXPECT_EQ(id, id.toUpper());
    EXPECT_FALSE(QUuid::fromString(id).isNull());
    EXPECT_EQ(store.renamingKey(), key);
    EXPECT_EQ(renaming.count(), 1);
    EXPECT_EQ(store.sectionOrder().front(), key);
    EXPECT_EQ(store.sectionTitle(key, QString()), QStringLiteral("Nova seção"));

    // Spaces and line breaks around the title are trimmed, leaving "Fotos".
    store.renameSection(key, QStringLiteral("  Fotos\n"));
    store.addToSection(first, key);
    // The same file as second, spelled with "/./"; it is stored in its plain form, so the next
    // call finds it there and adds nothing.
    store.addToSection(FilePath(dir.path().bytes() + "/./serra.jpg"), key);
    store.addToSection(second, key); // there already
    // The section starts at index 0 and apps at index 2. It takes index 2, and apps moves up to 1,
    // which gives quickAccess, apps, key.
    store.moveSection(key, QStringLiteral("apps"));

    const QJsonDocument sections(stored(customSectionsKey).toArray());
    EXPECT_EQ(sections,
        QJsonDocument(QJsonArray{sectionObject(id, QStringLiteral("Fotos"), {first.toString(), second.toString()})}));
    // Renaming a custom section changes its own title and leaves no override, so the titles are an
    // empty object.
    EXPECT_EQ(stored(sectionTitlesKey), QJsonValue(QJsonObject()));
    EXPECT_EQ(stored(sectionOrderKey),
        QJsonValue(QStringLiteral("quickAccess,apps,") + key + QStringLiteral(",disks,favorites,recents")));

    // A new store reads back the same sections.
    QuickAccessStore again;
    EXPECT_EQ(again.customSections(), store.customSections());
    EXPECT_EQ(again.sectionOrder(), store.sectionOrder());
    EXPECT_EQ(again.customSection(key)->urls(), (QList<FilePath>{first, second}));
    // The key being renamed is state of one store and is not saved.
    EXPECT_FALSE(again.renamingKey().has_value());
}

TEST(DeskSections, NewSectionsLandAfterTheirAnchorOrFirst)
{
    QuickAccessStore store;
    const QString afterApps = store.addSection(QStringLiteral("apps"));
    // quickAccess is at 0 and apps at 1, so the new section lands at 2.
    EXPECT_EQ(store.sectionOrder().indexOf(afterApps), 2);
    // An anchor that is not in the order counts as no anchor, and the section goes to the front.
    const QString unanchored = store.addSection(QStringLiteral("custom:nothing"));
    EXPECT_EQ(store.sectionOrder().indexOf(unanchored), 0);
    const QString afterCustom = store.addSection(afterApps);
    EXPECT_EQ(store.sectionOrder(),
        (QStringList{unanchored, QStringLiteral("quickAccess"), QStringLiteral("apps"), afterApps, afterCustom,
            QStringLiteral("disks"), QStringLiteral("favorites"), QStringLiteral("recents")}));
    // Adding a section saves the full effective order, built-in keys included, though nothing was
    // stored before.
    EXPECT_EQ(store.storedOrder(), store.sectionOrder());
    // Each added section takes over the renaming, so the last one holds it.
    EXPECT_EQ(store.renamingKey(), afterCustom);
    EXPECT_EQ(store.customSections().size(), 3);
}

TEST(DeskSections, Titles)
{
    QuickAccessStore store;
    const QString key = store.addSection();
    const QString apps = QStringLiteral("apps");

    store.renameSection(apps, QStringLiteral(" Programas "));
    EXPECT_EQ(store.sectionTitle(apps, QStringLiteral("Apps")), QStringLiteral("Programas"));
    // A title that is blank after trimming removes the override of a built-in section, and the
    // caller's default shows again.
    store.renameSection(apps, QStringLiteral(" \n\t"));
    EXPECT_EQ(store.sectionTitle(apps, QStringLiteral("Apps")), QStringLiteral("Apps"));
    EXPECT_FALSE(store.sectionTitles().contains(apps));

    store.renameSection(key, QStringLiteral("Fotos"));
    // A custom section has no default from the caller to fall back on, so a blank title gives it
    // the title of a new section.
    store.renameSection(key, QStringLiteral("   "));
    EXPECT_EQ(store.customSection(key)->title, QStringLiteral("Nova seção"));

    // An empty override is ignored; an override of a custom key wins until it is renamed.
    store.setSectionTitles({{apps, QString()}, {key, QStringLiteral("Outro")}});
    EXPECT_EQ(store.sectionTitle(apps, QStringLiteral("Apps")), QStringLiteral("Apps"));
    EXPECT_EQ(store.sectionTitle(key, QString()), QStringLiteral("Outro"));
    // The rename must drop the override as well, or "Outro" would go on hiding the new title.
    store.renameSection(key, QStringLiteral("Viagens"));
    EXPECT_EQ(store.sectionTitle(key, QString()), QStringLiteral("Viagens"));
    EXPECT_FALSE(store.sectionTitles().contains(key));
    // The empty override for apps is ignored when titles are read but stays stored, as renaming
    // the other section removes only that section's entry.
    EXPECT_EQ(stored(sectionTitlesKey).toObject(), QJsonObject({{apps, QString()}}));
}

// The moved key ends at the index the target had before the move. Moving down, quickAccess goes
// from 0 to 2 and lands after disks; moving up, favorites goes from 3 to 1 and lands before apps.
TEST(DeskSections, MovingTakesTheTargetsPlace)
{
    QuickAccessStore store;
    const QStringList order = {QStringLiteral("quickAccess"), QStringLiteral("apps"), QStringLiteral("disks"),
        QStringLiteral("favorites"), QStringLiteral("recents")};
    const struct {
        const char *key;
        const char *target;
        QStringList expected;
    } cases[] = {
        {"quickAccess", "disks", {"apps", "disks", "quickAccess", "favorites", "recents"}},
        {"favorites", "apps", {"quickAccess", "favorites", "apps", "disks", "recents"}},
        {"apps", "apps", order},
        {"apps", "custom:gone", order},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.key + std::string(" onto ") + row.target);
        store.setStoredOrder(order);
        // Created after the order is reset, so it counts only what moveSection() writes.
        QSignalSpy written(&store, &QuickAccessStore::storedOrderChanged);
        store.moveSection(QLatin1String(row.key), QLatin1String(row.target));
        EXPECT_EQ(store.sectionOrder(), row.expected);
        // A move onto itself or onto an unknown key must write nothing.
        EXPECT_EQ(written.count(), row.expected == order ? 0 : 1);
    }
}

TEST(DeskSections, RemovingASectionKeepsTheOthersInOrder)
{
    QuickAccessStore store;
    const QString first = store.addSection();
    // The order is now first, quickAccess, apps, disks, second, favorites, recents.
    const QString second = store.addSection(QStringLiteral("disks"));
    store.renameSection(QStringLiteral("disks"), QStringLiteral("Volumes"));
    store.removeSection(first);
    EXPECT_FALSE(store.customSection(first).has_value());
    EXPECT_EQ(store.sectionOrder(),
        (QStringList{QStringLiteral("quickAccess"), QStringLiteral("apps"), QStringLiteral("disks"), second,
            QStringLiteral("favorites"), QStringLiteral("recents")}));
    EXPECT_FALSE(stored(sectionOrderKey).toString().contains(first));

    // A built-in key only leaves the stored order and comes back at the end.
    store.removeSection(QStringLiteral("disks"));
    EXPECT_EQ(store.sectionOrder().last(), QStringLiteral("disks"));
    EXPECT_EQ(store.sectionTitle(QStringLiteral("disks"), QString()), QStringLiteral("Volumes"));
}

TEST(DeskSections, EntriesOfASection)
{
    test::TestDir dir;
    const FilePath a = dir.createFile("a");
    const FilePath b = dir.createFile("b");
    const FilePath c = dir.createFile("c");
    const FilePath d = dir.createFile("d");
    QuickAccessStore store;
    const QString key = store.addSection();
    for (const FilePath &path : {a, b, c, d})
        store.addToSection(path, key);
    // The lone byte \xe9 is not valid UTF-8, and items are stored as text, so the file is left out
    // instead of being saved under a changed name.
    store.addToSection(dir.createFile("caf\xe9"), key); // cannot be stored as text
    // Only custom sections take entries this way; a built-in key is ignored.
    store.addToSection(a, QStringLiteral("favorites")); // no custom section
    // Asks the store each time, so it shows the entries after the latest change. The section must
    // exist, as the optional is not tested.
    const auto itemsNow = [&] { return store.customSection(key)->urls(); };
    ASSERT_EQ(itemsNow(), (QList<FilePath>{a, b, c, d}));

    const QList<FilePath> start = {a, b, c, d};
    // Puts the four entries back in order, so that no row depends on the one before it. It writes
    // too, so it must run before a spy is created.
    const auto reset = [&] {
        QList<CustomSection> sections = store.customSections();
        sections[0].items.clear();
        for (const FilePath &path : start)
            sections[0].items.append(path.toString());
        store.setCustomSections(sections);
    };
    // As with sections, the entry takes the target's old index: a onto c goes from 0 to 2. No
    // target means the end, and that is written even when d is last already. An unknown entry, an
    // unknown target or a move onto itself writes nothing.
    const struct {
        FilePath moved;
        std::optional<FilePath> target;
        QList<FilePath> expected;
        bool written;
    } moves[] = {
        {a, c, {b, c, a, d}, true},
        {d, b, {a, d, b, c}, true},
        {b, std::nullopt, {a, c, d, b}, true},
        {d, std::nullopt, {a, b, c, d}, true},
        {b, b, start, false},
        {b, dir / "elsewhere", start, false},
        {dir / "elsewhere", a, start, false},
    };
    for (const auto &row : moves) {
        reset();
        QSignalSpy written(&store, &QuickAccessStore::customSectionsChanged);
        store.moveInSection(row.moved, row.target, key);
        EXPECT_EQ(itemsNow(), row.expected);
        EXPECT_EQ(written.count(), row.written ? 1 : 0);
    }

    reset();
    QSignalSpy written(&store, &QuickAccessStore::customSectionsChanged);
    // The trailing slash makes no difference: the path still matches the stored entry b.
    store.removeFromSection(FilePath(dir.path().bytes() + "/b/"), key);
    EXPECT_EQ(itemsNow(), (QList<FilePath>{a, c, d}));
    store.removeFromSection(b, key); // not there: written again
    EXPECT_EQ(written.count(), 2);
    // With no such section there is nothing to write, so the count stays at 2.
    store.removeFromSection(a, QStringLiteral("custom:gone"));
    EXPECT_EQ(written.count(), 2);
}

TEST(DeskSections, OneSectionThatCannotBeReadLeavesTheOthers)
{
    // Removed altogether, because an empty title would still be a title.
    QJsonObject noTitle = sectionObject(idA, QString(), {});
    noTitle.remove(QStringLiteral("title"));
    QJsonObject numberItems = sectionObject(idA, QStringLiteral("N"), {});
    numberItems.insert(QStringLiteral("items"), QJsonArray{1, 2});
    // Four entries fail, each in its own way: no title, an id that is no UUID, items that are
    // numbers, and a text in place of an object. Only the last entry can be read.
    UserDefaults::shared().setValue(customSectionsKey,
        QJsonArray{noTitle, sectionObject(QStringLiteral("not a uuid"), QStringLiteral("X"), {}), numberItems,
            QStringLiteral("text"), sectionObject(idB, QStringLiteral("Kept"), {QStringLiteral("/x")})});
    QuickAccessStore store;
    ASSERT_EQ(store.customSections().size(), 1);
    EXPECT_EQ(store.customSections()[0].key(), keyOfId(idB));
    EXPECT_EQ(store.customSections()[0].title, QStringLiteral("Kept"));

    // The next write keeps it.
    store.addSection();
    // The kept section and the new one: the write saves what the store holds, so the four
    // unreadable entries are gone from the settings.
    EXPECT_EQ(stored(customSectionsKey).toArray().size(), 2);

    // Not an array at all: no sections.
    UserDefaults::shared().setString(customSectionsKey, QStringLiteral("[]"));
    EXPECT_TRUE(QuickAccessStore().customSections().isEmpty());
}

// Titles load as a whole: the number under disks also discards the good title for apps, whereas
// sections are dropped one at a time. With the number gone, the same title for apps loads.
TEST(DeskSections, TitleOverridesWithAValueThatIsNoTextLoadAsNone)
{
    UserDefaults::shared().setValue(sectionTitlesKey,
        QJsonObject{{QStringLiteral("apps"), QStringLiteral("Programas")}, {QStringLiteral("disks"), 3}});
    EXPECT_TRUE(QuickAccessStore().sectionTitles().isEmpty());
    UserDefaults::shared().setValue(
        sectionTitlesKey, QJsonObject{{QStringLiteral("apps"), QStringLiteral("Programas")}});
    EXPECT_EQ(
        QuickAccessStore().sectionTitle(QStringLiteral("apps"), QStringLiteral("Apps")), QStringLiteral("Programas"));
}
