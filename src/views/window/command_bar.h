#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/menu_entry.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QToolButton;

namespace qb {

class CommandRegistry;
class ExplorerModel;
class LabelButton;
class ToolButton;

// The second row of a browser tab: the "Novo" menu; cut, copy, paste, rename and
// delete; the "Classificar", "Exibir" and "Ver mais" menus; the search options while
// a search text is typed; "Esvaziar Lixeira" while the tab lists the Trash; and at the
// far end the switch of the preview pane (the setting "showPreviewPane"). Menus are
// built from the model each time one opens. The buttons and the menus' commands are
// the registry's actions, whose enabled states follow the tab and the clipboard.
class CommandBar final : public QWidget {
    Q_OBJECT

public:
    CommandBar(ExplorerModel &model, CommandRegistry &commands, QWidget *parent = nullptr);

    // Where "Mostrar na pasta" shows items; revealInTab unless set.
    void setRevealItems(std::function<void(const QList<FilePath> &)> reveal) { m_reveal = std::move(reveal); }

    ToolButton *cutButton() const { return m_cut; }
    ToolButton *copyButton() const { return m_copy; }
    ToolButton *pasteButton() const { return m_paste; }
    ToolButton *renameButton() const { return m_rename; }
    ToolButton *deleteButton() const { return m_delete; }
    LabelButton *sortButton() const { return m_sort; }
    LabelButton *viewButton() const { return m_view; }
    LabelButton *moreButton() const { return m_more; }
    // Shown while the search field holds text.
    LabelButton *searchOptionsButton() const { return m_searchOptions; }
    // Shown while the Trash is listed.
    LabelButton *emptyTrashButton() const { return m_emptyTrash; }
    LabelButton *previewButton() const { return m_preview; }

    // The setting behind the preview pane's switch.
    static bool previewPaneShown();

private:
    LabelButton *addMenuButton(const QString &symbol, const QString &title, std::function<QList<MenuEntry>()> entries);
    ToolButton *addToolButton(const char *command);
    QWidget *addSeparator();
    void showSearchOptions();
    void showTrash();
    void showPreviewState();

    ExplorerModel &m_model;
    CommandRegistry &m_commands;
    std::function<void(const QList<FilePath> &)> m_reveal;
    ToolButton *m_cut = nullptr;
    ToolButton *m_copy = nullptr;
    ToolButton *m_paste = nullptr;
    ToolButton *m_rename = nullptr;
    ToolButton *m_delete = nullptr;
    LabelButton *m_sort = nullptr;
    LabelButton *m_view = nullptr;
    LabelButton *m_more = nullptr;
    QWidget *m_searchSeparator = nullptr;
    LabelButton *m_searchOptions = nullptr;
    QWidget *m_trashSeparator = nullptr;
    LabelButton *m_emptyTrash = nullptr;
    LabelButton *m_preview = nullptr;
};

} // namespace qb
