#pragma once

#include "platform/fs/file_path.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace qb {

// What the first browser window of the process does when it first comes on screen,
// once per process however many windows follow:
//   1. "--eject-volume <path>": ejects that volume 2 s later, but only when the path is
//      exactly the root of a volume that can be taken out, and neither "/" nor the
//      mount of the home folder or of the program itself;
//   2. makes the offer to move a self-contained build into ~/Applications
//      (`offerMove`), and stops there when it returns true: the moved copy started
//      and this process quits;
//   3. unless the "permissionsNeverShow" setting is on or the home Trash can be read,
//      opens the permissions window 0.6 s later.
class StartUp final {
public:
    static constexpr int ejectDelay = 2000; // milliseconds
    static constexpr int permissionsDelay = 600; // milliseconds

    // Runs the steps the first time it is called; later calls do nothing and return
    // false.
    static bool run(const QStringList &arguments, std::function<void()> openPermissions,
        const std::function<bool()> &offerMove = {});
    static bool hasRun();

    // The path after the first "--eject-volume", standardized; none without one, or
    // when it is not an absolute path.
    static std::optional<FilePath> ejectRequest(const QStringList &arguments);
    // The mounts never ejected on request: those of the home folder and the program.
    static QList<FilePath> keptMounts();
};

} // namespace qb
