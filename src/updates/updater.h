#pragma once

#include "platform/fs/file_path.h"
#include "updates/update_feed.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace qb {

class UpdateDownload;
class WebReply;
struct WebOutcome;

// Looks for new versions of Quillbrook in the feed this build was made with, tells what
// it found, and installs a self-contained build's update.
//
// Without a feed (the default build, and every packaged one) no request is ever made
// and no check can start. Scheduled checks (at start and every hour) speak only of an
// update; a check the user asked for always answers: an update, "none", or why the
// check failed. Only https is ever spoken, redirects included, and a feed is read up to
// 1 MiB. Main thread only.
class Updater final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(bool automaticallyInstallsUpdates READ automaticallyInstallsUpdates WRITE setAutomaticallyInstallsUpdates
            NOTIFY automaticallyInstallsUpdatesChanged)

public:
    static constexpr qint64 maximumFeedSize = 1024 * 1024;
    static constexpr int checkInterval = 60 * 60 * 1000; // milliseconds
    static constexpr int transferTimeout = 30 * 1000; // milliseconds without data
    static constexpr char automaticInstallKey[] = "automaticallyInstallUpdates";

    struct Configuration {
        QUrl feed; // empty: this build never looks for updates
        QString version; // of the running program
        qint64 build = 0;
        // The file an update replaces: a self-contained build's $APPIMAGE. None for a
        // packaged build, whose update comes from its manager: the feed's page opens.
        std::optional<FilePath> appImage;
        // Opens a web page; none when it opened, else why not.
        std::function<std::optional<QString>(const QUrl &)> openPage;
    };
    // The feed, version and build this program was built with, and how it runs now.
    static Configuration builtConfiguration();

    // The one updater of the program, made on first use with builtConfiguration().
    static Updater &shared();

    explicit Updater(Configuration configuration, QObject *parent = nullptr);
    ~Updater() override;

    bool hasFeed() const { return !m_configuration.feed.isEmpty(); }
    bool isSelfContained() const { return m_configuration.appImage.has_value(); }
    const QString &version() const { return m_configuration.version; }

    // Whether a check may start now: false until the event loop first ran after the
    // updater was made, always without a feed, and while a check or an install runs.
    bool canCheckForUpdates() const { return m_canCheck; }

    // Starts a check; does nothing when none may start now.
    void checkForUpdates(bool userInitiated);

    // Checks once the event loop runs, then every `interval` (tests shorten it).
    // Without a feed no timer is started at all.
    void startSchedule(int interval = checkInterval);

    // The user's switch (a setting of its own, off by default): a scheduled check that
    // finds an update for a self-contained build installs it at once.
    bool automaticallyInstallsUpdates() const;
    void setAutomaticallyInstallsUpdates(bool on);

    // Installs `update`: a self-contained build downloads it beside its file, checks
    // its digest, keeps the file's mode and renames it over the old one; a packaged
    // build opens the feed's page instead. Reports through updateInstalled or
    // installFailed (a page that opened reports nothing).
    void installUpdate(const UpdateInfo &update);

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void automaticallyInstallsUpdatesChanged(bool on);
    // A newer version than the running one.
    void updateFound(const qb::UpdateInfo &update, bool userInitiated);
    // Only for a check the user asked for.
    void noUpdateFound();
    void checkFailed(const QString &reason);
    // The new file took the running file's place: a relaunch starts it.
    void updateInstalled(const qb::UpdateInfo &update);
    void installFailed(const QString &reason);

private:
    void setBusy(bool busy);
    void updateCanCheck();
    // Starts a transfer as m_transfer; false (and `finished` never runs) when the web
    // module is missing.
    bool get(const QUrl &address, std::function<void(qint64, qint64)> progress, std::function<void()> readyRead,
        std::function<void(const WebOutcome &)> finished);
    void finishCheck(const WebOutcome &outcome, bool userInitiated, bool tooLarge);
    void finishInstall(const UpdateInfo &update, const std::optional<QString> &failure);

    Configuration m_configuration;
    std::unique_ptr<WebReply> m_transfer; // the check's or the install's, one at a time
    QTimer m_schedule;
    bool m_eventLoopRan = false;
    bool m_busy = false;
    bool m_canCheck = false;
    std::unique_ptr<UpdateDownload> m_download;
};

} // namespace qb

Q_DECLARE_METATYPE(qb::UpdateInfo)
