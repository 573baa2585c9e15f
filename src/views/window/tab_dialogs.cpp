/*
 * Turns questions held as state in the model and in the shared file operations into window-modal
 * boxes, and carries the answers back. Change signals and presentAll lead to the same present
 * methods, which check that state, open a box and return at once; the box's finished handler does
 * the rest. There is one slot for the name conflict, one for the alert and one shared by the three
 * confirmations. A box leaves its slot either answered, through finished, or unanswered, through
 * discard, which cuts that connection first.
 */
#include "views/window/tab_dialogs.h"

#include "model/explorer_model.h"
#include "operations/file_operations.h"
#include "platform/texts/texts.h"
#include "views/adapters/tab_texts.h"
#include "views/window/folder_dialog_chooser.h"
#include "views/widgets/sheet_chrome.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace qb {

TabDialogs::TabDialogs(ExplorerModel &model, QWidget &view)
    : QObject(&view), m_model(model), m_view(view), m_folderChooser(std::make_unique<FolderDialogChooser>(view))
{
    // The destructor asks this pointer instead of m_model, because a reference cannot tell whether
    // its object is still alive.
    m_chooserModel = &m_model;
    m_model.setFolderChooser(m_folderChooser.get());
    connect(&FileOperations::shared(), &FileOperations::conflictChanged, this, &TabDialogs::presentConflict);
    connect(&m_model, &ExplorerModel::alertMessageChanged, this, &TabDialogs::presentAlert);
    connect(&m_model, &ExplorerModel::confirmEmptyTrashChanged, this, &TabDialogs::presentEmptyTrash);
    connect(&m_model, &ExplorerModel::confirmPermanentDeleteChanged, this, &TabDialogs::presentPermanentDelete);
    connect(&m_model, &ExplorerModel::confirmTrashURLsChanged, this, &TabDialogs::presentTrash);
    // What was asked before the view came: shown once the view is on screen.
    QTimer::singleShot(0, this, &TabDialogs::presentAll);
}

// The order is a priority for the confirmations, which share one slot: with a permanent delete and
// a move to the Trash both waiting, the delete is shown and the move waits until it closes.
void TabDialogs::presentAll()
{
    presentEmptyTrash();
    presentPermanentDelete();
    presentConflict();
    presentTrash();
    presentAlert();
}

void TabDialogs::setPresenting(bool presenting)
{
    if (m_presenting == presenting)
        return;
    m_presenting = presenting;
    // The present methods check m_presenting again, so a timer that fires after the view was
    // covered once more opens nothing.
    if (presenting) {
        // Once the view is in place, so that the dialogs open over it.
        QTimer::singleShot(0, this, &TabDialogs::presentAll);
        return;
    }
    for (QPointer<QMessageBox> *dialog : {&m_conflict, &m_alert, &m_confirmation})
        discard(*dialog);
}

TabDialogs::~TabDialogs()
{
    // Set before anything is torn down, so that a conflict box finishing from here on returns
    // before it can send an answer.
    m_closing = true;
    // The model outlives its views; the next view installs its own chooser.
    if (m_chooserModel && m_chooserModel->folderChooser() == m_folderChooser.get())
        m_chooserModel->setFolderChooser(nullptr);
    for (QPointer<QMessageBox> *dialog : {&m_conflict, &m_alert, &m_confirmation})
        discard(*dialog);
}

void TabDialogs::discard(QPointer<QMessageBox> &dialog)
{
    // A QPointer turns null by itself when its box is deleted, so a slot never filled and a box
    // already gone both end here.
    if (!dialog)
        return;
    QMessageBox *box = dialog;
    dialog = nullptr;
    // Disconnected before hiding, so that no finished handler can take this for an answer and
    // clear the model's field. Hiding does not set off WA_DeleteOnClose, hence the explicit
    // deleteLater.
    box->disconnect();
    box->hide();
    box->deleteLater();
}

QMessageBox *TabDialogs::makeDialog(const QString &title, const QString &text)
{
    auto *box = new FramedMessageBox(&m_view);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QStringLiteral("Quillbrook"));
    box->setText(title);
    box->setInformativeText(text);
    // The title heads the dialog in bold: a window manager may show it above as well,
    // but without one it is the only place it shows.
    if (auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    return box;
}

void TabDialogs::presentConflict()
{
    const std::optional<ConflictRequest> request = FileOperations::shared().conflict();
    // The id alone would not do: discard empties the slot but leaves m_conflictId, so after the
    // tab was covered the same question must open again. While its box is open, the same id is
    // skipped. Requests owned by other tabs are left to them.
    if (!m_presenting || !request || request->ownerId != m_model.id() || (m_conflict && m_conflictId == request->id))
        return;
    // Any box still here belongs to an earlier question, so it closes without answering the new
    // one.
    discard(m_conflict);
    m_conflictId = request->id;
    QMessageBox *box = makeDialog(Quillbrook::tr("Substituir ou ignorar arquivos"), conflictMessage(*request));
    box->setIcon(QMessageBox::Question);
    const std::pair<QString, ConflictChoice> choices[] = {
        {Quillbrook::tr("Substituir os arquivos no destino"), ConflictChoice::replace},
        {Quillbrook::tr("Ignorar estes arquivos"), ConflictChoice::skip},
        {Quillbrook::tr("Manter ambos (renomear os novos)"), ConflictChoice::keepBoth},
    };
    // Shared, because the handler looks up the clicked button long after this function has
    // returned. Cancel is left out on purpose: a button not in the table falls back to the cancel
    // choice.
    auto answers = std::make_shared<QHash<QAbstractButton *, ConflictChoice>>();
    for (const auto &[text, choice] : choices)
        answers->insert(box->addButton(text, QMessageBox::AcceptRole), choice);
    QPushButton *cancel = box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole);
    box->setEscapeButton(cancel);
    box->setDefaultButton(cancel);
    // Copied out of the request, which is local to this call, for the handler that runs later.
    const auto resolve = request->resolve;
    const QUuid id = request->id;
    connect(box, &QMessageBox::finished, this, [this, box, answers, resolve, id] {
        if (m_closing)
            return;
        m_conflict = nullptr;
        // Any way of closing but the three choices is a cancel; the answer goes once,
        // and only while this question is still the one waiting.
        const ConflictChoice choice = answers->value(box->clickedButton(), ConflictChoice::cancel);
        const std::optional<ConflictRequest> pending = FileOperations::shared().conflict();
        if (pending && pending->id == id && resolve)
            resolve(choice);
    });
    m_conflict = box;
    box->open();
}

void TabDialogs::presentAlert()
{
    const std::optional<QString> message = m_model.alertMessage();
    if (!message || !m_presenting) {
        discard(m_alert);
        return;
    }
    // A new message while the box is open replaces its text in place, so alerts do not stack up.
    if (m_alert) {
        m_alert->setInformativeText(*message);
        return;
    }
    QMessageBox *box = makeDialog(QStringLiteral("Quillbrook"), *message);
    box->setIcon(QMessageBox::Warning);
    box->setEscapeButton(box->addButton(Quillbrook::tr("OK"), QMessageBox::RejectRole));
    connect(box, &QMessageBox::finished, this, [this] {
        // The slot is emptied before the field: if clearing the field calls presentAlert at once,
        // it finds no box left to discard.
        m_alert = nullptr;
        m_model.setAlertMessage(std::nullopt);
    });
    m_alert = box;
    box->open();
}

void TabDialogs::confirm(const QString &title, const QString &text, const QString &actionText,
    QMessageBox::ButtonRole role, std::function<void()> clear, std::function<void()> act)
{
    QMessageBox *box = makeDialog(title, text);
    QPushButton *action = box->addButton(actionText, role);
    box->setEscapeButton(box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole));
    // A destructive action is not made the default button. Of the three confirmations, only the
    // move to the Trash passes another role and gets it.
    if (role != QMessageBox::DestructiveRole)
        box->setDefaultButton(action);
    connect(box, &QMessageBox::finished, this, [this, box, action, clear = std::move(clear), act = std::move(act)] {
        m_confirmation = nullptr;
        // The field is cleared before the action runs; the other way round, clear could wipe a
        // question that act had just raised.
        clear();
        if (box->clickedButton() == action)
            act();
        // Only one confirmation shows at a time; one asked meanwhile has waited for this.
        QTimer::singleShot(0, this, &TabDialogs::presentAll);
    });
    m_confirmation = box;
    box->open();
}

void TabDialogs::presentEmptyTrash()
{
    // When another confirmation holds the slot, the field stays set and nothing is lost: that
    // box's handler queues presentAll, which comes back here.
    if (!m_presenting || !m_model.confirmEmptyTrash() || m_confirmation)
        return;
    confirm(
        Quillbrook::tr("Esvaziar a Lixeira?"),
        Quillbrook::tr("Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer."),
        Quillbrook::tr("Esvaziar Lixeira"), QMessageBox::DestructiveRole,
        [this] { m_model.setConfirmEmptyTrash(false); }, [this] { m_model.emptyTrash(); });
}

void TabDialogs::presentPermanentDelete()
{
    // The set is copied into the action, because clear empties the model's field before act runs.
    // A change to the field while the box is open does not alter what gets deleted either.
    const std::optional<QSet<FilePath>> paths = m_model.confirmPermanentDelete();
    if (!m_presenting || !paths || m_confirmation)
        return;
    confirm(
        Quillbrook::tr("Excluir permanentemente?"), deletePermanentlyMessage(*paths),
        Quillbrook::tr("Excluir permanentemente"), QMessageBox::DestructiveRole,
        [this] { m_model.setConfirmPermanentDelete(std::nullopt); },
        [this, carried = *paths] { m_model.deletePermanently(carried); });
}

void TabDialogs::presentTrash()
{
    // Follows the same pattern as the permanent delete: the paths named in the message are the
    // ones carried to the move.
    const std::optional<QSet<FilePath>> paths = m_model.confirmTrashURLs();
    if (!m_presenting || !paths || m_confirmation)
        return;
    confirm(
        Quillbrook::tr("Mover para a Lixeira?"), moveToTrashMessage(*paths), Quillbrook::tr("Mover para a Lixeira"),
        QMessageBox::AcceptRole, [this] { m_model.setConfirmTrashURLs(std::nullopt); },
        [this, carried = *paths] { m_model.moveToTrash(carried, true); });
}

} // namespace qb
