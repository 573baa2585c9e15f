#pragma once

#include "views/pages/setup/update_controls.h"

namespace qb {

class Updater;

// The settings and About windows' view of the program's updater. A build without an
// update feed reads as one with no feed: every control stays off.
class UpdaterControls final : public UpdateControls {
    Q_OBJECT

public:
    UpdaterControls(Updater &updater, QObject *parent = nullptr);

    bool hasFeed() const override;
    bool canCheckNow() const override;
    bool automaticInstall() const override;
    void setAutomaticInstall(bool on) override;
    void checkNow() override;

private:
    Updater &m_updater;
};

} // namespace qb
