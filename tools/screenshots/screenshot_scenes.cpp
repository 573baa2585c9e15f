// Shows Quillbrook's file views on the fixture folders of scripts/screenshots.sh and
// saves one PNG per named scene. Run on a real X server (Xvfb): the pictures are what
// the screen shows.
//   quillbrook_scenes fixtures <folder>        makes the fixture folders
//   quillbrook_scenes scenes <folder> <output> saves the scenes
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/texts/translations.h"
#include "views/files/file_browser_view.h"
#include "views/files/thumbnail_loader.h"
#include "model/tabs_model.h"
#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"
#include "views/window/command_bar.h"
#include "views/window/job_overlay.h"
#include "views/window/sheet_presenter.h"
#include "views/window/tab_dialogs.h"
#include "views/window/tool_button.h"
#include "views/files/batch_rename_sheet.h"
#include "views/window/connect_server_sheet.h"
#include "views/window/server_password_dialog.h"
#include "views/files/properties_sheet.h"
#include "views/adapters/properties_sheet_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QMessageBox>
#include <QStyleFactory>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using namespace qb;

namespace {

// WriteOnly empties a file that already exists, so a second run starts from the same content. The
// folder must exist beforehand, and a file that cannot be opened is left out without telling the
// caller.
void writeFile(const QByteArray &path, const QByteArray &content)
{
    QFile file(QFile::decodeName(path));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Holds every other opening of a file while it lives: with a write lease on it, the
// kernel makes any open by anyone else (this process's workers included) wait until
// the lease goes. SIGIO, which tells the holder of a lease that someone waits, is
// ignored.
class HeldOpen final {
public:
    // The signal is ignored before the lease is asked for, because the default action of SIGIO
    // ends the process, and it could arrive as soon as a worker tries to open the file.
    explicit HeldOpen(const QByteArray &path) : m_fd(::open(path.constData(), O_RDONLY | O_CLOEXEC))
    {
        ::signal(SIGIO, SIG_IGN);
        // The kernel refuses this lease while the file is open anywhere else, so the file must be
        // written and closed first. It also takes a lease back by force once a waiting open has
        // lasted lease-break-time, so a hold must stay short.
        m_held = m_fd >= 0 && ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
    }
    ~HeldOpen()
    {
        // Closing the descriptor gives up the lease, and an open that was waiting for it goes on
        // from there. The end of the object's scope thus decides when the copy may continue.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time and end the lease while the first
    // object still claims to hold it.
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    bool isHeld() const { return m_held; }

private:
    // It is -1 when the file could not be opened; the destructor then has nothing to close.
    int m_fd;
    bool m_held = false;
};

// A picture worth a thumbnail: a gradient with a few shapes.
void writePicture(const QString &path, QSize size, QColor from, QColor to)
{
    // A new QImage has undefined pixels, so the gradient must fill the whole rectangle before the
    // shapes are drawn. The shapes are translucent and let it show through.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.setPen(Qt::NoPen);
    // Positions are fractions of the size, and the radius follows the height alone, so the shape
    // stays a circle at any aspect ratio. For 1600 x 1000 the centre is (1120, 350) and the radius
    // 180.
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.35), size.height() * 0.18, size.height() * 0.18);
    painter.setBrush(QColor(20, 60, 30, 170));
    QPolygonF hills;
    // The outline starts at the bottom left corner and ends at the bottom right, and drawPolygon
    // closes it along the lower edge. For 1200 x 800 the peaks are at (420, 440) and (1020, 400),
    // with the dip between them at (720, 640).
    hills << QPointF(0, size.height()) << QPointF(size.width() * 0.35, size.height() * 0.55)
          << QPointF(size.width() * 0.6, size.height() * 0.8) << QPointF(size.width() * 0.85, size.height() * 0.5)
          << QPointF(size.width(), size.height() * 0.7) << QPointF(size.width(), size.height());
    painter.drawPolygon(hills);
    // The painter must let go of the image before it is saved, so that all drawing has reached the
    // pixels. The suffix of `path` then chooses between JPEG and PNG.
    painter.end();
    image.save(path);
}

int makeFixtures(const QString &root)
{
    // mkpath also creates missing parents, so `root` itself need not exist. The folders come first
    // because writePicture and writeFile do not create any.
    QDir().mkpath(root + "/Fotos e textos");
    QDir().mkpath(root + "/Pasta vazia");
    QDir().mkpath(root + "/Pasta protegida");
    const QString photos = root + "/Fotos e textos";
    writePicture(photos + "/Praia ao entardecer.jpg", {1600, 1000}, QColor(255, 140, 60), QColor(90, 40, 140));
    writePicture(photos + "/Montanhas.png", {1200, 800}, QColor(120, 180, 255), QColor(240, 250, 255));
    // The one upright picture among wide ones, so that the icon views show how a thumbnail of
    // another shape sits in its cell.
    writePicture(photos + "/Retrato vertical.jpg", {600, 900}, QColor(40, 120, 90), QColor(230, 220, 120));
    writePicture(photos + "/Floresta.jpg", {1024, 768}, QColor(20, 90, 40), QColor(150, 210, 120));
    QDir().mkpath(photos + "/Viagem 2024");
    QDir().mkpath(photos + "/Documentos");
    writeFile(QFile::encodeName(photos + "/Notas da reunião.txt"),
        "Reunião de planejamento — 14 de março\n\nPauta:\n- orçamento do segundo semestre\n- cronograma da mudança\n"
        "- fotos da viagem para o relatório\n\nDecisões:\n1. Revisar os custos até sexta.\n"
        "2. Ana organiza as fotos em \"Viagem 2024\".\n");
    writeFile(QFile::encodeName(photos + "/Relatório anual com um nome bem comprido para ver o corte no meio.pdf"),
        "%PDF-1.4\n");
    writeFile(QFile::encodeName(photos + "/planilha.csv"), "a;b\n1;2\n");
    writeFile(QFile::encodeName(photos + "/script.sh"), "#!/bin/sh\necho oi\n");
    // Just the first bytes of the format, as in the PDF above and the MP3 below: enough for an
    // entry in the listing, with no content to open.
    writeFile(QFile::encodeName(photos + "/arquivo.zip"), "PK");
    writeFile(QFile::encodeName(photos + "/música.mp3"), "ID3");
    // A name that is not valid UTF-8 (Latin-1 bytes), as old archives leave them.
    writeFile(QFile::encodeName(photos)
            + "/Curr\xed"
              "culo antigo.txt",
        "x");
    // The file goes in before the folder loses all its permissions, since afterwards an ordinary
    // user can no longer create anything inside. The folder is what the unreadable-folder scene
    // opens.
    writeFile(QFile::encodeName(root + "/Pasta protegida/segredo.txt"), "x");
    ::chmod(QFile::encodeName(root + "/Pasta protegida").constData(), 0);
    return 0;
}

// Runs the event loop by hand, as main never calls exec(). With settle(300) and thumbnails pending
// until 1200 ms it returns at about 1200 ms; with none pending, at about 300 ms. It knows of
// thumbnails only, so scenes that depend on other background work need a wait of their own.
void settle(int minimumMs)
{
    QDeadlineTimer minimum(minimumMs);
    QDeadlineTimer limit(15000);
    while (!limit.hasExpired() && (!minimum.hasExpired() || ThumbnailLoader::shared().pendingCount() > 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // One last pass handles what arrived during the final sleep, such as a repaint for the last
    // thumbnail.
    QCoreApplication::processEvents();
}

bool save(QMainWindow &window, const QString &output, const QString &name)
{
    // The wait comes before the grab because show() and changes to the model only queue their
    // layout and painting; a grab right away could catch a half drawn window.
    settle(600);
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString path = output + "/" + name + ".png";
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// A palette of light text on dark surfaces, as dark desktop themes give.
QPalette darkPalette()
{
    // Built from scratch and not set here: the caller decides when it becomes the application's
    // palette and when the light one returns.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 43));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(55, 55, 58));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(55, 55, 58));
    palette.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return palette;
}

// The area of the screen the window covers, with its dialogs (they are windows of
// their own, so a grab of the window alone would leave them out).
bool saveScreenArea(QWidget &window, const QString &output, const QString &name)
{
    settle(600);
    // Read after settle, when the window manager has had time to place the window and add its
    // frame. Window 0 stands for the whole screen, which is how dialogs lying over this area get
    // into the picture.
    const QRect area = window.frameGeometry();
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = output + "/" + name + ".png";
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// Whole browser windows: two tabs, a copy under way, a name question, light and dark.
bool takeWindowScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString photos = root + "/Fotos e textos";
    // One shell serves both blocks below, so the dark window is opened by the same shell as the
    // light one, after the light one has been closed.
    ApplicationShell shell({});
    const auto twoTabs = [&](BrowserWindow &window) {
        TabsModel &tabs = window.tabs();
        // The folder of photos opens first and closeOtherTabs removes whatever tabs the new window
        // started with. Selecting the first tab at the end puts it in front, and only its view
        // mode is changed to large icons.
        ExplorerModel *first = tabs.newTab(FilePath(QFile::encodeName(photos)));
        tabs.closeOtherTabs(first->id());
        tabs.newTab(FilePath(QFile::encodeName(root)));
        tabs.setSelectedID(first->id());
        first->setViewMode(ViewMode::largeIcons);
        window.move(0, 0);
        window.activateWindow();
    };
    {
        BrowserWindow *window = shell.openBrowserWindow();
        twoTabs(*window);
        // The picture is taken on the left of &&, so an earlier failure does not keep it from
        // being taken, while `ok` still remembers that failure. The other scenes use the same
        // order.
        ok = saveScreenArea(*window, output, "window-two-tabs") && ok;

        // A copy under way: the first file arrives, the second is held open by a file
        // lease until the picture is taken, so the card shows at a known point
        // whatever the speed of the disk.
        const QString big = root + "/Filme grande.mkv";
        const QString held = root + "/Trilha sonora.flac";
        // 48 MiB here and 16 MiB for the second file. Both are closed again when writeFile
        // returns, which the lease on the second one needs.
        writeFile(QFile::encodeName(big), QByteArray(48 << 20, 'q'));
        writeFile(QFile::encodeName(held), QByteArray(16 << 20, 'w'));
        QDir().mkpath(root + "/Cópias");
        {
            // The lease must be in place before the transfer starts, or a fast disk could finish
            // both files before the picture. It lasts until this block ends.
            const HeldOpen hold(QFile::encodeName(held));
            FileOperations::shared().transfer({FilePath(QFile::encodeName(big)), FilePath(QFile::encodeName(held))},
                FilePath(QFile::encodeName(root + "/Cópias")), false, window->tabs().selected()->id(), nullptr, {});
            QDeadlineTimer limit(20000);
            const auto cardShown = [&] {
                for (JobCard *card : window->jobOverlay().cards()) {
                    // The threshold is the size of the first file, 50331648 bytes. The second
                    // cannot add any while it is held, so the card stands at 48 of 64 MiB.
                    if (card->job() && card->job()->isVisible() && card->job()->completedBytes() >= (48 << 20))
                        return true;
                }
                return false;
            };
            // The loop keeps events flowing while it checks, so that the job's progress can reach
            // the card; a plain sleep would stop the window from updating.
            while (!limit.hasExpired() && !cardShown())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // Without the lease or the card the picture would not show the intended moment, so it
            // is skipped and the scene counts as failed.
            ok = hold.isHeld() && cardShown() && saveScreenArea(*window, output, "window-job-overlay") && ok;
        }
        // The lease is gone now, so the second file can be copied. The next transfer waits for the
        // job list to empty, so that it meets a finished copy of the same name and not one still
        // being written.
        QDeadlineTimer done(30000);
        while (!done.hasExpired() && !FileOperations::shared().jobs().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        // The same name again: the question of the selected tab.
        FileOperations::shared().transfer({FilePath(QFile::encodeName(big))},
            FilePath(QFile::encodeName(root + "/Cópias")), false, window->tabs().selected()->id(), nullptr, {});
        QDeadlineTimer asked(10000);
        // The question appears through the event loop some time after transfer returns, so the
        // loop runs until the dialog exists or 10 s are over.
        while (!asked.hasExpired() && !window->tabView()->dialogs().conflictDialog())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ok = saveScreenArea(*window, output, "window-conflict") && ok;
        // The dialog is looked up again, as it may be absent. Rejecting it before the window
        // closes leaves no open question behind for the scenes that follow.
        if (QMessageBox *dialog = window->tabView()->dialogs().conflictDialog())
            dialog->reject();
        window->close();
        QCoreApplication::processEvents();
    }
    {
        // Palette and icon themes belong to the whole application. They change before the window
        // is created, so it is built dark from the start, and both go back afterwards because
        // takeBarScenes runs later and expects the light look.
        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        installIconThemes(true);
        BrowserWindow *window = shell.openBrowserWindow();
        twoTabs(*window);
        ok = saveScreenArea(*window, output, "window-dark") && ok;
        window->close();
        QApplication::setPalette(light);
        installIconThemes(false);
    }
    return ok;
}

// A tab's whole view over `model` in `window`, shown at the top left of the screen.
ExplorerView *showTabView(QMainWindow &window, ExplorerModel &model, QSize size)
{
    auto *view = new ExplorerView(model, &window);
    // From here the window owns the view. Callers declare the model first and the window second,
    // so the window and its view are destroyed before the model they show.
    window.setCentralWidget(view);
    window.setWindowTitle(model.tabTitle());
    window.resize(size);
    window.move(0, 0);
    window.show();
    return view;
}

using SheetScene = std::function<void(const QString &, const std::function<void(ExplorerModel &, ExplorerView &)> &)>;

// The connect-to-server sheet with recent servers and the reason of a mount GIO
// refused, and the password dialog a server's request brings up over it.
void takeConnectServerScenes(const SheetScene &sheetScene)
{
    // The recent servers are one string with an address on each line. It must be stored before a
    // sheet opens, and it is removed at the end of this function so that it does not outlast these
    // two scenes.
    UserDefaults::shared().setString(ConnectServerModel::recentsKey,
        QStringLiteral("smb://ana@nas.local/documentos\nafp://servidor.local\nnfs://arquivos/exportacao"));
    // Asks the model for the sheet, gives the event loop time to bring it up and returns it, or
    // null when it is not showing. Both scenes test for null before they touch its fields.
    const auto openSheet = [](ExplorerModel &model, ExplorerView &view) {
        model.setShowConnectServer(true);
        settle(300);
        return view.sheets().shown<ConnectServerSheet>();
    };
    sheetScene("connect-server-error", [&](ExplorerModel &model, ExplorerView &view) {
        if (ConnectServerSheet *sheet = openSheet(model, view)) {
            // Names under .invalid are reserved and do not resolve, so the connection fails on any
            // network and the sheet has an error to show.
            sheet->addressField()->setText(QStringLiteral("smb://backup.invalid/fotos"));
            // The model gets the address directly, because setText does not emit textEdited as
            // typing would.
            sheet->sheetModel().setAddress(sheet->addressField()->text());
            sheet->sheetModel().connectToServer();
            QDeadlineTimer limit(15000);
            // Connecting goes on in the background, and settle(50) lets its outcome in between two
            // checks. The 15 s limit keeps a mount that does not answer from blocking the run.
            while (sheet->sheetModel().connecting() && !limit.hasExpired())
                settle(50);
        }
    });
    sheetScene("connect-server-password", [&](ExplorerModel &model, ExplorerView &view) {
        if (ConnectServerSheet *sheet = openSheet(model, view)) {
            sheet->addressField()->setText(QStringLiteral("smb://nas.local/documentos"));
            // The request is filled in by hand and sent through the mount's own signal, so the
            // dialog comes up without any server being contacted. All the flags are set so that
            // the dialog is asked for everything it can offer.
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

// The tab's sheets over a browser view: properties of one item and of several, and
// the batch rename with a numbering and with a clash.
bool takeSheetScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString photos = root + "/Fotos e textos";
    const auto path = [&](const char *name) { return FilePath(QFile::encodeName(photos + "/" + name)); };
    // Each call gets a model and a window of its own, so one scene's selection or sheet cannot
    // leak into the next. `ask` runs once the view is on screen and brings the sheet to the state
    // to be pictured.
    const auto sheetScene = [&](const QString &name, const std::function<void(ExplorerModel &, ExplorerView &)> &ask) {
        ExplorerModel model(FilePath(QFile::encodeName(photos)));
        QMainWindow window;
        ExplorerView *view = showTabView(window, model, QSize(1100, 780));
        settle(100);
        ask(model, *view);
        ok = saveScreenArea(window, output, name) && ok;
        // All three requests are cleared whichever one the scene used. The events are then
        // processed while model and view still exist, so that the sheet can close before they are
        // destroyed.
        model.setPropertiesTarget(std::nullopt);
        model.setBatchRename(std::nullopt);
        model.setShowConnectServer(false);
        QCoreApplication::processEvents();
    };
    // The sheet's walks run in a thread pool that settle does not watch. Scenes first settle to
    // let a walk start, then wait here up to 10 s; what the walk reports back is handled while
    // saveScreenArea settles.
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
        // The selection must be set first, since the rename takes its items from it. With six
        // files it leads to the batch sheet, and the pause lets that open before the scenes look
        // for it.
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
            // The toggle goes first, so that the text is read as a pattern; taken literally it
            // would match none of the names.
            sheet->regexToggle()->setChecked(true);
            // "Praia ao entardecer.jpg" and "Floresta.jpg" both match and both turn into
            // "Paisagem", so two files want the same name and the sheet has a clash to report. The
            // other four do not match.
            sheet->findField()->setText(QStringLiteral("^(Praia|Floresta).*"));
            sheet->replaceField()->setText(QStringLiteral("Paisagem"));
        }
    });
    // The lambda is handed over with its reference to `ok`, so a picture that fails in there also
    // makes this function return false.
    takeConnectServerScenes(sheetScene);
    return ok;
}

// A tab's view with its bars: in a folder with two files selected, during a search
// with the search options and their kind filters open, and in the Trash.
bool takeBarScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString photos = root + "/Fotos e textos";
    const auto scene = [&](const QString &folder, const QString &name,
                           const std::function<void(ExplorerModel &, ExplorerView &)> &setUp) {
        ExplorerModel model(FilePath(QFile::encodeName(folder)));
        QMainWindow window;
        ExplorerView *view = showTabView(window, model, QSize(1100, 640));
        window.activateWindow();
        settle(300);
        // The setup runs after the view is shown and settled, because the search scene needs a
        // button that already has its place on the screen. takeScenes prepares its model before
        // the window is shown.
        if (setUp)
            setUp(model, *view);
        ok = saveScreenArea(window, output, name) && ok;
    };
    scene(photos, "bars-folder", [&](ExplorerModel &model, ExplorerView &) {
        model.setSelection({FilePath(QFile::encodeName(photos + "/Montanhas.png")),
            FilePath(QFile::encodeName(photos + "/Floresta.jpg"))});
    });
    scene(photos, "bars-search-filter-menu", [&](ExplorerModel &model, ExplorerView &view) {
        model.setSearchText(QStringLiteral("a"));
        model.runSearch();
        QDeadlineTimer limit(15000);
        // Results arrive through the event loop, so it is kept running until the search ends or 15
        // s pass. The menu opens only then, over a finished list.
        while (!limit.hasExpired() && model.isSearching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QToolButton *button = view.commandBar()->searchOptionsButton();
        QMenu *menu = button->menu();
        // popup() returns at once, while exec() would block here until the menu closed. The point
        // (0, height) in the button's coordinates is its lower left corner, so the menu hangs
        // below it.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        settle(200);
        for (QAction *action : menu->actions()) {
            // The entry is found by its translated text, so the match holds in whichever language
            // the menu was built, as long as both go through the same translation.
            if (action->menu() && action->text() == Quillbrook::tr("Tipo")) {
                menu->setActiveAction(action);
                // setActiveAction highlights the entry, and the submenu is placed at its top right
                // corner, where it would open for a user.
                action->menu()->popup(menu->mapToGlobal(menu->actionGeometry(action).topRight()));
            }
        }
    });
    const QString old = root + "/Rascunho antigo.txt";
    // The scene moves this file to the Trash, so it is written again on each run; it gives the
    // Trash at least one item to list.
    writeFile(QFile::encodeName(old), "x");
    scene(root, "bars-trash", [&](ExplorerModel &model, ExplorerView &) {
        model.moveToTrash({FilePath(QFile::encodeName(old))}, true);
        model.navigate(ExplorerModel::trashURL());
        QDeadlineTimer limit(5000);
        // The Trash is listed in the background, so an empty list right after navigate does not
        // yet mean an empty Trash. The wait ends with the first item or after 5 s.
        while (!limit.hasExpired() && model.items().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    return ok;
}

int takeScenes(const QString &root, const QString &output)
{
    // QPixmap::save does not create folders, so without this each picture would fail on a fresh
    // output path.
    QDir().mkpath(output);
    bool ok = true;
    // Shows the file listing alone, without the bars and panes of a tab. The model is prepared
    // before show(), so the window comes up in its final state, and the focus is set afterwards so
    // that the listing is drawn as the active part.
    const auto scene = [&](const QString &folder, const QString &name,
                           const std::function<void(ExplorerModel &)> &setUp) {
        ExplorerModel model(FilePath(QFile::encodeName(folder)));
        QMainWindow window;
        auto *browser = new FileBrowserView(model, &window);
        window.setCentralWidget(browser);
        window.setWindowTitle(model.tabTitle());
        window.resize(1000, 620);
        window.move(0, 0);
        if (setUp)
            setUp(model);
        window.show();
        browser->setFocus();
        ok = save(window, output, name) && ok;
    };
    const QString photos = root + "/Fotos e textos";
    scene(photos, "details-table",
        [&](ExplorerModel &model) { model.setSelection({FilePath(QFile::encodeName(photos + "/Montanhas.png"))}); });
    scene(photos, "icons-medium", [](ExplorerModel &model) { model.setViewMode(ViewMode::mediumIcons); });
    scene(photos, "icons-large", [&](ExplorerModel &model) {
        model.setViewMode(ViewMode::largeIcons);
        model.setSelection({FilePath(QFile::encodeName(photos + "/Floresta.jpg"))});
    });
    scene(photos, "icons-extra-large", [](ExplorerModel &model) { model.setViewMode(ViewMode::extraLargeIcons); });
    scene(photos, "details-rename", [&](ExplorerModel &model) {
        model.beginRename(FilePath(QFile::encodeName(photos + "/Notas da reunião.txt")));
    });
    // No fixture name contains this text, so the filter leaves nothing. The search is not run
    // here: setSearchText alone is enough for this scene.
    scene(photos, "filter-no-match", [](ExplorerModel &model) { model.setSearchText(QStringLiteral("xyzzy")); });
    scene(root + "/Pasta vazia", "empty-folder", {});

    // A whole tab's view: the preview pane beside the listing, and the media viewer.
    const auto tabScene = [&](const QString &name, const std::function<void(ExplorerModel &)> &setUp) {
        ExplorerModel model(FilePath(QFile::encodeName(photos)));
        // Set explicitly, so that these pictures do not rest on the mode a new model starts with.
        model.setViewMode(ViewMode::details);
        QMainWindow window;
        showTabView(window, model, QSize(1180, 720));
        setUp(model);
        ok = save(window, output, name) && ok;
    };
    // The setting is shared by the whole process, so it is turned on before the preview scenes
    // create their views and off again before the media viewer and the scenes after it.
    UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), true);
    tabScene("preview-pane-image",
        [&](ExplorerModel &model) { model.setSelection({FilePath(QFile::encodeName(photos + "/Montanhas.png"))}); });
    tabScene("preview-pane-text", [&](ExplorerModel &model) {
        model.setSelection({FilePath(QFile::encodeName(photos + "/Notas da reunião.txt"))});
    });
    tabScene("preview-pane-several", [&](ExplorerModel &model) {
        model.setSelection({FilePath(QFile::encodeName(photos + "/Notas da reunião.txt")),
            FilePath(QFile::encodeName(photos + "/Documentos")),
            FilePath(QFile::encodeName(photos + "/Floresta.jpg"))});
    });
    UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), false);
    tabScene("media-viewer", [&](ExplorerModel &model) {
        model.openInViewer(FilePath(QFile::encodeName(photos + "/Praia ao entardecer.jpg")));
    });
    // The folder is unreadable because makeFixtures took away its permissions. That does not stop
    // the superuser, so this picture needs an ordinary user.
    scene(root + "/Pasta protegida", "unreadable-folder", {});
    ok = takeSheetScenes(root, output) && ok;
    ok = takeWindowScenes(root, output) && ok;
    ok = takeBarScenes(root, output) && ok;
    // The result becomes the exit status: 0 when all pictures were saved, 1 when at least one
    // failed. The names of the failed ones are in the printed lines.
    return ok ? 0 : 1;
}

} // namespace

// Picks the mode from the first argument and returns its result as the exit status, with 2 for a
// wrong call. QApplication comes first because pixmaps and widgets need it, and translations and
// icon themes are installed before any window is built. There is no exec(): the scenes process
// events themselves while they wait.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook"));
    installTranslations();
    installIconThemes();
    const QStringList arguments = QCoreApplication::arguments();
    // The size is tested before at() is used, as at() must not go past the end. Further arguments
    // are ignored.
    if (arguments.size() >= 3 && arguments.at(1) == "fixtures")
        return makeFixtures(arguments.at(2));
    if (arguments.size() >= 4 && arguments.at(1) == "scenes")
        return takeScenes(arguments.at(2), arguments.at(3));
    std::fputs("usage: quillbrook_scenes fixtures <folder> | scenes <folder> <output>\n", stderr);
    return 2;
}
