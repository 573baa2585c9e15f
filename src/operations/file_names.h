#pragma once

#include "platform/fs/file_name.h"
#include "platform/fs/file_path.h"
#include "platform/fs/fs_error.h"

#include <functional>
#include <optional>

namespace qb {

// Whether an address is already spoken for (on disk, or by an earlier item of the
// same transfer).
using NameTaken = std::function<bool(const FilePath &)>;

// The first free address for `name` in `folder`: the name itself, then "base (2).ext",
// "base (3).ext" … Numbers are not localized.
FilePath uniqueAddress(const QByteArray &name, const FilePath &folder, const NameTaken &taken);
// The same for a name given in parts, whose base may hold periods of its own
// ("Nova pasta", or "Novo Documento de Texto" with the extension "txt").
FilePath uniqueAddress(const NameParts &parts, const FilePath &folder, const NameTaken &taken);
// The same numbering among names alone, where no folder holds them (the top entries
// of an archive).
QByteArray uniqueName(const QByteArray &name, const std::function<bool(const QByteArray &)> &taken);

// The address of a copy of `name` made in its own folder: the name when free, then
// "base - Cópia.ext", "base - Cópia (2).ext" …
FilePath duplicateAddress(const FilePath &folder, const QByteArray &name, const NameTaken &taken);

// Makes an entry under the first free name of uniqueAddress with `claim`, which must
// never take over what exists (EEXIST when the name is taken). Another program may
// take a free name first: then the next free one is tried, a hundred times at most.
using Claim = std::function<std::optional<FsError>(const FilePath &)>;
struct ClaimedAddress {
    FilePath address; // the address claimed, or the one whose claim failed
    std::optional<FsError> error; // set when nothing was claimed
};
[[nodiscard]] ClaimedAddress claimUniqueAddress(const NameParts &parts, const FilePath &folder, const Claim &claim);

// A hidden address in `folder` that no other item has: ".quillbrook-" and a random
// identifier. Items wait there while names are exchanged among them.
FilePath temporaryAddress(const FilePath &folder);

} // namespace qb
