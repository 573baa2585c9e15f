/*
 * Hands the restart to a detached shell that outlives this process, after checking what the shell
 * could no longer report back.
 */
#include "platform/system/relaunch.h"

#include "platform/texts/texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace qb {

// "$0" is the program and "$1" the process to outlive.
static const QString relaunchScript =
    QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; exec \"$0\"");

bool relaunchWhenExited(const QString &program, qint64 pid, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Checked now because a successful start only proves that the shell runs; a later failure of
    // its exec would reach nobody.
    const QFileInfo file(program);
    if (program.isEmpty() || !file.isFile() || !file.isExecutable())
        return fail(Quillbrook::tr("“%1” não é um programa que possa ser aberto.").arg(program));
    // For kill, 0 means the caller's own process group, which includes the waiting shell, so the
    // loop would never end.
    if (pid <= 0)
        return fail(Quillbrook::tr("O processo a esperar é inválido."));
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments({QStringLiteral("-c"), relaunchScript, program, QString::number(pid)});
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    if (!shell.startDetached())
        return fail(
            Quillbrook::tr("O programa que reabre o Quillbrook não pôde ser iniciado: %1").arg(shell.errorString()));
    return true;
}

QString relaunchProgram()
{
    // An AppImage's own executable lies in a mount that goes away when it exits, so the image file
    // is preferred.
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

} // namespace qb
