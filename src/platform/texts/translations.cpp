/*
 * Finds the translations in the resource folder, decides the language of the run and installs its
 * translators. installTranslations reads the stored choice afresh and records the result in
 * runLanguage, which currentLanguage then returns. If currentLanguage is called first, it decides
 * and keeps the value itself until installTranslations overwrites it.
 */
#include "platform/texts/translations.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <optional>

namespace qb {

static const QString sourceLanguage = QStringLiteral("pt-BR");
static const QString translationFolder = QStringLiteral(":/i18n");

QStringList availableLanguages()
{
    // Names are matched by hand: a name filter would compile a pattern at every start.
    static constexpr QLatin1String prefix("quillbrook_");
    static constexpr QLatin1String suffix(".qm");
    // The source language has no file to be found by, so it is listed outright.
    QStringList languages{sourceLanguage};
    const QStringList files = QDir(translationFolder).entryList(QDir::Files);
    for (QString file : files) {
        if (file.size() < prefix.size() + suffix.size() || !file.startsWith(prefix, Qt::CaseInsensitive)
            || !file.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        // What is left between prefix and suffix is the code: "quillbrook_pt_PT.qm" gives "pt-PT".
        file.remove(0, prefix.size());
        file.chop(suffix.size());
        languages.append(file.replace(QLatin1Char('_'), QLatin1Char('-')));
    }
    return languages;
}

QString startUpLanguage()
{
    const QStringList offered = offeredLanguages();
    const std::optional<QStringList> stored = UserDefaults::shared().stringList(languagesKey);
    if (stored && !stored->isEmpty() && offered.contains(stored->first()))
        return stored->first();
    return systemLanguage();
}

// The language of this run, once decided.
static std::optional<QString> &runLanguage()
{
    static std::optional<QString> language;
    return language;
}

QString currentLanguage()
{
    std::optional<QString> &language = runLanguage();
    if (!language)
        language = startUpLanguage();
    return *language;
}

void installTranslations()
{
    QCoreApplication *app = QCoreApplication::instance();
    // The application owns the translators as their parent; QPointer turns null if it deletes them
    // first, so they are not deleted twice.
    static QPointer<QTranslator> installed[2];
    for (QPointer<QTranslator> &translator : installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    // Not currentLanguage(), which would return the value already kept and miss a choice stored
    // since.
    const QString language = startUpLanguage();
    runLanguage() = language;

    auto *qtTranslator = new QTranslator(app);
    installed[0] = qtTranslator;
    if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);

    // Source texts are their own lookup keys, so pt-BR needs no translator here. Qt searches the
    // translator installed last first, which puts this one ahead of Qt's own texts.
    if (language != sourceLanguage) {
        auto *translator = new QTranslator(app);
        installed[1] = translator;
        QString file = language;
        file.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (translator->load(QStringLiteral("quillbrook_") + file, translationFolder))
            QCoreApplication::installTranslator(translator);
    }

    // Layout direction belongs to QGuiApplication; the cast gives null for a plain
    // QCoreApplication, which skips this.
    if (qobject_cast<QGuiApplication *>(app)) {
        // An Arabic choice whose translation this build lacks runs in another language,
        // which is not written right to left.
        const bool rightToLeft =
            UserDefaults::shared().boolean(forceRightToLeftKey).value_or(false) && isRightToLeftLanguage(language);
        // Left to right is set explicitly too, so a repeated call undoes an earlier right-to-left
        // layout.
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

} // namespace qb
