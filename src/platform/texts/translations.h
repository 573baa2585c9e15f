#pragma once

#include <QString>
#include <QStringList>

namespace qb {

// Language codes the interface can show: "pt-BR" (the language the texts are
// written in) followed by every language shipped as a compiled translation.
QStringList availableLanguages();

// The interface language: the one chosen in the settings when it is available,
// otherwise the first of the system's preferred languages that is available,
// otherwise "en".
QString currentLanguage();

// Installs the translators for currentLanguage() into the running application.
// Call once, after the application object exists.
void installTranslations();

} // namespace qb
