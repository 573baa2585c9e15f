// The settings file, as another version of Quillbrook or a broken editor left it: read
// by the store and by what reads its values at start-up, then written once, as the
// first change of a setting writes it.
#include "support/fuzz_support.h"

#include "desk/quick_access_store.h"
#include "items/start_page.h"
#include "platform/settings/user_defaults.h"

namespace {

// Every key Quillbrook reads, so that each typed reading meets whatever the file holds.
const QString keys[] = {
    QStringLiteral("confirmTrash"),
    QStringLiteral("defaultViewMode"),
    QStringLiteral("deskCustomSections"),
    QStringLiteral("deskSectionOrder"),
    QStringLiteral("deskSectionTitles"),
    QStringLiteral("desktopApps"),
    QStringLiteral("favoriteFiles"),
    QStringLiteral("lastFolder"),
    QStringLiteral("openMediaInViewer"),
    QStringLiteral("permissionsNeverShow"),
    QStringLiteral("quickAccessPinned"),
    QStringLiteral("quillbrookChosenLanguage"),
    QStringLiteral("recentOpened"),
    QStringLiteral("recentsClearedAt"),
    QStringLiteral("showHiddenByDefault"),
    QStringLiteral("showPreviewPane"),
    QStringLiteral("showRecents"),
    QStringLiteral("startPage"),
};

void readEveryKey(const qb::UserDefaults &defaults)
{
    for (const QString &key : keys) {
        defaults.contains(key);
        defaults.value(key);
        defaults.string(key);
        defaults.boolean(key);
        defaults.integer(key);
        defaults.number(key);
        defaults.stringList(key);
        defaults.array(key);
        defaults.object(key);
        defaults.date(key);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The process's own store reads the same file as the one made here.
    qb::UserDefaults &shared = qb::UserDefaults::shared();
    const qb::FilePath file = qb::FilePath::fromString(shared.filePath());
    const qb::FilePath folder = file.parent();
    qb::fuzz::makeFolder(folder);
    qb::fuzz::emptyFolder(folder);
    qb::fuzz::writeFile(file, qb::fuzz::inputBytes(data, size));

    shared.reload();
    readEveryKey(shared);
    {
        const qb::QuickAccessStore store;
        store.customSections();
        store.sectionTitles();
        store.storedOrder();
    }
    qb::currentStartPage();
    qb::lastFolderURL();

    qb::UserDefaults fresh(file.toString());
    readEveryKey(fresh);
    fresh.setInteger(QStringLiteral("fuzzWrites"), 1);
    return 0;
}
