#pragma once

#include <QObject>

namespace qb {

// Parts of the program that need large libraries (the PDF view, the media player) are
// built as plug-in modules and loaded the first time they are needed, so that those
// libraries do not delay every start. `name` is the module's file name without
// "quillbrook_" and ".so". The module is looked for in the installed modules folder
// beside the program (<program folder>/../<libdir>/quillbrook), and, for a program or
// test run from the build tree, in that build's modules folder. A module found is
// loaded once and kept for the life of the process.
// Returns the module's instance, or null when it is missing or does not load (the
// caller then does without it). Main thread only.
QObject *featureModule(const char *name);

// qobject_cast of the module's instance to one of the interfaces it offers.
template <typename Interface> Interface *featureModuleAs(const char *name)
{
    return qobject_cast<Interface *>(featureModule(name));
}

} // namespace qb
