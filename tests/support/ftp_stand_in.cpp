/*
 * Runs a small Python FTP server as a child process and learns from its output which port it got.
 * The constructor blocks until that port is known or a step fails; failures are kept as text, not
 * thrown, so failure() must be asked before the port or address is used. The destructor ends the
 * child.
 */
#include "support/ftp_stand_in.h"

#include <QProcess>

namespace qb::test {

namespace {

// An absolute path, so a PATH replaced by a test does not matter.
constexpr char python[] = "/usr/bin/python3";

// Listens on a free port of the loopback address and says which, then serves until it
// is stopped. The user and password come on its input, so that no listing of processes
// shows the password.
constexpr char serverScript[] = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
user = sys.stdin.readline().rstrip('\n')
password = sys.stdin.readline().rstrip('\n')
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, sys.argv[1], perm='elr')
FTPHandler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

} // namespace

FtpStandIn::FtpStandIn(const FilePath &folder, const QString &user, const QString &password) : m_user(user)
{
    // A missing interpreter also ends here, as execute() then returns a negative value.
    if (QProcess::execute(QString::fromLatin1(python), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")})
        != 0) {
        m_failure = QStringLiteral("python3-pyftpdlib is not installed");
        return;
    }
    m_server = std::make_unique<QProcess>();
    // Errors go to the test's own error output; standard output stays a pipe for the port.
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(
        QString::fromLatin1(python), {QStringLiteral("-c"), QString::fromLatin1(serverScript), folder.toString()});
    // QProcess buffers this until the child runs. The script reads one line each, user first, so
    // neither may contain a line end.
    m_server->write((user + u'\n' + password + u'\n').toUtf8());
    m_server->closeWriteChannel();
    if (!m_server->waitForStarted(10000)) {
        m_failure = QStringLiteral("the FTP server did not start");
        return;
    }
    // Output may arrive in pieces, so a whole line is awaited; each wait has its own 20 seconds.
    // The script prints after binding its socket.
    while (!m_server->canReadLine()) {
        if (!m_server->waitForReadyRead(20000)) {
            m_failure = QStringLiteral("the FTP server did not say its port");
            return;
        }
    }
    // "40123\n" becomes 40123; text that is no number becomes 0 and fails the check below.
    m_port = m_server->readLine().trimmed().toInt();
    if (m_port <= 0)
        m_failure = QStringLiteral("the FTP server said no port");
}

FtpStandIn::~FtpStandIn()
{
    // There is no process when the import check failed. The script serves without end, so it has
    // to be killed.
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished(5000);
    }
}

QUrl FtpStandIn::address() const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setUserName(m_user);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(QStringLiteral("/"));
    return url;
}

} // namespace qb::test
