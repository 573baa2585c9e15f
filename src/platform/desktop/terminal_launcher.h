#pragma once

#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qb {

// Opens the user's terminal emulator at a folder, optionally offering a file's name
// to the shell there.
//
// The emulator is the first one found on PATH: x-terminal-emulator, then the common
// ones (gnome-terminal, konsole, xfce4-terminal, mate-terminal, terminator, kitty,
// alacritty, foot, wezterm, urxvt, xterm). It is started detached with an argument
// vector and the folder as its working directory. No name or path is ever part of a
// command text: a file's name reaches the shell through the environment, octal-escaped,
// and fixed startup files of ours turn it back into the name as data.

// The user's login shell: the user database's entry, else $SHELL, else "/bin/sh".
QString loginShell();

// The name of `file` as one word for the shell: single-quoted unless every character
// is a letter, a mark, a digit or one of "._-+@%,/"; with "./" before it when the
// name ends in a script extension (sh, command, zsh, bash, py, rb, pl, any case) or
// the file is executable. Bytes that are not UTF-8 are quoted as they are.
//   run.sh → ./run.sh    my notes.txt → 'my notes.txt'    it's.sh → ./'it'\''s.sh'
QByteArray shellWord(const FilePath &file);

// Starts the terminal emulator at `folder`. Nothing on success, otherwise the text
// for the user (no emulator installed, or it could not be started).
[[nodiscard]] std::optional<QString> openFolderInTerminal(const FilePath &folder);

// Starts the terminal emulator at `folder` with `shell` in it, and offers
// shellWord(file) there without running it: bash gets it as its newest history entry
// (the up arrow brings it back), zsh in the input line of its first prompt. The
// user's own startup files still run first. Any other shell starts in the folder
// without the name.
// When the startup files cannot be prepared, the folder alone is opened and the text
// for the user says why. Nothing on success, otherwise the text for the user.
[[nodiscard]] std::optional<QString> openFileInTerminal(
    const FilePath &folder, const FilePath &file, const QString &shell = loginShell());

} // namespace qb
