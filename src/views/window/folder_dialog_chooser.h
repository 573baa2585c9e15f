#pragma once

#include "model/folder_chooser.h"

#include <QFileDialog>
#include <QPointer>

class QWidget;

namespace qb {

// The folder chooser of a tab: Qt's own folder dialog, modal to the window, that shows
// folders only, opens on the request's start folder, names its confirming button after
// the request's prompt and carries the request's question as its title.
class FolderDialogChooser final : public FolderChooser {
public:
    explicit FolderDialogChooser(QWidget &window) : m_window(&window) { }

    std::optional<FilePath> chooseFolder(const Request &request) override;

    // The dialog while it runs, for tests and screenshots.
    QFileDialog *dialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_window;
    QPointer<QFileDialog> m_dialog;
};

} // namespace qb
