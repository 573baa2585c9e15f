// A new process of the program, as far as its language goes: prints the language of
// its run, the translation of "Lixeira", the layout direction and the system's
// language, one a line.
#include "platform/texts/interface_language.h"
#include "platform/texts/texts.h"
#include "platform/texts/translations.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillbrook"));
    qb::installTranslations();
    const QString lines[] = {qb::currentLanguage(), Quillbrook::tr("Lixeira"),
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"),
        qb::systemLanguage()};
    for (const QString &line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
