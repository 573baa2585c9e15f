/*
 * Checks the update feed, by schedule or on request, and installs what it announces.
 * checkForUpdates() fetches the feed and finishCheck() judges the answer, then either emits a
 * signal or goes straight to installUpdate(), which downloads beside the running file or, for a
 * packaged build, opens a web page. Both kinds of transfer go through get() and share m_transfer,
 * so m_busy lets only one run at a time. The end of each transfer clears m_transfer and m_busy
 * before signals tell the result.
 */
#include "updates/updater.h"

#include "platform/desktop/applications.h"
#include "platform/settings/user_defaults.h"
#include "platform/system/feature_module.h"
#include "platform/texts/texts.h"
#include "updates/app_image_move.h"
#include "updates/update_download.h"
#include "updates/updates_logging.h"
#include "updates/web_module.h"

#include <QCoreApplication>

#include <memory>

namespace qb {

namespace {

bool isSecure(const QUrl &address)
{
    // The same three tests that parseUpdateFeed() puts to the addresses inside the feed.
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QString insecureText()
{
    return Quillbrook::tr("O endereço de atualizações não usa uma conexão segura (https).");
}

QString replyFailureText(const WebOutcome &outcome)
{
    // From 300 up the server did answer, and its code is shown; otherwise the transfer's own error
    // text has to explain.
    if (outcome.status >= 300)
        return Quillbrook::tr("O servidor de atualizações respondeu com o código %1.").arg(outcome.status);
    return outcome.errorText;
}

bool succeeded(const WebOutcome &outcome)
{
    // Other 2xx codes do not count: a 206, for instance, brings only part of the content.
    return !outcome.failed && outcome.status == 200;
}

QString noNetworkText()
{
    return Quillbrook::tr("Não foi possível carregar o suporte de rede.");
}

} // namespace

Updater::Configuration Updater::builtConfiguration()
{
    Configuration configuration;
    configuration.feed = QUrl(QStringLiteral(QB_UPDATE_FEED));
    configuration.version = QStringLiteral(QB_VERSION);
    configuration.build = QB_BUILD_NUMBER;
    configuration.appImage = app_image::runningFile();
    configuration.openPage = [](const QUrl &page) { return openWebAddress(page.toString()); };
    return configuration;
}

Updater &Updater::shared()
{
    // The first call has to come after the application object exists, since that becomes the
    // parent and deletes the updater.
    static Updater *instance = new Updater(builtConfiguration(), qApp); // lives as long as the program
    return *instance;
}

Updater::Updater(Configuration configuration, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration))
{
    // Lets UpdateInfo travel through queued signal connections.
    qRegisterMetaType<UpdateInfo>();
    // Like the checks it allows, the first "may check" waits for the event loop.
    QTimer::singleShot(0, this, [this] {
        m_eventLoopRan = true;
        updateCanCheck();
    });
    connect(&m_schedule, &QTimer::timeout, this, [this] { checkForUpdates(false); });
}

// Defined here, where UpdateDownload and WebReply are complete types, as deleting them through a
// unique_ptr requires.
Updater::~Updater() = default;

void Updater::updateCanCheck()
{
    const bool canCheck = m_eventLoopRan && hasFeed() && !m_busy;
    if (canCheck == m_canCheck)
        return;
    // Stored before the signal, so that a slot which starts a check at once is not turned away by
    // the old value.
    m_canCheck = canCheck;
    Q_EMIT canCheckForUpdatesChanged(canCheck);
}

void Updater::setBusy(bool busy)
{
    m_busy = busy;
    updateCanCheck();
}

void Updater::startSchedule(int interval)
{
    if (!hasFeed())
        return;
    // Has to wait for the event loop: checkForUpdates() returns without a word until the
    // constructor's own delayed call has run there.
    QTimer::singleShot(0, this, [this] { checkForUpdates(false); });
    m_schedule.start(interval);
}

bool Updater::automaticallyInstallsUpdates() const
{
    return UserDefaults::shared().boolean(QLatin1String(automaticInstallKey)).value_or(false);
}

void Updater::setAutomaticallyInstallsUpdates(bool on)
{
    // Setting the present value again writes nothing and emits nothing.
    if (on == automaticallyInstallsUpdates())
        return;
    UserDefaults::shared().setValue(QLatin1String(automaticInstallKey), on);
    Q_EMIT automaticallyInstallsUpdatesChanged(on);
}

bool Updater::get(const QUrl &address, std::function<void(qint64, qint64)> progress, std::function<void()> readyRead,
    std::function<void(const WebOutcome &)> finished)
{
    auto *web = featureModuleAs<WebModule>("web");
    // On false none of the callbacks will run, so the caller has to clean up and report by itself.
    if (!web)
        return false;
    // Assigning drops any transfer still held, so callers make sure first that none is running.
    // The callbacks reach the reply through m_transfer and therefore must not run before this
    // assignment is done.
    m_transfer = web->get(this,
        {.address = address,
            .userAgent = QStringLiteral("Quillbrook/") + m_configuration.version,
            .transferTimeoutMs = transferTimeout,
            .maximumRedirects = 5},
        {.progress = std::move(progress), .readyRead = std::move(readyRead), .finished = std::move(finished)});
    return true;
}

void Updater::checkForUpdates(bool userInitiated)
{
    // Also covers a running check or install, so a scheduled check that falls into one is skipped,
    // not queued.
    if (!m_canCheck)
        return;
    if (!isSecure(m_configuration.feed)) {
        qCWarning(updatesLog) << "update feed is not an https address:" << m_configuration.feed;
        if (userInitiated)
            Q_EMIT checkFailed(insecureText());
        return;
    }
    // Shared by two callbacks that outlive this function, hence on the heap.
    auto tooLarge = std::make_shared<bool>(false);
    const bool started = get(
        m_configuration.feed,
        [this, tooLarge](qint64 received, qint64 total) {
            // The announced total stops a large answer early; the received count catches one whose
            // total is unknown or too low. The flag is set before abort(), so the finished
            // callback finds it even if it runs within that call.
            if (received > maximumFeedSize || total > maximumFeedSize) {
                *tooLarge = true;
                m_transfer->abort();
            }
        },
        [] {},
        [this, userInitiated, tooLarge](const WebOutcome &outcome) { finishCheck(outcome, userInitiated, *tooLarge); });
    if (!started) {
        qCWarning(updatesLog) << "update check failed: no web module";
        if (userInitiated)
            Q_EMIT checkFailed(noNetworkText());
        return;
    }
    // Only once the transfer has started: had it failed above, no callback would ever clear the
    // state again.
    setBusy(true);
}

void Updater::finishCheck(const WebOutcome &outcome, bool userInitiated, bool tooLarge)
{
    // The transfer ends with this call, and m_transfer is free for an install started
    // from here.
    const std::unique_ptr<WebReply> transfer = std::move(m_transfer);
    // Must come before the result is used, as installUpdate(), which may be called below, returns
    // at once while busy.
    setBusy(false);
    QString failure;
    std::optional<UpdateInfo> update;
    if (tooLarge)
        failure = Quillbrook::tr("A resposta do servidor de atualizações é grande demais.");
    else if (outcome.insecureRedirect)
        failure = insecureText();
    else if (!succeeded(outcome))
        failure = replyFailureText(outcome);
    else {
        // One byte beyond the limit is enough to tell a body that is too long from one that just
        // fits.
        const QByteArray body = transfer->read(maximumFeedSize + 1);
        if (body.size() > maximumFeedSize)
            failure = Quillbrook::tr("A resposta do servidor de atualizações é grande demais.");
        else
            update = parseUpdateFeed(body, &failure);
    }
    // A scheduled check that fails is only logged; the signal is kept for a user who is waiting
    // for an answer.
    if (!update) {
        qCWarning(updatesLog) << "update check failed:" << failure;
        if (userInitiated)
            Q_EMIT checkFailed(failure);
        return;
    }
    if (!isNewerThan(*update, m_configuration.version, m_configuration.build)) {
        if (userInitiated)
            Q_EMIT noUpdateFound();
        return;
    }
    // A check the user asked for announces its find even with automatic installs on.
    if (!userInitiated && isSelfContained() && automaticallyInstallsUpdates()) {
        installUpdate(*update);
        return;
    }
    Q_EMIT updateFound(*update, userInitiated);
}

void Updater::installUpdate(const UpdateInfo &update)
{
    if (!isSelfContained()) {
        // A packaged build never touches its own files here; it can only send the user to the
        // page.
        if (update.page.isEmpty()) {
            Q_EMIT installFailed(Quillbrook::tr("O anúncio da atualização não indica onde obtê-la."));
            return;
        }
        if (const std::optional<QString> failure = m_configuration.openPage(update.page))
            Q_EMIT installFailed(*failure);
        return;
    }
    if (m_busy)
        return;
    // The feed may leave out both fields, but without a digest there would be nothing to compare
    // the download with.
    if (update.url.isEmpty() || update.sha256.isEmpty()) {
        Q_EMIT installFailed(Quillbrook::tr("O anúncio da atualização não indica onde obtê-la."));
        return;
    }
    QString error;
    // Created before the transfer, so a folder that cannot be written to is reported without
    // downloading anything.
    m_download = UpdateDownload::create(*m_configuration.appImage, update.sha256, &error);
    if (!m_download) {
        Q_EMIT installFailed(error);
        return;
    }
    // The last callback holds its own copy of the update, since the caller's reference may be gone
    // by the time it runs.
    const bool started = get(
        update.url, [](qint64, qint64) {},
        [this] {
            if (m_download && !m_download->take(*m_transfer))
                m_transfer->abort();
        },
        [this, update](const WebOutcome &outcome) {
            // The transfer ends with this call.
            const std::unique_ptr<WebReply> transfer = std::move(m_transfer);
            std::optional<QString> failure;
            if (outcome.insecureRedirect)
                failure = insecureText();
            else if (!succeeded(outcome))
                failure = replyFailureText(outcome);
            else {
                // Fetches what the ready-read callback has not taken yet, before the digest is
                // compared. The result can be ignored because finish() returns a remembered write
                // error.
                m_download->take(*transfer);
                failure = m_download->finish(); // a failed write is told first
            }
            finishInstall(update, failure);
        });
    if (!started) {
        // Without a transfer nothing else would remove the hidden file just created.
        m_download.reset();
        Q_EMIT installFailed(noNetworkText());
        return;
    }
    setBusy(true);
}

void Updater::finishInstall(const UpdateInfo &update, const std::optional<QString> &failure)
{
    m_download.reset(); // deletes the file unless it took its place
    // Idle before the signals below, so a slot may start the next check or another attempt.
    setBusy(false);
    if (failure) {
        qCWarning(updatesLog) << "update install failed:" << *failure;
        Q_EMIT installFailed(*failure);
        return;
    }
    Q_EMIT updateInstalled(update);
}

} // namespace qb
