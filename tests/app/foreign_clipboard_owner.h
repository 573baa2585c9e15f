#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

struct xcb_connection_t;

// Another program's clipboard: a connection of its own to the X server that owns
// CLIPBOARD and offers a list of files as text/uri-list, answering on a thread of its
// own. Holding, it answers nothing until released (never, if never released), like a
// program that is busy or hung.
class ForeignClipboardOwner final {
public:
    enum class Answers { atOnce, whenReleased };

    ForeignClipboardOwner(const QString &display, QByteArray uriList, Answers answers);
    ~ForeignClipboardOwner();

    // Whether it took the clipboard.
    bool owns() const { return m_owns; }
    // The questions it was asked so far, answered or not.
    int questions() const { return m_questions; }
    // Answers the questions held so far and every one after.
    void release() { m_released = true; }

private:
    void serve();

    xcb_connection_t *m_connection = nullptr;
    QByteArray m_uriList;
    bool m_owns = false;
    std::atomic<int> m_questions{0};
    std::atomic<bool> m_released;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
