#include "platform/fs/detached_work.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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
        // As the application does: a worker nobody waits for (the listing of a tab the
        // test has closed, a call a hung mount holds) may still use the shared objects
        // that the exit steps would destroy, so the program leaves without them.
        if (qb::detachedWorkRunning()) {
            qb::test::removeTree(root);
            std::fflush(nullptr);
            std::_Exit(result);
        }
    }
    qb::test::removeTree(root);
    return result;
}
