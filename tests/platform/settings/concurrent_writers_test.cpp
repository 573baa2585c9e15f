// Several running instances writing the settings at the same moment, each as a process
// of its own: none may lose another's keys. A program of its own, since its rounds take
// longer than the other tests.
#include "platform/settings/user_defaults.h"

#include "support/test_dir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qb;

namespace {

TEST(ConcurrentWritersTest, EightProcessesWritingAtOnceLoseNoKey)
{
    // Each writer writes the file after every ten of its keys, so that the eight of them
    // keep waiting for the lock together.
    constexpr int processes = 8;
    constexpr int perProcess = 150;
    constexpr int flushEvery = 10;
    constexpr int rounds = 10;
    qb::test::TestDir dir;
    const QString file = dir.path().toString() + QStringLiteral("/Quillbrook/defaults.json");
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QFile::remove(file);
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int n = 0; n < processes; ++n) {
            auto writer = std::make_unique<QProcess>();
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer->start(QStringLiteral(QB_DEFAULTS_WRITER),
                {file, QStringLiteral("w%1-").arg(n), QString::number(perProcess), QString::number(flushEvery)});
            ASSERT_TRUE(writer->waitForStarted());
            writers.push_back(std::move(writer));
        }
        // All start together.
        for (auto &writer : writers) {
            writer->write("go\n");
            writer->closeWriteChannel();
        }
        for (auto &writer : writers) {
            ASSERT_TRUE(writer->waitForFinished(240000));
            EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(writer->exitCode(), 0) << "4: a writer could not write";
        }

        UserDefaults result(file);
        int missing = 0;
        for (int n = 0; n < processes; ++n) {
            for (int i = 0; i < perProcess; ++i) {
                if (result.integer(QStringLiteral("w%1-%2").arg(n).arg(i)) != i)
                    ++missing;
            }
        }
        ASSERT_EQ(missing, 0);
    }
}

} // namespace
