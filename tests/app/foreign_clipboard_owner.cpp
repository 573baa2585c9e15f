/*
 * Plays another X client that owns the clipboard, so clipboard reads meet an owner outside the
 * program. The constructor connects, takes CLIPBOARD and confirms it, then starts a thread on
 * which serve() collects selection requests and answers them once m_released is set. The atomics
 * carry the count, the release and the stop between the two threads.
 */
#include "foreign_clipboard_owner.h"

#include <xcb/xcb.h>

#include <QList>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// Waits for the server's reply, and returns XCB_NONE when no reply comes. The reply is allocated
// by xcb and freed here.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return found;
}

} // namespace

ForeignClipboardOwner::ForeignClipboardOwner(const QString &display, QByteArray uriList, Answers answers)
    : m_uriList(std::move(uriList)), m_released(answers == Answers::atOnce)
{
    m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
    // A failed connection leaves m_owns false and starts no thread, which is why the destructor
    // tests joinable().
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_atom_t clipboard = atom(m_connection, "CLIPBOARD");
    const xcb_window_t window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window,
        xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(m_connection, window, clipboard, XCB_CURRENT_TIME);
    // The server reports no refusal of a selection, so ownership is read back. Waiting for the
    // reply also settles it before the constructor returns.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, clipboard), nullptr);
    m_owns = owner && owner->owner == window;
    std::free(owner);
    m_thread = std::thread([this] { serve(); });
}

ForeignClipboardOwner::~ForeignClipboardOwner()
{
    // The flag must come before the join, or serve() would loop forever; the disconnect comes last
    // because the thread uses the connection.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    xcb_disconnect(m_connection);
}

void ForeignClipboardOwner::serve()
{
    const xcb_atom_t targets = atom(m_connection, "TARGETS");
    const xcb_atom_t uriListType = atom(m_connection, "text/uri-list");
    QList<xcb_selection_request_event_t> held;
    while (!m_stop) {
        // Polls instead of blocking, so that m_stop and m_released are noticed even when no event
        // arrives.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                // Copied by value, since the event is freed below while the request may wait for
                // release.
                held.append(*reinterpret_cast<xcb_selection_request_event_t *>(event));
                ++m_questions;
            }
            std::free(event);
        }
        if (m_released) {
            for (const xcb_selection_request_event_t &request : std::as_const(held)) {
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request.time;
                notify.requestor = request.requestor;
                notify.selection = request.selection;
                notify.target = request.target;
                notify.property = request.property;
                if (request.target == targets) {
                    const xcb_atom_t offered[] = {targets, uriListType};
                    // The property is written before the notify event, because the requestor reads
                    // it as soon as it is told.
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                        XCB_ATOM_ATOM, 32, 2, offered);
                } else if (request.target == uriListType) {
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                        uriListType, 8, std::uint32_t(m_uriList.size()), m_uriList.constData());
                } else {
                    // A property of None tells the requestor that this target is refused.
                    notify.property = XCB_NONE;
                }
                xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                    reinterpret_cast<const char *>(&notify));
            }
            held.clear();
            // Polling does not send buffered requests, so without this the answers could stay in
            // the buffer.
            xcb_flush(m_connection);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
