/*
 * Forwards each query and command to the updater and keeps no copy of its state, so no answer can
 * go stale; two updater signals merge into one changed().
 */
#include "views/window/updater_controls.h"

#include "updates/updater.h"

namespace qb {

UpdaterControls::UpdaterControls(Updater &updater, QObject *parent) : UpdateControls(parent), m_updater(updater)
{
    connect(&m_updater, &Updater::canCheckForUpdatesChanged, this, &UpdateControls::changed);
    connect(&m_updater, &Updater::automaticallyInstallsUpdatesChanged, this, &UpdateControls::changed);
}

bool UpdaterControls::hasFeed() const
{
    return m_updater.hasFeed();
}

bool UpdaterControls::canCheckNow() const
{
    return m_updater.canCheckForUpdates();
}

bool UpdaterControls::automaticInstall() const
{
    return m_updater.automaticallyInstallsUpdates();
}

void UpdaterControls::setAutomaticInstall(bool on)
{
    m_updater.setAutomaticallyInstallsUpdates(on);
}

void UpdaterControls::checkNow()
{
    // As in the menu's command, true marks a check the user asked for.
    m_updater.checkForUpdates(true);
}

} // namespace qb
