#pragma once

#include "support/test_dir.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <vector>

namespace qb::test {

// Hides the machine's installed applications from this test process: XDG_DATA_DIRS
// becomes a private folder that holds only the system's MIME database, so types are
// still known but no system application can be chosen (or started) by accident.
// Call before the first registry lookup; FakeApplication calls it itself.
void isolateApplications();

// A stand-in desktop application: a .desktop file in the private
// $XDG_DATA_HOME/applications whose Exec is a small shell script, so that opening a
// file starts a real child process. Each start is recorded with its arguments. The
// application declares its MIME types (in the folder's mimeinfo.cache, as installing
// a package would) and is made the default for them in the private
// $XDG_CONFIG_HOME/mimeapps.list unless told otherwise.
// A handler of "x-scheme-handler/…" types is started with addresses, as a browser is;
// any other with paths.
// GIO reads the registry once per process: make every fake application before the
// code under test first looks one up.
class FakeApplication final {
public:
    FakeApplication(const QString &name, const QStringList &mimeTypes, bool makeDefault = true);

    QString id() const { return m_id; }
    // The arguments of every start so far (in no particular order).
    std::vector<QByteArrayList> starts() const;
    // Waits until at least `count` starts were recorded and returns them.
    std::vector<QByteArrayList> waitForStarts(int count, int timeoutMs = 5000) const;

private:
    TestDir m_dir;
    QString m_id;
};

// Waits until every program this test process started, directly or through others
// (an application it opened, a terminal, a script), has ended: those still running
// carry the test's environment (testRunVariable). Afterwards a program that was started
// by mistake has done all it would do. False if one still runs after `timeoutMs`.
bool waitForStartedPrograms(int timeoutMs = 10000);

// Writes a shell script (mode 0755) that is a real program for the tests.
FilePath writeScript(const TestDir &dir, const QByteArray &name, const QByteArray &body);

// Arguments separated by NUL bytes, as the fake programs record them.
QByteArrayList splitRecord(const QByteArray &record);

// A stand-in terminal emulator called `program`, alone on PATH for the life of the
// object (so no installed emulator is found first; find other programs before). It records its arguments, working
// directory and environment; an x-terminal-emulator also runs what follows its "-e", the way a real terminal runs its
// shell, with standard input read from `input` (standard output and error are recorded), then notes that it finished.
class FakeTerminal final {
public:
    explicit FakeTerminal(const QByteArray &program = "x-terminal-emulator", const QByteArray &input = {});
    ~FakeTerminal();
    FakeTerminal(const FakeTerminal &) = delete;
    FakeTerminal &operator=(const FakeTerminal &) = delete;

    // Waits until the terminal ran (and its shell, if any, ended); false on time-out.
    bool waitUntilFinished(int timeoutMs = 10000) const;
    bool wasStarted() const;

    QByteArrayList arguments() const;
    QByteArray workingDirectory() const; // without the line end
    QByteArray environment() const; // as `env` prints it
    QByteArray shellOutput() const;
    QByteArray shellErrors() const;

private:
    QByteArray record(const char *name) const;

    TestDir m_dir;
    QByteArray m_savedPath;
};

// Stand-ins for system tools (lsblk, smartctl …) whose real output depends on devices a
// test machine does not have: shell scripts in a private folder that comes first on
// PATH for the life of the object, so they are found before any installed tool.
class FakeTools final {
public:
    FakeTools();
    ~FakeTools();
    FakeTools(const FakeTools &) = delete;
    FakeTools &operator=(const FakeTools &) = delete;

    // Adds (or replaces) the tool `name`, a script running `body`.
    void add(const QByteArray &name, const QByteArray &body) const;
    // Adds a tool that prints `output` and ends with `exitStatus`.
    void addPrinting(const QByteArray &name, const QByteArray &output, int exitStatus = 0) const;

private:
    TestDir m_dir;
    QByteArray m_savedPath;
};

} // namespace qb::test
