// Moving a self-contained build into ~/Applications: when the offer is made, the copy
// and its launcher, and the order of start and trash.
#include "platform/desktop/applications.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash.h"
#include "support/test_dir.h"
#include "support/wait.h"
#include "updates/app_image_move.h"

#include <gtest/gtest.h>

using namespace qb;
using qb::test::TestDir;

namespace {

// A stand-in for the program: a script that writes its arguments to `marker` when run.
QByteArray standInProgram(const FilePath &marker)
{
    // printf reuses its format for every argument, so the marker gets one argument per line. The
    // marker path stands in single quotes, so it must not contain one itself.
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + marker.bytes() + "'\n";
}

// Compares only the original path of each trashed item, so it tells that something from that place
// was trashed, not what it contained.
bool wasTrashedFrom(const FilePath &original)
{
    const std::vector<TrashedItem> items = allTrashedItems();
    return std::any_of(
        items.cbegin(), items.cend(), [&](const TrashedItem &item) { return item.originalPath == original; });
}

} // namespace

TEST(AppImageMove, OnlyASelfContainedFileOutsideApplicationsIsOffered)
{
    const TestDir dir(homeFolder().bytes());
    dir.createDir("Downloads");
    dir.createDir("Applications");
    const FilePath applications = dir / "Applications";
    const FilePath outside = dir.createFile("Downloads/Quillbrook-1.0.AppImage", "x", 0755);
    const FilePath inside = dir.createFile("Applications/Quillbrook.AppImage", "x", 0755);
    dir.createFile("plain.txt", "x", 0644);
    dir.createDir("folder.AppImage");

    struct Row {
        const char *appImage; // relative to dir; null: unset
        bool runs;
    };
    // Each refused row fails for its own reason: the variable unset, set but empty, a file without
    // execute bits, a directory, and a name nothing was created under. The last row is a regular
    // file with mode 0755.
    const Row rows[] = {{nullptr, false}, {"", false}, {"plain.txt", false}, {"folder.AppImage", false},
        {"missing.AppImage", false}, {"Downloads/Quillbrook-1.0.AppImage", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.appImage ? row.appImage : "(unset)");
        if (row.appImage)
            qputenv("APPIMAGE", *row.appImage ? (dir / row.appImage).bytes() : QByteArray());
        else
            qunsetenv("APPIMAGE");
        EXPECT_EQ(app_image::runningFile().has_value(), row.runs);
    }
    qputenv("APPIMAGE", "Downloads/Quillbrook-1.0.AppImage"); // relative: not the running file
    EXPECT_FALSE(app_image::runningFile());

    EXPECT_FALSE(app_image::shouldOffer(std::nullopt, applications));
    EXPECT_FALSE(app_image::shouldOffer(inside, applications));
    EXPECT_TRUE(app_image::shouldOffer(outside, applications));
    // Set last, because the stored refusal turns off the offer for the very arguments that were
    // accepted just above.
    UserDefaults::shared().setValue(QLatin1String(app_image::moveDeclinedKey), true);
    EXPECT_FALSE(app_image::shouldOffer(outside, applications));
}

TEST(AppImageMove, TheCopyIsByteIdenticalExecutableAndThePreviousOneGoesToTheTrash)
{
    const TestDir dir(homeFolder().bytes());
    dir.createDir("Downloads");
    dir.createDir("Applications");
    // 3 MiB and 17 bytes make 3145745, no multiple of a usual block size, so a copy that lost its
    // last partial block would differ.
    const QByteArray content = test::patternData(3 * 1024 * 1024 + 17);
    const FilePath source = dir.createFile("Downloads/Quillbrook-2.AppImage", content, 0700);
    const FilePath applications = dir / "Applications";
    const FilePath previous = dir.createFile("Applications/Quillbrook.AppImage", "old copy", 0755);

    const app_image::InstallResult result = app_image::installCopy(source, applications);
    ASSERT_EQ(result.error, QString());
    // The copy takes the fixed name Quillbrook.AppImage although the source is called
    // Quillbrook-2.AppImage, and so lands where the previous copy was.
    EXPECT_EQ(result.installed, previous);
    EXPECT_EQ(TestDir::readFile(result.installed), content);
    // The source has mode 0700, so 0755 shows that its mode is not simply carried over.
    EXPECT_EQ(statPath(result.installed, FollowLinks::no)->mode & 07777, 0755u);
    EXPECT_TRUE(wasTrashedFrom(previous));
    EXPECT_EQ(TestDir::namesIn(applications), QStringList{QStringLiteral("Quillbrook.AppImage")});
    EXPECT_EQ(TestDir::readFile(source), content); // the running file stays until the copy started
}

TEST(AppImageMove, AFailedCopyLeavesThePreviousCopyAndNoPartialFile)
{
    const TestDir dir(homeFolder().bytes());
    dir.createDir("Downloads");
    dir.createDir("Applications");
    // Mode 0000 stops an ordinary user only. Root can read the file all the same, so the expected
    // error needs a run without that privilege.
    const FilePath source = dir.createFile("Downloads/Quillbrook.AppImage", "new", 0000); // unreadable
    const FilePath applications = dir / "Applications";
    const FilePath previous = dir.createFile("Applications/Quillbrook.AppImage", "old copy", 0755);

    const app_image::InstallResult result = app_image::installCopy(source, applications);
    EXPECT_NE(result.error, QString());
    EXPECT_EQ(TestDir::readFile(previous), "old copy");
    EXPECT_FALSE(wasTrashedFrom(previous));
    EXPECT_EQ(TestDir::namesIn(applications), QStringList{QStringLiteral("Quillbrook.AppImage")});
}

TEST(AppImageMove, TheLauncherStartsThePathUnderAHomeWithASpaceAndAQuote)
{
    const TestDir dir(homeFolder().bytes());
    dir.createDir("Ana \"Maria\" Souza");
    dir.createDir("Ana \"Maria\" Souza/Applications");
    const FilePath marker = dir / "started";
    // The stand-in records the path it was started by.
    const FilePath program = dir.createFile("Ana \"Maria\" Souza/Applications/Quillbrook.AppImage",
        "#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.bytes() + "'\n", 0755);

    // Both calls give no value on success. The launcher has to be written first, since the launch
    // finds it only by its file name.
    ASSERT_EQ(app_image::writeLauncher(program, dataHomeFolder()), std::nullopt);
    // GIO reads the launcher and starts what its Exec names: exactly that path.
    ASSERT_EQ(launchApplication(QStringLiteral("quillbrook.desktop")), std::nullopt);
    // The shell creates the marker before printf writes to it, so waiting for mere existence could
    // read an empty file.
    ASSERT_TRUE(test::waitUntil([&] { return pathExists(marker) && !TestDir::readFile(marker).isEmpty(); }));
    EXPECT_EQ(TestDir::readFile(marker), program.bytes());

    struct Row {
        QByteArray path;
        QByteArray exec;
    };
    // Two escapings follow each other. In a\b the quoting turns one backslash into two and the key
    // file doubles them to four, which the C++ literal spells as eight. A dollar sign likewise
    // ends up behind two backslashes. A percent sign is doubled but needs no quotes, and a plain
    // path stays bare.
    const Row rows[] = {
        {"/opt/Quillbrook.AppImage", "/opt/Quillbrook.AppImage"},
        {"/home/a b/Q", "\"/home/a b/Q\""},
        {"/home/a\"b/Q", "\"/home/a\\\\\"b/Q\""}, // \" inside quotes, its backslash doubled by the key file
        {"/home/$x/Q", "\"/home/\\\\$x/Q\""},
        {"/home/100%/Q", "/home/100%%/Q"},
        {"/home/a\\b/Q", "\"/home/a\\\\\\\\b/Q\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path.constData());
        EXPECT_EQ(app_image::desktopExecValue(FilePath(row.path)), row.exec);
    }
}

TEST(AppImageMove, TheEjectRequestNamesTheRemovableVolumeTheOldFileLiesOn)
{
    const std::vector<MountedVolume> volumes{
        {FilePath("/"), QStringLiteral("Computador"), false, false},
        {FilePath("/media/ana/PEN"), QStringLiteral("PEN"), true, false},
        {FilePath("/mnt/dados"), QStringLiteral("dados"), false, false},
        {FilePath("/mnt/dados/usb"), QStringLiteral("usb"), true, false},
    };
    struct Row {
        const char *file;
        QByteArrayList arguments;
    };
    // The innermost volume decides. /mnt/dados/usb/Quillbrook.AppImage gives the eject request for
    // usb although the volume around it is not removable, while a file below /home lies on / alone
    // and gives an empty list.
    const Row rows[] = {
        {"/media/ana/PEN/Quillbrook.AppImage", {"--eject-volume", "/media/ana/PEN"}},
        {"/media/ana/PEN/apps/Quillbrook.AppImage", {"--eject-volume", "/media/ana/PEN"}},
        {"/mnt/dados/usb/Quillbrook.AppImage", {"--eject-volume", "/mnt/dados/usb"}},
        {"/mnt/dados/Quillbrook.AppImage", {}}, {"/home/ana/Downloads/Quillbrook.AppImage", {}},
        {"/media/ana/PENDRIVE/Quillbrook.AppImage", {}}, // a longer name, not inside PEN
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(app_image::ejectArguments(FilePath(row.file), volumes), row.arguments);
    }
}

TEST(AppImageMove, TheOldFileIsTrashedOnlyAfterTheCopyStarted)
{
    const TestDir dir(homeFolder().bytes());
    const FilePath marker = dir / "started";
    dir.createDir("Downloads");
    const FilePath running = dir.createFile("Downloads/Quillbrook.AppImage", standInProgram(marker), 0755);
    // Unlike the copy tests, this one creates no Applications directory, so moveAndStart has to
    // manage without finding one.
    const FilePath applications = dir / "Applications";

    bool oldFileWasThereAtStart = false;
    // Looks at the old file at the moment of the start and then really starts the copy, so the
    // order is observed from within moveAndStart.
    const app_image::Starter start = [&](const FilePath &program, const QByteArrayList &arguments) {
        oldFileWasThereAtStart = pathExists(running);
        return app_image::startDetached(program, arguments);
    };
    // The empty volume list means the old file lies on nothing that can be ejected, so it goes to
    // the trash instead of being left for the new process.
    const app_image::MoveResult result = app_image::moveAndStart(running, applications, dataHomeFolder(), {}, start);
    EXPECT_TRUE(result.started) << result.error.toStdString();
    EXPECT_TRUE(oldFileWasThereAtStart);
    ASSERT_TRUE(test::waitUntil([&] { return pathExists(marker); }));
    EXPECT_FALSE(pathExists(running));
    EXPECT_TRUE(wasTrashedFrom(running));
    EXPECT_TRUE(pathExists(dataHomeFolder().child(QByteArrayLiteral("applications/quillbrook.desktop"))));
}

TEST(AppImageMove, AFailedStartKeepsTheOldFileAndSaysWhy)
{
    const TestDir dir(homeFolder().bytes());
    dir.createDir("Downloads");
    // A program whose interpreter is missing cannot be started.
    const FilePath running = dir.createFile("Downloads/Quillbrook.AppImage", "#!/nonexistent/interpreter\n", 0755);
    const FilePath applications = dir / "Applications";

    // The file exists and is executable, yet the system refuses to run it. startDetached has to
    // bring that failure back to its caller, or the old file would be trashed with no new program
    // running.
    const app_image::MoveResult result =
        app_image::moveAndStart(running, applications, dataHomeFolder(), {}, &app_image::startDetached);
    EXPECT_FALSE(result.started);
    EXPECT_NE(result.error, QString());
    EXPECT_TRUE(pathExists(running));
    EXPECT_FALSE(wasTrashedFrom(running));
}

TEST(AppImageMove, AnOldFileOnARemovableVolumeStaysThereForTheEject)
{
    const TestDir dir(homeFolder().bytes());
    const FilePath volume = dir.createDir("PEN");
    const FilePath running = dir.createFile("PEN/Quillbrook.AppImage", "#!/bin/sh\n", 0755);
    const std::vector<MountedVolume> volumes{{volume, QStringLiteral("PEN"), true, false}};

    QByteArrayList passed;
    // This starter runs nothing: it keeps the arguments and returns no error, which moveAndStart
    // takes as a successful start.
    const app_image::MoveResult result = app_image::moveAndStart(running, dir / "Applications", dataHomeFolder(),
        volumes, [&](const FilePath &, const QByteArrayList &arguments) -> std::optional<QString> {
            passed = arguments;
            return std::nullopt;
        });
    EXPECT_TRUE(result.started);
    EXPECT_EQ(passed, (QByteArrayList{"--eject-volume", volume.bytes()}));
    EXPECT_TRUE(pathExists(running));
}
