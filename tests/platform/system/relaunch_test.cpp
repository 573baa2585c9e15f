/*
 * Checks that a program can be set to start once another process has ended, that a request which
 * cannot work is refused with an error, and which program is chosen for the restart. The timing
 * test compares clock times that the two processes write into files themselves, so delays in the
 * test's own polling do not distort it.
 */
#include "platform/system/relaunch.h"

#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::test;

namespace {

// A file not there yet reads as empty, so this can be polled before the program has run.
QByteArray readAll(const FilePath &path)
{
    QFile file(path.toString());
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

TEST(Relaunch, TheProgramStartsOnlyOnceTheSlowProcessHasEnded)
{
    TestDir dir;
    const FilePath ended = dir / "ended";
    const FilePath started = dir / "started";
    // A path that a script built from text would break: a space and both quotes.
    dir.createDir("my \"odd\" 'folder'");
    // The first line replaces the file with the time in nanoseconds, the second appends the path
    // the script was started by.
    const QByteArray body = "#!/bin/sh\ndate +%s%N > '" + started.toString().toUtf8() + "'\necho \"$0\" >> '"
        + started.toString().toUtf8() + "'\n";
    const FilePath program = dir.createFile("my \"odd\" 'folder'/new instance", body, 0755);

    // The old instance takes two seconds to quit and notes the moment it ends.
    QProcess old;
    // The argument after the script text becomes its $0, so the path needs no quoting inside the
    // text.
    old.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 2; date +%s%N > \"$0\""), ended.toString()});
    ASSERT_TRUE(old.waitForStarted());
    QString error;
    ASSERT_TRUE(relaunchWhenExited(program.toString(), old.processId(), &error)) << error.toStdString();

    QSignalSpy finished(&old, &QProcess::finished);
    ASSERT_TRUE(finished.wait(10000));
    // readAll trims the final newline, so one is found only when the second line has begun to
    // arrive, not after the time alone.
    ASSERT_TRUE(waitUntil([&] { return readAll(started).contains('\n'); }, 5000));
    const QList<QByteArray> lines = readAll(started).split('\n');
    const qint64 endedAt = readAll(ended).toLongLong();
    const qint64 startedAt = lines.at(0).toLongLong();
    EXPECT_GE(startedAt, endedAt);
    // Both times are in nanoseconds: the limit is 500 ms after the old process noted its end.
    EXPECT_LT(startedAt - endedAt, 500'000'000) << "started " << (startedAt - endedAt) / 1'000'000 << " ms late";
    EXPECT_EQ(QString::fromUtf8(lines.at(1)), program.toString());
}

TEST(Relaunch, NothingStartsWhenTheProgramCannotRun)
{
    TestDir dir;
    const FilePath plain = dir / "not a program";
    dir.createFile("not a program");
    // An empty path, a missing file, a file that is no program, and a folder.
    for (const QString &program : {QString(), (dir / "missing").toString(), plain.toString(), dir.path().toString()}) {
        QString error;
        EXPECT_FALSE(relaunchWhenExited(program, QCoreApplication::applicationPid(), &error)) << program.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    // The script can run, so the refusal is due to the process id 0.
    EXPECT_FALSE(relaunchWhenExited(writeScript(dir, "ok", "true\n").toString(), 0, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Relaunch, TheProgramIsTheAppImageWhenThereIsOne)
{
    ::unsetenv("APPIMAGE");
    EXPECT_EQ(relaunchProgram(), QCoreApplication::applicationFilePath());
    ::setenv("APPIMAGE", "/opt/Quillbrook.AppImage", 1);
    // The variable's value comes back as it stands and takes precedence over the path of the
    // running binary.
    EXPECT_EQ(relaunchProgram(), QStringLiteral("/opt/Quillbrook.AppImage"));
    ::unsetenv("APPIMAGE");
}
