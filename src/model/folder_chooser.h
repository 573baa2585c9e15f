#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>

namespace qb {

// Lets the user pick a folder (where items taken out of the trash go). The views
// provide it (a modal folder dialog); the model only asks, so that it stays free of
// widgets.
class FolderChooser {
public:
    struct Request {
        std::optional<FilePath> startFolder; // none: the dialog's own choice
        QString prompt; // the title of the confirming button
        QString message; // the question shown above the folders
    };

    virtual ~FolderChooser() = default;

    // Runs modally; the folder picked, or nothing when the user cancelled.
    virtual std::optional<FilePath> chooseFolder(const Request &request) = 0;
};

} // namespace qb
