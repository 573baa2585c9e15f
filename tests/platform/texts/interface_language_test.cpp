/*
 * Checks how a language choice is stored, how a list of preferences becomes one offered code, and
 * what a new process makes of both. setLanguage changes the shared UserDefaults; storedKeys reads
 * them back inside this process, while probeLanguage starts a second program and returns what it
 * prints. The probe inherits this test's environment and so finds the same settings folder, which
 * is why a flush comes between storing a choice and probing. A running process keeps the language
 * it installed, so a stored change shows through the probe, not in currentLanguage.
 */
#include "platform/texts/interface_language.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "platform/texts/translations.h"
#include "support/test_dir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// An empty field compares unequal to a plain value, so expecting true or "ar" also fails when
// nothing was read for that key.
struct StoredKeys {
    std::optional<QString> chosen;
    std::optional<QStringList> languages;
    std::optional<bool> textDirection;
    std::optional<bool> forceRightToLeft;
};

// A snapshot: it does not follow later changes, so it has to be taken again after each
// setLanguage.
StoredKeys storedKeys()
{
    const UserDefaults &defaults = UserDefaults::shared();
    return {defaults.string(chosenLanguageKey), defaults.stringList(languagesKey), defaults.boolean(textDirectionKey),
        defaults.boolean(forceRightToLeftKey)};
}

// What a new process of this program says about its language, with `environment` on
// top of this test's own (which carries the private settings folder).
QStringList probeLanguage(const QMap<QString, QString> &environment = {})
{
    QProcess probe;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.begin(); it != environment.end(); ++it)
        variables.insert(it.key(), it.value());
    probe.setProcessEnvironment(variables);
    probe.start(QStringLiteral(QB_LANGUAGE_PROBE), {});
    // These are EXPECT and not ASSERT because ASSERT needs a function that returns void. After a
    // timeout the function still returns, perhaps with too few lines, so callers use mid() or
    // value(), or check the size before at().
    EXPECT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    // The final newline would otherwise leave an empty entry at the end. An empty line in the
    // middle would be dropped too and move the later answers up by one.
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(InterfaceLanguage, AChoiceWritesTheFourKeysAndAutomaticRemovesThem)
{
    UserDefaults::shared().flush();
    setLanguage(QStringLiteral("ar"));
    StoredKeys keys = storedKeys();
    EXPECT_EQ(keys.chosen, QStringLiteral("ar"));
    EXPECT_EQ(keys.languages, QStringList{QStringLiteral("ar")});
    EXPECT_EQ(keys.textDirection, true);
    EXPECT_EQ(keys.forceRightToLeft, true);

    // Going from a right-to-left language to a left-to-right one must remove the two direction
    // keys. contains() is asked because a stored false would not do.
    setLanguage(QStringLiteral("ja"));
    keys = storedKeys();
    EXPECT_EQ(keys.chosen, QStringLiteral("ja"));
    EXPECT_EQ(keys.languages, QStringList{QStringLiteral("ja")});
    EXPECT_FALSE(UserDefaults::shared().contains(textDirectionKey));
    EXPECT_FALSE(UserDefaults::shared().contains(forceRightToLeftKey));

    // Outside the table a code is stored all the same; Hebrew is right to left too.
    setLanguage(QStringLiteral("he"));
    EXPECT_EQ(storedKeys().chosen, QStringLiteral("he"));
    EXPECT_EQ(storedKeys().forceRightToLeft, true);

    // Arabic first, so that all four keys are there to remove; after Japanese two of them would be
    // gone already.
    setLanguage(QStringLiteral("ar"));
    setLanguage(std::nullopt);
    for (const QString &key : {chosenLanguageKey, languagesKey, textDirectionKey, forceRightToLeftKey})
        EXPECT_FALSE(UserDefaults::shared().contains(key)) << key.toStdString();
}

TEST(InterfaceLanguage, DisplayNamesComeFromTheTableByExactCodeOnly)
{
    EXPECT_EQ(languageDisplayName(QStringLiteral("zh-Hant")), QStringLiteral("繁體中文"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("pt-BR")), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("hi")), QStringLiteral("हिन्दी"));
    // Another spelling is no table entry: Qt names it, in its own way.
    EXPECT_EQ(languageDisplayName(QStringLiteral("FR")), QStringLiteral("français"));
    // Swedish is outside the table, so its name comes from Qt; a code that Qt cannot name either
    // comes back as it was given.
    EXPECT_EQ(languageDisplayName(QStringLiteral("sv")), QStringLiteral("svenska"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("xx-nonsense")), QStringLiteral("xx-nonsense"));
}

TEST(InterfaceLanguage, ThePreferencesSelectAnOfferedTableCode)
{
    // Stands for a build that carries every language of the table, so the rows using it test the
    // matching alone.
    const QStringList all = [] {
        QStringList codes;
        for (const SupportedLanguage &language : supportedLanguages)
            codes.append(QLatin1String(language.code));
        return codes;
    }();
    struct Row {
        QStringList preferences;
        QStringList offered;
        const char *expected;
    };
    // Chinese goes by script or region: CN and SG give zh-Hans, TW and HK give zh-Hant. Elsewhere
    // another region still matches, as pt-PT gives pt-BR. Preferences are tried in order: sv-SE
    // matches nothing, so fr-CA decides and gives fr.
    const Row rows[] = {
        {{"zh-CN"}, all, "zh-Hans"},
        {{"zh-SG"}, all, "zh-Hans"},
        {{"zh-Hans-CN", "zh-CN"}, all, "zh-Hans"},
        {{"zh-TW"}, all, "zh-Hant"},
        {{"zh-HK"}, all, "zh-Hant"},
        {{"zh-Hant-TW"}, all, "zh-Hant"},
        {{"pt-PT"}, all, "pt-BR"},
        {{"pt"}, all, "pt-BR"},
        {{"de-DE", "de"}, all, "de"},
        {{"ja_JP.UTF-8"}, all, "ja"},
        {{"sv-SE", "fr-CA"}, all, "fr"},
        // Not offered by the build: the next preference, else English.
        {{"de-DE", "fr"}, {"pt-BR", "en", "fr"}, "fr"},
        {{"de-DE"}, {"pt-BR", "en"}, "en"},
        {{}, {"pt-BR", "en"}, "en"},
        {{"C"}, all, "en"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(languageForPreferences(row.preferences, row.offered), QLatin1String(row.expected))
            << row.preferences.join(QLatin1Char(',')).toStdString();
}

TEST(InterfaceLanguage, TheChooserOffersOnlyLanguagesThisBuildCanShow)
{
    const QStringList offered = offeredLanguages();
    // Must stop the test here, since at(0) and at(1) below need two entries.
    ASSERT_GE(offered.size(), 2);
    EXPECT_EQ(offered.at(0), QStringLiteral("pt-BR"));
    EXPECT_EQ(offered.at(1), QStringLiteral("en"));
    for (const QString &code : offered)
        EXPECT_TRUE(availableLanguages().contains(code)) << code.toStdString();
}

TEST(InterfaceLanguage, AStoredChoiceWaitsForTheNextStart)
{
    // Installing fixes the language of this process; the choice stored next must leave it alone.
    setLanguage(QStringLiteral("pt-BR"));
    installTranslations();
    ASSERT_EQ(currentLanguage(), QStringLiteral("pt-BR"));

    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("pt-BR"));
    EXPECT_EQ(Quillbrook::tr("Lixeira"), QStringLiteral("Lixeira"));
    UserDefaults::shared().flush();
    // The fourth line, the system's language, is left out because it depends on the environment
    // the suite was started in.
    EXPECT_EQ(probeLanguage().mid(0, 3), (QStringList{"en", "Trash", "ltr"}));

    // Stored Arabic, which this build does not carry, falls back to the system's choice
    // and is not laid out right to left.
    setLanguage(QStringLiteral("ar"));
    UserDefaults::shared().flush();
    // Which branch runs depends on the translations in the build. Without Arabic, LANGUAGE is set
    // to "en" so that the fallback has a known answer; with it, the third line must be "rtl".
    if (!offeredLanguages().contains(QStringLiteral("ar")))
        EXPECT_EQ(probeLanguage({{"LANGUAGE", "en"}}).mid(0, 3), (QStringList{"en", "Trash", "ltr"}));
    else
        EXPECT_EQ(probeLanguage().value(2), QStringLiteral("rtl"));
}

TEST(InterfaceLanguage, TheSystemLanguageIgnoresTheStoredChoice)
{
    // The probe carries a German translation of its own, so that German is offered.
    setLanguage(QStringLiteral("fr"));
    UserDefaults::shared().flush();
    // The stored choice is French and the environment puts German first, so "de" on the fourth
    // line shows that the stored choice played no part.
    const QStringList answer = probeLanguage({{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}});
    ASSERT_EQ(answer.size(), 4);
    EXPECT_EQ(answer.at(3), QStringLiteral("de"));

    setLanguage(std::nullopt);
    UserDefaults::shared().flush();
    // With no choice stored, the language of the run, on the first line, follows the environment
    // as well.
    EXPECT_EQ(probeLanguage({{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}}).value(0), QStringLiteral("de"));
    EXPECT_EQ(probeLanguage({{"LANGUAGE", "en_US"}, {"LANG", "en_US.UTF-8"}}).value(0), QStringLiteral("en"));
    EXPECT_EQ(probeLanguage({{"LANGUAGE", "pt_PT"}, {"LANG", "pt_PT.UTF-8"}}).value(0), QStringLiteral("pt-BR"));
    // Not offered: English.
    EXPECT_EQ(probeLanguage({{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "sv_SE.UTF-8"}}).value(0),
        QStringLiteral("en"));
}
