#pragma once

#include "platform/fs/file_path.h"

namespace qb {

struct FileItem;

// Whether a file is shown by the media viewer: its type, looked up from the name's
// extension alone (any case; the content is never read), is an image or a video (the
// families of type_family.h). A name without an extension (a hidden name's leading
// dot begins none), or with one no type claims, is neither. Folders are never media,
// whatever their name.
//
// The record forms know from the record whether the entry is a folder and touch
// nothing on disk; the address forms ask the file system once (a stat, following
// symlinks) and, when nothing is there, judge by the name.
bool isVideoFile(const FileItem &item);
bool isImageOrVideoFile(const FileItem &item);
bool isVideoFile(const FilePath &path);
bool isImageOrVideoFile(const FilePath &path);
// By the name alone, for an address known not to be a folder; asks nothing of the disk.
bool isImageOrVideoName(const FilePath &path);

} // namespace qb
