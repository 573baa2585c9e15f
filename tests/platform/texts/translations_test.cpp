#include "platform/texts/translations.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(Translations, PortugueseIsTheSourceAndEnglishIsShipped)
{
    const QStringList languages = availableLanguages();
    EXPECT_EQ(languages.value(0), QStringLiteral("pt-BR"));
    EXPECT_TRUE(languages.contains(QStringLiteral("en")));
}

TEST(Translations, TheChosenLanguageTranslatesEveryText)
{
    UserDefaults::shared().setString(QStringLiteral("quillbrookChosenLanguage"), QStringLiteral("en"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    installTranslations();
    EXPECT_EQ(Quillbrook::tr("Lixeira"), QStringLiteral("Trash"));
    EXPECT_EQ(Quillbrook::tr("Pasta de arquivos"), QStringLiteral("Folder"));
}

TEST(Translations, PortugueseNeedsNoTableAndUnknownChoicesAreIgnored)
{
    UserDefaults::shared().setString(QStringLiteral("quillbrookChosenLanguage"), QStringLiteral("pt-BR"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("pt-BR"));
    installTranslations();
    EXPECT_EQ(Quillbrook::tr("Lixeira"), QStringLiteral("Lixeira"));

    UserDefaults::shared().setString(QStringLiteral("quillbrookChosenLanguage"), QStringLiteral("tlh"));
    EXPECT_NE(currentLanguage(), QStringLiteral("tlh"));
}
