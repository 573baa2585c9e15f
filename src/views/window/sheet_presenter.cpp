/*
 * Keeps dialogs in step with request fields of the model. The constructor registers one record per
 * field; change signals, registration and the view's return to the screen all lead to present(),
 * which compares the field with the dialog showing and opens, replaces or closes it. A sheet the
 * user closes reports back through its finished signal, which clears the field, while discard()
 * cuts that route first.
 */
#include "views/window/sheet_presenter.h"

#include "model/explorer_model.h"
#include "views/adapters/file_context_menu.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/properties_sheet.h"
#include "views/pages/disk_info/disk_info_view.h"
#include "views/window/connect_server_sheet.h"

namespace qb {

SheetPresenter::SheetPresenter(ExplorerModel &model, QWidget &view) : QObject(&view), m_view(view)
{
    addSheet<ExplorerModel, PropertiesTarget>(model, &ExplorerModel::propertiesTargetChanged,
        &ExplorerModel::propertiesTarget, &ExplorerModel::setPropertiesTarget,
        [&model](const PropertiesTarget &target, QWidget &parent) {
            return new PropertiesSheet(
                target.urls, [&model](const QList<FilePath> &items) { revealInTab(model, items); }, &parent);
        });
    addSheet<ExplorerModel, BatchRenameTarget>(model, &ExplorerModel::batchRenameChanged, &ExplorerModel::batchRename,
        &ExplorerModel::setBatchRename, [&model](const BatchRenameTarget &target, QWidget &parent) {
            return new BatchRenameSheet(model, target.items, &parent);
        });
    addFlagSheet<ExplorerModel>(model, &ExplorerModel::showConnectServerChanged, &ExplorerModel::showConnectServer,
        &ExplorerModel::setShowConnectServer, [&model](QWidget &parent) {
            return new ConnectServerSheet([&model](const FilePath &folder) { model.navigate(folder); }, &parent);
        });
    addSheet<ExplorerModel, DiskInfoTarget>(model, &ExplorerModel::diskInfoTargetChanged,
        &ExplorerModel::diskInfoTarget, &ExplorerModel::setDiskInfoTarget,
        [](const DiskInfoTarget &target, QWidget &parent) { return new DiskInfoView(target.url, &parent); });
}

SheetPresenter::~SheetPresenter()
{
    for (const std::unique_ptr<Sheet> &sheet : m_sheets)
        discard(*sheet);
}

void SheetPresenter::discard(Sheet &sheet)
{
    if (!sheet.dialog)
        return;
    // The record forgets the dialog and the connections go before it hides, so the finished
    // handler cannot run and clear the model's field. Deletion waits for the event loop, in case
    // the dialog's own code led here.
    QDialog *dialog = sheet.dialog;
    sheet.dialog = nullptr;
    dialog->disconnect();
    dialog->hide();
    dialog->deleteLater();
}

void SheetPresenter::setPresenting(bool presenting)
{
    if (m_presenting == presenting)
        return;
    m_presenting = presenting;
    for (const std::unique_ptr<Sheet> &sheet : m_sheets) {
        if (!presenting) {
            discard(*sheet);
            continue;
        }
        // Once the view is in place, so that the sheet opens over it.
        presentLater(*sheet);
    }
}

void SheetPresenter::presentLater(Sheet &sheet)
{
    // The raw pointer stays good while m_sheets grows, since the vector holds pointers to the
    // records.
    QMetaObject::invokeMethod(
        this, [this, raw = &sheet] { present(*raw); }, Qt::QueuedConnection);
}

void SheetPresenter::present(Sheet &sheet)
{
    const std::optional<QUuid> id = sheet.requestId();
    if (!id || !m_presenting) {
        discard(sheet);
        return;
    }
    // The dialog test is needed: a flag's identifier is null, as is a fresh shownId, so
    // identifiers alone would match before the first showing.
    if (sheet.dialog && sheet.shownId == *id)
        return;
    discard(sheet);
    QDialog *dialog = sheet.make(m_view);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    sheet.dialog = dialog;
    sheet.shownId = *id;
    connect(dialog, &QDialog::finished, this, [&sheet, shown = *id] {
        // Forgotten before clear(), whose change signal may lead straight back to present().
        sheet.dialog = nullptr;
        sheet.clear(shown);
    });
    dialog->open();
}

} // namespace qb
