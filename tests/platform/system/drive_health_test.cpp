// The SMART verdict of a disk. No test machine has a drive with SMART data: UDisks2 is
// stood in for by python3-dbusmock on a private system bus, and smartctl by a script on
// PATH, each answering for device nodes that do not exist here.
#include "platform/system/drive_health.h"
#include "support/fake_programs.h"
#include "support/udisks_stand_in.h"

#include <gtest/gtest.h>

using namespace qb;
using namespace std::chrono_literals;
using qb::test::FakeTools;
using qb::test::UdisksStandIn;

namespace {

constexpr char smartctlPassed[] = R"({"smart_status": {"passed": true}})";
constexpr char smartctlFailed[] = R"({"smart_status": {"passed": false}})";

} // namespace

TEST(DriveHealth, UdisksFirstThenSmartctlThenNone)
{
    UdisksStandIn udisks;
    ASSERT_TRUE(udisks.failure().isEmpty()) << udisks.failure().toStdString();
    FakeTools tools;
    // smartctl contradicts UDisks2 for sdx and sdz, so the test sees who answered.
    tools.add("smartctl",
        QByteArray("case \"$5\" in\n") + "  /dev/sdx|/dev/sdz|/dev/sdw) echo '" + smartctlPassed + "'; exit 0;;\n"
            + "  /dev/sdy) echo '" + smartctlFailed + "'; exit 8;;\n" + "  *) exit 2;;\nesac\n");

    // Activation of the stand-in takes a moment: a generous limit for the first call.
    EXPECT_EQ(udisksSmartStatus("/dev/sdx", 30s), QStringLiteral("Failing"));
    EXPECT_EQ(driveSmartStatus("/dev/sdx", 10s), QStringLiteral("Failing"));
    EXPECT_EQ(driveSmartStatus("/dev/sdz", 10s), QStringLiteral("Verified"));
    // Not read by UDisks2 yet, or unknown to it: smartctl answers.
    EXPECT_EQ(driveSmartStatus("/dev/sdw", 10s), QStringLiteral("Verified"));
    EXPECT_EQ(driveSmartStatus("/dev/sdy", 10s), QStringLiteral("Failing"));
    // Neither knows it.
    EXPECT_EQ(driveSmartStatus("/dev/sdv", 10s), std::nullopt);
    // What is no device node never reaches a command line.
    EXPECT_EQ(driveSmartStatus("-d", 10s), std::nullopt);
}

TEST(DriveHealth, NoSystemBusFallsBackToSmartctl)
{
    // The test environment's system bus address leads nowhere.
    FakeTools tools;
    tools.addPrinting("smartctl", smartctlPassed, 0);
    EXPECT_EQ(udisksSmartStatus("/dev/sda", 5s), std::nullopt);
    EXPECT_EQ(driveSmartStatus("/dev/sda", 5s), QStringLiteral("Verified"));
}

TEST(DriveHealth, SmartctlStatusIsABitMask)
{
    const struct {
        int exitStatus;
        const char *output;
        std::optional<QString> verdict;
    } cases[] = {
        {0, smartctlPassed, QStringLiteral("Verified")},
        // Bit 3: the disk is failing; its JSON says so and still counts.
        {8, smartctlFailed, QStringLiteral("Failing")},
        // Bit 2 (a SMART command failed) with an answer nonetheless.
        {4, smartctlPassed, QStringLiteral("Verified")},
        {8 | 32, smartctlFailed, QStringLiteral("Failing")},
        // Bits 0 and 1: the command line or the device could not be read.
        {1, smartctlPassed, std::nullopt},
        {2, smartctlPassed, std::nullopt},
        {2 | 8, smartctlFailed, std::nullopt},
        {0, "{}", std::nullopt},
        {0, "not json", std::nullopt},
        {0, R"({"smart_status": {"passed": "yes"}})", std::nullopt},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(smartStatusFromSmartctl({QByteArray(entry.output), entry.exitStatus}), entry.verdict)
            << entry.exitStatus << " " << entry.output;
    }
}
