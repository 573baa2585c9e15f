#pragma once

#include <QObject>

namespace qb {

// The process-wide "QuillbrookFilesChanged" notice: folders may have changed on
// disk and whoever shows them lists them again.
//
// post() may be called from any thread; observers are always called later, on the
// main thread, from the event loop, never inside the caller's own stack.
class FilesChanged final : public QObject {
    Q_OBJECT

public:
    static FilesChanged &instance();
    static void post();

Q_SIGNALS:
    void filesChanged();

private:
    FilesChanged() = default;
};

} // namespace qb
