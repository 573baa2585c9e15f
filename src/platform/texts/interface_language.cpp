/*
 * Stores the picked interface language and works out which language to show when asked. The stored
 * choice and the system's preferences are separate paths: setLanguage only writes settings, while
 * systemLanguage passes the system's tags and the offered codes to languageForPreferences. There
 * each tag is first reduced to a table code and then looked for among the offered ones.
 */
#include "platform/texts/interface_language.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/translations.h"

#include <QLocale>

namespace qb {

void setLanguage(const std::optional<QString> &code)
{
    UserDefaults &defaults = UserDefaults::shared();
    // The direction keys are removed for a left-to-right code as well, so that switching from "ar"
    // to "de" leaves no right-to-left marker behind.
    if (code && isRightToLeftLanguage(*code)) {
        defaults.setBool(textDirectionKey, true);
        defaults.setBool(forceRightToLeftKey, true);
    } else {
        defaults.remove(textDirectionKey);
        defaults.remove(forceRightToLeftKey);
    }
    if (code) {
        defaults.setString(chosenLanguageKey, *code);
        defaults.setStringList(languagesKey, {*code});
    } else {
        defaults.remove(chosenLanguageKey);
        defaults.remove(languagesKey);
    }
}

// QLocale falls back to the "C" locale for a name it does not know.
static std::optional<QLocale> knownLocale(const QString &code)
{
    // The fallback would otherwise pass for a real language, and languageDisplayName would show
    // its name instead of the code.
    const QLocale locale(code);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    return locale;
}

bool isRightToLeftLanguage(const QString &code)
{
    const std::optional<QLocale> locale = knownLocale(code);
    return locale && locale->textDirection() == Qt::RightToLeft;
}

QString languageDisplayName(const QString &code)
{
    // The table goes first, so its spelling wins over Qt's. A code in another case, such as
    // "pt-br", misses it and gets Qt's name for the language.
    for (const SupportedLanguage &language : supportedLanguages) {
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.nativeName);
    }
    if (const std::optional<QLocale> locale = knownLocale(code)) {
        const QString name = locale->nativeLanguageName();
        if (!name.isEmpty())
            return name;
    }
    return code;
}

QStringList offeredLanguages()
{
    const QStringList available = availableLanguages();
    QStringList offered;
    for (const SupportedLanguage &language : supportedLanguages) {
        const QString code = QLatin1String(language.code);
        if (available.contains(code))
            offered.append(code);
    }
    return offered;
}

// The table code a language tag asks for, before asking whether the build has it.
static QString tableCodeFor(const QString &tag)
{
    // Both separators are accepted, so "zh_TW" and "zh-TW" give the same parts. Splitting an empty
    // tag still yields one empty part, so first() and last() have something to return.
    QStringList parts = QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    // "de_DE.UTF-8", "sr@latin": what follows the dot or at-sign is no part of the language.
    parts.last() = parts.last().section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString language = parts.first().toLower();
    if (language == QLatin1String("zh")) {
        for (const QString &part : parts.mid(1)) {
            if (part.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0
                || QStringList{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")}.contains(
                    part, Qt::CaseInsensitive))
                return QStringLiteral("zh-Hant");
        }
        // Chinese without a Traditional script or region lands here, such as plain "zh" or
        // "zh-SG".
        return QStringLiteral("zh-Hans");
    }
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt-BR");
    return language;
}

QString languageForPreferences(const QStringList &preferences, const QStringList &offered)
{
    // The preferences form the outer loop, so the user's order decides, not the table's. With
    // "sv-SE" before "de-AT" and no "sv" offered, the result is "de".
    for (const QString &tag : preferences) {
        const QString wanted = tableCodeFor(tag);
        for (const QString &code : offered) {
            if (code.compare(wanted, Qt::CaseInsensitive) == 0)
                return code;
        }
    }
    return QStringLiteral("en");
}

QString systemLanguage()
{
    return languageForPreferences(QLocale::system().uiLanguages(), offeredLanguages());
}

} // namespace qb
