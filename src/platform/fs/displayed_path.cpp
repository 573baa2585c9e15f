/*
 * Maps a displayed path back to raw bytes on disk, walking down from "/" and listing a folder only
 * when a component is missing as typed and contains U+FFFD.
 */
#include "platform/fs/displayed_path.h"

#include "platform/fs/directory_listing.h"
#include "platform/fs/file_status.h"

namespace qb {

DisplayedPathMatch findDisplayedPath(const QString &text)
{
    const FilePath typed = FilePath::fromString(text).standardized();
    FilePath found(QByteArrayLiteral("/"));
    for (const QByteArray &component : typed.bytes().split('/')) {
        if (component.isEmpty())
            continue;
        const FilePath asTyped = found.child(component);
        const QString shown = QString::fromUtf8(component);
        // Without U+FFFD a missing name is kept as typed, so the returned path need not exist.
        if (pathExists(asTyped) || !shown.contains(QChar::ReplacementCharacter)) {
            found = asTyped;
            continue;
        }
        std::optional<FilePath> match;
        for (const DirectoryEntry &entry : listDirectory(found).entries) {
            if (FilePath::displayText(entry.name) != shown)
                continue;
            // Different raw names can display alike; a second match reports ambiguity instead of
            // letting listing order decide.
            if (match)
                return {std::nullopt, true};
            match = found.child(entry.name);
        }
        if (!match)
            return {};
        found = *match;
    }
    return {found, false};
}

} // namespace qb
