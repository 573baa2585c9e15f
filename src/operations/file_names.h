#pragma once

#include "platform/file_path.h"

#include <functional>

namespace qb {

// Whether an address is already spoken for (on disk, or by an earlier item of the
// same transfer).
using NameTaken = std::function<bool(const FilePath &)>;

// The first free address for `name` in `folder`: the name itself, then "base (2).ext",
// "base (3).ext" … Numbers are not localized.
FilePath uniqueAddress(const QByteArray &name, const FilePath &folder, const NameTaken &taken);

// The address of a copy of `name` made in its own folder: the name when free, then
// "base - Cópia.ext", "base - Cópia (2).ext" …
FilePath duplicateAddress(const FilePath &folder, const QByteArray &name, const NameTaken &taken);

} // namespace qb
