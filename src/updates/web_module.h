#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace qb {

// A transfer under way. Deleting it aborts the transfer; no callback runs after that.
class WebReply {
public:
    virtual ~WebReply() = default;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maximumSize) = 0;
    // Ends the transfer: `finished` follows with a failure.
    virtual void abort() = 0;
};

struct WebRequest {
    QUrl address;
    QString userAgent;
    int transferTimeoutMs = 0; // without data
    int maximumRedirects = 0;
};

// How a transfer ended.
struct WebOutcome {
    int status = 0; // the HTTP status; 0 without an answer
    bool failed = false; // the transfer failed or was aborted
    QString errorText; // the network's own words on the failure
    bool insecureRedirect = false; // a redirect led away from https and was refused
};

// What a transfer tells, each from the event loop.
struct WebReplyEvents {
    std::function<void(qint64 received, qint64 total)> progress; // total -1 while unknown
    std::function<void()> readyRead;
    std::function<void(const WebOutcome &outcome)> finished; // once, at the end
};

// What the web module (src/modules/web) offers the updater; loaded through
// featureModule("web") by the first request, so that the network libraries load only in
// a build with an update feed, and then after the window.
class WebModule {
public:
    virtual ~WebModule() = default;

    // GET over https with strict transport security. A redirect is followed only to
    // another https address; any other aborts the transfer. The connections (and what
    // they cache) belong to `owner` and go with it.
    virtual std::unique_ptr<WebReply> get(QObject *owner, const WebRequest &request, WebReplyEvents events) = 0;
};

} // namespace qb

#define QB_WEB_MODULE_IID "org.quillbrook.WebModule/1"
Q_DECLARE_INTERFACE(qb::WebModule, QB_WEB_MODULE_IID)
