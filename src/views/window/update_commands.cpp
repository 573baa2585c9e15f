/*
 * Copies the updater's state into the two menu actions once, then keeps them in step through
 * signals both ways.
 */
#include "views/window/update_commands.h"

#include "updates/updater.h"

#include <QAction>

namespace qb {

void UpdateCommands::attach(QAction &check, QAction &automatic, Updater &updater)
{
    check.setEnabled(updater.canCheckForUpdates());
    QObject::connect(&updater, &Updater::canCheckForUpdatesChanged, &check, &QAction::setEnabled);
    QObject::connect(&check, &QAction::triggered, &updater, [&updater] { updater.checkForUpdates(true); });

    automatic.setCheckable(true);
    // Set before toggled is connected below, so showing the stored setting does not write it back
    // to the updater.
    automatic.setChecked(updater.automaticallyInstallsUpdates());
    automatic.setEnabled(updater.hasFeed());
    QObject::connect(&updater, &Updater::automaticallyInstallsUpdatesChanged, &automatic, &QAction::setChecked);
    QObject::connect(&automatic, &QAction::toggled, &updater, &Updater::setAutomaticallyInstallsUpdates);
}

} // namespace qb
