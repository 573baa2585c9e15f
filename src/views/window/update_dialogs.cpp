/*
 * Turns the updater's signals into dialogs that do not block: each handler builds its own and
 * hands it to present(), which alone tracks and opens the one on screen. Accepting a found update
 * leads back into the updater, whose install signals then bring up the next dialog. The user's
 * answers therefore arrive through connections, not as return values.
 */
#include "views/window/update_dialogs.h"

#include "platform/texts/texts.h"
#include "updates/updater.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

UpdateDialogs::UpdateDialogs(Updater &updater, QObject *parent) : QObject(parent), m_updater(updater)
{
    connect(&updater, &Updater::updateFound, this, [this](const UpdateInfo &update) { showUpdate(update); });
    connect(&updater, &Updater::noUpdateFound, this, [this] {
        showMessage(Quillbrook::tr("Você está usando a versão mais recente."),
            Quillbrook::tr("O Quillbrook %1 é a versão mais recente disponível.").arg(m_updater.version()), false);
    });
    connect(&updater, &Updater::checkFailed, this, [this](const QString &reason) {
        showMessage(Quillbrook::tr("Não foi possível procurar atualizações."), reason, true);
    });
    connect(&updater, &Updater::installFailed, this, [this](const QString &reason) {
        showMessage(Quillbrook::tr("Não foi possível instalar a atualização."), reason, true);
    });
    connect(&updater, &Updater::updateInstalled, this, [this](const UpdateInfo &update) { showInstalled(update); });
}

UpdateDialogs::~UpdateDialogs()
{
    // A dialog's parent is the window that was active, not this object, so it is deleted here. If
    // it has already closed, the QPointer is null and the delete does nothing.
    delete m_dialog.data();
}

void UpdateDialogs::present(QDialog *dialog)
{
    // One at a time: a newer message replaces the one still on screen. Later, as the
    // old one may be the dialog whose button led here.
    if (m_dialog) {
        // Hiding takes the old dialog off the screen at once but does not close it, so
        // WA_DeleteOnClose does not act and deleteLater() has to free it.
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    m_dialog = dialog;
    // Frees the dialog once the user closes it; m_dialog then turns null by itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Quillbrook::tr("Atualização do Quillbrook"));
    // open() returns at once, so the updater's signal is not held up until the user answers.
    dialog->open();
}

void UpdateDialogs::showMessage(const QString &text, const QString &informative, bool warning)
{
    // The title stays empty here because present() sets it.
    auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, QString(), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box->setInformativeText(informative);
    present(box);
}

void UpdateDialogs::showUpdate(const UpdateInfo &update)
{
    auto *dialog = new QDialog(QApplication::activeWindow());
    auto *layout = new QVBoxLayout(dialog);
    auto *heading = new QLabel(Quillbrook::tr("Uma nova versão do Quillbrook está disponível!"), dialog);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    // One arg() call fills both markers in a single pass, so a "%2" inside the feed's version
    // would stay as it is. With 1.2 found and 1.1 running, the label reads "O Quillbrook 1.2 está
    // disponível — você tem a versão 1.1."
    auto *versions = new QLabel(Quillbrook::tr("O Quillbrook %1 está disponível — você tem a versão %2.")
                                    .arg(update.version, m_updater.version()),
        dialog);
    versions->setTextFormat(Qt::PlainText);
    versions->setWordWrap(true);
    layout->addWidget(versions);
    // The feed's notes are shown as they are written: never as rich text or links.
    auto *notes = new QPlainTextEdit(dialog);
    notes->setObjectName(QStringLiteral("updateNotes"));
    notes->setPlainText(update.notes);
    notes->setReadOnly(true);
    notes->setMinimumSize(420, 200);
    notes->setAccessibleName(Quillbrook::tr("Notas da versão"));
    layout->addWidget(notes);

    auto *buttons = new QDialogButtonBox(dialog);
    // Only the label depends on the build; both wordings take the same accepted path into
    // installUpdate().
    QPushButton *install = buttons->addButton(m_updater.isSelfContained() ? Quillbrook::tr("Instalar atualização")
                                                                          : Quillbrook::tr("Abrir página de download"),
        QDialogButtonBox::AcceptRole);
    install->setDefault(true);
    buttons->addButton(Quillbrook::tr("Agora não"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The update is captured by value, since the signal's reference may be gone by the time the
    // user answers.
    connect(dialog, &QDialog::accepted, this, [this, update] { m_updater.installUpdate(update); });
    present(dialog);
    // The notes come earlier in the tab order and could hold the focus instead.
    install->setFocus();
}

void UpdateDialogs::showInstalled(const UpdateInfo &update)
{
    auto *box = new QMessageBox(QMessageBox::Information, QString(),
        Quillbrook::tr("O Quillbrook %1 foi instalado.").arg(update.version), QMessageBox::NoButton,
        QApplication::activeWindow());
    if (m_relaunch) {
        box->setInformativeText(Quillbrook::tr("Reinicie o Quillbrook para usar a nova versão."));
        QPushButton *relaunch = box->addButton(Quillbrook::tr("Reiniciar agora"), QMessageBox::AcceptRole);
        box->addButton(Quillbrook::tr("Mais tarde"), QMessageBox::RejectRole);
        box->setDefaultButton(relaunch);
        connect(box, &QMessageBox::buttonClicked, this, [this, relaunch](QAbstractButton *clicked) {
            // A click on "Mais tarde" arrives here too, so the pointer decides. m_relaunch is
            // tested again because setRelaunch() may have emptied it while the box was open, and
            // calling an empty std::function throws.
            if (clicked == relaunch && m_relaunch)
                m_relaunch();
        });
    } else {
        box->setInformativeText(Quillbrook::tr("A nova versão abre da próxima vez que você abrir o Quillbrook."));
        box->addButton(QMessageBox::Ok);
    }
    present(box);
}

} // namespace qb
