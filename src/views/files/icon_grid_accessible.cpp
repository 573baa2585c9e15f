/*
 * Presents the grid to assistive technology as a flat list. Children are numbered with the model's
 * rows first and the visible widgets in the viewport, such as the rename field, after them. Item
 * interfaces are made on first request and registered with QAccessible, while the grid's interface
 * remembers their ids by row, checks them at each request and deletes them at its own end. An item
 * holds only weak handles to its view and row, so it can outlast either and then reports itself
 * invalid.
 */
#include "views/files/icon_grid_accessible.h"

#include "views/adapters/file_list_model.h"
#include "views/files/icon_grid_view.h"

#include <QPersistentModelIndex>
#include <QPointer>

namespace qb {

namespace {

// One file of the grid. It stays valid while its row exists and follows the row when
// the listing reorders.
class IconGridItemAccessible final : public QAccessibleInterface {
public:
    IconGridItemAccessible(IconGridView *view, const QModelIndex &index) : m_view(view), m_index(index) { }

    bool isValid() const override { return m_view && m_index.isValid(); }
    // An item has no QObject behind it, which is why indexOfChild recognises items by their class
    // before it compares widgets.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    int row() const { return m_index.row(); }

    QString text(QAccessible::Text kind) const override
    {
        const auto *list = isValid() ? qobject_cast<const FileListModel *>(m_index.model()) : nullptr;
        if (!list)
            return {};
        if (kind == QAccessible::Name)
            return list->item(m_index.row()).name;
        if (kind != QAccessible::Description)
            return {};
        QStringList parts;
        // A column the list does not have, or one with an empty text, is left out together with
        // its comma: a kind "Image", no size and the date "3 May" read as "Image, 3 May".
        for (FileListModel::Column column :
            {FileListModel::Column::kind, FileListModel::Column::size, FileListModel::Column::modified}) {
            const int at = list->columnIndex(column);
            const QString text = at < 0 ? QString() : list->index(m_index.row(), at).data().toString();
            if (!text.isEmpty())
                parts.append(text);
        }
        return parts.join(QLatin1String(", "));
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect answers in viewport coordinates, whereas accessibility clients expect screen
        // coordinates.
        const QRect area = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // This must come first, since the lines below use the view without checking it.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = true;
        state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
        state.focused = m_view->hasFocus() && m_view->currentIndex() == QModelIndex(m_index);
        const QRect area = m_view->visualRect(m_index);
        // A cell that is partly scrolled out still counts as visible; it has to lie wholly outside
        // the viewport to be off screen.
        state.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(area);
        state.offscreen = state.invisible;
        return state;
    }

private:
    QPointer<IconGridView> m_view;
    QPersistentModelIndex m_index;
};

} // namespace

IconGridAccessible::IconGridAccessible(IconGridView *view) : QAccessibleWidget(view, QAccessible::List)
{
}

IconGridAccessible::~IconGridAccessible()
{
    for (QAccessible::Id id : std::as_const(m_items)) {
        // Rows that were never asked for hold the id 0, and an interface may already be gone from
        // the registry, so each id is looked up before it is deleted.
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
}

IconGridView *IconGridAccessible::view() const
{
    return static_cast<IconGridView *>(widget());
}

QList<QWidget *> IconGridAccessible::fields() const
{
    QList<QWidget *> shown;
    for (QWidget *child : view()->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden() tells whether the widget itself is hidden, so a field stays in the count when
        // merely an ancestor is not showing.
        if (!child->isHidden())
            shown.append(child);
    }
    return shown;
}

int IconGridAccessible::childCount() const
{
    return view()->model() ? view()->model()->rowCount() + int(fields().size()) : 0;
}

QAccessibleInterface *IconGridAccessible::child(int index) const
{
    QAbstractItemModel *model = view()->model();
    if (!model || index < 0)
        return nullptr;
    const int rows = model->rowCount();
    // With 10 rows and an open rename field, index 10 is the field and index 11 gives null.
    if (index >= rows) {
        const QList<QWidget *> shown = fields();
        return index - rows < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index - rows)) : nullptr;
    }
    // Items are handed out once per row and replaced when their row moved away.
    if (m_items.size() <= index)
        m_items.resize(index + 1, 0);
    if (const QAccessible::Id id = m_items.at(index); id != 0) {
        auto *item = dynamic_cast<IconGridItemAccessible *>(QAccessible::accessibleInterface(id));
        // A persistent index moves with its file. After a sort takes a file from row 3 to row 5,
        // the item stored at 3 reports row 5, so it is deleted and a new one is made for the file
        // now at 3.
        if (item && item->isValid() && item->row() == index)
            return item;
        if (item)
            QAccessible::deleteAccessibleInterface(id);
    }
    auto *item = new IconGridItemAccessible(view(), model->index(index, view()->modelColumn()));
    // Registering hands the item to QAccessible. Keeping the id rather than the pointer lets the
    // next call notice that the interface has been deleted meanwhile.
    m_items[index] = QAccessible::registerAccessibleInterface(item);
    return item;
}

int IconGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An item knows its own row, so the stored ids need no search; an item of another grid gives
    // -1.
    if (const auto *item = dynamic_cast<const IconGridItemAccessible *>(child))
        return item->isValid() && item->parent() == this ? item->row() : -1;
    const int at = int(fields().indexOf(qobject_cast<QWidget *>(child->object())));
    return at < 0 || !view()->model() ? -1 : view()->model()->rowCount() + at;
}

QAccessibleInterface *IconGridAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(local);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *IconGridAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

} // namespace qb
