// Writes `count` keys named <prefix>0 … <prefix>N-1 into a settings file, as a
// second running instance would.
#include "platform/settings/user_defaults.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    qb::UserDefaults defaults(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    for (int i = 0; i < count; ++i)
        defaults.setInteger(prefix + QString::number(i), i);
    return 0;
}
