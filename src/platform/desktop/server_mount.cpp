// GIO before any Qt header: GLib uses "signals" as an identifier.
#include <gio/gio.h>

#include "platform/desktop/server_mount.h"

#include "platform/desktop/glib_owners.h"
#include "platform/texts/texts.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace qb {

namespace {

// There is no default case: forgetAtOnce breaks out to the final return, so a value outside the
// enumeration would also end as "never save", the choice that keeps nothing.
GPasswordSave passwordSave(PasswordMemory memory)
{
    switch (memory) {
    case PasswordMemory::untilLogout:
        return G_PASSWORD_SAVE_FOR_SESSION;
    case PasswordMemory::always:
        return G_PASSWORD_SAVE_PERMANENTLY;
    case PasswordMemory::forgetAtOnce:
        break;
    }
    return G_PASSWORD_SAVE_NEVER;
}

// The local folder of a mounted location: its own path when the desktop shows the
// location under one, otherwise the root of the mount that holds it.
std::optional<FilePath> localFolder(GFile *location)
{
    // g_file_get_path gives null for a location without a local path; only then is the enclosing
    // mount asked for its root.
    if (const glib::CharPtr path{g_file_get_path(location)})
        return FilePath(QByteArray(path.get())).standardized();
    // A synchronous lookup whose error is not collected: no enclosing mount, or a root without a
    // local path, both end in the empty result, which finished() reports as a failure although the
    // mount itself succeeded.
    if (glib::ObjectPtr<GMount> mount{g_file_find_enclosing_mount(location, nullptr, nullptr)}) {
        glib::ObjectPtr<GFile> root{g_mount_get_root(mount.get())};
        if (const glib::CharPtr path{g_file_get_path(root.get())})
            return FilePath(QByteArray(path.get())).standardized();
    }
    return std::nullopt;
}

} // namespace

// The state of one mount. GIO holds it from the start until its callback ran, even
// when the ServerMount went first: the callback is where it is freed.
struct ServerMount::Call {
    // Null once the ServerMount is gone, so every callback must test it before emitting anything.
    QPointer<ServerMount> owner;
    glib::ObjectPtr<GFile> location;
    glib::ObjectPtr<GMountOperation> operation;
    glib::ObjectPtr<GCancellable> cancellable;
    QString addressUser;
    QString addressPassword; // used once, for the server's first password request
    // True from the moment a request arrives until it is answered or withdrawn. Each request gets
    // at most one reply because reply() and the answer methods check it.
    bool asking = false;

    void reply(GMountOperationResult result)
    {
        if (!asking)
            return;
        // Cleared before the reply goes out: GMountOperation emits its "reply" signal
        // synchronously, and code running inside it must already see the request as settled.
        asking = false;
        g_mount_operation_reply(operation.get(), result);
    }

    // GMountOperation's own handlers of its requests run after ours and answer "not
    // handled" at once: ours take the request, and the reply comes when the user answers.
    static void askPassword(GMountOperation *operation, const char *message, const char *user, const char *domain,
        GAskPasswordFlags flags, gpointer data)
    {
        g_signal_stop_emission_by_name(operation, "ask-password");
        auto *call = static_cast<Call *>(data);
        call->asking = true;
        if (!call->owner) {
            call->reply(G_MOUNT_OPERATION_ABORTED);
            return;
        }
        if (!call->addressPassword.isEmpty() && (flags & G_ASK_PASSWORD_NEED_PASSWORD)) {
            PasswordAnswer answer;
            answer.user = call->addressUser.isEmpty() ? QString::fromUtf8(user) : call->addressUser;
            answer.password = call->addressPassword;
            answer.domain = QString::fromUtf8(domain);
            // Emptied before answering, so that if the server rejects the password its next
            // request reaches the user instead of repeating the same answer forever.
            call->addressPassword.clear();
            call->owner->answerPassword(answer);
            return;
        }
        PasswordRequest request;
        request.message = QString::fromUtf8(message);
        request.user = call->addressUser.isEmpty() ? QString::fromUtf8(user) : call->addressUser;
        request.domain = QString::fromUtf8(domain);
        request.needsUser = flags & G_ASK_PASSWORD_NEED_USERNAME;
        request.needsDomain = flags & G_ASK_PASSWORD_NEED_DOMAIN;
        request.needsPassword = flags & G_ASK_PASSWORD_NEED_PASSWORD;
        request.mayRemember = flags & G_ASK_PASSWORD_SAVING_SUPPORTED;
        request.mayBeAnonymous = flags & G_ASK_PASSWORD_ANONYMOUS_SUPPORTED;
        Q_EMIT call->owner->passwordRequested(request);
    }

    static void askQuestion(GMountOperation *operation, const char *message, const char **choices, gpointer data)
    {
        g_signal_stop_emission_by_name(operation, "ask-question");
        auto *call = static_cast<Call *>(data);
        call->asking = true;
        if (!call->owner) {
            call->reply(G_MOUNT_OPERATION_ABORTED);
            return;
        }
        // GLib ends the array with a null pointer. The order is kept, since answerQuestion() hands
        // back an index into this list.
        QStringList texts;
        for (const char **choice = choices; choice && *choice; ++choice)
            texts.append(QString::fromUtf8(*choice));
        Q_EMIT call->owner->questionAsked(QString::fromUtf8(message), texts);
    }

    static void aborted(GMountOperation *, gpointer data)
    {
        auto *call = static_cast<Call *>(data);
        // The request no longer waits for a reply, so an answer that the user gives late is
        // ignored.
        call->asking = false;
        if (call->owner)
            Q_EMIT call->owner->askWithdrawn();
    }

    static void finished(GObject *source, GAsyncResult *result, gpointer data)
    {
        // Takes back the ownership that start() gave to the request, so the call is freed on every
        // way out, including the early return for a vanished owner.
        std::unique_ptr<Call> call(static_cast<Call *>(data));
        // GIO may still hold a reference to the operation after this, and its handlers carry a
        // pointer to the call that is about to be freed.
        g_signal_handlers_disconnect_by_data(call->operation.get(), call.get());
        GError *rawError = nullptr;
        const bool ok = g_file_mount_enclosing_volume_finish(G_FILE(source), result, &rawError);
        const glib::ErrorPtr error(rawError);
        ServerMount *owner = call->owner;
        if (!owner)
            return;
        // Reset before any signal, so a receiver finds isRunning() false and may start another
        // mount at once. Each branch below emits one signal and does not touch the owner
        // afterwards.
        owner->m_call = nullptr;
        if (ok || g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_ALREADY_MOUNTED)) {
            if (const std::optional<FilePath> folder = localFolder(call->location.get()))
                Q_EMIT owner->mounted(*folder);
            else
                Q_EMIT owner->failed(
                    Quillbrook::tr("O servidor foi conectado, mas não tem uma pasta local para abrir."));
        } else if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)
            || g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_FAILED_HANDLED)) {
            // Declined by the user, who needs no message about it.
            Q_EMIT owner->cancelled();
        } else {
            Q_EMIT owner->failed(QString::fromUtf8(error ? error->message : nullptr));
        }
    }
};

QUrl gioServerLocation(const QUrl &address)
{
    QUrl location = address;
    location.setPassword(QString());
    const QString scheme = address.scheme().toLower();
    if (scheme == u"cifs")
        location.setScheme(QStringLiteral("smb"));
    else if (scheme == u"http")
        location.setScheme(QStringLiteral("dav"));
    else if (scheme == u"https")
        location.setScheme(QStringLiteral("davs"));
    else
        location.setScheme(scheme);
    return location;
}

ServerMount::ServerMount(QObject *parent) : QObject(parent)
{
}

ServerMount::~ServerMount()
{
    if (!m_call)
        return;
    // The owner is detached first, because the reply and the cancellation can lead back into the
    // handlers, which must not emit from an object being destroyed. The call is not deleted here:
    // finished() still runs and frees it.
    m_call->owner = nullptr;
    m_call->reply(G_MOUNT_OPERATION_ABORTED);
    g_cancellable_cancel(m_call->cancellable.get());
}

void ServerMount::start(const QUrl &address)
{
    if (m_call)
        return;
    // A plain pointer, because the call must outlive this object if need be; finished() deletes
    // it.
    auto *call = new Call;
    call->owner = this;
    // Decoded because GIO takes the credentials as plain text: "p%40ss" in the address is the
    // password "p@ss".
    call->addressUser = address.userName(QUrl::FullyDecoded);
    call->addressPassword = address.password(QUrl::FullyDecoded);
    const QByteArray uri = gioServerLocation(address).toEncoded();
    call->location.reset(g_file_new_for_uri(uri.constData()));
    call->operation.reset(g_mount_operation_new());
    call->cancellable.reset(g_cancellable_new());
    g_signal_connect(call->operation.get(), "ask-password", G_CALLBACK(&Call::askPassword), call);
    g_signal_connect(call->operation.get(), "ask-question", G_CALLBACK(&Call::askQuestion), call);
    g_signal_connect(call->operation.get(), "aborted", G_CALLBACK(&Call::aborted), call);
    // Set before the mount begins, since a password from the address is answered through
    // answerPassword(), which does nothing without m_call.
    m_call = call;
    g_file_mount_enclosing_volume(call->location.get(), G_MOUNT_MOUNT_NONE, call->operation.get(),
        call->cancellable.get(), &Call::finished, call);
}

void ServerMount::answerPassword(const PasswordAnswer &answer)
{
    if (!m_call || !m_call->asking)
        return;
    GMountOperation *operation = m_call->operation.get();
    // Everything is stored on the operation before the reply at the end, which is what lets the
    // mount go on and read these values.
    g_mount_operation_set_anonymous(operation, answer.anonymous);
    if (!answer.anonymous) {
        // A field the server did not ask for stays as the server proposed it.
        if (!answer.user.isEmpty())
            g_mount_operation_set_username(operation, answer.user.toUtf8().constData());
        if (!answer.domain.isEmpty())
            g_mount_operation_set_domain(operation, answer.domain.toUtf8().constData());
        g_mount_operation_set_password(operation, answer.password.toUtf8().constData());
    }
    g_mount_operation_set_password_save(operation, passwordSave(answer.memory));
    m_call->reply(G_MOUNT_OPERATION_HANDLED);
}

void ServerMount::answerQuestion(int choice)
{
    if (!m_call || !m_call->asking)
        return;
    // The index counts from zero in the choices that questionAsked() listed, and must be set
    // before the reply.
    g_mount_operation_set_choice(m_call->operation.get(), choice);
    m_call->reply(G_MOUNT_OPERATION_HANDLED);
}

void ServerMount::decline()
{
    // Only the pending request is answered; m_call stays set until finished() runs and reports the
    // end. With no request pending, reply() does nothing and the mount continues.
    if (m_call)
        m_call->reply(G_MOUNT_OPERATION_ABORTED);
}

} // namespace qb
