#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <array>
#include <optional>

namespace qb {

// What the first tab of a new window shows.
enum class StartPage { home, homeFolder, lastFolder };

inline constexpr std::array<StartPage, 3> allStartPages = {
    StartPage::home, StartPage::homeFolder, StartPage::lastFolder};

QString rawValue(StartPage page);
std::optional<StartPage> startPageFromRaw(const QString &raw);
QString title(StartPage page);

// The "startPage" setting, read anew on every call; home when missing or unknown.
StartPage currentStartPage();

// The "lastFolder" setting when something exists at that path (any entry, not only a
// folder), otherwise nothing. A path whose mount does not answer within
// windowAnswerLimit counts as existing.
std::optional<FilePath> lastFolderURL();
// Stores `folder` as the "lastFolder" setting: the folder last reached by navigation
// in any tab of any window (the last writer wins).
void rememberLastFolder(const FilePath &folder);

} // namespace qb
