/*
 * Sorts folders and files into the ten categories of the disk-usage analyser and gives each
 * category its stored text, title, symbol and colour. A folder is judged by its name and path, and
 * what folderCategory answers holds for everything below it; a file is judged by its extension
 * alone in fileCategory. Both ask their questions in a fixed order and the first match decides, so
 * moving a test changes results. The look of a category is found by its position in a table, which
 * ties that table to the order of the enum.
 */
#include "disk/disk_category.h"

#include "items/type_family.h"
#include "platform/fs/file_name.h"
#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash_location.h"

#include <algorithm>

namespace qb {

namespace {

// Read in both directions, by rawValue and by diskCategoryFromRaw, so what one writes the other
// recognises. Changing a text here would leave the values in stored snapshots without a category.
constexpr std::array<RawValue<DiskCategory>, 10> categoryRawValues = {{
    {DiskCategory::videos, "videos"},
    {DiskCategory::images, "images"},
    {DiskCategory::music, "music"},
    {DiskCategory::documents, "documents"},
    {DiskCategory::apps, "apps"},
    {DiskCategory::archives, "archives"},
    {DiskCategory::developer, "developer"},
    {DiskCategory::caches, "caches"},
    {DiskCategory::trash, "trash"},
    {DiskCategory::other, "other"},
}};

// How each category shows: its symbol and its colour (sRGB), in declaration order.
struct CategoryLook {
    DiskCategory category;
    const char *symbol;
    // Each from 0 to 1, the range QColor::fromRgbF takes.
    float red, green, blue;
};
constexpr std::array<CategoryLook, 10> categoryLooks = {{
    {DiskCategory::videos, "film.fill", 0.55f, 0.36f, 0.96f},
    {DiskCategory::images, "photo.fill", 0.98f, 0.58f, 0.16f},
    {DiskCategory::music, "music.note", 0.94f, 0.30f, 0.45f},
    {DiskCategory::documents, "doc.text.fill", 0.16f, 0.55f, 0.98f},
    {DiskCategory::apps, "app.fill", 0.20f, 0.75f, 0.45f},
    {DiskCategory::archives, "archivebox.fill", 0.62f, 0.48f, 0.32f},
    {DiskCategory::developer, "hammer.fill", 0.10f, 0.70f, 0.75f},
    {DiskCategory::caches, "clock.arrow.circlepath", 0.85f, 0.75f, 0.20f},
    {DiskCategory::trash, "trash.fill", 0.55f, 0.55f, 0.58f},
    {DiskCategory::other, "questionmark.folder.fill", 0.72f, 0.72f, 0.76f},
}};
// This compares the number of rows, not their order: a new category needs its row at the same
// position as in the enum.
static_assert(categoryLooks.size() == allDiskCategories.size());

const CategoryLook &lookOf(DiskCategory category)
{
    // The enum value is the row number: music is the third category, so its value 2 picks the
    // third row, "music.note".
    return categoryLooks[size_t(category)];
}

// Folders of build tools, package managers and version control, in the order asked.
constexpr std::array<const char *, 23> developerFolderNames = {"node_modules", "DerivedData", ".git", "Pods", ".gradle",
    ".npm", ".cargo", ".rustup", "CoreSimulator", ".pnpm-store", "__pycache__", ".venv", "venv", "build", ".build",
    "SourcePackages", "ModuleCache.noindex", "Index.noindex", ".next", ".expo", ".dart_tool", "Carthage", "target"};

// The system's folders of caches and temporary files; everything below them is a cache.
constexpr std::array<const char *, 2> cacheFolders = {"/var/cache", "/var/tmp"};

// Whole names are compared, with case: "build" matches, "Build" and "build2" do not.
bool isOneOf(const QByteArray &name, const auto &names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *candidate) { return name == candidate; });
}

// ".Trash-1000": the trash a desktop keeps on a volume for one user.
bool isVolumeTrashName(const QByteArray &name)
{
    static constexpr QByteArrayView prefix(".Trash-");
    // The bare prefix is refused here because the digit test below would accept an empty rest. In
    // ".Trash-1000" the rest is "1000"; ".Trash-old" fails on its letters.
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isTrashFolder(const QByteArray &name, const FilePath &path)
{
    if (name == ".Trash" || isVolumeTrashName(name))
        return true;
    // $XDG_DATA_HOME/Trash: only a folder of that name needs the lookup.
    return name == "Trash" && path == homeTrashFolder();
}

bool isBelowCacheFolder(const FilePath &path)
{
    const QByteArray &bytes = path.bytes();
    return std::any_of(cacheFolders.begin(), cacheFolders.end(), [&](const char *folder) {
        const QByteArrayView prefix(folder);
        // The prefix must end at a component: "/var/cache" and "/var/cache/apt" count,
        // "/var/cached" does not.
        return bytes.startsWith(prefix) && (bytes.size() == prefix.size() || bytes.at(prefix.size()) == '/');
    });
}

std::optional<DiskCategory> categoryOfFolderExtension(const QByteArray &name)
{
    // Unlike the folder names above, extensions match in any case, so "Tool.APP" is an app.
    const QString extension = QString::fromUtf8(NameParts::extensionOf(name)).toLower();
    if (extension == QLatin1String("app"))
        return DiskCategory::apps;
    if (extension == QLatin1String("photoslibrary"))
        return DiskCategory::images;
    if (extension == QLatin1String("musiclibrary") || extension == QLatin1String("tvlibrary"))
        return DiskCategory::music;
    if (extension == QLatin1String("xcarchive") || extension == QLatin1String("xcodeproj")
        || extension == QLatin1String("xcworkspace"))
        return DiskCategory::developer;
    return std::nullopt;
}

} // namespace

QString rawValue(DiskCategory category)
{
    return rawValueIn(categoryRawValues, category);
}

std::optional<DiskCategory> diskCategoryFromRaw(const QString &raw)
{
    return valueOfRaw(categoryRawValues, raw);
}

QString title(DiskCategory category)
{
    // There is no default branch, so a compiler that checks enum switches can point out a category
    // without a title. The empty text at the end is for a value outside the enum.
    switch (category) {
    case DiskCategory::videos:
        return Quillbrook::tr("Vídeos");
    case DiskCategory::images:
        return Quillbrook::tr("Fotos e imagens");
    case DiskCategory::music:
        return Quillbrook::tr("Músicas e áudio");
    case DiskCategory::documents:
        return Quillbrook::tr("Documentos");
    case DiskCategory::apps:
        return Quillbrook::tr("Apps");
    case DiskCategory::archives:
        return Quillbrook::tr("Compactados e instaladores");
    case DiskCategory::developer:
        return Quillbrook::tr("Desenvolvimento");
    case DiskCategory::caches:
        return Quillbrook::tr("Caches e temporários");
    case DiskCategory::trash:
        return Quillbrook::tr("Lixeira");
    case DiskCategory::other:
        return Quillbrook::tr("Outros");
    }
    return {};
}

QString symbol(DiskCategory category)
{
    return QString::fromLatin1(lookOf(category).symbol);
}

QColor color(DiskCategory category)
{
    const CategoryLook &look = lookOf(category);
    return QColor::fromRgbF(look.red, look.green, look.blue);
}

std::optional<DiskCategory> folderCategory(const QByteArray &name, const FilePath &path)
{
    // Asked before the caches, so "/var/cache/build" goes to developer although it lies below a
    // cache folder.
    if (isOneOf(name, developerFolderNames))
        return DiskCategory::developer;
    if (isTrashFolder(name, path))
        return DiskCategory::trash;
    // These names count wherever the folder lies, while the test after them looks only at the
    // path.
    if (name == "Caches" || name == "tmp" || name == ".cache")
        return DiskCategory::caches;
    if (isBelowCacheFolder(path))
        return DiskCategory::caches;
    // Comes last, so "Tool.app" below /var/tmp is a cache and not an app.
    return categoryOfFolderExtension(name);
}

DiskCategory fileCategory(const QString &extension)
{
    // The lists of installers and office documents below are reached only by extensions that name
    // a known type; any other ends here, even if it is in a list.
    if (extension.isEmpty() || !extensionNamesKnownType(extension))
        return DiskCategory::other;
    const auto is = [&](TypeFamily family) { return extensionBelongsTo(extension, family); };
    // An extension may belong to several families; the one asked first wins, so these tests must
    // keep their order.
    if (is(TypeFamily::video))
        return DiskCategory::videos;
    if (is(TypeFamily::image))
        return DiskCategory::images;
    if (is(TypeFamily::audio))
        return DiskCategory::music;
    // Built on the first call and only read afterwards. The language makes that first construction
    // thread-safe, which calls from several threads rely on. The entries are lower case and
    // compared exactly, so `extension` must be lower case too.
    static const QStringList installers = {
        QStringLiteral("pkg"), QStringLiteral("dmg"), QStringLiteral("iso"), QStringLiteral("xip")};
    if (is(TypeFamily::archive) || is(TypeFamily::diskImage) || installers.contains(extension))
        return DiskCategory::archives;
    static const QStringList officeDocuments = {QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("pages"),
        QStringLiteral("numbers"), QStringLiteral("key"), QStringLiteral("epub")};
    // Source code can also count as text, so it is asked for again inside this branch: an
    // extension in both families goes to developer, one that is only text to documents.
    if (is(TypeFamily::pdf) || is(TypeFamily::text) || is(TypeFamily::presentation) || is(TypeFamily::spreadsheet)
        || is(TypeFamily::compositeContent) || officeDocuments.contains(extension))
        return is(TypeFamily::sourceCode) ? DiskCategory::developer : DiskCategory::documents;
    // Reached by source code that none of the document families claims, and by known types that
    // fit no category.
    return is(TypeFamily::sourceCode) ? DiskCategory::developer : DiskCategory::other;
}

} // namespace qb
