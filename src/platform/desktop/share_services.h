#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace qb {

// The ways this machine can hand files to someone else, each through the desktop's
// own program for it: e-mail (xdg-email, which opens the user's mail program with the
// files attached) and Bluetooth (bluetooth-sendto). A service is offered only while its
// program is on PATH.
struct ShareService {
    QString id; // "email" or "bluetooth"
    QString title; // shown in the menu
    QString iconName; // an icon theme name

    friend bool operator==(const ShareService &, const ShareService &) = default;
};

// The services whose programs are installed, in a fixed order; empty when none is.
std::vector<ShareService> shareServices();

// Starts the program of the service with `files` (their raw bytes reach it unchanged)
// and does not wait for it. Nothing on success, otherwise the text for the user.
[[nodiscard]] std::optional<QString> shareFiles(const QString &serviceId, std::span<const FilePath> files);

} // namespace qb
