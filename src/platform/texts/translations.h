#pragma once

#include <QString>
#include <QStringList>

namespace qb {

// Language codes the interface can show: "pt-BR" (the language the texts are
// written in) followed by every language shipped as a compiled translation.
QStringList availableLanguages();

// The language start-up picks: the first code of the stored list (setLanguage in
// interface_language.h) when the build offers it, else systemLanguage().
QString startUpLanguage();

// The interface language of this run: the one installTranslations put in place, or,
// before it ran, startUpLanguage() as it was on the first call. A choice stored
// meanwhile does not change it.
QString currentLanguage();

// Puts startUpLanguage() in place: its translators replace any installed before, and
// the layout runs right to left when the stored choice asks for it. Start-up calls it
// once, after the application object exists.
void installTranslations();

} // namespace qb
