/*
 * Reports the files on the clipboard from one of two sources: Qt's own data, parsed by
 * readFileList, or the X11 query's latest answer. Both a clipboard change and a landed answer emit
 * changed(), after which a caller asks files() again.
 */
#include "platform/desktop/clipboard_files.h"

#include "platform/desktop/x11_clipboard_query.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace qb {

ClipboardFiles &ClipboardFiles::shared()
{
    static QPointer<ClipboardFiles> instance;
    if (!instance)
        instance = new ClipboardFiles(QCoreApplication::instance());
    return *instance;
}

ClipboardFiles::ClipboardFiles(QObject *parent) : QObject(parent), m_query(X11ClipboardQuery::create())
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // Set before the signal: a slot that calls files() directly must already find the query
        // stale.
        m_queryIsStale = true;
        Q_EMIT changed();
    });
    if (m_query)
        connect(m_query.get(), &X11ClipboardQuery::answered, this, &ClipboardFiles::changed);
}

ClipboardFiles::~ClipboardFiles() = default;

FileList ClipboardFiles::files()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Our own data is handed back without a word to the X server.
    if (!m_query || clipboard->ownsClipboard()) {
        const QMimeData *data = clipboard->mimeData();
        return data ? readFileList(*data) : FileList{};
    }
    if (m_queryIsStale) {
        // Cleared as the query starts, so calls made while its answer is pending do not start
        // another.
        m_queryIsStale = false;
        m_query->start();
    }
    return m_query->files();
}

} // namespace qb
