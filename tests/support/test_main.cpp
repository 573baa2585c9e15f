#include "platform/fs/detached_work.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The leak checker, run at exit, now and then crashes reading the main thread's dynamic
// thread-local storage once GStreamer's plug-ins (the media tests' player, loaded into
// the process) have grown it: a fault of the checker with this C library, in no code of
// ours. A process that played media leaves without that check; AddressSanitizer's other
// checks ran throughout.
bool mediaLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgstreamer-1.0.so");
}

} // namespace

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
        // that the exit steps would destroy, so the program leaves without them. A
        // process that played media leaves the same way, without the leak check.
        if (qb::detachedWorkRunning() || mediaLibrariesLoaded()) {
            qb::test::removeTree(root);
            std::fflush(nullptr);
            std::_Exit(result);
        }
    }
    qb::test::removeTree(root);
    return result;
}
