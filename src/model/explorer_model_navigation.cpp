// ExplorerModel: navigation, history, typed paths and the texts that name a location.
#include "model/explorer_model.h"

#include "items/start_page.h"
#include "platform/desktop/folder_names.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/displayed_path.h"
#include "platform/fs/file_status.h"
#include "platform/fs/mount_questions.h"
#include "platform/texts/texts.h"

#include <QPointer>
#include <QTimer>

namespace qb {

void ExplorerModel::navigate(const FilePath &path)
{
    const FilePath target = path.standardized();
    if (target == m_currentURL && !m_isSearchActive && !isShowingSpecialPage())
        return;

    showPage(Page::files);
    // Reaching the same folder again, to leave a search or a page, keeps the history.
    if (target != m_currentURL) {
        setBackStack(m_backStack + QList<FilePath>{m_currentURL});
        setForwardStack({});
    }
    setCurrentURL(target);
    clearSearch();
    reload();
    rememberLastFolder(target);
}

void ExplorerModel::goBack()
{
    // A search still waiting for typing to pause would otherwise start in the folder
    // gone back to.
    m_searchDebounce->stop();
    if (m_diskUsage) {
        setDiskUsage(nullptr);
        return;
    }
    if (m_showMonitor) {
        setShowMonitor(false);
        return;
    }
    if (m_showHome) {
        setShowHome(false);
        return;
    }
    if (m_isSearchActive) {
        clearSearch();
        return;
    }
    if (!m_backStack.isEmpty())
        stepThroughHistory(HistoryStep::back);
}

void ExplorerModel::goForward()
{
    if (!m_forwardStack.isEmpty())
        stepThroughHistory(HistoryStep::forward);
}

void ExplorerModel::stepThroughHistory(HistoryStep step)
{
    const bool back = step == HistoryStep::back;
    QList<FilePath> from = back ? m_backStack : m_forwardStack;
    const QList<FilePath> to = (back ? m_forwardStack : m_backStack) + QList<FilePath>{m_currentURL};
    const FilePath target = from.takeLast();
    setBackStack(back ? from : to);
    setForwardStack(back ? to : from);
    setCurrentURL(target);
    // Back during a search ends only the search (goBack); forward always ends it.
    if (!back)
        clearSearch();
    reload();
}

void ExplorerModel::goUp()
{
    if (m_currentURL.isRoot())
        return;
    const FilePath child = m_currentURL;
    navigate(m_currentURL.parent());
    setSelection({child});
}

// What a typed path names, as read on a worker.
struct TypedPathAnswer {
    enum class Entry { missing, folder, file, ambiguous };
    FilePath path; // the entry meant: a name typed as it shows is matched to the one on disk
    Entry entry = Entry::missing;
};

namespace {

// `mayBeShownName`: the text holds U+FFFD, so a component may stand for a name that is
// not UTF-8 as it shows. Reads the disk, which may hang: never on the main thread.
TypedPathAnswer readTypedPath(FilePath path, bool mayBeShownName)
{
    using Entry = TypedPathAnswer::Entry;
    if (mayBeShownName && !pathExists(path)) {
        const DisplayedPathMatch match = findDisplayedPath(path.toString());
        if (match.ambiguous)
            return {path, Entry::ambiguous};
        if (match.path)
            path = *match.path;
    }
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    if (!status || status->type == EntryType::symlink) // a dangling link leads nowhere
        return {path, Entry::missing};
    return {path, status->isDirectory() ? Entry::folder : Entry::file};
}

} // namespace

void ExplorerModel::goToTypedPath(const QString &text)
{
    const quint64 question = ++m_typedPathQuestion;
    // A path taken as a folder before is where the tab is now.
    m_typedFolderGuess.reset();
    const QString expanded = expandTilde(trimmedSpacesAndTabs(text));
    if (expanded.isEmpty()) {
        answerTypedPath(question, text, {});
        return;
    }
    // A relative path is taken from the working directory, never from the tab's folder.
    const FilePath path = FilePath::fromString(expanded).standardized();
    const bool mayBeShownName = expanded.contains(QChar::ReplacementCharacter);
    m_isOpeningTypedPath = true;
    runDetached(
        m_returnPath, [path, mayBeShownName] { return readTypedPath(path, mayBeShownName); },
        [self = QPointer(this), question, text](const TypedPathAnswer &answer) {
            if (self)
                self->answerTypedPath(question, text, answer);
        });
    // A path whose mount does not answer is taken as a folder: its tab then shows the
    // listing under way, until the answer says whether it is one.
    QTimer::singleShot(mountAnswerLimit, this, [this, question, path] { takeTypedPathAsFolder(question, path); });
}

void ExplorerModel::takeTypedPathAsFolder(quint64 question, const FilePath &path)
{
    // Answered already, or superseded.
    if (question != m_typedPathQuestion || m_typedFolderGuess)
        return;
    TypedFolderGuess guess{path, page(), m_currentURL, m_backStack, m_forwardStack, {}, {}};
    navigate(path);
    guess.backAfter = m_backStack;
    guess.forwardAfter = m_forwardStack;
    m_typedFolderGuess = std::move(guess);
}

bool ExplorerModel::undoTypedFolderGuess(const TypedFolderGuess &guess)
{
    const bool moved = page() != Page::files || m_currentURL != guess.path || m_backStack != guess.backAfter
        || m_forwardStack != guess.forwardAfter;
    if (moved)
        return false;
    setBackStack(guess.backBefore);
    setForwardStack(guess.forwardBefore);
    setCurrentURL(guess.urlBefore);
    reload();
    rememberLastFolder(guess.urlBefore);
    if (guess.pageBefore != Page::files)
        showPage(guess.pageBefore);
    return true;
}

void ExplorerModel::answerTypedPath(quint64 question, const QString &text, const TypedPathAnswer &answer)
{
    // An answer for a path typed before the last one.
    if (question != m_typedPathQuestion)
        return;
    ++m_typedPathQuestion;
    m_isOpeningTypedPath = false;
    if (const std::optional<TypedFolderGuess> guess = std::exchange(m_typedFolderGuess, std::nullopt)) {
        const bool guessedRight = answer.entry == TypedPathAnswer::Entry::folder && answer.path == guess->path;
        // A tab that moved since acts on nothing: the answer is for a place it left.
        if (guessedRight || !undoTypedFolderGuess(*guess))
            return;
    }
    switch (answer.entry) {
    case TypedPathAnswer::Entry::folder:
        navigate(answer.path);
        return;
    case TypedPathAnswer::Entry::file:
        m_opener.openFiles(std::span<const FilePath>(&answer.path, 1));
        return;
    case TypedPathAnswer::Entry::ambiguous:
        setAlertMessage(
            Quillbrook::tr("Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.").arg(text.trimmed()));
        return;
    case TypedPathAnswer::Entry::missing:
        break;
    }
    setAlertMessage(
        Quillbrook::tr("O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.").arg(text));
}

QList<FilePath> ExplorerModel::breadcrumbs() const
{
    QList<FilePath> trail;
    FilePath folder = m_currentURL;
    for (;;) {
        trail.prepend(folder);
        const FilePath parent = folder.parent();
        if (folder.isRoot() || parent == folder)
            break;
        folder = parent;
    }
    return trail;
}

QString ExplorerModel::displayName(const FilePath &path)
{
    if (path.standardized() == trashURL())
        return Quillbrook::tr("Lixeira");
    return folderDisplayName(path);
}

void ExplorerModel::nameTrail()
{
    m_trailNames.clear();
    // One look at the volumes for the whole trail.
    const std::vector<MountedVolume> volumes = mountedVolumes();
    for (const FilePath &folder : breadcrumbs())
        m_trailNames.insert(folder, folder == trashURL() ? displayName(folder) : folderDisplayName(folder, volumes));
    // Inside the Trash the crumbs start at the Trash itself.
    m_trailNames.insert(trashURL(), displayName(trashURL()));
}

QString ExplorerModel::folderName(const FilePath &folder) const
{
    const auto found = m_trailNames.constFind(folder);
    return found != m_trailNames.cend() ? *found : displayName(folder);
}

QString ExplorerModel::tabTitle() const
{
    switch (page()) {
    case Page::diskUsage:
        return Quillbrook::tr("Uso do disco");
    case Page::monitor:
        return Quillbrook::tr("Monitor");
    case Page::desk:
        return Quillbrook::tr("Mesa de trabalho");
    case Page::files:
        break;
    }
    if (m_isSearchActive)
        return Quillbrook::tr("Resultados da pesquisa em %1").arg(folderName(m_currentURL));
    return folderName(m_currentURL);
}

QString ExplorerModel::locationText(const FilePath &path) const
{
    const FilePath parent = path.parent();
    const FilePath &root = m_currentURL;
    if (parent == root)
        return folderName(root);
    if (root.isRoot())
        return parent.toString();
    const QByteArray prefix = root.bytes() + '/';
    if (parent.bytes().startsWith(prefix))
        return FilePath::displayText(parent.bytes().mid(prefix.size()));
    return abbreviateHome(parent);
}

} // namespace qb
