#pragma once

#include "platform/fs/file_path.h"

#include <QString>
#include <QUrl>

#include <memory>

class QProcess;

namespace qb::test {

// An FTP server of the test's own on the loopback address, serving `folder` to one user
// with a password: the stand-in for a file server that asks for a password. vsftpd and
// Samba check their users against the machine's accounts through PAM or run as root,
// neither of which a test may do; pyftpdlib (python3-pyftpdlib) keeps a user table of
// its own and runs as the test's user.
class FtpStandIn final {
public:
    FtpStandIn(const FilePath &folder, const QString &user, const QString &password);
    ~FtpStandIn();
    FtpStandIn(const FtpStandIn &) = delete;
    FtpStandIn &operator=(const FtpStandIn &) = delete;

    // Empty when the server listens; otherwise why it does not.
    const QString &failure() const { return m_failure; }
    int port() const { return m_port; }
    // "ftp://user@127.0.0.1:port/": the address a user types, without the password.
    QUrl address() const;

private:
    std::unique_ptr<QProcess> m_server;
    QString m_user;
    int m_port = 0;
    QString m_failure;
};

} // namespace qb::test
