#pragma once

#include <sys/stat.h>

namespace qb {

// One end of an attribute copy: an open descriptor for files and folders, or a name
// in an open folder for entries that must not be opened (FIFOs: opening one can wake
// a writer waiting on it; symlinks: they would be followed).
struct AttributeEntry {
    int fd = -1; // an open file or folder, or -1
    int folderFd = -1; // with `name`, when `fd` is -1
    const char *name = nullptr;
    bool isSymlink = false; // symlinks carry owner and times only
};

// What the caller knows the destination has already, so that it is not set again.
struct AttributesInPlace {
    bool owner = false; // owner and group are the source's
    bool mode = false; // so are the permission bits, set-id bits included
};

// Gives `to` the extended attributes, owner and group (when permitted), mode and
// access and modification times of the source described by `source`, in that order:
// changing the owner clears set-id bits and any later write would touch the times.
// What the destination cannot hold is left out without an error, as `cp -a` does.
void copyAttributes(
    const AttributeEntry &from, const struct stat &source, const AttributeEntry &to, AttributesInPlace inPlace = {});

} // namespace qb
