#pragma once

#include "platform/desktop/file_list_mime.h"

#include <QObject>

#include <memory>

namespace qb {

class X11ClipboardQuery;

// The files on the clipboard, known without holding the event loop. The clipboard's
// own files are read at once. On an X server, those of another program are asked for in
// the background when first wanted after the clipboard changed (see X11ClipboardQuery):
// until its answer lands, and when its owner does not answer, there are none. On other
// platforms Qt's clipboard is read as it stands.
class ClipboardFiles final : public QObject {
    Q_OBJECT

public:
    // The application's; it lives as long as the application.
    static ClipboardFiles &shared();
    ~ClipboardFiles() override;

    // What is known now; may start asking the clipboard's owner.
    FileList files();

Q_SIGNALS:
    // What files() returns may have changed: the clipboard changed, or another
    // program's answer landed.
    void changed();

private:
    explicit ClipboardFiles(QObject *parent);

    std::unique_ptr<X11ClipboardQuery> m_query;
    bool m_queryIsStale = true; // the clipboard changed since the query last asked
};

} // namespace qb
