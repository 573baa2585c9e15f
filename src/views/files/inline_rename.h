#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace qb {

class ExplorerModel;
class FileListModel;
class RenameField;

// Shows a RenameField over the item the tab renames (inlineRenameURL) in one view, and
// takes it away when the rename ends. The field is bound to the tab's renameText;
// committing runs commitRename, cancelling cancelRename. Folders select their whole
// name, files their name without the extension. `fieldRect` places the field for an
// index in viewport coordinates; the view calls place() when its rows move. When the
// rename ends, a field that had the keys gives them back to the view.
class InlineRename final : public QObject {
    Q_OBJECT

public:
    using FieldRect = std::function<QRect(const QModelIndex &)>;

    InlineRename(QAbstractItemView &view, FileListModel &list, Qt::Alignment alignment, FieldRect fieldRect);

    // Moves the field onto its row (after scrolling, a relayout, a list update).
    void place();
    RenameField *field() const;

private:
    void follow();

    QAbstractItemView &m_view;
    FileListModel &m_list;
    ExplorerModel &m_model;
    Qt::Alignment m_alignment;
    FieldRect m_fieldRect;
    QPointer<RenameField> m_field;
};

} // namespace qb
