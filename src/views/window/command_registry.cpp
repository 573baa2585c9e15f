/*
 * Keeps one window's commands as actions found by a string id, and keeps their enabled states and
 * titles in step with the selected tab. The constructor adds the commands that work on a tab;
 * addWindowCommands adds those of the window and the program and has to run before buildMenuBar,
 * which places actions in menus by id. setTab moves the signal connections from one tab to the
 * next and refreshes the states. Paste is refreshed apart from the rest, since its state depends
 * on the clipboard. Undo and redo turn to a focused text field before anything else.
 */
#include "views/window/command_registry.h"

#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "operations/file_operations.h"
#include "operations/undo_action.h"
#include "platform/desktop/applications.h"
#include "platform/desktop/clipboard_files.h"
#include "platform/texts/texts.h"
#include "platform/texts/white_space.h"
#include "updates/updater.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/command_states.h"
#include "views/widgets/symbol_icon.h"
#include "views/window/update_commands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace qb {

namespace {

// The address behind "Site do Quillbrook".
constexpr char websiteAddress[] = "https://quillbrook.org";

// Their keys are the file area's: elsewhere the same keys edit text or act on the
// sidebar.
const QStringList &fileAreaCommands()
{
    // One list for two uses that must agree: add() keeps these actions off the window, and
    // attachFileArea puts them on the file area instead.
    static const QStringList ids{command::cut, command::copy, command::paste, command::moveToTrash};
    return ids;
}

// The focused text field's undo or redo; false when the focus is on no text field.
bool editText(bool undo)
{
    // With no focused widget every cast gives null and the result is false. A focused field gives
    // true even when it has nothing left to undo, so the command then never goes on to undo a file
    // operation.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        undo ? line->undo() : line->redo();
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

// The undo title names the operation it takes back, so it changes with every
// operation; its letter, the same in every one, opens it from the Edit menu: the first
// letter, or in languages that mark a Latin letter after the text, that one. An "&" of
// the operation's own title is written as it stands.
QString undoMenuText()
{
    // A title "Mover A&B", for example, becomes "&Mover A&&B" with the untranslated pattern: M is
    // the letter to type, and the menu shows a single "&" between A and B.
    return Quillbrook::tr("&%1").arg(FileOperations::shared().undoTitle().replace(u'&', QLatin1String("&&")));
}

QString renameTitle(qsizetype count)
{
    // None and one share the plain title. From two on the count is written in the user's number
    // format: 1200 gives "Renomear 1.200 itens…" in a Brazilian locale.
    return count < 2 ? Quillbrook::tr("Renomear")
                     : Quillbrook::tr("Renomear %1 itens…").arg(QLocale().toString(qlonglong(count)));
}

} // namespace

// The commands are added first because the state updates look them up and use them without a null
// check.
CommandRegistry::CommandRegistry(QWidget &host) : QObject(&host), m_host(host)
{
    addFileCommands();
    connect(&ClipboardFiles::shared(), &ClipboardFiles::changed, this, &CommandRegistry::updatePasteState);
    updateStates();
    updatePasteState();
}

CommandRegistry::~CommandRegistry()
{
    // Cut here, while the members that the handlers use still exist; QObject would cut these
    // connections only after those members are destroyed.
    for (const QMetaObject::Connection &connection : std::as_const(m_tabConnections))
        disconnect(connection);
}

// Makes an action owned by the registry and files it under its id, which also becomes its object
// name. The first key of the list is the one its tooltip shows. Each id is meant to be added once:
// a second add would replace the entry in m_actions, yet list the id twice in m_ids and leave both
// actions with the same keys.
QAction *CommandRegistry::add(const char *id, const QString &text, const QList<QKeySequence> &keys,
    std::function<void()> run, const QString &symbol)
{
    auto *action = new QAction(text, this);
    const QString name = QLatin1String(id);
    action->setObjectName(name);
    action->setShortcuts(keys);
    if (!keys.isEmpty())
        action->setToolTip(withKey(text, keys.first()));
    if (!symbol.isEmpty()) {
        // Drawn when a menu first shows it, not while the window is being built.
        action->setIcon(symbolIcon(symbol, [host = QPointer<QWidget>(&m_host)] {
            // The palette is read when the icon is drawn, so the colour is the one in force at
            // that moment; the application's palette stands in once the host is gone.
            return (host ? host->palette() : QApplication::palette()).color(QPalette::Text);
        }));
        // Lets a button draw the same symbol itself, as CommandBar::addToolButton does, instead of
        // using the action's icon.
        action->setProperty("symbol", symbol);
    }
    if (fileAreaCommands().contains(name)) {
        // A shortcut of this kind works only within widgets that hold the action. The action is
        // not added to the host here, so its keys do nothing until attachFileArea is called.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    } else {
        // The window's own keys: a second window never answers for this one.
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut answers only once its action is on some widget. Commands that are in no menu
        // of the menu bar, such as going back, get their keys through this line.
        m_host.addAction(action);
    }
    // A command may come without a handler, as the two update commands do. Connecting an empty
    // function would throw when the action is triggered.
    if (run)
        connect(action, &QAction::triggered, this, std::move(run));
    m_actions.insert(name, action);
    m_ids.append(name);
    // Emitted last, so that a listener can already find the action through action().
    Q_EMIT added(name);
    return action;
}

void CommandRegistry::addFileCommands()
{
    // Every command reads its tab and what it acts on when it runs, and runs only while
    // enabled there, however it was reached.
    const auto onTab = [this](const char *id, std::function<void(ExplorerModel &)> run) {
        const QString name = QLatin1String(id);
        // Wrapping a handler in onTab also enrols its id for updateStates. Commands added without
        // it, such as showHidden, contextMenu, undo and redo, are not switched on and off there.
        m_tabCommands.append(name);
        // The name is captured as a QString of its own, since the handler is called long after
        // this function has returned. The tab is looked up at each run, so the same handler serves
        // whichever tab setTab chose last.
        return [this, name, run = std::move(run)] {
            if (m_tab && commandEnabled(name, *m_tab))
                run(*m_tab);
        };
    };
    // The tooltip reads "Voltar (Ctrl+[)", from the first key; Alt+Left works as well but is not
    // shown.
    add(command::goBack, Quillbrook::tr("Voltar"),
        {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), QKeySequence(Qt::ALT | Qt::Key_Left)},
        onTab(command::goBack, [](ExplorerModel &tab) { tab.goBack(); }), QStringLiteral("arrow.left"));
    add(command::goForward, Quillbrook::tr("Avançar"),
        {QKeySequence(Qt::CTRL | Qt::Key_BracketRight), QKeySequence(Qt::ALT | Qt::Key_Right)},
        onTab(command::goForward, [](ExplorerModel &tab) { tab.goForward(); }), QStringLiteral("arrow.right"));
    add(command::goUp, Quillbrook::tr("Subir um nível"),
        {QKeySequence(Qt::CTRL | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::Key_Up)},
        onTab(command::goUp, [](ExplorerModel &tab) { tab.goUp(); }), QStringLiteral("arrow.up"));
    add(command::reload, Quillbrook::tr("Atualizar"), {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)},
        onTab(command::reload,
            [](ExplorerModel &tab) {
                // While a search is active the tab's search is run again; otherwise the folder is
                // reloaded.
                if (tab.isSearchActive())
                    tab.runSearch();
                else
                    tab.reload();
            }),
        QStringLiteral("arrow.clockwise"));
    // The request is a counter rather than a flag: each use gives a new value, so asking twice in
    // a row is still a change, where a flag would simply stay true. The search field's request
    // works the same way.
    add(command::focusAddress, Quillbrook::tr("Editar caminho"), {QKeySequence(Qt::CTRL | Qt::Key_L)},
        onTab(command::focusAddress,
            [](ExplorerModel &tab) { tab.setFocusAddressRequest(tab.focusAddressRequest() + 1); }));
    add(command::focusSearch, Quillbrook::tr("Pesquisar"),
        {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_E)},
        onTab(
            command::focusSearch, [](ExplorerModel &tab) { tab.setFocusSearchRequest(tab.focusSearchRequest() + 1); }));

    add(command::open, Quillbrook::tr("Abrir"), {QKeySequence(Qt::CTRL | Qt::Key_Down)},
        onTab(command::open, [](ExplorerModel &tab) { tab.open(tab.selection()); }));
    add(command::quickLook, Quillbrook::tr("Visualização Rápida"), {QKeySequence(Qt::CTRL | Qt::Key_Y)},
        onTab(command::quickLook, [](ExplorerModel &tab) { tab.toggleQuickLook(); }));
    add(command::restoreFromTrash, Quillbrook::tr("Tirar da Lixeira…"), {},
        onTab(command::restoreFromTrash, [](ExplorerModel &tab) { tab.restoreFromTrash(tab.selection()); }));
    add(command::cut, Quillbrook::tr("Recortar"), {QKeySequence(QKeySequence::Cut)},
        onTab(command::cut, [](ExplorerModel &tab) { tab.cut(tab.selection()); }), QStringLiteral("scissors"));
    add(command::copy, Quillbrook::tr("Copiar"), {QKeySequence(QKeySequence::Copy)},
        onTab(command::copy, [](ExplorerModel &tab) { tab.copy(tab.selection()); }), QStringLiteral("doc.on.doc"));
    add(command::paste, Quillbrook::tr("Colar"), {QKeySequence(QKeySequence::Paste)},
        onTab(command::paste, [](ExplorerModel &tab) { tab.paste(); }), QStringLiteral("doc.on.clipboard"));
    add(command::copyPath, Quillbrook::tr("Copiar caminho"), {},
        onTab(command::copyPath, [](ExplorerModel &tab) { tab.copyPaths(tab.selection()); }));
    // Starts with the title for no selection; updateStates puts the count into it as the selection
    // grows.
    add(command::rename, renameTitle(0), {QKeySequence(Qt::Key_F2)},
        onTab(command::rename, [](ExplorerModel &tab) { tab.renameSelection(); }),
        QStringLiteral("character.cursor.ibeam"));
    add(command::moveToTrash, Quillbrook::tr("Excluir"), {QKeySequence(QKeySequence::Delete)},
        onTab(command::moveToTrash, [](ExplorerModel &tab) { tab.moveToTrash(tab.selection(), false); }),
        QStringLiteral("trash"));
    add(command::newFolder, Quillbrook::tr("Pasta"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        onTab(command::newFolder, [](ExplorerModel &tab) { commandBar::makeNewFolder(tab); }),
        QStringLiteral("folder.badge.plus"));
    add(command::newTextDocument, Quillbrook::tr("Documento de texto"), {},
        onTab(command::newTextDocument, [](ExplorerModel &tab) { commandBar::makeNewTextDocument(tab); }),
        QStringLiteral("doc.text"));
    add(command::selectAll, Quillbrook::tr("Selecionar tudo"), {QKeySequence(Qt::CTRL | Qt::Key_A)},
        onTab(command::selectAll, [](ExplorerModel &tab) { tab.selectAll(); }));
    add(command::clearSelection, Quillbrook::tr("Limpar seleção"), {},
        onTab(command::clearSelection, [](ExplorerModel &tab) { tab.setSelection({}); }));
    // Checked while the tab lists hidden items; the view menus show this same action.
    QAction *hidden =
        add(command::showHidden, Quillbrook::tr("Itens ocultos"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, [this] {
            if (m_tab)
                m_tab->setShowHidden(!m_tab->showHidden());
        });
    // Triggering a checkable action flips its check mark by itself. updateHiddenState sets the
    // mark from the model again, so the model has the last word.
    hidden->setCheckable(true);
    add(command::contextMenu, Quillbrook::tr("Abrir o menu de contexto"),
        {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, [this] { openContextMenu(m_host); });
    add(command::openInTerminal, Quillbrook::tr("Abrir no Terminal"), {},
        onTab(command::openInTerminal, [](ExplorerModel &tab) { tab.openInTerminal(); }));
    add(command::properties, Quillbrook::tr("Propriedades"),
        {QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::ALT | Qt::Key_Return)},
        onTab(command::properties, [](ExplorerModel &tab) { tab.showProperties(tab.selection()); }));
    // Only sets the tab's request for confirmation; the handler does not start the emptying
    // itself.
    add(command::emptyTrash, Quillbrook::tr("Esvaziar Lixeira…"), {},
        onTab(command::emptyTrash, [](ExplorerModel &tab) { tab.setConfirmEmptyTrash(true); }),
        QStringLiteral("trash.slash"));

    // Added without onTab, so it stays enabled whatever the tab shows: the same key has to serve
    // text fields too.
    QAction *undoAction =
        add(command::undo, undoMenuText(), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undo(*m_host.window()); });
    // The tooltip was set explicitly by add(), so a new text does not change it and it has to be
    // written again. With the action as the context, the connection ends when the action does.
    connect(&FileOperations::shared(), &FileOperations::undoStackChanged, undoAction, [undoAction] {
        undoAction->setText(undoMenuText());
        undoAction->setToolTip(withKey(undoAction->text(), undoAction->shortcut()));
    });
    add(command::redo, Quillbrook::tr("&Refazer"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, [] { redo(); });

    // Icons of the bars' buttons, which the menus never showed beside these entries.
    for (const char *id : {command::goBack, command::goForward, command::goUp, command::reload, command::cut,
             command::copy, command::paste, command::rename, command::moveToTrash, command::emptyTrash})
        action(QLatin1String(id))->setIconVisibleInMenu(false);
    action(QLatin1String(command::moveToTrash))->setProperty("destructive", true);
}

// The handlers hold `tabs` by reference, so the model must live for as long as these actions can
// be triggered. They ask it for the selected tab when they run, not when they are added.
void CommandRegistry::addWindowCommands(TabsModel &tabs, ApplicationCommands commands)
{
    add(command::newWindow, Quillbrook::tr("&Nova janela"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, commands.newWindow);
    add(command::newTab, Quillbrook::tr("Nova &aba"), {QKeySequence(Qt::CTRL | Qt::Key_T)}, [&tabs] { tabs.newTab(); });
    add(command::closeTab, Quillbrook::tr("&Fechar aba"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
        [&tabs] { tabs.closeTab(tabs.selectedID()); });
    add(command::nextTab, Quillbrook::tr("&Próxima aba"), {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        [&tabs] { tabs.selectRelative(+1); });
    // Qt commonly reports Shift+Tab as the separate key Backtab, so both forms are registered for
    // the same command.
    add(command::previousTab, Quillbrook::tr("Aba an&terior"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
        [&tabs] { tabs.selectRelative(-1); });
    add(command::connectServer, Quillbrook::tr("&Conectar a servidor…"), {QKeySequence(Qt::CTRL | Qt::Key_K)},
        [&tabs] { tabs.selected()->setShowConnectServer(true); });
    add(command::quit, Quillbrook::tr("&Sair"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, commands.quit);
    add(command::settings, Quillbrook::tr("&Configurações…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        commands.showSettings);
    add(command::permissions, Quillbrook::tr("&Permissões do Quillbrook…"), {}, commands.showPermissions);
    // Handed to xdg-open, a missing browser would be told only on its error output: GIO
    // says whether a browser takes the address, and the tab tells the user when none does.
    add(command::website, Quillbrook::tr("&Site do Quillbrook"), {}, [&tabs] {
        // A value is the message of a failure; an empty optional means there is nothing to tell.
        // With no selected tab the message is dropped, as there is nowhere to show it.
        const std::optional<QString> failure = openWebAddress(QString::fromLatin1(websiteAddress));
        if (ExplorerModel *tab = tabs.selected(); failure && tab)
            tab->setAlertMessage(*failure);
    });
    // Both actions are added without a handler of their own and passed to attach together with the
    // shared updater.
    UpdateCommands::attach(*add(command::checkUpdates, Quillbrook::tr("&Verificar atualizações…"), {}, {}),
        *add(command::automaticUpdates, Quillbrook::tr("&Instalar atualizações automaticamente"), {}, {}),
        Updater::shared());
    add(command::about, Quillbrook::tr("S&obre o Quillbrook"), {}, commands.showAbout);
}

void CommandRegistry::buildMenuBar(QMenuBar &bar)
{
    const auto fill = [this](QMenu *menu, std::initializer_list<const char *> ids) {
        for (const char *id : ids) {
            // An empty string in the list stands for a separator, recognised by its first
            // character being the terminator. Every other entry must already have been added under
            // that id.
            if (*id)
                menu->addAction(action(QLatin1String(id)));
            else
                menu->addSeparator();
        }
    };
    // The letters after "&" open the menus with Alt, and Alt alone shows them.
    fill(bar.addMenu(Quillbrook::tr("&Arquivo")),
        {command::newWindow, command::newTab, command::closeTab, "", command::nextTab, command::previousTab, "",
            command::connectServer, "", command::quit});
    fill(bar.addMenu(Quillbrook::tr("&Editar")), {command::undo, command::redo, "", command::settings});
    fill(bar.addMenu(Quillbrook::tr("Aj&uda")),
        {command::permissions, "", command::website, "", command::checkUpdates, command::automaticUpdates, "",
            command::about});
    // The action belongs to the registry and not to the bar, so it may outlast the bar; the
    // guarded pointer then turns the key into a no-op.
    QPointer<QMenuBar> menus(&bar);
    add(command::menuBar, Quillbrook::tr("Abrir a barra de menus"), {QKeySequence(Qt::Key_F10)}, [menus] {
        // constFirst() needs a list that is not empty. The first entry is the "Arquivo" menu, as
        // it was added first.
        if (menus && !menus->actions().isEmpty())
            menus->setActiveAction(menus->actions().constFirst());
    });
}

QAction *CommandRegistry::action(const QString &id) const
{
    // Gives null for an id that was never added, so callers that use the result directly rely on
    // the command being registered.
    return m_actions.value(id);
}

void CommandRegistry::setTab(ExplorerModel *tab)
{
    // Choosing the same tab again keeps its connections; connecting a second time would run every
    // update twice per signal.
    if (m_tab == tab)
        return;
    // Without this, a tab that is no longer selected would go on refreshing the states on its own
    // changes.
    for (const QMetaObject::Connection &connection : std::as_const(m_tabConnections))
        disconnect(connection);
    m_tabConnections.clear();
    m_tab = tab;
    if (tab) {
        m_tabConnections.append(connect(tab, &QObject::destroyed, this, [this] { setTab(nullptr); }));
        m_tabConnections.append(
            connect(tab, &ExplorerModel::showHiddenChanged, this, &CommandRegistry::updateHiddenState));
        // The signals share one handler that works the states out afresh, so it does not matter
        // which of them arrives first or how many come together.
        for (auto signal : {&ExplorerModel::selectionChanged, &ExplorerModel::currentURLChanged,
                 &ExplorerModel::pageChanged, &ExplorerModel::isSearchActiveChanged, &ExplorerModel::itemsChanged,
                 &ExplorerModel::loadErrorIsPermissionChanged, &ExplorerModel::backStackChanged,
                 &ExplorerModel::forwardStackChanged})
            m_tabConnections.append(connect(tab, signal, this, &CommandRegistry::updateStates));
        // Whether a paste can happen asks the clipboard, which may mean asking another
        // program: only what it depends on, never every selection change, asks again.
        for (auto signal : {&ExplorerModel::currentURLChanged, &ExplorerModel::pageChanged})
            m_tabConnections.append(connect(tab, signal, this, &CommandRegistry::updatePasteState));
    }
    // Run for a null tab as well: the tab commands are then disabled, and the hidden items entry
    // is disabled and unchecked.
    updateStates();
    updatePasteState();
    updateHiddenState();
}

void CommandRegistry::attachFileArea(QWidget &area)
{
    // From here on the four keys work while the focus is in `area` or in a widget inside it.
    // Elsewhere in the window, Ctrl+C in a text field for instance, they remain the focused
    // widget's own.
    for (const QString &id : fileAreaCommands())
        area.addAction(action(id));
}

void CommandRegistry::updateStates()
{
    for (const QString &id : std::as_const(m_tabCommands)) {
        // Skipped here and left to updatePasteState, because this method runs on every selection
        // change.
        if (id != QLatin1String(command::paste))
            m_actions[id]->setEnabled(m_tab && commandEnabled(id, *m_tab));
    }
    QAction *rename = m_actions.value(QLatin1String(command::rename));
    // The text follows the selection, with three items giving "Renomear 3 itens…", while the
    // tooltip keeps the plain title and the key, followed by the hint about several items.
    rename->setText(renameTitle(m_tab ? m_tab->selection().size() : 0));
    rename->setToolTip(Quillbrook::tr("%1 — com vários itens selecionados, renomeia todos de uma vez")
                           .arg(withKey(renameTitle(0), rename->shortcut())));
}

void CommandRegistry::updatePasteState()
{
    // Runs when the clipboard, the folder or the page changes. A run of the command checks
    // commandEnabled again, so it does not rest on this state alone.
    m_actions[QLatin1String(command::paste)]->setEnabled(
        m_tab && commandEnabled(QLatin1String(command::paste), *m_tab));
}

void CommandRegistry::updateHiddenState()
{
    QAction *hidden = m_actions.value(QLatin1String(command::showHidden));
    hidden->setEnabled(m_tab != nullptr);
    // setChecked emits toggled but not triggered, so the command's handler does not run and the
    // model's value is not flipped back.
    hidden->setChecked(m_tab && m_tab->showHidden());
}

QString CommandRegistry::withKey(const QString &text, const QKeySequence &key)
{
    // "&Nova janela" with Ctrl+N becomes "Nova janela (Ctrl+N)"; without a key it is just "Nova
    // janela". The mark is removed because a tooltip would show it as a plain "&".
    const QString shown = withoutMnemonic(text);
    if (key.isEmpty())
        return shown;
    return Quillbrook::tr("%1 (%2)").arg(shown, key.toString(QKeySequence::NativeText));
}

// The length of the letter mark "(&S)" that starts at `i` (a letter other than "&",
// one character even when it takes two code units), 0 when none does.
static qsizetype appendedMarkAt(const QString &text, qsizetype i)
{
    // The shortest mark, "(&S)", takes four code units, so the check also makes the reads up to i
    // + 3 valid. "(&&)" is refused because it is a written ampersand in brackets.
    if (text.size() - i < 4 || text.at(i) != u'(' || text.at(i + 1) != u'&' || text.at(i + 2) == u'&')
        return 0;
    // For "(&S)" at 0 the letter takes 1, the bracket is at 3 and the result is 4. A letter of two
    // code units moves the bracket to 4, which may lie past the end, hence the bound check that
    // follows.
    const qsizetype letter = text.at(i + 2).isHighSurrogate() && text.at(i + 3).isLowSurrogate() ? 2 : 1;
    const qsizetype close = i + 2 + letter;
    return close < text.size() && text.at(close) == u')' ? close + 1 - i : 0;
}

QString CommandRegistry::withoutMnemonic(const QString &text)
{
    // Languages whose letters are not typed for a menu mark a Latin one after the text,
    // "設定(&S)…": outside the menu the whole mark goes, with the space before it. (Plain
    // code rather than a pattern: this runs for every action at start, and a pattern
    // would load the expression engine for it.)
    QString unmarked;
    // Whole marks go in a pass of their own before single ampersands do; the other way round,
    // "(&S)" would have become "(S)" and could no longer be told from ordinary text. In "設定(&S)…"
    // the mark starts at 2 and is 4 long, so copying resumes at 6 and gives "設定…".
    unmarked.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype mark = 0;
        // Only the one space directly before the mark is dropped. For a space at the very end, i +
        // 1 equals the size, and appendedMarkAt answers 0 before reading anything.
        if (isAsciiSpace(text.at(i)) && (mark = appendedMarkAt(text, i + 1)) > 0)
            i += 1 + mark;
        else if ((mark = appendedMarkAt(text, i)) > 0)
            i += mark;
        else
            unmarked.append(text.at(i++));
    }
    QString shown;
    shown.reserve(unmarked.size());
    // The increment inside the condition steps over the "&", so the character after it is copied
    // whatever it is: "&Sair" gives "Sair" and "A&&B" gives "A&B". An "&" at the very end has
    // nothing to mark and is dropped.
    for (qsizetype i = 0; i < unmarked.size(); ++i) {
        // "&&" is an ampersand written out; a single "&" only marks the next letter.
        if (unmarked.at(i) == u'&' && ++i == unmarked.size())
            break;
        shown.append(unmarked.at(i));
    }
    return shown;
}

void CommandRegistry::undo(QWidget &window)
{
    if (editText(true))
        return;
    // The outcome comes through a callback, and the window may have been closed by then; the
    // guarded pointer lets the callback notice that.
    QPointer<QWidget> alertParent(&window);
    FileOperations::shared().undo(&window, [alertParent](const UndoOutcome &outcome) {
        if (outcome.nothingToUndo) {
            QApplication::beep();
            return;
        }
        // Success needs no message, and without its window the alert has no place to appear.
        if (outcome.errors.isEmpty() || !alertParent)
            return;
        auto *box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Quillbrook"), outcome.message(), QMessageBox::Ok, alertParent);
        box->setInformativeText(outcome.errors.join(u'\n'));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        // open() returns at once and blocks only this window, where exec() would run a nested
        // event loop. The box then frees itself on closing, through WA_DeleteOnClose.
        box->open();
    });
}

void CommandRegistry::redo()
{
    // The result is not used: with the focus on no text field, redo does nothing, as it has no
    // counterpart for file operations here.
    editText(false);
}

void CommandRegistry::openContextMenu(QWidget &window)
{
    QWidget *target = QApplication::focusWidget();
    // The focus may be nowhere, or in a dialog that is a window of its own; the command then opens
    // nothing.
    if (!target || target->window() != window.window())
        return;
    // The middle of the focused widget is the fallback, used for widgets other than item views and
    // for views without a current item.
    QPoint position = target->rect().center();
    // visualRect answers in the viewport's coordinates, while the event goes to the view itself,
    // so the point is mapped from one to the other.
    if (auto *list = qobject_cast<QAbstractItemView *>(target); list && list->currentIndex().isValid())
        position = list->viewport()->mapTo(list, list->visualRect(list->currentIndex()).center());
    // Sent as the keyboard's request, which lists answer for their current item and
    // scroll areas hand to the view itself rather than its viewport.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, position, target->mapToGlobal(position));
    // sendEvent delivers before it returns, which is why an event on the stack is enough; a posted
    // event would have to be allocated and handed over to the queue.
    QCoreApplication::sendEvent(target, &event);
}

} // namespace qb
