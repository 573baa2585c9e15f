/*
 * Keeps at most one current rename field in step with the tab's rename state. A change of the
 * renamed path or an update of the list leads to follow(), which creates, keeps or removes the
 * field, while place() only moves it. Typing, committing and cancelling go to the ExplorerModel,
 * and the field disappears when the model reports the rename as ended.
 */
#include "views/files/inline_rename.h"

#include "model/explorer_model.h"
#include "views/adapters/file_list_model.h"
#include "views/files/rename_field.h"

#include <QAbstractItemView>

namespace qb {

InlineRename::InlineRename(QAbstractItemView &view, FileListModel &list, Qt::Alignment alignment, FieldRect fieldRect)
    : QObject(&view), m_view(view), m_list(list), m_model(list.explorer()), m_alignment(alignment),
      m_fieldRect(std::move(fieldRect))
{
    connect(&m_model, &ExplorerModel::inlineRenameURLChanged, this, &InlineRename::follow);
    connect(&m_list, &FileListModel::updated, this, &InlineRename::follow);
    connect(&m_list, &QAbstractItemModel::layoutChanged, this, &InlineRename::place);
    // Picks up a rename that began before this view existed, which no signal would announce.
    follow();
}

RenameField *InlineRename::field() const
{
    return m_field;
}

void InlineRename::follow()
{
    const std::optional<FilePath> &target = m_model.inlineRenameURL();
    const std::optional<int> row = target ? m_list.rowOf(*target) : std::nullopt;
    if (!row) {
        // Ended, or the item is not shown (yet): no field.
        if (m_field) {
            // Hiding the focused field would pass the keys to the next control in the
            // window, the sidebar or a bar: they go back to the list it renamed in.
            if (m_field->hasFocus())
                m_view.setFocus(Qt::OtherFocusReason);
            m_field->hide();
            // follow() can run inside a signal sent by the field itself, so deletion waits for the
            // event loop.
            m_field->deleteLater();
            m_field = nullptr;
        }
        return;
    }
    // A list update during the rename keeps the same field, and with it the typed text, the cursor
    // and the focus.
    if (m_field && m_field->property("path").value<FilePath>() == *target) {
        place();
        return;
    }
    if (m_field)
        m_field->deleteLater();

    const FileItem &item = m_list.item(*row);
    m_field = new RenameField(m_model.renameText(), item.isDirectory, m_alignment, m_view.viewport());
    m_field->setProperty("path", QVariant::fromValue(*target));
    connect(m_field, &QLineEdit::textEdited, &m_model, &ExplorerModel::setRenameText);
    connect(m_field, &RenameField::committed, &m_model, &ExplorerModel::commitRename);
    connect(m_field, &RenameField::cancelled, &m_model, &ExplorerModel::cancelRename);
    // Scrolling comes before placing, since the field's rectangle depends on the scroll position.
    m_view.scrollTo(m_list.index(*row, 0));
    place();
    m_field->show();
}

void InlineRename::place()
{
    if (!m_field)
        return;
    const std::optional<int> row = m_model.inlineRenameURL() ? m_list.rowOf(*m_model.inlineRenameURL()) : std::nullopt;
    if (!row)
        return;
    m_field->setGeometry(m_fieldRect(m_list.index(*row, 0)));
}

} // namespace qb
