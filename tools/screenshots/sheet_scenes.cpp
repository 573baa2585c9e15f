#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash.h"
#include "views/adapters/properties_sheet_model.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/properties_sheet.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/folder_dialog_chooser.h"
#include "views/window/server_password_dialog.h"
#include "views/window/sheet_presenter.h"
#include "views/window/tab_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QThreadPool>
#include <QTimer>

namespace qb::scenes {

namespace {

using SheetScene = std::function<void(const QString &, const std::function<void(ExplorerModel &, ExplorerView &)> &)>;

// The connect-to-server sheet with recent servers and the reason of a mount GIO
// refused, and the password dialog a server's request brings up over it.
void takeConnectServerScenes(const SheetScene &sheetScene)
{
    UserDefaults::shared().setString(ConnectServerModel::recentsKey,
        QStringLiteral("smb://ana@nas.local/documentos\nafp://servidor.local\nnfs://arquivos/exportacao"));
    const auto openSheet = [](ExplorerModel &model, ExplorerView &view) {
        model.setShowConnectServer(true);
        settle(300);
        return view.sheets().shown<ConnectServerSheet>();
    };
    sheetScene("connect-server-error", [&](ExplorerModel &model, ExplorerView &view) {
        if (ConnectServerSheet *sheet = openSheet(model, view)) {
            sheet->addressField()->setText(QStringLiteral("smb://backup.invalid/fotos"));
            sheet->sheetModel().setAddress(sheet->addressField()->text());
            // An address the model refuses shows its own error and starts no mount: the
            // picture would show the wrong reason, so the run says so instead of waiting.
            if (!sheet->sheetModel().connectToServer()) {
                qWarning("connect-server-error: the address was refused before any mount");
                return;
            }
            QDeadlineTimer limit(15000);
            while (sheet->sheetModel().connecting() && !limit.hasExpired())
                settle(50);
        }
    });
    sheetScene("connect-server-password", [&](ExplorerModel &model, ExplorerView &view) {
        if (ConnectServerSheet *sheet = openSheet(model, view)) {
            sheet->addressField()->setText(QStringLiteral("smb://nas.local/documentos"));
            PasswordRequest request;
            request.message = QStringLiteral("Senha necessária para o compartilhamento “documentos” em nas.local");
            request.user = QStringLiteral("ana");
            request.domain = QStringLiteral("WORKGROUP");
            request.needsUser = request.needsDomain = request.needsPassword = true;
            request.mayRemember = request.mayBeAnonymous = true;
            Q_EMIT sheet->sheetModel().mount().passwordRequested(request);
            settle(300);
            if (ServerPasswordDialog *dialog = sheet->passwordDialog())
                dialog->passwordField()->setText(QStringLiteral("senha"));
        }
    });
    UserDefaults::shared().remove(ConnectServerModel::recentsKey);
}

// Put Back's folder dialog over the Trash, opened on the folder the item came from.
// The dialog runs modally inside the call: the picture is taken from within it.
bool takePutBackScene(const QString &folder, const QString &output)
{
    const FilePath note = pathOf(folder + QStringLiteral("/Lista de compras.txt"));
    writeFile(note.bytes(), "leite\npão\n");
    FilePath entry;
    if (moveToTrash(note, &entry))
        return false;
    ExplorerModel model(ExplorerModel::trashURL());
    QMainWindow window;
    ExplorerView *view = showTabView(window, model, QSize(1100, 780));
    settle(200);
    const FolderDialogChooser &chooser = view->dialogs().folderChooser();
    bool saved = false;
    bool answered = false;
    // The dialog comes once a worker has read where the item came from, and runs
    // modally: it is taken and answered from within its own loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!(chooser.dialog() && chooser.dialog()->isVisible()))
            return;
        poll.stop();
        settle(300);
        saved = saveScreenArea(window, output, QStringLiteral("trash-put-back"));
        chooser.dialog()->reject();
        answered = true;
    });
    poll.start(50);
    model.restoreFromTrash({entry});
    QDeadlineTimer limit(8000);
    while (!answered && !limit.hasExpired())
        settle(50);
    poll.stop();
    // The scene's own fixture: left behind, it only sits in the scenes' Trash.
    static_cast<void>(deleteTrashedItem(entry));
    return saved;
}

} // namespace

// The tab's sheets over a browser view: properties of one item and of several, and
// the batch rename with a numbering and with a clash, and the Trash's Put Back dialog.
bool takeSheetScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString photos = root + "/Fotos e textos";
    const auto path = [&](const char *name) { return pathOf(photos + "/" + name); };
    const auto sheetScene = [&](const QString &name, const std::function<void(ExplorerModel &, ExplorerView &)> &ask) {
        ExplorerModel model(pathOf(photos));
        QMainWindow window;
        ExplorerView *view = showTabView(window, model, QSize(1100, 780));
        settle(100);
        ask(model, *view);
        ok = saveScreenArea(window, output, name) && ok;
        model.setPropertiesTarget(std::nullopt);
        model.setBatchRename(std::nullopt);
        model.setShowConnectServer(false);
        QCoreApplication::processEvents();
    };
    const auto waitForWalks = [] { PropertiesSheetModel::walkPool().waitForDone(10000); };
    sheetScene("properties-folder", [&](ExplorerModel &model, ExplorerView &) {
        model.showProperties({});
        settle(300);
        waitForWalks();
    });
    sheetScene("properties-file", [&](ExplorerModel &model, ExplorerView &) {
        model.showProperties({path("Notas da reunião.txt")});
        settle(300);
        waitForWalks();
    });
    sheetScene("properties-several", [&](ExplorerModel &model, ExplorerView &) {
        model.showProperties({path("Montanhas.png"), path("Floresta.jpg"), path("Viagem 2024")});
        settle(300);
        waitForWalks();
    });
    const auto selectPhotos = [&](ExplorerModel &model) {
        model.setSelection({path("Praia ao entardecer.jpg"), path("Montanhas.png"), path("Retrato vertical.jpg"),
            path("Floresta.jpg"), path("Notas da reunião.txt"), path("planilha.csv")});
        model.renameSelection();
        settle(300);
    };
    sheetScene("batch-rename-numbering", [&](ExplorerModel &model, ExplorerView &view) {
        selectPhotos(model);
        if (BatchRenameSheet *sheet = view.sheets().shown<BatchRenameSheet>()) {
            sheet->numberingToggle()->setChecked(true);
            sheet->baseNameField()->setText(QStringLiteral("Férias 2026"));
        }
    });
    sheetScene("batch-rename-problem", [&](ExplorerModel &model, ExplorerView &view) {
        selectPhotos(model);
        if (BatchRenameSheet *sheet = view.sheets().shown<BatchRenameSheet>()) {
            sheet->regexToggle()->setChecked(true);
            sheet->findField()->setText(QStringLiteral("^(Praia|Floresta).*"));
            sheet->replaceField()->setText(QStringLiteral("Paisagem"));
        }
    });
    takeConnectServerScenes(sheetScene);
    ok = takePutBackScene(photos, output) && ok;
    return ok;
}

} // namespace qb::scenes
