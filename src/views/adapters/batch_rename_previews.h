#pragma once

#include "items/file_item.h"
#include "operations/batch_rename_rules.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
// One renamer for all items, so a pattern is compiled once; one existence test
// (`taken`, in the items' order) per item whose name changes to one no other item
// holds now.
using DestinationTaken = std::function<bool(const FilePath &destination, const FilePath &item)>;
QList<BatchRenamePreview> batchRenamePreviews(
    const QList<FileItem> &items, const BatchRenamer &renamer, const DestinationTaken &taken);
// The existence test on the disk: something other than `item` is at `destination`
// (lstat; a change of letter case alone that finds the item itself on a file system
// that ignores case is no taker). Any thread.
bool isDestinationTaken(const FilePath &destination, const FilePath &item);

class ReturnPath;

// The batch-rename sheet without widgets: the items, the rules being edited and the
// preview rows they give, as a list model for the preview list (one row per item, in
// the items' order), with the sheet's title, status and button texts. Every change of
// the rules evaluates the previews again, compiling the find pattern once, then
// reports the rows as changed (dataChanged over all rows) and emits `evaluated`.
//
// The existence tests ask the folder's mount, which may not answer: they run on a
// worker, waited for a moment (windowAnswerLimit, far more than a disk that answers
// takes). When their answer is later, the previews show at once without them, with
// isChecking on (nothing can be renamed meanwhile, and checkingChanged is emitted),
// and are completed when it comes; rules changed meanwhile are checked next, one check
// at a time, and only the answer for the rules shown counts.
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
    ~BatchRenameSheetModel() override;

    const QList<FileItem> &items() const { return m_items; }
    const BatchRenameRules &rules() const { return m_rules; }
    // Evaluates the previews again (also for rules equal to the current ones).
    void setRules(const BatchRenameRules &rules);

    const QList<BatchRenamePreview> &previews() const { return m_previews; }
    qsizetype renamableCount() const { return m_renamable; }
    bool hasProblems() const { return m_problems > 0; }
    // The existence tests of the rules shown have not answered yet.
    bool isChecking() const { return m_checking; }
    // Some item to rename and no problem anywhere (the existence tests answered).
    bool canRename() const { return m_renamable > 0 && m_problems == 0 && !m_checking; }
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
    // After the previews were evaluated again, their existence tests answered.
    void evaluated();
    // isChecking changed: the previews show without their existence tests, or got them.
    void checkingChanged();

private:
    struct NameCheck {
        FilePath destination;
        FilePath item;
    };
    // Asks the existence tests of evaluation `evaluation` on a worker; whether they
    // answered in time (then the previews are complete).
    bool check(quint64 evaluation, std::vector<NameCheck> checks);
    void takeAnswer(quint64 evaluation, const QSet<FilePath> &taken);
    // Shows `previews` and counts them.
    void show(QList<BatchRenamePreview> previews, bool checking);

    QList<FileItem> m_items;
    BatchRenameRules m_rules;
    std::unique_ptr<BatchRenamer> m_renamer; // of m_rules, its pattern compiled once
    QList<BatchRenamePreview> m_previews;
    qsizetype m_renamable = 0;
    qsizetype m_problems = 0;
    bool m_checking = false;
    quint64 m_evaluation = 0; // the rules shown
    bool m_checkOut = false; // a check answered late is still out
    std::vector<NameCheck> m_nextChecks; // asked for the rules shown while one was out
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
