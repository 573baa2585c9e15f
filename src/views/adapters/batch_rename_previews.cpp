/*
 * Works out what each item of a batch would be called and what stops its rename, and serves the
 * result as list rows. batchRenamePreviews leaves the question of whether a name is free on disk
 * to its callback. setRules runs it with a callback that merely collects those questions, check
 * hands them to a worker, and takeAnswer runs it again with the answers. Rows reach the views
 * through show, which also counts them and emits the signals. m_evaluation ties an answer to the
 * rules that asked for it.
 */
#include "views/adapters/batch_rename_previews.h"

#include "platform/fs/detached_work.h"
#include "platform/fs/file_identity.h"
#include "platform/fs/file_name.h"
#include "platform/fs/file_status.h"
#include "platform/fs/mount_questions.h"
#include "platform/texts/texts.h"

#include <QHash>
#include <QLocale>
#include <QSet>

namespace qb {

namespace {

bool isInvalidName(const QByteArray &name)
{
    return name.contains(':') || fileNameProblem(name).has_value();
}

// A name as text for comparing without regard to letter case; bytes that are not
// UTF-8 stay themselves, so that names which only show alike differ.
QString caseFolded(const QByteArray &name)
{
    return caseChangedKeepingBytes(bytePreservingText(name), LetterCase::lower);
}

// Where two names of one folder meet when letter case is ignored.
struct FolderKey {
    QByteArray folder;
    QString name;
    friend bool operator==(const FolderKey &, const FolderKey &) = default;
};

// Built from the same two fields as operator==, since QHash needs equal keys to hash alike. The
// folder counts byte for byte; only the name ignores letter case.
size_t qHash(const FolderKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.folder, key.name);
}

} // namespace

QList<BatchRenamePreview> batchRenamePreviews(
    const QList<FileItem> &items, const BatchRenamer &renamer, const DestinationTaken &taken)
{
    QList<BatchRenamePreview> previews;
    previews.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const FileItem &item = items.at(i);
        previews.append({item, renamer.newRawName(item.url.lastComponentBytes(), i, item.isDirectory), std::nullopt});
    }

    QSet<FilePath> addresses;
    addresses.reserve(items.size());
    for (const FileItem &item : items)
        addresses.insert(item.url);
    QHash<FolderKey, qsizetype> holders;
    holders.reserve(items.size());

    for (qsizetype i = 0; i < previews.size(); ++i) {
        BatchRenamePreview &preview = previews[i];
        if (!preview.newName) {
            preview.problem = Quillbrook::tr("Expressão regular inválida");
            continue;
        }
        const QByteArray &newName = *preview.newName;
        if (isInvalidName(newName)) {
            preview.problem = Quillbrook::tr("Nome inválido");
            continue;
        }
        const FilePath folder = preview.item.url.parent();
        const FolderKey key{folder.bytes(), caseFolded(newName)};
        // With three items all becoming "x", row 1 marks rows 0 and 1, then row 2 marks rows 1 and
        // 2, so every one is marked although only the latest holder is kept.
        if (const auto held = holders.constFind(key); held != holders.cend()) {
            preview.problem = Quillbrook::tr("Nome repetido");
            previews[*held].problem = preview.problem;
        }
        // Entered before the unchanged-name test below: if b.txt keeps its name and a.txt is to
        // become b.txt, the two must meet here, because the address test further down skips the
        // disk for b.txt.
        holders.insert(key, i);
        if (newName == preview.item.url.lastComponentBytes())
            continue;
        const FilePath destination = folder.child(newName);
        // Another item of the list leaves that name before any item takes its new one.
        if (addresses.contains(destination.standardized()))
            continue;
        if (taken(destination, preview.item.url))
            preview.problem = Quillbrook::tr("Já existe na pasta");
    }
    return previews;
}

// Both halves of the exception are needed: Foto.txt to foto.txt is free when both lead to one
// entry, while a name that differs by more than letter case counts as taken even then.
bool isDestinationTaken(const FilePath &destination, const FilePath &item)
{
    // A change of letter case alone finds the item itself on a file system that
    // ignores case; where case counts, another entry may hold that name.
    return pathExists(destination)
        && !(isSameEntry(destination, item) && caseFolded(destination.bytes()) == caseFolded(item.bytes()));
}

// Evaluates default rules at once, so the rows exist before a view is attached. Signals sent from
// here come before anyone can connect, so an owner reads the state instead of waiting for
// `evaluated`.
BatchRenameSheetModel::BatchRenameSheetModel(QList<FileItem> items, QObject *parent)
    : QAbstractListModel(parent), m_items(std::move(items)), m_returnPath(std::make_shared<ReturnPath>(this))
{
    setRules(BatchRenameRules());
}

// A check may still be out on a worker and its answer callback uses this object, so the return
// path is closed before the members go.
BatchRenameSheetModel::~BatchRenameSheetModel()
{
    m_returnPath->close();
}

void BatchRenameSheetModel::setRules(const BatchRenameRules &rules)
{
    m_rules = rules;
    m_renamer = std::make_unique<BatchRenamer>(m_rules);
    const quint64 evaluation = ++m_evaluation;
    std::vector<NameCheck> checks;
    QList<BatchRenamePreview> previews =
        batchRenamePreviews(m_items, *m_renamer, [&](const FilePath &destination, const FilePath &item) {
            // Records the question and answers "free", so this pass finds every problem except a
            // name taken on disk.
            checks.push_back({destination, item});
            return false;
        });
    if (checks.empty()) {
        show(std::move(previews), false);
        return;
    }
    // While a check is out on a mount that does not answer, typing waits for nothing:
    // these rules are checked once it is back.
    if (m_checkOut) {
        m_nextChecks = std::move(checks);
        show(std::move(previews), true);
        return;
    }
    // An answer in time has already gone through takeAnswer, which showed the complete rows;
    // showing these as well would put the unchecked ones back.
    if (!check(evaluation, std::move(checks)))
        show(std::move(previews), true);
}

bool BatchRenameSheetModel::check(quint64 evaluation, std::vector<NameCheck> checks)
{
    m_nextChecks.clear();
    // The work captures only its own list of paths and nothing of the model, as it can still be
    // running after the wait is over.
    const bool inTime = runDetachedWithin(
        m_returnPath, windowAnswerLimit,
        [checks = std::move(checks)] {
            QSet<FilePath> taken;
            for (const NameCheck &check : checks) {
                if (isDestinationTaken(check.destination, check.item))
                    taken.insert(check.destination);
            }
            return taken;
        },
        [this, evaluation](const QSet<FilePath> &taken) { takeAnswer(evaluation, taken); });
    m_checkOut = !inTime;
    return inTime;
}

void BatchRenameSheetModel::takeAnswer(quint64 evaluation, const QSet<FilePath> &taken)
{
    m_checkOut = false;
    // The answer belongs to older rules, so it is dropped and the questions kept for the current
    // ones go out. With none kept, the current rules needed no test and their rows are already
    // complete.
    if (evaluation != m_evaluation) {
        if (!m_nextChecks.empty())
            check(m_evaluation, std::move(m_nextChecks));
        return;
    }
    show(batchRenamePreviews(m_items, *m_renamer,
             [&](const FilePath &destination, const FilePath &) { return taken.contains(destination); }),
        false);
}

// State and counts are in place before the first signal, so a slot that calls canRename or
// statusText reads the new values. Rows are reported as changed, not inserted, because their
// number stays that of the items.
void BatchRenameSheetModel::show(QList<BatchRenamePreview> previews, bool checking)
{
    m_previews = std::move(previews);
    m_renamable = 0;
    m_problems = 0;
    for (const BatchRenamePreview &preview : m_previews) {
        m_renamable += preview.isRenamable();
        m_problems += preview.problem.has_value();
    }
    const bool checkingChanges = checking != m_checking;
    m_checking = checking;
    if (!m_previews.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_previews.size()) - 1));
    if (checkingChanges)
        Q_EMIT checkingChanged();
    if (!checking)
        Q_EMIT evaluated();
}

// Skips rows with a problem, but does not ask whether another row has one or a check is still out;
// canRename covers those.
QList<std::pair<FilePath, QByteArray>> BatchRenameSheetModel::renames() const
{
    QList<std::pair<FilePath, QByteArray>> pairs;
    for (const BatchRenamePreview &preview : m_previews) {
        if (preview.isRenamable())
            pairs.append({preview.item.url, *preview.newName});
    }
    return pairs;
}

QString BatchRenameSheetModel::titleText() const
{
    return Quillbrook::tr("Renomear %1 itens").arg(QLocale().toString(m_items.size()));
}

QString BatchRenameSheetModel::statusText() const
{
    if (hasProblems())
        return Quillbrook::tr("Resolva os conflitos em vermelho para continuar.");
    return Quillbrook::tr("%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.")
        .arg(QLocale().toString(m_renamable), QLocale().toString(m_items.size()));
}

QString BatchRenameSheetModel::renameButtonText() const
{
    return Quillbrook::tr("Renomear %1 itens").arg(QLocale().toString(m_renamable));
}

// Pads with zeros up to the width and never cuts: 7 with 3 digits gives "007", 120 with 2 digits
// gives "120".
QString BatchRenameSheetModel::digitsExample(qint64 start, qint64 digits)
{
    return QStringLiteral("%1").arg(start, int(digits), 10, QLatin1Char('0'));
}

int BatchRenameSheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_previews.size());
}

QVariant BatchRenameSheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_previews.size())
        return {};
    const BatchRenamePreview &preview = m_previews.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return preview.item.name;
    // Both values go into a single arg call, so a "%2" inside a file name stays plain text.
    case Qt::AccessibleTextRole: {
        // Read out as one line: the name, the name it gets, and what is wrong with it.
        QString line = Quillbrook::tr("%1, novo nome: %2").arg(preview.item.name, data(index, NewNameRole).toString());
        if (preview.problem)
            line += QLatin1String(", ") + *preview.problem;
        return line;
    }
    case NewNameRole:
        return preview.newName ? FilePath::displayText(*preview.newName) : QStringLiteral("—");
    case ProblemRole:
        return preview.problem ? QVariant(*preview.problem) : QVariant();
    case KeepsNameRole:
        return preview.keepsName();
    case ItemRole:
        return QVariant::fromValue(preview.item);
    default:
        return {};
    }
}

} // namespace qb
