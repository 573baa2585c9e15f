#pragma once

#include "platform/desktop/file_list_mime.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace qb {

// The files another program holds on the X clipboard, asked for with our own selection
// requests and read when the answers arrive, so that an owner that is slow or never
// answers holds nothing. Qt's own clipboard reading waits for each answer and, to say
// which formats it offers, loads every image-format plug-in; this asks only for the
// list of formats and the file-list formats among them.
//
// Each question gets a window of its own, which is destroyed when the next one starts:
// an answer to an older question cannot reach us. An owner that has not answered
// within timeoutMs leaves no files. Answers that would come in pieces (INCR, for data
// larger than the server takes at once) are refused as no files: a list of files is
// small.
class X11ClipboardQuery final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    static constexpr int timeoutMs = 5000;

    // None when the application does not run on an X server.
    static std::unique_ptr<X11ClipboardQuery> create();
    ~X11ClipboardQuery() override;

    // Asks the clipboard's owner anew and drops any question under way. Returns at once;
    // with nobody owning the clipboard, the answer (no files) is there already.
    void start();
    // Whether the last question still waits for its answer.
    bool isPending() const { return m_window != 0; }
    // The last answer's files; none while a question is pending.
    const FileList &files() const { return m_files; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    // A pending question got its answer, or gave up waiting for it.
    void answered();

private:
    explicit X11ClipboardQuery(xcb_connection_t *connection);

    void requestNext();
    void convert(std::uint32_t target);
    // The property's bytes once the owner put them there; none when it refused or the
    // answer would come in pieces.
    std::optional<QByteArray> takeProperty();
    void finish(bool complete);
    void dropWindow();

    xcb_connection_t *m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_window = 0; // the pending question's window; 0 when none is pending
    std::uint32_t m_requested = 0; // the target asked for now
    QList<std::uint32_t> m_toRequest; // the file-list formats still to ask for
    QHash<std::uint32_t, QByteArray> m_received;
    FileList m_files;
    QTimer m_timeout;

    struct Atoms;
    std::unique_ptr<Atoms> m_atoms;
};

} // namespace qb
