#pragma once

#include <QString>

#include <optional>

namespace qb {

// The fixed startup files through which an opened terminal's shell receives a file
// name: a bash rc file and a zsh ZDOTDIR folder, kept in a folder of the runtime
// directory that only the user can enter (mode 0700). Their text never changes and
// holds no name: the folder and the name arrive in the environment
// (QUILLBROOK_TERMINAL_FOLDER, QUILLBROOK_TERMINAL_WORD, octal-escaped for printf
// "%b") and are used as data only. The user's own startup files run first, and the
// variables are removed before the first prompt.
struct TerminalStartupFiles {
    QString bashStartupFile; // for bash --rcfile
    QString zshStartupFolder; // for ZDOTDIR
};

// Writes the files (again) and returns where they are; nothing when the private folder
// cannot be made or is not the user's own, with the reason in `problem`.
std::optional<TerminalStartupFiles> prepareTerminalStartupFiles(QString *problem = nullptr);

} // namespace qb
