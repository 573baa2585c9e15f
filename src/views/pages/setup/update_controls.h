#pragma once

#include <QObject>

namespace qb {

// What the settings and About windows need of the updater: whether this build looks for
// updates at all, whether a check can start now, and the automatic-installation
// setting. changed() tells when any of them may have changed.
class UpdateControls : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool hasFeed() const = 0;
    // False until the updater has said otherwise.
    virtual bool canCheckNow() const = 0;
    virtual bool automaticInstall() const = 0;
    virtual void setAutomaticInstall(bool on) = 0;
    // Starts a check the user asked for.
    virtual void checkNow() = 0;

Q_SIGNALS:
    void changed();
};

// A build without an update feed: nothing can be checked or installed.
class NoUpdateFeed final : public UpdateControls {
    Q_OBJECT

public:
    using UpdateControls::UpdateControls;

    bool hasFeed() const override { return false; }
    bool canCheckNow() const override { return false; }
    bool automaticInstall() const override { return false; }
    void setAutomaticInstall(bool) override { }
    void checkNow() override { }
};

} // namespace qb
