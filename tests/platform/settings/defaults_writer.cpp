// Writes `count` keys named <prefix>0 … <prefix>N-1 into a settings file, as a
// second running instance would.
//
//   defaults_writer FILE PREFIX COUNT
//       sets the keys and ends; the store writes them as it goes away.
//   defaults_writer FILE PREFIX COUNT FLUSH_EVERY
//       waits for a line on its input, so that several writers start together, then
//       writes the file after every FLUSH_EVERY keys.
//   defaults_writer --shared PREFIX COUNT
//       sets the keys in the process's own store and quits through the event loop,
//       leaving the writing to the store.
#include "platform/settings/user_defaults.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--shared") {
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        const int count = QByteArray(argv[3]).toInt();
        for (int i = 0; i < count; ++i)
            qb::UserDefaults::shared().setInteger(prefix + QString::number(i), i);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (argc != 4 && argc != 5)
        return 2;
    qb::UserDefaults defaults(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    const int flushEvery = argc == 5 ? QByteArray(argv[4]).toInt() : 0;
    if (flushEvery > 0) {
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 3;
    }
    for (int i = 0; i < count; ++i) {
        defaults.setInteger(prefix + QString::number(i), i);
        if (flushEvery > 0 && (i + 1) % flushEvery == 0)
            defaults.flush();
    }
    if (flushEvery == 0)
        return 0;
    defaults.flush();
    return defaults.notice().isEmpty() ? 0 : 4;
}
