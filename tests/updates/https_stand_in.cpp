/*
 * Answers HTTPS requests on a free local port, so that network code can be tested without leaving
 * the machine. Construction prepares both ends of TLS, starts listening and hands each pending
 * connection to serve, which gathers the request on the socket itself. Replies are looked up only
 * when a request is complete, so setReply may be called, or called again, while the server runs; a
 * path without a reply gets a 404.
 */
#include "updates/https_stand_in.h"

#include "updates/test_certificate.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <gtest/gtest.h>

namespace qb::test {

HttpsStandIn::HttpsStandIn()
{
    const QSslCertificate certificate(QByteArray(testCertificate), QSsl::Pem);
    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(certificate);
    server.setPrivateKey(QSslKey(QByteArray(testPrivateKey), QSsl::Rsa, QSsl::Pem));
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(server);

    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so a later server finds the
    // certificate there and does not add it twice.
    if (!client.caCertificates().contains(certificate)) {
        client.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(client);
    }

    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl HttpsStandIn::url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(path)));
}

void HttpsStandIn::serve(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    const auto answer = [this, socket] {
        // A request may arrive in pieces. The property keeps what earlier calls read, and the
        // answered flag stops further data from causing a second reply.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
        m_requests.append(path);
        const Reply reply = m_replies.value(path, Reply{404, "not here", {}, -1});
        QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
        text += "Content-Length: "
            + QByteArray::number(reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size()) + "\r\n";
        for (const QByteArray &header : reply.headers)
            text += header + "\r\n";
        text += "Connection: close\r\n\r\n" + reply.body;
        socket->write(text);
        socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::readyRead, socket, answer);
    // The request may have come with the handshake, before anyone listened.
    if (socket->bytesAvailable() > 0)
        answer();
}

} // namespace qb::test
