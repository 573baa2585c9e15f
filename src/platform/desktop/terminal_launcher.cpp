#include "platform/desktop/terminal_launcher.h"

#include "platform/desktop/detached_process.h"
#include "platform/desktop/terminal_startup_files.h"
#include "platform/fs/file_name.h"
#include "platform/texts/texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <pwd.h>
#include <unistd.h>

#include <cstring>

namespace qb {

namespace {

// How one emulator is told where to start and what to run. A folder option ending in
// "=" takes the folder in the same argument; a run option of "" means the program and
// its arguments simply follow the options.
struct Emulator {
    const char *program;
    const char *subcommand;
    const char *folderOption;
    const char *runOption;
};

// Every option here takes the rest of the argument vector as the program and its
// arguments; emulators whose only way is one command text (tilix, lxterminal,
// qterminal) are left out on purpose.
constexpr Emulator emulators[] = {
    {"x-terminal-emulator", "", "", "-e"},
    {"gnome-terminal", "", "--working-directory=", "--"},
    {"konsole", "", "--workdir", "-e"},
    {"xfce4-terminal", "", "--working-directory=", "-x"},
    {"mate-terminal", "", "--working-directory=", "-x"},
    {"terminator", "", "--working-directory=", "-x"},
    {"kitty", "", "--directory", ""},
    {"alacritty", "", "--working-directory", "-e"},
    {"foot", "", "--working-directory=", ""},
    {"wezterm", "start", "--cwd", "--"},
    {"urxvt", "", "-cd", "-e"},
    {"xterm", "", "", "-e"},
};

struct FoundEmulator {
    QString path;
    const Emulator *emulator = nullptr;
};

std::optional<FoundEmulator> findEmulator()
{
    for (const Emulator &emulator : emulators) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(emulator.program));
        if (!path.isEmpty())
            return FoundEmulator{path, &emulator};
    }
    return std::nullopt;
}

// The emulator's arguments, as bytes: the folder goes in exactly as it is named.
QByteArrayList emulatorArguments(const Emulator &emulator, const QByteArray &folder, const QByteArrayList &command)
{
    QByteArrayList arguments;
    if (*emulator.subcommand)
        arguments << QByteArray(emulator.subcommand);
    const QByteArray folderOption(emulator.folderOption);
    if (folderOption.endsWith('='))
        arguments << folderOption + folder;
    else if (!folderOption.isEmpty())
        arguments << folderOption << folder;
    if (!command.isEmpty()) {
        if (*emulator.runOption)
            arguments << QByteArray(emulator.runOption);
        arguments << command;
    }
    return arguments;
}

const char folderVariable[] = "QUILLBROOK_TERMINAL_FOLDER";
const char wordVariable[] = "QUILLBROOK_TERMINAL_WORD";
const char userZdotdirVariable[] = "QUILLBROOK_USER_ZDOTDIR";

// Bytes as the shell's printf "%b" reads them back: safe ASCII as it is, every other
// byte as "\0" and three octal digits. The result is plain ASCII, so it survives
// every environment hand-over (some emulators pass it on over D-Bus as UTF-8).
QByteArray printfEscaped(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || byte == '.' || byte == '_' || byte == '/' || byte == '-';
        if (plain) {
            out += c;
        } else {
            out += "\\0";
            out += char('0' + ((byte >> 6) & 7));
            out += char('0' + ((byte >> 3) & 7));
            out += char('0' + (byte & 7));
        }
    }
    return out;
}

ChildEnvironment cleanEnvironment()
{
    ChildEnvironment environment = ChildEnvironment::inherited();
    for (const char *name : {folderVariable, wordVariable, userZdotdirVariable})
        environment.remove(name);
    return environment;
}

// Started in the folder itself, whatever bytes name it.
std::optional<QString> start(const FoundEmulator &found, const FilePath &folder, const QByteArrayList &command,
    const ChildEnvironment &environment)
{
    if (startDetachedProcess(QFile::encodeName(found.path), emulatorArguments(*found.emulator, folder.bytes(), command),
            environment, folder))
        return Quillbrook::tr("Não foi possível abrir o terminal.");
    return std::nullopt;
}

QString noEmulatorText()
{
    return Quillbrook::tr("Nenhum emulador de terminal foi encontrado.");
}

bool hasScriptExtension(const QByteArray &name)
{
    const QByteArray extension = NameParts::of(name).extension.toLower();
    for (const char *script : {"sh", "command", "zsh", "bash", "py", "rb", "pl"}) {
        if (extension == script)
            return true;
    }
    return false;
}

bool needsNoQuoting(const QByteArray &name)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(name);
    if (decoder.hasError() || text.isEmpty())
        return false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
            continue;
        if (c < 0x80 && c != 0 && std::strchr("._-+@%,/", int(c)))
            continue;
        return false;
    }
    return true;
}

} // namespace

QString loginShell()
{
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_shell && *entry->pw_shell)
        return QFile::decodeName(entry->pw_shell);
    const QString shell = qEnvironmentVariable("SHELL");
    if (!shell.isEmpty())
        return shell;
    return QStringLiteral("/bin/sh");
}

QByteArray shellWord(const FilePath &file)
{
    QByteArray name = file.lastComponentBytes();
    const bool runnable = hasScriptExtension(name) || ::access(file.c_str(), X_OK) == 0;
    if (!needsNoQuoting(name))
        name = '\'' + name.replace('\'', "'\\''") + '\'';
    return runnable ? "./" + name : name;
}

std::optional<QString> openFolderInTerminal(const FilePath &folder)
{
    const std::optional<FoundEmulator> found = findEmulator();
    if (!found)
        return noEmulatorText();
    return start(*found, folder, {}, cleanEnvironment());
}

std::optional<QString> openFileInTerminal(const FilePath &folder, const FilePath &file, const QString &shell)
{
    const std::optional<FoundEmulator> found = findEmulator();
    if (!found)
        return noEmulatorText();

    const QString shellName = QFileInfo(shell).fileName();
    const bool isBash = shellName == QLatin1String("bash");
    const bool isZsh = shellName == QLatin1String("zsh");
    if (!isBash && !isZsh)
        return start(*found, folder, {}, cleanEnvironment());

    QString problem;
    const std::optional<TerminalStartupFiles> files = prepareTerminalStartupFiles(&problem);
    if (!files) {
        if (const std::optional<QString> failed = start(*found, folder, {}, cleanEnvironment()))
            return failed;
        return Quillbrook::tr("Não foi possível preparar o terminal: %1").arg(problem);
    }

    ChildEnvironment environment = cleanEnvironment();
    environment.insert(folderVariable, printfEscaped(folder.bytes()));
    environment.insert(wordVariable, printfEscaped(shellWord(file)));
    const QByteArray shellPath = QFile::encodeName(shell);
    QByteArrayList command;
    if (isBash) {
        command = {shellPath, "--rcfile", QFile::encodeName(files->bashStartupFile), "-i"};
    } else {
        // zsh reads its startup files from ZDOTDIR; ours hand over to the user's own.
        if (const std::optional<QByteArray> userFolder = environment.value("ZDOTDIR"))
            environment.insert(userZdotdirVariable, *userFolder);
        environment.insert("ZDOTDIR", QFile::encodeName(files->zshStartupFolder));
        command = {shellPath, "-i"};
    }
    return start(*found, folder, command, environment);
}

} // namespace qb
