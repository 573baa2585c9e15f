/*
 * Holds the shell scripts as constant text and writes them into a private folder under the user's
 * runtime directory, for the caller to hand to bash or zsh. Preparation goes from the outer folder
 * to the zsh folder and then to the files, and stops at the first failure with its reason filled
 * in. The two zsh scripts work as a pair: .zshenv leaves the user's ZDOTDIR in a variable that
 * .zshrc reads and removes, so neither can change its use of that variable alone.
 */
#include "platform/desktop/terminal_startup_files.h"

#include "platform/fs/fs_error.h"
#include "platform/texts/texts.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

namespace {

// With --rcfile bash skips ~/.bashrc, so the script sources it itself, and does so first so that a
// cd in it cannot undo ours. The "builtin" prefix bypasses functions the user may have defined
// under the same names, and "--" keeps a value with a leading dash from being read as an option.
// "%b" turns \0047my\0040notes.txt\0047 back into 'my notes.txt'; printf -v stores it directly,
// because a command substitution would drop trailing newlines.
const char bashStartup[] = R"sh(# Quillbrook opened this terminal for a file. The user's own startup file runs as
# usual; then the shell goes to the file's folder and offers the file's name as its
# newest history entry. Both arrive octal-escaped in the environment and are only
# ever used as data.
if [ -f ~/.bashrc ]; then . ~/.bashrc; fi
if [ -n "${QUILLBROOK_TERMINAL_FOLDER+set}" ]; then
    builtin printf -v __quillbrook_value '%b' "$QUILLBROOK_TERMINAL_FOLDER"
    builtin cd -- "$__quillbrook_value"
fi
if [ -n "${QUILLBROOK_TERMINAL_WORD+set}" ]; then
    # bash skips loading its history file once an entry exists, so load it first.
    if [ -n "${HISTFILE-}" ] && [ -z "$(builtin history 1)" ]; then builtin history -r; fi
    builtin printf -v __quillbrook_value '%b' "$QUILLBROOK_TERMINAL_WORD"
    builtin history -s -- "$__quillbrook_value"
fi
builtin unset __quillbrook_value QUILLBROOK_TERMINAL_FOLDER QUILLBROOK_TERMINAL_WORD
)sh";

// zsh looks for each startup file in ZDOTDIR, which points here: run the user's own
// .zshenv with the user's ZDOTDIR, remember what it left there, and come back here
// for .zshrc.
const char zshEnvironment[] = R"sh(# Quillbrook opened this terminal for a file (see .zshrc).
__quillbrook_zdotdir=$ZDOTDIR
if [[ -n ${QUILLBROOK_USER_ZDOTDIR+set} ]]; then ZDOTDIR=$QUILLBROOK_USER_ZDOTDIR; else builtin unset ZDOTDIR; fi
if [[ -f ${ZDOTDIR:-$HOME}/.zshenv ]]; then builtin source "${ZDOTDIR:-$HOME}/.zshenv"; fi
if [[ -n ${ZDOTDIR+set} ]]; then QUILLBROOK_USER_ZDOTDIR=$ZDOTDIR; else builtin unset QUILLBROOK_USER_ZDOTDIR; fi
ZDOTDIR=$__quillbrook_zdotdir
builtin unset __quillbrook_zdotdir
)sh";

// ZDOTDIR is given its user value, or unset, before the user's .zshrc is sourced, so that this
// file and any zsh started later look in the user's folder and not in ours. In the print call, -z
// puts the word into the editing buffer without running it, and -r keeps backslashes in a name
// from being interpreted.
const char zshStartup[] = R"sh(# Quillbrook opened this terminal for a file. The user's own .zshrc runs as usual;
# then the shell goes to the file's folder and puts the file's name into the input
# line of the first prompt, not run. Both arrive octal-escaped in the environment and
# are only ever used as data.
if [[ -n ${QUILLBROOK_USER_ZDOTDIR+set} ]]; then ZDOTDIR=$QUILLBROOK_USER_ZDOTDIR; else builtin unset ZDOTDIR; fi
builtin unset QUILLBROOK_USER_ZDOTDIR
if [[ -f ${ZDOTDIR:-$HOME}/.zshrc ]]; then builtin source "${ZDOTDIR:-$HOME}/.zshrc"; fi
if [[ -n ${QUILLBROOK_TERMINAL_FOLDER+set} ]]; then
    builtin printf -v __quillbrook_value '%b' "$QUILLBROOK_TERMINAL_FOLDER"
    builtin cd -- "$__quillbrook_value"
fi
if [[ -n ${QUILLBROOK_TERMINAL_WORD+set} ]]; then
    builtin printf -v __quillbrook_value '%b' "$QUILLBROOK_TERMINAL_WORD"
    builtin print -rz -- "$__quillbrook_value"
fi
builtin unset __quillbrook_value QUILLBROOK_TERMINAL_FOLDER QUILLBROOK_TERMINAL_WORD
)sh";

// Makes `path` a folder of the user's that nobody else can enter, or says why not.
// An existing entry must already be such a folder (not a symlink, owned by the
// user); only its mode is put right.
bool makePrivateFolder(const QString &path, QString *problem)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = FsError::fromErrno(errno).message;
        return false;
    }
    // lstat does not follow a symlink, so a link to a folder fails the S_ISDIR test below instead
    // of being judged by its target.
    struct stat st { };
    if (::lstat(bytes.constData(), &st) != 0) {
        *problem = FsError::fromErrno(errno).message;
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        *problem = Quillbrook::tr("a pasta %1 não pertence ao usuário").arg(path);
        return false;
    }
    // Changes the mode only when group or others hold some permission: 0755 & 077 leaves 055 and
    // leads to chmod, 0700 & 077 leaves 0.
    if ((st.st_mode & 077) != 0 && ::chmod(bytes.constData(), 0700) != 0) {
        *problem = FsError::fromErrno(errno).message;
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const char *text, QString *problem)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a shell starting at the
    // same time reads either the old text or the new one, never a part.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

} // namespace

std::optional<TerminalStartupFiles> prepareTerminalStartupFiles(QString *problem)
{
    // Takes the reason when the caller passes no `problem`, so the helpers can write through their
    // pointer unchecked.
    QString ignored;
    QString &reason = problem ? *problem : ignored;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        reason = Quillbrook::tr("não há pasta de execução do usuário");
        return std::nullopt;
    }
    const QString folder = runtime + QStringLiteral("/quillbrook-terminal");
    TerminalStartupFiles files{folder + QStringLiteral("/bashrc"), folder + QStringLiteral("/zsh")};
    // The order matters: mkdir makes one level only, so the outer folder must exist before the zsh
    // folder, and both are checked before anything is written into them. A failure part way leaves
    // the earlier files in place; the next call writes them all again.
    if (!makePrivateFolder(folder, &reason) || !makePrivateFolder(files.zshStartupFolder, &reason)
        || !writeFile(files.bashStartupFile, bashStartup, &reason)
        || !writeFile(files.zshStartupFolder + QStringLiteral("/.zshenv"), zshEnvironment, &reason)
        || !writeFile(files.zshStartupFolder + QStringLiteral("/.zshrc"), zshStartup, &reason))
        return std::nullopt;
    return files;
}

} // namespace qb
