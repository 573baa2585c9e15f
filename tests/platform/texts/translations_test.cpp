/*
 * Checks which languages are available and how the stored choice becomes the language of a run.
 * setLanguage stores it, startUpLanguage tells what a start would pick, and installTranslations
 * puts that in force for currentLanguage and tr, so it has to run before they are checked.
 */
#include "platform/texts/translations.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/texts.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(Translations, PortugueseIsTheSourceAndEnglishIsShipped)
{
    const QStringList languages = availableLanguages();
    EXPECT_EQ(languages.value(0), QStringLiteral("pt-BR"));
    EXPECT_TRUE(languages.contains(QStringLiteral("en")));
}

TEST(Translations, TheStoredLanguageTranslatesEveryTextFromTheNextStart)
{
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(startUpLanguage(), QStringLiteral("en"));
    installTranslations();
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(Quillbrook::tr("Lixeira"), QStringLiteral("Trash"));
    EXPECT_EQ(Quillbrook::tr("Pasta de arquivos"), QStringLiteral("Folder"));
}

TEST(Translations, PortugueseNeedsNoTableAndUnknownChoicesAreIgnored)
{
    setLanguage(QStringLiteral("pt-BR"));
    installTranslations();
    EXPECT_EQ(currentLanguage(), QStringLiteral("pt-BR"));
    EXPECT_EQ(Quillbrook::tr("Lixeira"), QStringLiteral("Lixeira"));

    // A code without a translation does not count as a choice, so start-up falls back to the
    // system's language.
    setLanguage(QStringLiteral("tlh"));
    EXPECT_NE(startUpLanguage(), QStringLiteral("tlh"));
    EXPECT_EQ(startUpLanguage(), systemLanguage());
    // Only the list start-up reads counts, not the code the settings show.
    UserDefaults::shared().setString(chosenLanguageKey, QStringLiteral("en"));
    // The two keys are written directly because setLanguage gives both the same code and could not
    // make them disagree.
    UserDefaults::shared().setStringList(languagesKey, {QStringLiteral("pt-BR")});
    EXPECT_EQ(startUpLanguage(), QStringLiteral("pt-BR"));
}
