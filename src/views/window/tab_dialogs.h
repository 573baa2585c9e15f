#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>

class QWidget;

namespace qb {

class ExplorerModel;
class FolderDialogChooser;

// Presents the modal questions of one tab while its view is shown, each as a dialog
// modal to the window: the confirmations of emptying the Trash, deleting for good and
// moving to the Trash, the name question of a paste or drop made in this tab (and in
// no other), and the tab's alert. A question is shown while the model's field is set;
// closing the dialog clears the field. A confirmation acts on the items it was shown
// for. While the view is shown, the tab's folder chooser (where trashed items go back
// to) is a folder dialog of this window. The name question is answered exactly once:
// by its button, or with cancel when it is dismissed any other way. While the view is
// covered by another tab (setPresenting(false)) or goes away, its dialogs close
// unanswered, the fields stay set, and they come back with the tab.
class TabDialogs final : public QObject {
    Q_OBJECT

public:
    TabDialogs(ExplorerModel &model, QWidget &view);
    ~TabDialogs() override;

    // The dialogs showing now, for tests and screenshots.
    QMessageBox *conflictDialog() const { return m_conflict; }
    QMessageBox *alertDialog() const { return m_alert; }
    QMessageBox *confirmationDialog() const { return m_confirmation; }
    FolderDialogChooser &folderChooser() const { return *m_folderChooser; }

    // Whether the view is on screen: questions are shown only then.
    void setPresenting(bool presenting);

private:
    void presentConflict();
    void presentAlert();
    void presentEmptyTrash();
    void presentPermanentDelete();
    void presentTrash();
    void presentAll();
    QMessageBox *makeDialog(const QString &title, const QString &text);
    // A confirmation: `clear` runs however it closes, `act` only on its action button.
    void confirm(const QString &title, const QString &text, const QString &actionText, QMessageBox::ButtonRole role,
        std::function<void()> clear, std::function<void()> act);
    // Closes a dialog without answering it.
    static void discard(QPointer<QMessageBox> &dialog);

    ExplorerModel &m_model;
    QWidget &m_view;
    std::unique_ptr<FolderDialogChooser> m_folderChooser;
    QPointer<ExplorerModel> m_chooserModel; // a closed tab's model may go before its view
    QPointer<QMessageBox> m_conflict;
    QUuid m_conflictId;
    QPointer<QMessageBox> m_alert;
    QPointer<QMessageBox> m_confirmation;
    bool m_closing = false;
    bool m_presenting = true;
};

} // namespace qb
