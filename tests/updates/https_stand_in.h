#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QUrl>

namespace qb::test {

// A small HTTPS server on 127.0.0.1 with a test certificate that this process trusts
// (it is added to the default TLS configuration), answering each path with a fixed
// reply and then closing the connection.
class HttpsStandIn final : public QObject {
    Q_OBJECT

public:
    struct Reply {
        Reply(int status_ = 200, QByteArray body_ = {}, QList<QByteArray> headers_ = {}, qint64 announcedLength_ = -1)
            : status(status_), body(std::move(body_)), headers(std::move(headers_)), announcedLength(announcedLength_)
        {
        }

        int status;
        QByteArray body;
        QList<QByteArray> headers; // extra "Name: value" lines
        qint64 announcedLength; // Content-Length when it should differ from the body's
    };

    HttpsStandIn();

    void setReply(const QByteArray &path, Reply reply) { m_replies.insert(path, std::move(reply)); }
    QUrl url(const QByteArray &path) const;
    // The paths asked for so far, in order.
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QSslServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QList<QByteArray> m_requests;
};

} // namespace qb::test
