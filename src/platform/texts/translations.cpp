#include "platform/texts/translations.h"

#include "platform/settings/user_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qb {

static const QString sourceLanguage = QStringLiteral("pt-BR");
static const QString translationFolder = QStringLiteral(":/i18n");

QStringList availableLanguages()
{
    QStringList languages{sourceLanguage};
    const QStringList files = QDir(translationFolder).entryList({QStringLiteral("quillbrook_*.qm")}, QDir::Files);
    for (QString file : files) {
        file.remove(0, int(qstrlen("quillbrook_")));
        file.chop(3);
        languages.append(file.replace(QLatin1Char('_'), QLatin1Char('-')));
    }
    return languages;
}

// "pt-BR" is offered for "pt", "pt-BR" and "pt-PT"; "en" for any English.
static QString bestMatch(const QString &wanted, const QStringList &available)
{
    for (const QString &language : available) {
        if (language.compare(wanted, Qt::CaseInsensitive) == 0)
            return language;
    }
    const QString base = wanted.section(QLatin1Char('-'), 0, 0);
    for (const QString &language : available) {
        if (language.section(QLatin1Char('-'), 0, 0).compare(base, Qt::CaseInsensitive) == 0)
            return language;
    }
    return {};
}

QString currentLanguage()
{
    const QStringList available = availableLanguages();
    if (const auto chosen = UserDefaults::shared().string(QStringLiteral("quillbrookChosenLanguage"))) {
        const QString match = bestMatch(*chosen, available);
        if (!match.isEmpty())
            return match;
    }
    for (const QString &wanted : QLocale::system().uiLanguages()) {
        const QString match = bestMatch(wanted, available);
        if (!match.isEmpty())
            return match;
    }
    return QStringLiteral("en");
}

void installTranslations()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QString language = currentLanguage();

    auto *qtTranslator = new QTranslator(app);
    if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);

    if (language == sourceLanguage)
        return;
    auto *translator = new QTranslator(app);
    QString file = language;
    file.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (translator->load(QStringLiteral("quillbrook_") + file, translationFolder))
        QCoreApplication::installTranslator(translator);
}

} // namespace qb
