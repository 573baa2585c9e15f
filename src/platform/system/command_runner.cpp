/*
 * Runs a system tool as a child process and waits for it under a time limit. runCommand passes its
 * arguments to runProgram and keeps the output only for status 0, while findSystemTool looks up
 * the path to put first in such an argument list.
 */
#include "platform/system/command_runner.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace qb {

std::optional<CommandOutput> runProgram(const QStringList &arguments, std::chrono::milliseconds limit)
{
    // QProcess would search PATH for a bare name, so only an absolute path is accepted.
    if (arguments.isEmpty() || !arguments.first().startsWith(u'/'))
        return std::nullopt;
    QProcess process;
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // One deadline covers both waits: with a limit of 1000 ms, a start that takes 200 leaves 800
    // for the run.
    const QDeadlineTimer deadline(limit);
    process.start();
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return std::nullopt;
    if (!process.waitForFinished(int(deadline.remainingTime()))) {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    // After a crash exitCode() has no meaning, so this check has to come before it is read.
    if (process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return CommandOutput{process.readAllStandardOutput(), process.exitCode()};
}

std::optional<QByteArray> runCommand(const QStringList &arguments, std::chrono::milliseconds limit)
{
    std::optional<CommandOutput> result = runProgram(arguments, limit);
    if (!result || result->exitStatus != 0)
        return std::nullopt;
    return std::move(result->output);
}

QString findSystemTool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

} // namespace qb
