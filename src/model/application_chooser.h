#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>

namespace qb {

// Lets the user pick the application that opens a file ("Outro…"). The views provide
// it (a modal dialog over the installed applications, see installedApplications());
// the model only asks, so that it stays free of widgets.
class ApplicationChooser {
public:
    virtual ~ApplicationChooser() = default;

    // Runs modally with `title` and returns the desktop id of the application picked,
    // or nothing when the user cancelled.
    virtual std::optional<QString> chooseApplication(const FilePath &file, const QString &title) = 0;
};

} // namespace qb
