#pragma once

#include "items/file_item.h"
#include "operations/batch_rename_rules.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qb {

// One line of the batch-rename preview.
struct BatchRenamePreview {
    FileItem item;
    // The new name's bytes; none when the rules give no name (a bad pattern). Bytes of
    // the old name that are not UTF-8 and that no rule matched are still there.
    std::optional<QByteArray> newName;
    std::optional<QString> problem; // what stops this item's rename

    // No new name, or the same bytes again.
    bool keepsName() const { return !newName || *newName == item.url.lastComponentBytes(); }
    bool isRenamable() const { return !keepsName() && !problem; }
};

// The preview of every item, in order, with the problems that stop a rename: a bad
// pattern ("Expressão regular inválida"), a name that cannot be a file name ("Nome
// inválido": empty, "/", ":", "." or "..", NUL, over 255 bytes), two items of one folder
// given one name, letter case aside ("Nome repetido", on both; bytes that are not
// UTF-8 compare as bytes, so names that only show alike do not clash), and a name already
// taken in the folder by an entry that is not among the items ("Já existe na pasta";
// a change of letter case of the item itself is no problem). An item's own problems
// rank in that order, but a later item that repeats its name marks it "Nome repetido".
// One renamer for all items, so a pattern is compiled once; one existence test (lstat)
// per item whose name changes to one no other item holds now.
QList<BatchRenamePreview> batchRenamePreviews(const QList<FileItem> &items, const BatchRenamer &renamer);

// The batch-rename sheet without widgets: the items, the rules being edited and the
// preview rows they give, as a list model for the preview list (one row per item, in
// the items' order), with the sheet's title, status and button texts. Every change of
// the rules evaluates the previews again, compiling the find pattern once, then
// reports the rows as changed (dataChanged over all rows) and emits `evaluated`.
class BatchRenameSheetModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // Qt::DisplayRole is the item's current name.
        NewNameRole = Qt::UserRole + 1, // the new name, or an em dash without one
        ProblemRole, // the problem text, or an invalid value
        KeepsNameRole, // bool
        ItemRole, // the FileItem, for its icon
    };

    explicit BatchRenameSheetModel(QList<FileItem> items, QObject *parent = nullptr);

    const QList<FileItem> &items() const { return m_items; }
    const BatchRenameRules &rules() const { return m_rules; }
    // Evaluates the previews again (also for rules equal to the current ones).
    void setRules(const BatchRenameRules &rules);

    const QList<BatchRenamePreview> &previews() const { return m_previews; }
    qsizetype renamableCount() const { return m_renamable; }
    bool hasProblems() const { return m_problems > 0; }
    // Some item to rename and no problem anywhere.
    bool canRename() const { return m_renamable > 0 && m_problems == 0; }
    // The pairs to hand to the tab: every renamable item's address and new name, in order.
    QList<std::pair<FilePath, QByteArray>> renames() const;

    // "Renomear N itens", the sheet's title.
    QString titleText() const;
    // The problem notice, or how many items will be renamed.
    QString statusText() const;
    // "Renomear N itens" with the renamable count, the rename button's text.
    QString renameButtonText() const;
    // The first number as numbering writes it: 1 with 2 digits is "01".
    static QString digitsExample(qint64 start, qint64 digits);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // After the previews were evaluated again.
    void evaluated();

private:
    QList<FileItem> m_items;
    BatchRenameRules m_rules;
    QList<BatchRenamePreview> m_previews;
    qsizetype m_renamable = 0;
    qsizetype m_problems = 0;
};

} // namespace qb
