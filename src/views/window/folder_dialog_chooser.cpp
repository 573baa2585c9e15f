#include "views/window/folder_dialog_chooser.h"

#include <QFileDialog>

namespace qb {

std::optional<FilePath> FolderDialogChooser::chooseFolder(const Request &request)
{
    if (!m_window)
        return std::nullopt;
    // Qt's own dialog rather than the desktop's: only it shows the prompt on its button
    // everywhere, and it stays modal to this window alone.
    QPointer<QFileDialog> dialog = new QFileDialog(m_window, request.message);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, request.prompt);
    if (request.startFolder)
        dialog->setDirectory(request.startFolder->toString());
    m_dialog = dialog;
    const int answer = dialog->exec();
    // The window may have gone while the dialog ran, and the dialog with it.
    if (!dialog)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    if (answer != QDialog::Accepted || chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return FilePath::fromString(chosen.first()).standardized();
}

} // namespace qb
