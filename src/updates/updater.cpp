#include "updates/updater.h"

#include "platform/desktop/applications.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "updates/app_image_move.h"
#include "updates/update_download.h"
#include "updates/updates_logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace qb {

namespace {

bool isSecure(const QUrl &address)
{
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QString insecureText()
{
    return Quillbrook::tr("O endereço de atualizações não usa uma conexão segura (https).");
}

QString replyFailureText(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return Quillbrook::tr("O servidor de atualizações respondeu com o código %1.").arg(status);
    return reply.errorString();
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
    static Updater *instance = new Updater(builtConfiguration(), qApp); // lives as long as the program
    return *instance;
}

Updater::Updater(Configuration configuration, QObject *parent)
    : QObject(parent), m_configuration(std::move(configuration))
{
    qRegisterMetaType<UpdateInfo>();
    // Like the checks it allows, the first "may check" waits for the event loop.
    QTimer::singleShot(0, this, [this] {
        m_eventLoopRan = true;
        updateCanCheck();
    });
    connect(&m_schedule, &QTimer::timeout, this, [this] { checkForUpdates(false); });
}

Updater::~Updater() = default;

void Updater::updateCanCheck()
{
    const bool canCheck = m_eventLoopRan && hasFeed() && !m_busy;
    if (canCheck == m_canCheck)
        return;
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
    QTimer::singleShot(0, this, [this] { checkForUpdates(false); });
    m_schedule.start(interval);
}

bool Updater::automaticallyInstallsUpdates() const
{
    return UserDefaults::shared().boolean(QLatin1String(automaticInstallKey)).value_or(false);
}

void Updater::setAutomaticallyInstallsUpdates(bool on)
{
    if (on == automaticallyInstallsUpdates())
        return;
    UserDefaults::shared().setValue(QLatin1String(automaticInstallKey), on);
    Q_EMIT automaticallyInstallsUpdatesChanged(on);
}

QNetworkReply *Updater::get(const QUrl &address)
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setStrictTransportSecurityEnabled(true);
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(transferTimeout);
    request.setHeader(
        QNetworkRequest::UserAgentHeader, QString(QStringLiteral("Quillbrook/") + m_configuration.version));
    QNetworkReply *reply = m_network->get(request);
    // A redirect is followed only to another https address.
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (isSecure(target))
            Q_EMIT reply->redirectAllowed();
        else {
            reply->setProperty("insecureRedirect", true);
            reply->abort();
        }
    });
    return reply;
}

void Updater::checkForUpdates(bool userInitiated)
{
    if (!m_canCheck)
        return;
    if (!isSecure(m_configuration.feed)) {
        qCWarning(updatesLog) << "update feed is not an https address:" << m_configuration.feed;
        if (userInitiated)
            Q_EMIT checkFailed(insecureText());
        return;
    }
    setBusy(true);
    QNetworkReply *reply = get(m_configuration.feed);
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        if (received > maximumFeedSize || total > maximumFeedSize) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, userInitiated, tooLarge] { finishCheck(reply, userInitiated, *tooLarge); });
}

void Updater::finishCheck(QNetworkReply *reply, bool userInitiated, bool tooLarge)
{
    reply->deleteLater();
    setBusy(false);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString failure;
    std::optional<UpdateInfo> update;
    if (tooLarge)
        failure = Quillbrook::tr("A resposta do servidor de atualizações é grande demais.");
    else if (reply->property("insecureRedirect").toBool())
        failure = insecureText();
    else if (reply->error() != QNetworkReply::NoError || status != 200)
        failure = replyFailureText(*reply);
    else {
        const QByteArray body = reply->read(maximumFeedSize + 1);
        if (body.size() > maximumFeedSize)
            failure = Quillbrook::tr("A resposta do servidor de atualizações é grande demais.");
        else
            update = parseUpdateFeed(body, &failure);
    }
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
    if (!userInitiated && isSelfContained() && automaticallyInstallsUpdates()) {
        installUpdate(*update);
        return;
    }
    Q_EMIT updateFound(*update, userInitiated);
}

void Updater::installUpdate(const UpdateInfo &update)
{
    if (!isSelfContained()) {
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
    if (update.url.isEmpty() || update.sha256.isEmpty()) {
        Q_EMIT installFailed(Quillbrook::tr("O anúncio da atualização não indica onde obtê-la."));
        return;
    }
    QString error;
    m_download = UpdateDownload::create(*m_configuration.appImage, update.sha256, &error);
    if (!m_download) {
        Q_EMIT installFailed(error);
        return;
    }
    setBusy(true);
    QNetworkReply *reply = get(update.url);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (m_download && !m_download->take(*reply))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, update] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::optional<QString> failure;
        if (reply->property("insecureRedirect").toBool())
            failure = insecureText();
        else if (reply->error() != QNetworkReply::NoError || status != 200)
            failure = replyFailureText(*reply);
        else {
            m_download->take(*reply);
            failure = m_download->finish(); // a failed write is told first
        }
        finishInstall(update, failure);
    });
}

void Updater::finishInstall(const UpdateInfo &update, const std::optional<QString> &failure)
{
    m_download.reset(); // deletes the file unless it took its place
    setBusy(false);
    if (failure) {
        qCWarning(updatesLog) << "update install failed:" << *failure;
        Q_EMIT installFailed(*failure);
        return;
    }
    Q_EMIT updateInstalled(update);
}

} // namespace qb
