#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QDateTime>

#include <vector>

namespace qb {

// One file of the desktop's list of recently used files
// ($XDG_DATA_HOME/recently-used.xbel), which every program that opens files through
// the desktop's libraries keeps up to date.
struct RecentlyUsedEntry {
    FilePath path; // standardized, as raw bytes
    QDateTime lastUsed; // the later of the entry's "modified" and "visited" dates

    friend bool operator==(const RecentlyUsedEntry &, const RecentlyUsedEntry &) = default;
};

// Which entries count.
struct RecentlyUsedRules {
    FilePath home; // only files below this folder count
    QDateTime usedSince; // entries last used before this moment are left out
    qsizetype limit = 300; // at most this many, the newest
};

// The file's limit: a larger list is not read at all.
inline constexpr qint64 recentlyUsedSizeLimit = 64 * 1024 * 1024;
// The deepest nesting read, the list's root element counting as one.
inline constexpr int recentlyUsedDepthLimit = 32;

// The entries of an XBEL document that follow the rules: a "file://" address of an
// absolute path below the home folder, a MIME type other than "inode/directory", and
// a last use at or after `usedSince`. Newest first; a path listed twice counts once,
// with its later date. The reading is defensive: a document type declaration ends it
// (so no entity is ever expanded), and a malformed or cut document, or one nested
// deeper than recentlyUsedDepthLimit, keeps the entries that were complete before. Entries whose dates cannot be read
// are skipped.
std::vector<RecentlyUsedEntry> parseRecentlyUsed(const QByteArray &document, const RecentlyUsedRules &rules);

// parseRecentlyUsed of the file at `file`; nothing when it is missing, no regular
// file, unreadable, or larger than recentlyUsedSizeLimit. Blocks: call it off the
// main thread.
std::vector<RecentlyUsedEntry> readRecentlyUsed(const FilePath &file, const RecentlyUsedRules &rules);

// The rules of the desk's recent files: files below the home folder used since local
// midnight 30 days ago, at most 300.
RecentlyUsedRules recentFileRules(const FilePath &home);

} // namespace qb
