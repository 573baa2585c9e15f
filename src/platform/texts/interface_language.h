#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The interface languages the user can pick, and the stored choice. A choice takes
// effect only at the next start (installTranslations in translations.h reads it then).
namespace qb {

struct SupportedLanguage {
    const char *code;
    const char *nativeName; // UTF-8, shown as it stands, never translated
};

// In the order the settings list them.
inline constexpr std::array<SupportedLanguage, 13> supportedLanguages = {{
    {"pt-BR", "Português (Brasil)"},
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"hi", "हिन्दी"},
}};

// The settings keys a choice writes: the code picked (read only by the settings
// window), the one-element list start-up reads, and the two right-to-left markers.
inline const QString chosenLanguageKey = QStringLiteral("quillbrookChosenLanguage");
inline const QString languagesKey = QStringLiteral("AppleLanguages");
inline const QString textDirectionKey = QStringLiteral("AppleTextDirection");
inline const QString forceRightToLeftKey = QStringLiteral("NSForceRightToLeftWritingDirection");

// Stores a choice; none goes back to automatic and removes all four keys. Any code is
// stored as given; whether it is written right to left decides the two direction keys.
// Changes nothing in the running interface.
void setLanguage(const std::optional<QString> &code);

// Whether Qt writes the language of `code` right to left.
bool isRightToLeftLanguage(const QString &code);

// The table's native name for exactly `code` (case counts), else Qt's native name of
// the language `code` names, else `code` itself.
QString languageDisplayName(const QString &code);

// The codes of the table that this build can show: its source language and those whose
// translation it carries, in table order.
QStringList offeredLanguages();

// The offered code that `preferences` (language tags, most wanted first) select, "en"
// when none does. Chinese goes by script or region (Hans: CN, SG; Hant: TW, HK, MO),
// any Portuguese to "pt-BR", anything else by its language.
QString languageForPreferences(const QStringList &preferences, const QStringList &offered);

// What the system's own language list selects among the offered languages; the
// choice stored by setLanguage plays no part.
QString systemLanguage();

} // namespace qb
