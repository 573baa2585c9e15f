#pragma once

class QWidget;

// The two actions of the setup windows that can fail, each telling the user why in a
// message over `parent` (the window that asked) when it does.
namespace qb {

// Starts Quillbrook again once this process has ended, and quits this one. When the
// relaunch cannot start, this instance stays open and says so.
void relaunchOrSay(QWidget *parent);

// Shows the folder that holds the home trash, where its permissions can be put right.
void showTrashFolder(QWidget *parent);

} // namespace qb
