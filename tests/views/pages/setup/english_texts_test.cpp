// In English every text of the setup windows is English: the test walks the widgets of
// each window and fails on a text that is still one of the Portuguese source texts.
#include "model/permissions_manager.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "platform/trash/trash_location.h"
#include "views/pages/setup/about_window.h"
#include "views/pages/setup/permissions_window.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/update_controls.h"

#include "update_controls_stand_in.h"
#include "views/english_texts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;

namespace {

void expectEnglish(const QWidget &window, const QHash<QString, QString> &portuguese)
{
    SCOPED_TRACE(window.metaObject()->className());
    EXPECT_EQ(test::portugueseLeft(window, portuguese), QStringList());
    for (const QString &text : test::shownTexts(window)) {
        // A text built from a translated format (a name, a version) starts with no
        // Portuguese word of the setup windows either.
        for (const char *word : {"Versão", "Automático", "Desenvolvido", "Verificar", "Permissões"})
            EXPECT_FALSE(text.startsWith(QLatin1String(word))) << text.toStdString();
    }
}

} // namespace

TEST(SetupTexts, EveryTextOfTheSetupWindowsIsEnglishInEnglish)
{
    setLanguage(QStringLiteral("en"));
    installTranslations();
    const QHash<QString, QString> portuguese =
        test::portugueseTexts(QStringLiteral(QB_SOURCE_DIR "/translations/quillbrook_en.ts"));
    ASSERT_GT(portuguese.size(), 100);

    test::UpdateControlsStandIn updates;
    NoUpdateFeed noFeed;
    AboutWindow about(updates);
    expectEnglish(about, portuguese);
    SettingsDialog settings(updates, {});
    expectEnglish(settings, portuguese);
    SettingsDialog withoutFeed(noFeed, {});
    expectEnglish(withoutFeed, portuguese);

    PermissionsManager manager;
    PermissionsWindow unknown(manager);
    expectEnglish(unknown, portuguese);
    // Without disk access, with its help shown.
    // (The settings' probe made the trash; a plain file takes its place.)
    QDir(homeTrashFolder().toString()).removeRecursively();
    QDir().mkpath(homeTrashFolder().parent().toString());
    QFile blocker(homeTrashFolder().toString());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    manager.refresh();
    manager.setOpenedDiskSettings(true);
    expectEnglish(unknown, portuguese);
}
