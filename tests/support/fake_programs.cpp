/*
 * Puts shell scripts in the place of desktop applications, terminal emulators and system tools, so
 * that the code under test starts real child processes. The scripts of the first two write what
 * they were given into files of a temporary folder, which the accessors poll and split again. The
 * redirection goes through the environment: XDG_DATA_DIRS is changed once for the whole process,
 * PATH for the life of an object. Each object puts back the PATH it found, so those that overlap
 * must end in the reverse order of their making.
 */
#include "support/fake_programs.h"

#include "platform/fs/directory_listing.h"
#include "support/test_environment.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <dirent.h>
#include <unistd.h>

namespace qb::test {

namespace {

// Every default written so far in this process: mimeapps.list is rewritten whole.
QStringList &defaultLines()
{
    // Outlives the applications that add to it, so the file written for a later one still names
    // the defaults of the earlier ones.
    static QStringList lines;
    return lines;
}

// MIME type → the fake applications declaring it. GIO learns which applications
// declare a type from the folder's mimeinfo.cache, which the system's
// update-desktop-database writes when a package installs an application.
QMap<QString, QStringList> &declaredTypes()
{
    static QMap<QString, QStringList> types;
    return types;
}

// A function of its own because ASSERT_TRUE returns from the function around it, which a
// constructor does not allow. After a failure the caller goes on, with the test marked as failed.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
}

// Whether a process other than this one runs with this test's environment. One that has
// ended and waits to be reaped shows an empty environment.
bool aStartedProgramRuns()
{
    // The environ file holds entries of the form NAME=value, so whole entries are compared: a
    // process that has the variable with another value does not match.
    const QByteArray marker = QByteArray(testRunVariable) + '=' + qgetenv(testRunVariable);
    const QByteArray self = QByteArray::number(::getpid());
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(processes)) {
        const QByteArray pid(entry->d_name);
        // Processes are the entries made of digits. This also passes over "self", which would show
        // this process again under another name.
        if (pid == self || pid.isEmpty() || !std::all_of(pid.begin(), pid.end(), ::isdigit))
            continue;
        // Another user's process cannot be read, and is none of ours.
        const QByteArray environment = TestDir::readFile(FilePath("/proc/" + pid + "/environ"));
        if (environment.split('\0').contains(marker)) {
            found = true;
            break;
        }
    }
    ::closedir(processes);
    return found;
}

} // namespace

void isolateApplications()
{
    static bool done = false;
    // A second run would read back the private folder from XDG_DATA_DIRS and take it for a system
    // folder.
    if (done)
        return;
    done = true;
    const QString share = QDir::tempPath() + QStringLiteral("/system-share");
    QDir().mkpath(share);
    // Earlier folders take precedence. Empty parts are dropped, since "/a::/b" would otherwise
    // also yield "/mime" at the root.
    const QStringList systemFolders =
        qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
            .split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : systemFolders) {
        if (QFileInfo::exists(folder + QStringLiteral("/mime/mime.cache"))) {
            QFile::link(folder + QStringLiteral("/mime"), share + QStringLiteral("/mime"));
            break;
        }
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(share));
}

bool waitForStartedPrograms(int timeoutMs)
{
    return waitUntil([] { return !aStartedProgramRuns(); }, timeoutMs, 10);
}

FilePath writeScript(const TestDir &dir, const QByteArray &name, const QByteArray &body)
{
    return dir.createFile(name, "#!/bin/sh\n" + body, 0755);
}

QByteArrayList splitRecord(const QByteArray &record)
{
    // Each argument ends with a NUL, so "a\0b\0" splits into "a", "b" and an empty rest, which is
    // dropped. Just one part goes: "a\0\0" keeps its empty second argument. An empty record, from
    // a start without arguments, gives an empty list.
    QByteArrayList parts = record.split('\0');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

FakeApplication::FakeApplication(const QString &name, const QStringList &mimeTypes, bool makeDefault)
    : m_id(QStringLiteral("quillbrook-test-") + name + QStringLiteral(".desktop"))
{
    isolateApplications();
    // In the script, mktemp gives each start a name of its own, so simultaneous starts do not mix.
    // Its empty file stays behind, and starts() reads the ".done" files alone.
    const QByteArray records = m_dir.createDir("starts").bytes();
    // One file per start, renamed into place once complete.
    const FilePath script = writeScript(m_dir, "handler.sh",
        "record=$(mktemp '" + records
            + "/start.XXXXXX') || exit 1\n"
              "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done > \"$record.part\"\n"
              "mv \"$record.part\" \"$record.done\"\n");

    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    QDir().mkpath(applications);
    // A handler of an address scheme takes addresses, as a browser does; others paths.
    const bool takesAddresses = std::any_of(mimeTypes.begin(), mimeTypes.end(),
        [](const QString &type) { return type.startsWith(QLatin1String("x-scheme-handler/")); });
    // The Exec line serves the whole entry, so one scheme handler among the types means addresses
    // for the others too.
    writeText(applications + u'/' + m_id,
        "[Desktop Entry]\nType=Application\nName=" + name.toUtf8()
            + "\nIcon=accessories-text-editor\nExec=" + script.bytes() + (takesAddresses ? " %U" : " %F")
            + "\nMimeType=" + mimeTypes.join(u';').toUtf8() + ";\n");

    for (const QString &type : mimeTypes)
        declaredTypes()[type].append(m_id);
    // Written from the declarations of every fake application so far, this one included: two that
    // share a type give "text/plain=first.desktop;second.desktop;".
    QByteArray cache = "[MIME Cache]\n";
    for (auto entry = declaredTypes().cbegin(); entry != declaredTypes().cend(); ++entry)
        cache += entry.key().toUtf8() + '=' + entry.value().join(u';').toUtf8() + ";\n";
    writeText(applications + QStringLiteral("/mimeinfo.cache"), cache);

    if (makeDefault) {
        for (const QString &type : mimeTypes)
            defaultLines().append(type + u'=' + m_id);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config);
        writeText(config + QStringLiteral("/mimeapps.list"),
            "[Default Applications]\n" + defaultLines().join(u'\n').toUtf8() + '\n');
    }
}

std::vector<QByteArrayList> FakeApplication::starts() const
{
    std::vector<QByteArrayList> result;
    for (const DirectoryEntry &entry : listDirectory(m_dir / "starts").entries) {
        if (entry.name.endsWith(".done"))
            result.push_back(splitRecord(TestDir::readFile(m_dir / ("starts/" + entry.name))));
    }
    // The folder's order says nothing about which start came first. Sorting by arguments gives
    // tests a stable order to compare with.
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<QByteArrayList> FakeApplication::waitForStarts(int count, int timeoutMs) const
{
    // EXPECT_TRUE lets the function go on after a time-out, so the result can be shorter than
    // `count`; check its size before indexing.
    EXPECT_TRUE(waitUntil([&] { return starts().size() >= size_t(count); }, timeoutMs))
        << "the application was started " << starts().size() << " times, expected " << count;
    return starts();
}

FakeTerminal::FakeTerminal(const QByteArray &program, const QByteArray &input)
{
    const FilePath bin = m_dir.createDir("bin");
    const QByteArray out = m_dir.createDir("out").bytes();
    // Must exist before the script redirects from it. When it is empty, the shell reads end of
    // file at once.
    m_dir.createFile("out/input", input);
    // The fake is alone on PATH, so that no installed emulator is found before it.
    QByteArray body = "PATH=/usr/local/bin:/usr/bin:/bin\nexport PATH\nout='" + out
        + "'\n"
          "pwd > \"$out/cwd\"\n"
          "env > \"$out/environment\"\n"
          "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done > \"$out/arguments\"\n";
    // Drops arguments up to the first "-e" and runs the rest: "--title T -e sh -c ls" runs "sh -c
    // ls". Without "-e" nothing is run. The arguments were recorded before, so the record is
    // whole.
    if (program == "x-terminal-emulator") {
        body += "while [ $# -gt 0 ] && [ \"$1\" != -e ]; do shift; done\n"
                "if [ \"$1\" = -e ]; then\n"
                "  shift\n"
                "  \"$@\" < \"$out/input\" > \"$out/stdout\" 2> \"$out/stderr\"\n"
                "fi\n";
    }
    // Comes last, so the other records are complete once this file exists. The script finds touch
    // and env because its first line replaced the inherited PATH, which is also why the recorded
    // environment shows the script's PATH.
    body += "touch \"$out/finished\"\n";
    writeScript(m_dir, "bin/" + program, body);

    m_savedPath = qgetenv("PATH");
    qputenv("PATH", bin.bytes());
}

FakeTerminal::~FakeTerminal()
{
    qputenv("PATH", m_savedPath);
}

bool FakeTerminal::waitUntilFinished(int timeoutMs) const
{
    return waitUntil([&] { return pathExists(m_dir / "out/finished"); }, timeoutMs);
}

bool FakeTerminal::wasStarted() const
{
    // The script's first redirection creates this file, perhaps before pwd has filled it: it
    // proves the start, not that the records can be read.
    return pathExists(m_dir / "out/cwd");
}

QByteArray FakeTerminal::record(const char *name) const
{
    return TestDir::readFile(m_dir / ("out/" + QByteArray(name)));
}

QByteArrayList FakeTerminal::arguments() const
{
    return splitRecord(record("arguments"));
}

QByteArray FakeTerminal::workingDirectory() const
{
    QByteArray folder = record("cwd");
    // Removes just the line end that pwd adds; a folder whose own name ends with one keeps it.
    if (folder.endsWith('\n'))
        folder.chop(1);
    return folder;
}

QByteArray FakeTerminal::environment() const
{
    return record("environment");
}

QByteArray FakeTerminal::shellOutput() const
{
    // Recorded for x-terminal-emulator with a "-e" alone, and complete after waitUntilFinished().
    return record("stdout");
}

QByteArray FakeTerminal::shellErrors() const
{
    return record("stderr");
}

FakeTools::FakeTools() : m_savedPath(qgetenv("PATH"))
{
    const FilePath bin = m_dir.createDir("bin");
    qputenv("PATH", bin.bytes() + ':' + m_savedPath);
}

FakeTools::~FakeTools()
{
    qputenv("PATH", m_savedPath);
}

void FakeTools::add(const QByteArray &name, const QByteArray &body) const
{
    // In the same folder as the final name, so the rename stays within one file system. A running
    // older script keeps its own file.
    writeScript(m_dir, "bin/" + name + ".new", body);
    // Replaced by a rename, so a tool is never seen half written.
    ASSERT_EQ(::rename((m_dir / ("bin/" + name + ".new")).c_str(), (m_dir / ("bin/" + name)).c_str()), 0);
}

void FakeTools::addPrinting(const QByteArray &name, const QByteArray &output, int exitStatus) const
{
    // The quoted delimiter keeps the shell from expanding "$" or backquotes in `output`. A line
    // end is added: "a" prints "a\n", and "a\n" prints an extra empty line. `output` must not
    // contain the delimiter as a line, and `exitStatus` must lie between 0 and 255.
    add(name, "cat <<'QB_TOOL_OUTPUT'\n" + output + "\nQB_TOOL_OUTPUT\nexit " + QByteArray::number(exitStatus) + "\n");
}

} // namespace qb::test
