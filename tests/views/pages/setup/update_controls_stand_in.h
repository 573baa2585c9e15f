#pragma once

#include "views/pages/setup/update_controls.h"

namespace qb::test {

// An updater as the windows see it, with a feed, whose answers the test sets. The real
// updater is another part of the program; these windows need only its answers.
class UpdateControlsStandIn final : public UpdateControls {
    Q_OBJECT

public:
    using UpdateControls::UpdateControls;

    bool hasFeed() const override { return true; }
    bool canCheckNow() const override { return m_canCheck; }
    bool automaticInstall() const override { return m_automatic; }
    void setAutomaticInstall(bool on) override { m_automatic = on; }
    void checkNow() override { ++checks; }

    void setCanCheck(bool can)
    {
        m_canCheck = can;
        Q_EMIT changed();
    }

    int checks = 0;

private:
    bool m_canCheck = false;
    bool m_automatic = true;
};

} // namespace qb::test
