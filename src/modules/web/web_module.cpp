// The updater's https transfers, built as a plug-in module of its own: Qt's network
// library and what it brings (TLS, proxies, Kerberos) load only for a first request.
#include "updates/web_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace qb {

namespace {

// QUrl counts an address such as https:/path as valid although it names no host, so the host is
// checked on its own. The scheme needs no case folding, since QUrl stores it in lower case.
bool isSecure(const QUrl &address)
{
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

class NetworkReply final : public WebReply {
public:
    // The handlers capture this wrapper, yet their connections belong to the reply, which outlives
    // it until deleteLater() takes effect. That is why the destructor has to cut them.
    NetworkReply(QNetworkReply *reply, WebReplyEvents events) : m_reply(reply)
    {
        // A redirect is followed only to another https address.
        QObject::connect(reply, &QNetworkReply::redirected, reply, [this](const QUrl &target) {
            if (isSecure(target)) {
                // Under the user-verified policy set in get(), Qt holds the redirect back until
                // this signal is emitted.
                Q_EMIT m_reply->redirectAllowed();
            } else {
                // Set before abort(), because abort() emits finished() and the handler below reads
                // this flag for its result.
                m_insecureRedirect = true;
                m_reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, std::move(events.progress));
        QObject::connect(reply, &QNetworkReply::readyRead, reply, std::move(events.readyRead));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, finished = std::move(events.finished)] {
            // The status is 0 when no HTTP response arrived, since the attribute is then an
            // invalid variant. A response such as 404 has its status and also counts as failed,
            // because Qt reports it as an error.
            finished({.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .failed = m_reply->error() != QNetworkReply::NoError,
                .errorText = m_reply->errorString(),
                .insecureRedirect = m_insecureRedirect});
        });
    }

    ~NetworkReply() override
    {
        // Later: this may run inside the reply's own signal.
        m_reply->disconnect();
        // abort() emits finished(). With the connections cut first, that signal no longer reaches
        // a callback through this half-destroyed object.
        m_reply->abort();
        m_reply->deleteLater();
    }

    qint64 bytesAvailable() const override { return m_reply->bytesAvailable(); }
    QByteArray read(qint64 maximumSize) override { return m_reply->read(maximumSize); }
    void abort() override { m_reply->abort(); }

private:
    QNetworkReply *m_reply;
    bool m_insecureRedirect = false;
};

class WebModulePlugin final : public QObject, public WebModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QB_WEB_MODULE_IID)
    Q_INTERFACES(qb::WebModule)

public:
    std::unique_ptr<WebReply> get(QObject *owner, const WebRequest &request, WebReplyEvents events) override
    {
        // The manager is kept as a direct child of the owner, so the owner's later requests find
        // and reuse it, and it is deleted with the owner. The owner must not be null.
        auto *network = owner->findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
        if (!network) {
            network = new QNetworkAccessManager(owner);
            network->setStrictTransportSecurityEnabled(true);
        }
        QNetworkRequest networkRequest(request.address);
        networkRequest.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        networkRequest.setMaximumRedirectsAllowed(request.maximumRedirects);
        // Qt applies this limit to time in which no bytes move, not to the whole transfer, so a
        // slow but steady download is not cut off.
        networkRequest.setTransferTimeout(request.transferTimeoutMs);
        networkRequest.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
        return std::make_unique<NetworkReply>(network->get(networkRequest), std::move(events));
    }
};

} // namespace

} // namespace qb

#include "web_module.moc"
