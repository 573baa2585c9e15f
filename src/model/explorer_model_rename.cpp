// ExplorerModel: new items, the inline rename and the batch rename.
#include "model/explorer_model.h"

#include "operations/file_names.h"
#include "operations/file_operations.h"
#include "platform/fs/file_name.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/fs/new_entries.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/texts/texts.h"

namespace qb {

namespace {

// Why renaming to `target` failed, in words for the alert.
QString renameFailureReason(const FilePath &target, const FsError &error)
{
    if (error.isAlreadyExists())
        return Quillbrook::tr("já existe um item chamado “%1”").arg(target.lastComponent());
    return error.message;
}

} // namespace

void ExplorerModel::newFile(const QString &baseName, const std::optional<QString> &extension)
{
    createItem(baseName, extension, false);
}

void ExplorerModel::newFolder(const QString &baseName, const std::optional<QString> &extension)
{
    createItem(baseName, extension, true);
}

void ExplorerModel::createItem(const QString &baseName, const std::optional<QString> &extension, bool folder)
{
    // An entry made in a trash would have no info file to be put back with.
    if (isTrashFolder(m_currentURL))
        return;
    if (m_isSearchActive)
        clearSearch();
    const NameParts parts{FilePath::encode(baseName), extension ? FilePath::encode(*extension) : QByteArray()};
    struct Created {
        ClaimedAddress claimed;
        std::optional<NameProblem> problem;
    };
    // Which names are free asks the folder's mount, which may not answer: a worker
    // claims the name, and the tab goes on once it reports.
    const FilePath in = m_currentURL;
    runFileAction(
        [parts, in, folder] {
            Created created;
            created.claimed = claimUniqueAddress(parts, in, [&](const FilePath &path) -> std::optional<FsError> {
                created.problem = fileNameProblem(path.lastComponentBytes());
                if (created.problem)
                    return FsError::fromErrno(EINVAL);
                return folder ? createNewFolder(path) : createNewFile(path);
            });
            return created;
        },
        [this, in](const Created &created) {
            const FilePath &path = created.claimed.address;
            if (created.problem) {
                setAlertMessage(fileNameProblemText(*created.problem, path.lastComponent()));
                return;
            }
            if (created.claimed.error) {
                setAlertMessage(Quillbrook::tr("Não foi possível criar “%1”: %2")
                                    .arg(path.lastComponent(), created.claimed.error->message));
                return;
            }
            FileOperations::shared().registerUndo(Quillbrook::tr("Novo"), {UndoStep::created(path)});
            // A tab that moved on meanwhile is not taken back to the new item.
            if (m_currentURL != in)
                return;
            reload();
            setSelection({path});
            beginRename(path);
        });
}

void ExplorerModel::beginRename(const FilePath &path)
{
    // A copy: `path` may be an element of the selection replaced below.
    const FilePath target = path;
    m_renameTarget = target;
    setRenameText(target.lastComponent());
    setSelection({target});
    setInlineRenameURL(target);
}

void ExplorerModel::renameSelection()
{
    // A trashed item keeps its name in the trash: its info file goes by that name.
    if (isShowingSpecialPage() || m_selection.isEmpty() || isTrashFolder(m_currentURL))
        return;
    if (m_selection.size() == 1) {
        beginRename(*m_selection.cbegin());
        return;
    }
    BatchRenameTarget target;
    for (const FileItem &item : displayedRows()) {
        if (m_selection.contains(item.url))
            target.items.append(item);
    }
    setBatchRename(target);
}

void ExplorerModel::cancelRename()
{
    m_renameTarget.reset();
    setInlineRenameURL(std::nullopt);
}

void ExplorerModel::commitRename()
{
    setInlineRenameURL(std::nullopt);
    if (!m_renameTarget)
        return;
    const FilePath target = *m_renameTarget;
    m_renameTarget.reset();

    const QString name = trimmedSpacesAndTabs(m_renameText);
    const QByteArray nameBytes = FilePath::encode(name);
    // A name that is not UTF-8 shows with replacement characters: committing the text
    // as it was shown must not write those in place of the real bytes.
    if (name.isEmpty() || nameBytes == target.lastComponentBytes() || name == target.lastComponent())
        return;
    if (const std::optional<NameProblem> problem = fileNameProblem(nameBytes)) {
        setAlertMessage(fileNameProblemText(*problem, name));
        return;
    }
    const FilePath destination = target.parent().child(nameBytes).standardized();
    struct Renamed {
        std::optional<FsError> error;
        std::optional<FileItem> item; // the renamed item, for a search result
    };
    const FilePath folder = m_currentURL;
    runFileAction(
        [target, destination, readItem = m_isSearchActive] {
            Renamed renamed{renameNoReplace(target, destination), std::nullopt};
            if (!renamed.error && readItem)
                renamed.item = FileItem::fromPath(destination);
            return renamed;
        },
        [this, target, destination, folder](const Renamed &renamed) {
            if (renamed.error) {
                setAlertMessage(Quillbrook::tr("Não foi possível renomear “%1”: %2")
                                    .arg(target.lastComponent(), renameFailureReason(destination, *renamed.error)));
                return;
            }
            FileOperations::shared().registerUndo(Quillbrook::tr("Renomear"), {UndoStep::moved(target, destination)});
            if (m_currentURL != folder)
                return;
            if (m_isSearchActive) {
                const auto found = std::find_if(m_searchResults.cbegin(), m_searchResults.cend(),
                    [&](const FileItem &item) { return item.url == target; });
                if (found != m_searchResults.cend() && renamed.item) {
                    QList<FileItem> results = m_searchResults;
                    FileItem replacement = *renamed.item;
                    replacement.relevance = found->relevance;
                    results[found - m_searchResults.cbegin()] = replacement;
                    setSearchResults(std::move(results));
                    m_resultURLs.remove(target);
                    m_resultURLs.insert(destination);
                }
            }
            reload();
            setSelection({destination});
        });
}

void ExplorerModel::applyBatchRename(const QList<std::pair<FilePath, QByteArray>> &pairs)
{
    // The renames ask the folder's mount, which may not answer: a worker makes them,
    // and the tab takes the outcome once it reports.
    const FilePath folder = m_currentURL;
    runFileAction([pairs] { return renameAll(pairs); },
        [this, folder](const BatchRenameOutcome &outcome) {
            FileOperations::shared().registerUndo(Quillbrook::tr("Renomear"), outcome.steps);
            FilesChanged::post();
            if (m_currentURL == folder) {
                reload();
                setSelection(outcome.renamed);
            }
            if (!outcome.errors.isEmpty())
                setAlertMessage(outcome.errors.join(QLatin1Char('\n')));
        });
}

ExplorerModel::BatchRenameOutcome ExplorerModel::renameAll(const QList<std::pair<FilePath, QByteArray>> &pairs)
{
    struct Pending {
        FilePath temporary;
        FilePath old;
        FilePath final;
    };
    BatchRenameOutcome outcome;
    const auto report = [&outcome](const FilePath &item, const QString &reason) {
        outcome.errors.append(item.lastComponent() + QStringLiteral(": ") + reason);
    };

    // First every item leaves its name, so that names can be exchanged among them.
    QList<Pending> pending;
    for (const auto &[path, nameBytes] : pairs) {
        if (nameBytes == path.lastComponentBytes())
            continue;
        if (const std::optional<NameProblem> problem = fileNameProblem(nameBytes)) {
            report(path, fileNameProblemText(*problem, FilePath::displayText(nameBytes)));
            continue;
        }
        const FilePath temporary = temporaryAddress(path.parent());
        if (const std::optional<FsError> error = renameNoReplace(path, temporary)) {
            report(path, error->message);
            continue;
        }
        pending.append({temporary, path, path.parent().child(nameBytes).standardized()});
    }

    for (const Pending &item : pending) {
        const std::optional<FsError> error = renameNoReplace(item.temporary, item.final);
        if (!error) {
            outcome.steps.append(UndoStep::moved(item.old, item.final));
            outcome.renamed.insert(item.final);
            continue;
        }
        // Back to its old name; should another item of the batch have taken it, to a
        // free numbered form of it, which the alert names.
        QString reason = renameFailureReason(item.final, *error);
        const ClaimedAddress back = claimUniqueAddress(NameParts::of(item.old.lastComponentBytes()), item.old.parent(),
            [&](const FilePath &name) { return renameNoReplace(item.temporary, name); });
        const FilePath stayed = back.error ? item.temporary : back.address;
        if (stayed != item.old)
            reason += Quillbrook::tr("; ficou como “%1”").arg(stayed.lastComponent());
        report(item.old, reason);
    }
    return outcome;
}

void ExplorerModel::setFileActionsUnderWay(int count)
{
    assign(m_fileActionsUnderWay, count, &ExplorerModel::fileActionsUnderWayChanged);
}

} // namespace qb
