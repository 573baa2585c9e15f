/*
 * Builds a tab's row of buttons and keeps the parts that depend on the tab or on a setting up to
 * date. The helpers that add menus, buttons and separators append to the same layout, so the order
 * of calls in the constructor is the order on screen. Editing buttons run the registry's actions,
 * while menu buttons ask the model for their entries at each opening. The methods that refresh the
 * search options, the Trash button and the preview switch work out the whole state again from its
 * source, so they serve both as signal handlers and as the first set-up.
 */
#include "views/window/command_bar.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"
#include "views/files/menu_builder.h"
#include "views/widgets/tool_button.h"
#include "views/window/command_registry.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>

#include <memory>

namespace qb {

namespace {

const QString previewPaneKey = QStringLiteral("showPreviewPane");

} // namespace

CommandBar::CommandBar(ExplorerModel &model, CommandRegistry &commands, QWidget *parent)
    : QWidget(parent), m_model(model), m_commands(commands)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedHeight(40);
    // Made with the bar as its parent, the row becomes the bar's layout at once. The add helpers
    // reach it through layout(), so it has to exist before the first of them runs.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    ExplorerModel *tab = &m_model;

    addMenuButton(
        QStringLiteral("plus.circle.fill"), Quillbrook::tr("Novo"), [tab] { return commandBar::newMenu(*tab); });
    addSeparator();
    m_cut = addToolButton(command::cut);
    m_copy = addToolButton(command::copy);
    m_paste = addToolButton(command::paste);
    m_rename = addToolButton(command::rename);
    m_delete = addToolButton(command::moveToTrash);
    addSeparator();
    m_sort = addMenuButton(QStringLiteral("arrow.up.arrow.down"), Quillbrook::tr("Classificar"),
        [tab] { return commandBar::sortMenu(*tab); });
    m_view = addMenuButton(commandBar::viewModeSymbol(model.viewMode()), Quillbrook::tr("Exibir"),
        [tab] { return commandBar::viewMenu(*tab); });
    // Captures the bar rather than the model alone, because setRevealItems may be called after
    // construction: m_reveal is read when the menu opens.
    m_more = addMenuButton(QStringLiteral("ellipsis"), {}, [this] { return commandBar::moreMenu(m_model, m_reveal); });
    m_more->setToolTip(Quillbrook::tr("Ver mais"));
    m_searchSeparator = addSeparator();
    m_searchOptions = addMenuButton(QStringLiteral("line.3.horizontal.decrease.circle"),
        Quillbrook::tr("Opções de pesquisa"), [tab] { return commandBar::searchOptionsMenu(*tab); });
    m_trashSeparator = addSeparator();
    m_emptyTrash = new LabelButton(QStringLiteral("trash.slash"), Quillbrook::tr("Esvaziar Lixeira"), 8, this);
    QAction *emptyTrash = m_commands.action(QLatin1String(command::emptyTrash));
    // This button has no default action as the cut and copy buttons do, so its click and its
    // enabled state are tied to the action by hand.
    connect(m_emptyTrash, &QAbstractButton::clicked, emptyTrash, &QAction::trigger);
    connect(emptyTrash, &QAction::changed, m_emptyTrash,
        [this, emptyTrash] { m_emptyTrash->setEnabled(emptyTrash->isEnabled()); });
    row->addWidget(m_emptyTrash);
    row->addStretch(1);
    m_preview = new LabelButton(QStringLiteral("sidebar.right"), Quillbrook::tr("Detalhes"), 8, this);
    m_preview->setToolTip(Quillbrook::tr("Mostrar ou ocultar o painel de detalhes e visualização"));
    // The click only writes the setting. The accent follows from the changed signal below, so the
    // bars of other tabs and windows switch along with this one.
    connect(m_preview, &QAbstractButton::clicked, this,
        [] { UserDefaults::shared().setBool(previewPaneKey, !previewPaneShown()); });
    row->addWidget(m_preview);

    connect(&m_model, &ExplorerModel::searchTextChanged, this, &CommandBar::showSearchOptions);
    for (auto signal : {&ExplorerModel::currentURLChanged, &ExplorerModel::itemsChanged,
             &ExplorerModel::loadErrorIsPermissionChanged, &ExplorerModel::pageChanged})
        connect(&m_model, signal, this, &CommandBar::showTrash);
    connect(&m_model, &ExplorerModel::viewModeChanged, this,
        [this] { m_view->setSymbol(commandBar::viewModeSymbol(m_model.viewMode())); });
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this](const QString &key) {
        if (key == previewPaneKey)
            showPreviewState();
    });
    showSearchOptions();
    showTrash();
    showPreviewState();
}

bool CommandBar::previewPaneShown()
{
    // A setting that was never written counts as hidden.
    return UserDefaults::shared().boolean(previewPaneKey).value_or(false);
}

LabelButton *CommandBar::addMenuButton(
    const QString &symbol, const QString &title, std::function<QList<MenuEntry>()> entries)
{
    auto *button = new LabelButton(symbol, title, 6, this);
    auto *menu = new QMenu(button);
    // Built anew each time it opens: the menu shows the model as it is then.
    auto built = std::make_shared<QPointer<QMenu>>();
    // Held as a plain pointer by the menu's handler, so the registry must outlive the bar.
    CommandRegistry *commands = &m_commands;
    connect(menu, &QMenu::aboutToShow, menu, [menu, built, commands, entries = std::move(entries)] {
        menu->clear();
        // The menu built last time had to live until now, because its actions were the ones on
        // show; it goes only after clear() has taken them out. On the first opening the pointer is
        // null and nothing is deleted.
        delete built->data();
        *built = buildMenu(entries(), menu, [commands](const QString &id) { return commands->action(id); });
        menu->addActions((*built)->actions());
    });
    button->setMenu(menu);
    layout()->addWidget(button);
    return button;
}

ToolButton *CommandBar::addToolButton(const char *command)
{
    // The command must already be registered, as the action is used without a null check. Its
    // "symbol" property is set by CommandRegistry::add.
    QAction *action = m_commands.action(QLatin1String(command));
    auto *button = new ToolButton(action->property("symbol").toString(), false, this);
    button->setDefaultAction(action);
    layout()->addWidget(button);
    return button;
}

QWidget *CommandBar::addSeparator()
{
    // The line sits in a holder with its own margins, so hiding the returned widget removes the
    // gap along with the line.
    auto *holder = new QWidget(this);
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(6, 0, 6, 0);
    auto *line = new QFrame(holder);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(22);
    line->setForegroundRole(QPalette::Mid);
    holderLayout->addWidget(line);
    layout()->addWidget(holder);
    return holder;
}

void CommandBar::showSearchOptions()
{
    const bool shown = commandBar::showsSearchOptions(m_model);
    m_searchSeparator->setVisible(shown);
    m_searchOptions->setVisible(shown);
}

void CommandBar::showTrash()
{
    const bool shown = commandBar::showsEmptyTrash(m_model);
    m_trashSeparator->setVisible(shown);
    m_emptyTrash->setVisible(shown);
    // The action's changed signal tells only of later changes; reading the state here gives the
    // button the right one from the constructor on.
    m_emptyTrash->setEnabled(m_commands.action(QLatin1String(command::emptyTrash))->isEnabled());
}

void CommandBar::showPreviewState()
{
    m_preview->setAccent(previewPaneShown());
}

} // namespace qb
