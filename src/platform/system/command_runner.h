#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace qb {

// What a system tool printed and how it ended.
struct CommandOutput {
    QByteArray output; // its standard output (its errors are dropped)
    int exitStatus = 0;
};

// Runs `arguments` (element 0 the tool's absolute path, the others its arguments, never
// through a shell) with standard input closed, and waits for it. None when it cannot
// start, is ended by a signal, or is still running after `limit`: it is then killed,
// so a tool that hangs (a disk that does not answer) cannot hold its caller for ever.
std::optional<CommandOutput> runProgram(const QStringList &arguments, std::chrono::milliseconds limit);

// The output of a tool that ended with status 0; none otherwise (as above, and when the
// tool reports a failure, whatever it printed before).
std::optional<QByteArray> runCommand(const QStringList &arguments, std::chrono::milliseconds limit);

// The absolute path of the system tool `name`: found on PATH, else in the
// administrators' folders (/usr/sbin, /sbin), which a user's PATH often lacks. Empty
// when it is not installed.
QString findSystemTool(const QString &name);

} // namespace qb
