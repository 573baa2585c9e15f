/*
 * Finds free names by testing the wanted name and then suffixed variants with a caller's
 * predicate; one shared search serves all the public functions, which differ only in suffix and
 * test. Its answer holds only for the moment of the test, so claimUniqueAddress pairs the search
 * with an attempt to make the entry and searches again when the name was taken in between.
 */
#include "operations/file_names.h"

#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"

#include <QUuid>

namespace qb {

// The name itself when free, else the first free name with the n-th suffix before its
// extension, n counting from 1.
static QByteArray firstFreeName(const NameParts &parts, const std::function<bool(const QByteArray &)> &taken,
    const std::function<QByteArray(qint64)> &suffix)
{
    const QByteArray plain = parts.withSuffix({});
    if (!taken(plain))
        return plain;
    // Ends only once `taken` returns false, so the predicate must accept some name sooner or
    // later.
    for (qint64 n = 1;; ++n) {
        const QByteArray candidate = parts.withSuffix(suffix(n));
        if (!taken(candidate))
            return candidate;
    }
}

static QByteArray numberSuffix(qint64 n)
{
    // The plain name counts as the first, so n = 1 gives " (2)": with "a.txt" taken, the next
    // candidate is "a (2).txt".
    return " (" + QByteArray::number(n + 1) + ')';
}

FilePath uniqueAddress(const QByteArray &name, const FilePath &folder, const NameTaken &taken)
{
    return uniqueAddress(NameParts::of(name), folder, taken);
}

FilePath uniqueAddress(const NameParts &parts, const FilePath &folder, const NameTaken &taken)
{
    return folder.child(firstFreeName(
        parts, [&](const QByteArray &name) { return taken(folder.child(name)); }, numberSuffix));
}

QByteArray uniqueName(const QByteArray &name, const std::function<bool(const QByteArray &)> &taken)
{
    return firstFreeName(NameParts::of(name), taken, numberSuffix);
}

FilePath duplicateAddress(const FilePath &folder, const QByteArray &name, const NameTaken &taken)
{
    return folder.child(firstFreeName(
        NameParts::of(name), [&](const QByteArray &candidate) { return taken(folder.child(candidate)); },
        [](qint64 n) {
            // Here the number is n itself, not n + 1: n = 1 gives the bare suffix and n = 2 gives
            // " - Cópia (2)".
            return FilePath::encode(n == 1 ? Quillbrook::tr(" - Cópia") : Quillbrook::tr(" - Cópia (%1)").arg(n));
        }));
}

ClaimedAddress claimUniqueAddress(const NameParts &parts, const FilePath &folder, const Claim &claim)
{
    constexpr int attempts = 100;
    ClaimedAddress claimed;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        claimed.address = uniqueAddress(parts, folder, pathExists);
        claimed.error = claim(claimed.address);
        // Only a name taken meanwhile is worth another search; success and any other error return
        // at once.
        if (!claimed.error || !claimed.error->isAlreadyExists())
            return claimed;
    }
    // After the last lost race the caller gets that address together with its already-exists
    // error, so this still reads as a failure.
    return claimed;
}

FilePath temporaryAddress(const FilePath &folder)
{
    return folder.child(".quillbrook-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper());
}

} // namespace qb
