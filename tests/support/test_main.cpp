#include "support/test_environment.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QByteArray root = qb::test::isolateEnvironment();
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quillbrook"));
        // Tests read Portuguese texts and formats, whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    qb::test::removeTree(root);
    return result;
}
