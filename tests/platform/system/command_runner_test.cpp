// System tools run by the disk details: real child processes (small scripts).
#include "platform/system/command_runner.h"
#include "support/fake_programs.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qb;
using namespace std::chrono_literals;
using qb::test::FakeTools;

namespace {

QString tool(const char *name)
{
    return findSystemTool(QString::fromLatin1(name));
}

} // namespace

TEST(RunCommand, OutputOnlyOfAToolThatSucceeds)
{
    FakeTools tools;
    tools.addPrinting("fine", "<dict/>", 0);
    // A tool that reports failure after printing something valid-looking: nothing of it counts.
    tools.addPrinting("failing", "<dict/>", 1);
    EXPECT_EQ(runCommand({tool("fine")}, 5s), QByteArray("<dict/>\n"));
    EXPECT_EQ(runCommand({tool("failing")}, 5s), std::nullopt);
    // runProgram keeps what it printed with its status, for tools whose status is a bit mask.
    const std::optional<CommandOutput> raw = runProgram({tool("failing")}, 5s);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->exitStatus, 1);
    EXPECT_EQ(raw->output, QByteArray("<dict/>\n"));
}

TEST(RunCommand, ArgumentsReachTheToolUntouched)
{
    FakeTools tools;
    tools.add("echoing", "for argument in \"$@\"; do printf '[%s]' \"$argument\"; done\n");
    EXPECT_EQ(runCommand({tool("echoing"), QStringLiteral("a b"), QStringLiteral("$(id)"), QStringLiteral("-x;y")}, 5s),
        QByteArray("[a b][$(id)][-x;y]"));
}

TEST(RunCommand, StandardInputIsClosed)
{
    FakeTools tools;
    // Would wait for ever on a terminal or an inherited pipe.
    tools.add("reading", "cat\necho done\n");
    EXPECT_EQ(runCommand({tool("reading")}, 5s), QByteArray("done\n"));
}

TEST(RunCommand, AToolPastItsTimeLimitIsKilledAndGivesNothing)
{
    FakeTools tools;
    tools.add("hanging", "echo started\nexec sleep 60\n");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runProgram({tool("hanging")}, 300ms), std::nullopt);
    // Well below the tool's own minute: it was stopped, not waited for.
    EXPECT_LT(clock.elapsed(), 30'000);
}

TEST(RunCommand, NothingFromAMissingOrRelativeProgram)
{
    EXPECT_EQ(runCommand({QStringLiteral("/nonexistent/tool")}, 5s), std::nullopt);
    EXPECT_EQ(runCommand({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo x")}, 5s), std::nullopt);
    EXPECT_EQ(runCommand({}, 5s), std::nullopt);
    EXPECT_TRUE(findSystemTool(QStringLiteral("no-such-tool-quillbrook")).isEmpty());
}
