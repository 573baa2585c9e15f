/*
 * Shows one tab's content as a table, an icon grid or a notice, and turns keys, menus and drops
 * into calls on the tab's model. Changes in the model or the list reach refreshContent, which
 * works out the content anew and switches the stacked widget when needed. Table and grid are built
 * on first use and share one list and one selection model, so switching between them keeps the
 * current item and the selection. Keys pressed in these children pass through eventFilter first.
 */
#include "views/files/file_browser_view.h"

#include "model/explorer_model.h"
#include "model/permissions_manager.h"
#include "desk/quick_access_store.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/drop_targets.h"
#include "views/adapters/file_list_model.h"
#include "views/adapters/selection_bridge.h"
#include "views/files/application_chooser_dialog.h"
#include "views/files/details_view.h"
#include "views/files/file_drag.h"
#include "views/files/icon_grid_view.h"
#include "views/files/menu_builder.h"
#include "views/files/notice_view.h"
#include "views/files/quick_look_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStackedLayout>

namespace qb {

FileBrowserView::FileBrowserView(ExplorerModel &model, QWidget *parent)
    : QWidget(parent), m_model(model), m_quickAccess(QuickAccessStore::shared()),
      m_chooser(std::make_unique<ApplicationChooserDialog>(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);

    // The selection model is built on the list and the bridge on both, so this order matters. The
    // two views are later given this same selection model.
    m_list = new FileListModel(m_model, this);
    m_selection = new QItemSelectionModel(m_list, this);
    m_bridge = new SelectionBridge(m_model, *m_list, *m_selection, this);
    m_stack = new QStackedLayout(this);
    m_notice = new NoticeView(this);
    m_notice->installEventFilter(this);
    m_stack->addWidget(m_notice);
    connect(m_notice, &NoticeView::actionTriggered, this, &FileBrowserView::runNoticeAction);
    m_quickLook = new QuickLookWindow(m_model, this);
    m_model.setApplicationChooser(m_chooser.get());

    // Slots run in the order they were connected: the right widget is shown before
    // placeCurrentItem chooses a current row.
    connect(m_list, &FileListModel::updated, this, &FileBrowserView::refreshContent);
    // After the selection bridge has shown the tab's selection.
    connect(m_list, &FileListModel::updated, this, &FileBrowserView::placeCurrentItem);
    // Remembers the folder that was shown before the current one. Going from /a/b up to /a leaves
    // /a/b in m_leftFolder, and placeCurrentItem then makes its row the current one.
    connect(&m_model, &ExplorerModel::currentURLChanged, this, [this] {
        m_leftFolder = m_listedFolder;
        m_listedFolder = m_model.currentURL();
    });
    m_listedFolder = m_model.currentURL();
    for (const auto signal : {&ExplorerModel::viewModeChanged, &ExplorerModel::loadErrorChanged,
             &ExplorerModel::loadErrorIsPermissionChanged, &ExplorerModel::trashNeedsFinderChanged,
             &ExplorerModel::isSearchActiveChanged, &ExplorerModel::isSearchingChanged,
             &ExplorerModel::searchTextChanged, &ExplorerModel::searchSubfoldersChanged,
             &ExplorerModel::currentURLChanged, &ExplorerModel::isListingChanged})
        connect(&m_model, signal, this, &FileBrowserView::refreshContent);
    refreshContent();
    placeCurrentItem();
}

FileBrowserView::~FileBrowserView()
{
    // The destructor's body runs before m_chooser is destroyed, so the model is told to drop the
    // dialog while it still exists.
    m_model.setApplicationChooser(nullptr);
}

QWidget *FileBrowserView::contentWidget() const
{
    return m_stack->currentWidget();
}

// The view's constructor sets m_list as its model, which gives it a selection model of its own;
// the shared one replaces it afterwards and must belong to the same list.
DetailsView &FileBrowserView::details()
{
    if (!m_details) {
        m_details = new DetailsView(*m_list, this);
        m_details->setSelectionModel(m_selection);
        m_details->installEventFilter(this);
        connect(m_details, &DetailsView::contextMenuRequested, this, &FileBrowserView::showContextMenu);
        m_stack->addWidget(m_details);
    }
    return *m_details;
}

IconGridView &FileBrowserView::grid()
{
    if (!m_grid) {
        m_grid = new IconGridView(*m_list, this);
        m_grid->setSelectionModel(m_selection);
        m_grid->installEventFilter(this);
        connect(m_grid, &IconGridView::contextMenuRequested, this, &FileBrowserView::showContextMenu);
        m_stack->addWidget(m_grid);
    }
    return *m_grid;
}

void FileBrowserView::refreshContent()
{
    const BrowserContent content = BrowserContent::of(m_model, m_list->rowCount());
    // Compared before m_content is overwritten. A notice whose words alone change is presented
    // again but does not count as a change of kind.
    const bool kindChanged = content.kind != m_content.kind || content.iconSize != m_content.iconSize;
    m_content = content;
    QWidget *shown = nullptr;
    switch (content.kind) {
    case BrowserContent::Kind::table:
        shown = &details();
        break;
    case BrowserContent::Kind::grid:
        grid().setIconSize(content.iconSize);
        shown = m_grid;
        break;
    default:
        m_notice->present(content);
        shown = m_notice;
        break;
    }
    if (m_stack->currentWidget() != shown) {
        // The focus is read before the switch, because hiding the focused widget takes the focus
        // from it. It is given to the new widget only if it was inside this browser, so a refresh
        // never pulls it from a field elsewhere.
        const QWidget *focused = QApplication::focusWidget();
        const bool hadFocus = focused && (focused == this || isAncestorOf(focused));
        m_stack->setCurrentWidget(shown);
        // Whoever focuses the browser focuses what it shows: the container itself
        // would take the keys and do nothing with them.
        setFocusProxy(shown);
        m_bridge->showModelSelection();
        if (hadFocus)
            shown->setFocus(Qt::OtherFocusReason);
    }
    // Emitted last, so that a receiver asking for contentWidget() already gets the new one.
    if (kindChanged)
        Q_EMIT contentChanged();
}

void FileBrowserView::placeCurrentItem()
{
    // A listing that replaced the rows leaves no current item; one that kept them keeps
    // it where the user put it.
    if (m_list->rowCount() == 0 || m_selection->currentIndex().isValid())
        return;
    // Falls back to the first row when no folder was left or the one left is not among the rows.
    // NoUpdate moves only the current item and selects nothing.
    const std::optional<int> row = m_leftFolder ? m_list->rowOf(*m_leftFolder) : std::nullopt;
    m_selection->setCurrentIndex(m_list->index(row.value_or(0), 0), QItemSelectionModel::NoUpdate);
}

// Returns false with nothing selected, so eventFilter lets Return go on to the view instead of
// swallowing it.
bool FileBrowserView::openSelection()
{
    if (m_model.selection().isEmpty())
        return false;
    m_model.open(m_model.selection());
    return true;
}

bool FileBrowserView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys of the numeric pad carry KeypadModifier, which is masked out so that its Enter
        // counts as plain. Shift, Control or any other modifier leaves the key to the view.
        const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
        if (plain && key->key() == Qt::Key_Space) {
            // Always taken, also when there is nothing to show.
            m_model.toggleQuickLook();
            return true;
        }
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return openSelection();
    }
    return QWidget::eventFilter(watched, event);
}

QList<MenuEntry> FileBrowserView::contextMenuEntries(const QSet<FilePath> &items) const
{
    // Built from the items the menu was opened on, which may differ from the selection; an empty
    // set stands for the background.
    return FileContextMenu(m_model, m_quickAccess, items, m_reveal).entries();
}

QMenu *FileBrowserView::contextMenu(const QSet<FilePath> &items)
{
    // The shared actions act on the selection. A right click never changes it, so a
    // menu opened on other items (or on the background over a selection) keeps its own
    // entries, which act on what it was opened on.
    const bool onSelection = items == m_model.selection();
    return buildMenu(contextMenuEntries(items), this, onSelection ? m_sharedActions : SharedActions());
}

void FileBrowserView::showContextMenu(const QSet<FilePath> &items, const QPoint &globalPosition)
{
    // exec runs its own event loop, in which the menu may be destroyed. The QPointer is then null
    // and the delete does nothing. For the same reason no member is touched after exec.
    QPointer<QMenu> menu = contextMenu(items);
    menu->exec(globalPosition);
    delete menu.data();
}

void FileBrowserView::contextMenuEvent(QContextMenuEvent *event)
{
    // The empty states carry the background menu; notices carry none.
    if (m_content.kind == BrowserContent::Kind::emptyFolder) {
        showContextMenu({}, event->globalPos());
        event->accept();
        return;
    }
    // The base class ignores the event, which passes it on to the parent widget.
    QWidget::contextMenuEvent(event);
}

void FileBrowserView::runNoticeAction(const QString &command)
{
    // Only sets the confirmation flag on the model; nothing is emptied in this method. A command
    // matching none of the three branches does nothing.
    if (command == QLatin1String(command::emptyTrash)) {
        m_model.setConfirmEmptyTrash(true);
    } else if (command == QLatin1String(command::showTrashFolder)) {
        // A returned value is the failure's text, shown as the tab's alert; no value means there
        // is nothing to report.
        if (const std::optional<QString> failure = openFullDiskAccessSettings())
            m_model.setAlertMessage(*failure);
    } else if (command == QLatin1String(command::requestTrashAccess)) {
        // The answer may come after the tab is gone, so the callback holds a guarded pointer to
        // the model and captures neither this view nor a bare reference.
        QPointer<ExplorerModel> model(&m_model);
        PermissionsManager::shared().requestFinder([model] {
            if (model)
                model->reload();
        });
    }
}

void FileBrowserView::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts any drag of files, even if the folder shown cannot take them, since Qt sends move
    // events only after an accepted enter. dragMoveEvent then decides about the destination.
    if (draggedFiles(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileBrowserView::dragMoveEvent(QDragMoveEvent *event)
{
    if (draggedFiles(*event) && dropDestination(m_model, DropSurface::background))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileBrowserView::dropEvent(QDropEvent *event)
{
    // The destination is asked for again at the drop instead of being kept from the last move.
    // Drops over the table are handled by DetailsView itself, which can aim at a row; here the
    // target is the background.
    if (const std::optional<FilePath> folder = dropDestination(m_model, DropSurface::background))
        dropFiles(m_model, *event, *folder);
    else
        event->ignore();
}

} // namespace qb
