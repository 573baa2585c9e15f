/*
 * Builds a window's commands as actions, each with an id, and then fills the menus by looking
 * those ids up again, so every id a menu names must be added before buildMenus() runs. Undo and
 * redo try the focused text field first; only undo goes on to the shared file operations, whose
 * outcome comes back through a callback.
 */
#include "views/window/window_actions.h"

#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "operations/file_operations.h"
#include "operations/undo_action.h"
#include "platform/desktop/applications.h"
#include "platform/texts/texts.h"
#include "views/window/browser_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace qb {

namespace {

// The focused text field's undo or redo; false when the focus is on no text field.
bool editText(bool undo)
{
    // This is null when no widget of the application has the focus. qobject_cast passes null
    // through, so the function then ends in false.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        undo ? line->undo() : line->redo();
        // True even when the field has nothing left to undo, so undo() does not go on to take back
        // a file operation while someone is typing.
        return true;
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        undo ? text->undo() : text->redo();
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        undo ? plain->undo() : plain->redo();
        return true;
    }
    return false;
}

} // namespace

// The parameter is moved from before the body runs, so the body reads m_commands. add() takes its
// callable by value: changing m_commands later would not change the actions.
WindowActions::WindowActions(BrowserWindow &window, ApplicationCommands commands)
    : QObject(&window), m_window(window), m_commands(std::move(commands))
{
    TabsModel &tabs = window.tabs();
    add("window.new", Quillbrook::tr("Nova janela"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, m_commands.newWindow);
    add("tab.new", Quillbrook::tr("Nova aba"), {QKeySequence(Qt::CTRL | Qt::Key_T)}, [&tabs] { tabs.newTab(); });
    add("tab.close", Quillbrook::tr("Fechar aba"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
        [&tabs] { tabs.closeTab(tabs.selectedID()); });
    add("tab.next", Quillbrook::tr("Próxima aba"), {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        [&tabs] { tabs.selectRelative(+1); });
    // With Shift held, the Tab key can arrive as Key_Backtab, so both forms are bound.
    add("tab.previous", Quillbrook::tr("Aba anterior"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
        [&tabs] { tabs.selectRelative(-1); });
    add("tab.connectServer", Quillbrook::tr("Conectar a servidor…"), {QKeySequence(Qt::CTRL | Qt::Key_K)},
        [&tabs] { tabs.selected()->setShowConnectServer(true); });
    add("app.quit", Quillbrook::tr("Sair"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, m_commands.quit);

    QAction *undoAction = add("edit.undo", FileOperations::shared().undoTitle(), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
        [this] { undo(m_window); });
    // The file operations are shared, not this window's own. With the action as context, the
    // connection ends when the action is deleted, and the lambda cannot touch a dead pointer.
    connect(&FileOperations::shared(), &FileOperations::undoStackChanged, undoAction,
        [undoAction] { undoAction->setText(FileOperations::shared().undoTitle()); });
    add("edit.redo", Quillbrook::tr("Refazer"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, [] { redo(); });
    add("app.settings", Quillbrook::tr("Configurações…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        m_commands.showSettings);

    add("help.permissions", Quillbrook::tr("Permissões do Quillbrook…"), {}, m_commands.showPermissions);
    // Handed to xdg-open, a missing browser would be told only on its error output: GIO
    // says whether a browser takes the address, and the tab tells the user when none does.
    add("help.website", Quillbrook::tr("Site do Quillbrook"), {}, [&tabs] {
        // A value here is the failure's text; an empty optional means there is nothing to tell.
        const std::optional<QString> failure = openWebAddress(QString::fromLatin1(websiteAddress));
        if (ExplorerModel *tab = tabs.selected(); failure && tab)
            tab->setAlertMessage(*failure);
    });
    // Updates come with the system's packages: there is no updater that could check.
    add("help.checkUpdates", Quillbrook::tr("Verificar atualizações…"), {}, {})->setEnabled(false);
    add("help.about", Quillbrook::tr("Sobre o Quillbrook"), {}, m_commands.showAbout);

    buildMenus(*window.menuBar());
}

QAction *WindowActions::add(
    const QString &id, const QString &text, const QList<QKeySequence> &keys, std::function<void()> run)
{
    auto *action = new QAction(text, &m_window);
    action->setShortcuts(keys);
    // The window's own keys: a second window's menu never answers for this one.
    action->setShortcutContext(Qt::WindowShortcut);
    // An empty callable is left unconnected, as calling it would throw when the action fires.
    if (run)
        connect(action, &QAction::triggered, this, std::move(run));
    // Lets the keys work from the window itself, whether or not a menu holds the action.
    m_window.addAction(action);
    m_actions.insert(id, action);
    return action;
}

QAction *WindowActions::action(const QString &id) const
{
    // An unknown id gives null, so an id misspelt in buildMenus() would hand the menu a null
    // action.
    return m_actions.value(id);
}

void WindowActions::buildMenus(QMenuBar &bar)
{
    const auto fill = [this](QMenu *menu, std::initializer_list<const char *> ids) {
        for (const char *id : ids) {
            // An empty string stands for a separator: "edit.undo", "edit.redo", "", "app.settings"
            // gives two entries, a line and a third entry.
            if (*id)
                menu->addAction(action(QLatin1String(id)));
            else
                menu->addSeparator();
        }
    };
    fill(bar.addMenu(Quillbrook::tr("Arquivo")),
        {"window.new", "tab.new", "tab.close", "", "tab.next", "tab.previous", "", "tab.connectServer", "",
            "app.quit"});
    fill(bar.addMenu(Quillbrook::tr("Editar")), {"edit.undo", "edit.redo", "", "app.settings"});
    fill(bar.addMenu(Quillbrook::tr("Ajuda")),
        {"help.permissions", "", "help.website", "", "help.checkUpdates", "", "help.about"});
}

void WindowActions::undo(QWidget &window)
{
    if (editText(true))
        return;
    // The window may be gone by the time the callback runs; the pointer is then null and the
    // errors are not shown.
    QPointer<QWidget> alertParent(&window);
    FileOperations::shared().undo(&window, [alertParent](const UndoOutcome &outcome) {
        if (outcome.nothingToUndo) {
            QApplication::beep();
            return;
        }
        // An undo without errors ends here silently, unlike the empty history above, which beeps.
        if (outcome.errors.isEmpty() || !alertParent)
            return;
        auto *box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Quillbrook"), outcome.message(), QMessageBox::Ok, alertParent);
        box->setInformativeText(outcome.errors.join(u'\n'));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Blocks only the window the undo came from; the application's other windows stay usable.
        box->setWindowModality(Qt::WindowModal);
        box->open();
    });
}

void WindowActions::redo()
{
    // The result is dropped: with no text field focused, redo does nothing.
    editText(false);
}

} // namespace qb
