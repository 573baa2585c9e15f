#include "platform/desktop/x11_clipboard_query.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMimeData>
#include <qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

namespace qb {

namespace {

// Replies of xcb are malloc'ed and freed by the caller.
template <typename Reply> struct ReplyDeleter {
    void operator()(Reply *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, ReplyDeleter<Reply>>;

// Far more than any list of files the user copies; a larger answer would come in
// pieces anyway.
constexpr std::uint32_t largestPropertyWords = 256 * 1024 / 4;

} // namespace

struct X11ClipboardQuery::Atoms {
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
    xcb_atom_t property = XCB_NONE; // where the owners put their answers on our windows
    QList<xcb_atom_t> formats; // fileListFormats(), in that order
};

std::unique_ptr<X11ClipboardQuery> X11ClipboardQuery::create()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    return std::unique_ptr<X11ClipboardQuery>(new X11ClipboardQuery(connection));
}

X11ClipboardQuery::X11ClipboardQuery(xcb_connection_t *connection)
    : m_connection(connection), m_atoms(std::make_unique<Atoms>())
{
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Every name asked at once: one trip to the server for all of them.
    QList<QByteArray> names{"CLIPBOARD", "TARGETS", "INCR", "QUILLBROOK_CLIPBOARD_FILES"};
    for (const QString &format : fileListFormats())
        names.append(format.toLatin1());
    QList<xcb_intern_atom_cookie_t> cookies;
    for (const QByteArray &name : names)
        cookies.append(xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()));
    QList<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t &cookie : cookies) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
        atoms.append(reply ? reply->atom : XCB_NONE);
    }
    m_atoms->clipboard = atoms[0];
    m_atoms->targets = atoms[1];
    m_atoms->incr = atoms[2];
    m_atoms->property = atoms[3];
    m_atoms->formats = atoms.mid(4);

    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false); });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The window of a question under way is left to the connection: this may be destroyed
// after the platform has closed it, when the application goes.
X11ClipboardQuery::~X11ClipboardQuery() = default;

void X11ClipboardQuery::start()
{
    dropWindow();
    m_timeout.stop();
    m_files = {};
    m_received.clear();
    m_toRequest.clear();
    // The server answers this itself, at once: no program is asked.
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_atoms->clipboard), nullptr));
    if (!owner || owner->owner == XCB_NONE || m_atoms->clipboard == XCB_NONE)
        return;
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    convert(m_atoms->targets);
    m_timeout.start();
}

void X11ClipboardQuery::convert(std::uint32_t target)
{
    m_requested = target;
    xcb_convert_selection(m_connection, m_window, m_atoms->clipboard, target, m_atoms->property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11ClipboardQuery::requestNext()
{
    if (m_toRequest.isEmpty())
        finish(true);
    else
        convert(m_toRequest.takeFirst());
}

bool X11ClipboardQuery::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_window == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
    if (notify->requestor != m_window)
        return false;
    if (notify->target != m_requested || notify->selection != m_atoms->clipboard)
        return true; // not an answer to what we asked
    if (notify->property == XCB_NONE) {
        // An owner that offers no list of formats offers no files; one that refuses a
        // format it listed may still give the next one.
        if (m_requested == m_atoms->targets)
            finish(false);
        else
            requestNext();
        return true;
    }
    const std::optional<QByteArray> value = takeProperty();
    if (!value) {
        finish(false);
        return true;
    }
    if (m_requested == m_atoms->targets) {
        QList<xcb_atom_t> offered(value->size() / qsizetype(sizeof(xcb_atom_t)));
        std::memcpy(offered.data(), value->constData(), offered.size() * sizeof(xcb_atom_t));
        for (const xcb_atom_t format : std::as_const(m_atoms->formats)) {
            if (format != XCB_NONE && offered.contains(format))
                m_toRequest.append(format);
        }
    } else {
        m_received.insert(m_requested, *value);
    }
    requestNext();
    return true;
}

std::optional<QByteArray> X11ClipboardQuery::takeProperty()
{
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection,
        xcb_get_property(
            m_connection, 1, m_window, m_atoms->property, XCB_GET_PROPERTY_TYPE_ANY, 0, largestPropertyWords),
        nullptr));
    if (!reply || reply->type == m_atoms->incr || reply->bytes_after > 0)
        return std::nullopt;
    return QByteArray(
        static_cast<const char *>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
}

void X11ClipboardQuery::finish(bool complete)
{
    m_timeout.stop();
    dropWindow();
    m_files = {};
    if (complete) {
        QMimeData data;
        const QStringList &formats = fileListFormats();
        for (qsizetype index = 0; index < formats.size(); ++index) {
            const auto found = m_received.constFind(m_atoms->formats[index]);
            if (found != m_received.cend())
                data.setData(formats[index], *found);
        }
        m_files = readFileList(data);
    }
    m_received.clear();
    m_toRequest.clear();
    Q_EMIT answered();
}

void X11ClipboardQuery::dropWindow()
{
    if (m_window == 0)
        return;
    // An owner still writing its answer writes to no window: a late answer to this
    // question cannot be taken for the next one's.
    xcb_destroy_window(m_connection, m_window);
    xcb_flush(m_connection);
    m_window = 0;
}

} // namespace qb
