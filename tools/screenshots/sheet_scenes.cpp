#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "views/adapters/properties_sheet_model.h"
#include "views/files/batch_rename_sheet.h"
#include "views/files/properties_sheet.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/explorer_view.h"
#include "views/window/server_password_dialog.h"
#include "views/window/sheet_presenter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QThreadPool>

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
            sheet->sheetModel().connectToServer();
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

} // namespace

// The tab's sheets over a browser view: properties of one item and of several, and
// the batch rename with a numbering and with a clash.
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
    return ok;
}

} // namespace qb::scenes
