#include "platform/desktop/terminal_launcher.h"

#include "platform/fs/file_status.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"

#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::FakeTerminal;
using qb::test::TestDir;

namespace {

QString programPath(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The history lines bash prints, without their numbers.
QByteArrayList historyEntries(const QByteArray &output)
{
    QByteArrayList entries;
    for (const QByteArray &line : output.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const qsizetype gap = trimmed.indexOf("  ");
        if (gap > 0 && trimmed.left(gap).toInt() > 0)
            entries.append(trimmed.mid(gap + 2));
    }
    return entries;
}

} // namespace

TEST(TerminalLauncher, ShellWordQuotesWhatTheShellWouldReadAndMarksWhatRuns)
{
    TestDir dir;
    struct Case {
        QByteArray name;
        mode_t mode;
        QByteArray word;
    };
    const Case cases[] = {
        {"run.sh", 0644, "./run.sh"},
        {"b.PY", 0644, "./b.PY"},
        {"my notes.txt", 0644, "'my notes.txt'"},
        {"tool", 0755, "./tool"},
        {"it's.sh", 0644, "./'it'\\''s.sh'"},
        {"café.txt", 0644, "café.txt"},
        {"a+b@c%d,e_f-g.txt", 0644, "a+b@c%d,e_f-g.txt"},
        {"a b;c", 0644, "'a b;c'"},
        {"$(touch pwned)'\"", 0644, "'$(touch pwned)'\\''\"'"},
        {"caf\xe9.txt", 0644, "'caf\xe9.txt'"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shellWord(dir.createFile(c.name, {}, c.mode)), c.word) << c.name.constData();
}

TEST(TerminalLauncher, TheLoginShellIsTheUserDatabasesEntry)
{
    const passwd *entry = ::getpwuid(::getuid());
    ASSERT_TRUE(entry);
    EXPECT_EQ(loginShell(), QString::fromLocal8Bit(entry->pw_shell));
}

TEST(TerminalLauncher, AFolderOpensWhereItIsWithTheUsersOwnShell)
{
    TestDir dir;
    const FilePath folder = dir.createDir("it's here");
    FakeTerminal terminal;
    EXPECT_EQ(openFolderInTerminal(folder), std::nullopt);
    ASSERT_TRUE(terminal.waitUntilFinished());
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
    EXPECT_TRUE(terminal.arguments().isEmpty());
}

// Names are bytes: the terminal starts in the very folder, told by working folder and
// by option alike.
TEST(TerminalLauncher, AFolderWhoseNameIsNotTextOpensItself)
{
    TestDir dir;
    const FilePath folder = dir.createDir("caf\xe9 \xff");
    for (const auto &[program, arguments] : {std::pair<QByteArray, QByteArrayList>{"x-terminal-emulator", {}},
             std::pair<QByteArray, QByteArrayList>{"gnome-terminal", {"--working-directory=" + folder.bytes()}}}) {
        SCOPED_TRACE(program.constData());
        FakeTerminal terminal(program);
        EXPECT_EQ(openFolderInTerminal(folder), std::nullopt);
        ASSERT_TRUE(terminal.waitUntilFinished());
        EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
        EXPECT_EQ(terminal.arguments(), arguments);
    }
    // A folder that is gone by now is said, not opened somewhere else.
    FakeTerminal terminal;
    EXPECT_EQ(openFolderInTerminal(dir / "gone"), QStringLiteral("Não foi possível abrir o terminal."));
}

// A hostile or odd file name reaches bash as one plain word in its history, the
// shell starts in the file's folder after the user's own rc file, and nothing else runs.
TEST(TerminalLauncher, AFileNameReachesBashAsPlainHistoryAndNothingRuns)
{
    const QString bash = programPath("bash");
    ASSERT_FALSE(bash.isEmpty());
    const QByteArray home = qgetenv("HOME");
    QFile rc(QString::fromLocal8Bit(home + "/.bashrc"));
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write("user_rc=loaded\n");
    rc.close();
    QFile history(QString::fromLocal8Bit(home + "/.bash_history"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write("earlier-command\n");
    history.close();

    for (const QByteArray &name :
        {QByteArray("$(touch pwned)'\""), QByteArray("a b;c"), QByteArray("`touch pwned`.sh")}) {
        SCOPED_TRACE(name.constData());
        TestDir dir;
        const FilePath folder = dir.createDir("work; touch pwned");
        const FilePath file = dir.createFile("work; touch pwned/" + name);
        FakeTerminal terminal("x-terminal-emulator",
            "builtin pwd\n"
            "echo \"rc=$user_rc left=${QUILLBROOK_TERMINAL_WORD-none}\"\n"
            "HISTTIMEFORMAT= builtin history\n");
        EXPECT_EQ(openFileInTerminal(folder, file, bash), std::nullopt);
        ASSERT_TRUE(terminal.waitUntilFinished());

        const QByteArrayList arguments = terminal.arguments();
        ASSERT_GE(arguments.size(), 5);
        EXPECT_EQ(arguments.mid(0, 3), QByteArrayList({"-e", bash.toUtf8(), "--rcfile"}));
        EXPECT_EQ(arguments.last(), "-i");
        EXPECT_EQ(terminal.workingDirectory(), folder.bytes());

        const QByteArray output = terminal.shellOutput();
        EXPECT_TRUE(output.startsWith(QByteArray(folder.bytes() + "\n"))) << output.constData();
        EXPECT_TRUE(output.contains("rc=loaded left=none\n")) << output.constData();
        const QByteArrayList entries = historyEntries(output);
        ASSERT_GE(entries.size(), 3) << output.constData();
        EXPECT_EQ(entries.first(), "earlier-command");
        EXPECT_TRUE(entries.contains(shellWord(file))) << output.constData();
        EXPECT_FALSE(entries.contains(name));

        EXPECT_FALSE(pathExists(folder.child(QByteArray("pwned"))));
        EXPECT_FALSE(pathExists(dir / "pwned"));
        EXPECT_FALSE(pathExists(FilePath(home + "/pwned")));
    }
}

TEST(TerminalLauncher, AFileNameReachesZshsInputLineAndTheUsersZdotdirIsKept)
{
    const QString zsh = programPath("zsh");
    if (zsh.isEmpty())
        GTEST_SKIP() << "zsh is not installed";
    TestDir dir;
    const FilePath userZdotdir = dir.createDir("zdot");
    dir.createFile("zdot/.zshenv", "env_file=loaded\n");
    dir.createFile("zdot/.zshrc", "rc_file=loaded\n");
    qputenv("ZDOTDIR", userZdotdir.bytes());

    const FilePath folder = dir.createDir("caf\xe9 folder");
    const FilePath file = dir.createFile("caf\xe9 folder/$(touch pwned)'\"");
    FakeTerminal terminal("x-terminal-emulator",
        "builtin read -rz word\n"
        "builtin print -r -- \"word=$word\"\n"
        "builtin print -r -- \"pwd=$PWD\"\n"
        "builtin print -r -- \"$env_file $rc_file zdotdir=$ZDOTDIR\"\n"
        "builtin print -r -- \"left=${QUILLBROOK_TERMINAL_WORD-none}\"\n");
    EXPECT_EQ(openFileInTerminal(folder, file, zsh), std::nullopt);
    ASSERT_TRUE(terminal.waitUntilFinished());
    qunsetenv("ZDOTDIR");

    EXPECT_EQ(terminal.arguments(), QByteArrayList({"-e", zsh.toUtf8(), "-i"}));
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
    const QByteArray output = terminal.shellOutput();
    EXPECT_TRUE(output.contains(QByteArray("word=" + shellWord(file) + "\n"))) << output.constData();
    EXPECT_TRUE(output.contains(QByteArray("pwd=" + folder.bytes() + "\n"))) << output.constData();
    EXPECT_TRUE(output.contains(QByteArray("loaded loaded zdotdir=" + userZdotdir.bytes() + "\n")))
        << output.constData();
    EXPECT_TRUE(output.contains("left=none\n")) << output.constData();
    EXPECT_FALSE(pathExists(folder.child(QByteArray("pwned"))));
    EXPECT_FALSE(pathExists(dir / "pwned"));
}

TEST(TerminalLauncher, OtherShellsGetTheFolderWithoutTheName)
{
    TestDir dir;
    const FilePath folder = dir.createDir("work");
    FakeTerminal terminal;
    EXPECT_EQ(openFileInTerminal(folder, dir.createFile("work/a.txt"), QStringLiteral("/usr/bin/fish")), std::nullopt);
    ASSERT_TRUE(terminal.waitUntilFinished());
    EXPECT_TRUE(terminal.arguments().isEmpty());
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
    EXPECT_FALSE(terminal.environment().contains("QUILLBROOK_TERMINAL"));
}

TEST(TerminalLauncher, WithoutItsStartupFilesTheShellStillOpensAtTheFolder)
{
    TestDir dir;
    // Something that is not a private folder sits where the startup files go.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(runtime.isEmpty());
    QFile blocker(runtime + QStringLiteral("/quillbrook-terminal"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const FilePath folder = dir.createDir("work");
    const QString bash = programPath("bash");
    FakeTerminal terminal;
    const std::optional<QString> failure = openFileInTerminal(folder, dir.createFile("work/a.txt"), bash);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Não foi possível preparar o terminal: ")))
        << failure->toStdString();
    ASSERT_TRUE(terminal.waitUntilFinished());
    EXPECT_TRUE(terminal.arguments().isEmpty());
    EXPECT_EQ(terminal.workingDirectory(), folder.bytes());
}

// Each emulator is given the folder and the shell its own way, always as separate arguments.
TEST(TerminalLauncher, EachEmulatorGetsTheFolderAndTheShellItsOwnWay)
{
    TestDir dir;
    const FilePath folder = dir.createDir("work");
    const QByteArray f = folder.bytes();
    const QString bash = programPath("bash");
    struct Case {
        QByteArray program;
        QByteArrayList folderArguments;
        QByteArrayList runPrefix;
    };
    const Case cases[] = {
        {"gnome-terminal", {"--working-directory=" + f}, {"--"}},
        {"konsole", {"--workdir", f}, {"-e"}},
        {"xfce4-terminal", {"--working-directory=" + f}, {"-x"}},
        {"kitty", {"--directory", f}, {}},
        {"wezterm", {"start", "--cwd", f}, {"--"}},
        {"xterm", {}, {"-e"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.constData());
        {
            FakeTerminal terminal(c.program);
            EXPECT_EQ(openFolderInTerminal(folder), std::nullopt);
            ASSERT_TRUE(terminal.waitUntilFinished());
            EXPECT_EQ(terminal.arguments(), c.folderArguments);
            EXPECT_EQ(terminal.workingDirectory(), f);
        }
        {
            FakeTerminal terminal(c.program);
            EXPECT_EQ(openFileInTerminal(folder, dir.createFile("work/a.txt"), bash), std::nullopt);
            ASSERT_TRUE(terminal.waitUntilFinished());
            const QByteArrayList arguments = terminal.arguments();
            const QByteArrayList expectedStart = c.folderArguments + c.runPrefix + QByteArrayList{bash.toUtf8()};
            EXPECT_EQ(arguments.mid(0, expectedStart.size()), expectedStart);
        }
    }
}

TEST(TerminalLauncher, WithoutAnyEmulatorTheUserIsTold)
{
    TestDir dir;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", dir.createDir("empty").bytes());
    EXPECT_EQ(openFolderInTerminal(dir.path()), QStringLiteral("Nenhum emulador de terminal foi encontrado."));
    EXPECT_EQ(openFileInTerminal(dir.path(), dir.createFile("a.txt"), QStringLiteral("/bin/bash")),
        QStringLiteral("Nenhum emulador de terminal foi encontrado."));
    qputenv("PATH", savedPath);
}
