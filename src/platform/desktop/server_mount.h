#pragma once

#include "platform/fs/file_path.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace qb {

// What a server asks before it lets the desktop mount one of its shares: the fields the
// password dialog must show, as GIO's mount operation names them.
struct PasswordRequest {
    QString message; // the server's own words, shown verbatim
    QString user; // proposed user name, may be empty
    QString domain; // proposed domain, may be empty
    bool needsUser = false;
    bool needsDomain = false;
    bool needsPassword = false;
    bool mayRemember = false; // the desktop's keyring can keep the password
    bool mayBeAnonymous = false; // the server accepts a guest without a password
};

// How long the desktop's keyring keeps a password that was given.
enum class PasswordMemory { forgetAtOnce, untilLogout, always };

struct PasswordAnswer {
    QString user;
    QString password;
    QString domain;
    bool anonymous = false;
    PasswordMemory memory = PasswordMemory::forgetAtOnce;
};

// The address GIO mounts for an accepted server address: "cifs" is mounted as "smb",
// and web addresses as WebDAV ("http" as "dav", "https" as "davs"), since a plain web
// location cannot be browsed as a folder. The password is left out; the user name,
// host, port and path stay.
QUrl gioServerLocation(const QUrl &address);

// One mount of a server location through GIO (GVfs), from start() until exactly one of
// mounted(), failed() or cancelled(). While it runs, the server may ask for a password
// or a question through passwordRequested() and questionAsked(); the mount waits until
// it is answered (answerPassword, answerQuestion) or declined (decline). When GIO
// withdraws a question itself (the server gave up waiting), askWithdrawn() follows.
//
// A password carried in the address answers the server's first request for one
// without asking; the address handed to GIO never carries it.
//
// Main thread only: GIO reports through the main loop. Destroying the object while a
// mount runs cancels it and reports nothing.
class ServerMount final : public QObject {
    Q_OBJECT

public:
    explicit ServerMount(QObject *parent = nullptr);
    ~ServerMount() override;
    ServerMount(const ServerMount &) = delete;
    ServerMount &operator=(const ServerMount &) = delete;

    // Starts mounting the location `address` lies in (see gioServerLocation). Does
    // nothing while another mount of this object runs.
    void start(const QUrl &address);
    bool isRunning() const { return m_call != nullptr; }

    // Answers the pending password request or question; nothing when none is pending.
    void answerPassword(const PasswordAnswer &answer);
    void answerQuestion(int choice);
    // Declines the pending request: the mount ends with cancelled(), not as a failure.
    void decline();

Q_SIGNALS:
    void passwordRequested(const qb::PasswordRequest &request);
    void questionAsked(const QString &message, const QStringList &choices);
    void askWithdrawn();
    // `root` is the local folder of the mounted location (the address's own folder when
    // the desktop shows it under a local path). A location that was already mounted
    // counts as mounted.
    void mounted(const qb::FilePath &root);
    // `reason` is GIO's own message, or a text of ours when the mount has no local folder.
    void failed(const QString &reason);
    void cancelled();

private:
    struct Call;
    friend struct Call;

    Call *m_call = nullptr; // owned by the running GIO request, which frees it when it ends
};

} // namespace qb
