// In English every text of the setup windows is English: the test walks the widgets of
// each window and fails on a text that is still one of the Portuguese source texts
// (read from the English translation file, where they are the sources).
#include "model/permissions_manager.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "platform/trash/trash_location.h"
#include "views/pages/setup/about_window.h"
#include "views/pages/setup/permissions_window.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/update_controls.h"

#include "update_controls_stand_in.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Source text → English, for the sources whose English differs from them.
QHash<QString, QString> portugueseTexts()
{
    QFile file(QStringLiteral(QB_SOURCE_DIR "/translations/quillbrook_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> texts;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (english != source)
                texts.insert(source, english);
        }
    }
    return texts;
}

// The texts a user reads in `window`: labels (rich text as plain), buttons, picker
// entries, tabs, tooltips and the title.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            texts.append(widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            QTextDocument document;
            if (label->textFormat() == Qt::MarkdownText)
                document.setMarkdown(label->text());
            else
                document.setHtml(label->text());
            texts.append(label->textFormat() == Qt::PlainText ? label->text() : document.toPlainText());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            texts.append(button->text());
        } else if (const auto *picker = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < picker->count(); ++i)
                texts.append(picker->itemText(i));
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        }
    }
    return texts;
}

void expectEnglish(const QWidget &window, const QHash<QString, QString> &portuguese)
{
    SCOPED_TRACE(window.metaObject()->className());
    for (const QString &text : shownTexts(window)) {
        EXPECT_FALSE(portuguese.contains(text)) << "still Portuguese: " << text.toStdString();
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
    const QHash<QString, QString> portuguese = portugueseTexts();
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
