/*
 * Carries a change notice from the posting thread to the application's thread through one shared
 * object.
 */
#include "platform/fs/files_changed.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qb {

FilesChanged &FilesChanged::instance()
{
    static FilesChanged *hub = [] {
        auto *created = new FilesChanged;
        // The first caller may be a worker; queued calls run in the thread the object lives in.
        if (QCoreApplication *app = QCoreApplication::instance())
            created->moveToThread(app->thread());
        return created;
    }();
    return *hub;
}

void FilesChanged::post()
{
    FilesChanged *hub = &instance();
    QMetaObject::invokeMethod(
        hub, [hub] { Q_EMIT hub->filesChanged(); }, Qt::QueuedConnection);
}

} // namespace qb
