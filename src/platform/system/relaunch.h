#pragma once

#include <QString>

namespace qb {

// Starts `program` (no arguments) once the process `pid` has ended: a shell, detached
// from this process, checks every 0.2 s whether `pid` still exists and then runs the
// program in its place. The program and the process identifier reach the shell as
// arguments of a fixed script, never as text of it, so any path arrives intact. True
// when the shell started; otherwise false, with the reason in `error` (when given),
// and nothing will start later. A program that is no executable file is refused at
// once.
[[nodiscard]] bool relaunchWhenExited(const QString &program, qint64 pid, QString *error = nullptr);

// What a relaunch of this program starts: the AppImage it runs from ($APPIMAGE), else
// its own executable.
QString relaunchProgram();

} // namespace qb
