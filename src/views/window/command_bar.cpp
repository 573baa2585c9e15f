#include "views/window/command_bar.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_bar_menus.h"
#include "views/files/menu_builder.h"
#include "views/widgets/tool_button.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>

#include <memory>

namespace qb {

namespace {

const QString previewPaneKey = QStringLiteral("showPreviewPane");

} // namespace

CommandBar::CommandBar(ExplorerModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedHeight(40);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(2);
    ExplorerModel *tab = &m_model;

    addMenuButton(
        QStringLiteral("plus.circle.fill"), Quillbrook::tr("Novo"), [tab] { return commandBar::newMenu(*tab); });
    addSeparator();
    // The keys named in the help texts belong to the file list, which handles them.
    m_cut = addToolButton(
        QStringLiteral("scissors"), Quillbrook::tr("Recortar (Ctrl+X)"), [tab] { tab->cut(tab->selection()); });
    m_copy = addToolButton(
        QStringLiteral("doc.on.doc"), Quillbrook::tr("Copiar (Ctrl+C)"), [tab] { tab->copy(tab->selection()); });
    m_paste =
        addToolButton(QStringLiteral("doc.on.clipboard"), Quillbrook::tr("Colar (Ctrl+V)"), [tab] { tab->paste(); });
    m_rename = addToolButton(QStringLiteral("character.cursor.ibeam"),
        Quillbrook::tr("Renomear (F2) — com vários itens selecionados, renomeia todos de uma vez"),
        [tab] { tab->renameSelection(); });
    m_delete = addToolButton(QStringLiteral("trash"), Quillbrook::tr("Excluir (Delete)"),
        [tab] { tab->moveToTrash(tab->selection(), false); });
    addSeparator();
    m_sort = addMenuButton(QStringLiteral("arrow.up.arrow.down"), Quillbrook::tr("Classificar"),
        [tab] { return commandBar::sortMenu(*tab); });
    m_view = addMenuButton(commandBar::viewModeSymbol(model.viewMode()), Quillbrook::tr("Exibir"),
        [tab] { return commandBar::viewMenu(*tab); });
    m_more = addMenuButton(QStringLiteral("ellipsis"), {}, [this] { return commandBar::moreMenu(m_model, m_reveal); });
    m_more->setToolTip(Quillbrook::tr("Ver mais"));
    m_searchSeparator = addSeparator();
    m_searchOptions = addMenuButton(QStringLiteral("line.3.horizontal.decrease.circle"),
        Quillbrook::tr("Opções de pesquisa"), [tab] { return commandBar::searchOptionsMenu(*tab); });
    m_trashSeparator = addSeparator();
    m_emptyTrash = new LabelButton(QStringLiteral("trash.slash"), Quillbrook::tr("Esvaziar Lixeira"), 8, this);
    connect(m_emptyTrash, &QAbstractButton::clicked, tab, [tab] { tab->setConfirmEmptyTrash(true); });
    row->addWidget(m_emptyTrash);
    row->addStretch(1);
    m_preview = new LabelButton(QStringLiteral("sidebar.right"), Quillbrook::tr("Detalhes"), 8, this);
    m_preview->setToolTip(Quillbrook::tr("Mostrar ou ocultar o painel de detalhes e visualização"));
    connect(m_preview, &QAbstractButton::clicked, this,
        [] { UserDefaults::shared().setBool(previewPaneKey, !previewPaneShown()); });
    row->addWidget(m_preview);

    connect(&m_model, &ExplorerModel::selectionChanged, this, &CommandBar::showSelectionState);
    // Whether a paste is possible depends on the clipboard and, in the Trash, on the folder.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CommandBar::showPasteState);
    connect(&m_model, &ExplorerModel::currentURLChanged, this, &CommandBar::showPasteState);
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
    showSelectionState();
    showPasteState();
    showSearchOptions();
    showTrash();
    showPreviewState();
}

bool CommandBar::previewPaneShown()
{
    return UserDefaults::shared().boolean(previewPaneKey).value_or(false);
}

LabelButton *CommandBar::addMenuButton(
    const QString &symbol, const QString &title, std::function<QList<MenuEntry>()> entries)
{
    auto *button = new LabelButton(symbol, title, 6, this);
    auto *menu = new QMenu(button);
    // Built anew each time it opens: the menu shows the model as it is then.
    auto built = std::make_shared<QPointer<QMenu>>();
    connect(menu, &QMenu::aboutToShow, menu, [menu, built, entries = std::move(entries)] {
        menu->clear();
        delete built->data();
        *built = buildMenu(entries(), menu);
        menu->addActions((*built)->actions());
    });
    button->setMenu(menu);
    layout()->addWidget(button);
    return button;
}

ToolButton *CommandBar::addToolButton(const QString &symbol, const QString &help, std::function<void()> run)
{
    auto *button = new ToolButton(symbol, false, this);
    button->setToolTip(help);
    connect(button, &QAbstractButton::clicked, &m_model, std::move(run));
    layout()->addWidget(button);
    return button;
}

QWidget *CommandBar::addSeparator()
{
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

void CommandBar::showSelectionState()
{
    const bool any = !m_model.selection().isEmpty();
    for (ToolButton *button : {m_cut, m_copy, m_rename, m_delete})
        button->setEnabled(any);
}

void CommandBar::showPasteState()
{
    m_paste->setEnabled(m_model.canPaste());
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
    m_emptyTrash->setEnabled(commandBar::canEmptyTrash(m_model));
}

void CommandBar::showPreviewState()
{
    m_preview->setAccent(previewPaneShown());
}

} // namespace qb
