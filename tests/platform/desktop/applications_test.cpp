/*
 * Checks how files, launchers and web addresses find their way to applications. A test registers
 * FakeApplication objects for some content types, calls the opening functions, and then reads back
 * the argument list of each start. Programs run on their own, so results are waited for, and a
 * check that something did not run comes after a wait as well. Failures come back as values with
 * Portuguese messages for the user: a list when files are opened by default, an optional text from
 * the other calls.
 */
#include "platform/desktop/applications.h"

#include "platform/fs/file_status.h"
#include "support/fake_programs.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qb;
using qb::test::FakeApplication;
using qb::test::TestDir;

namespace {

const QStringList textTypes{QStringLiteral("text/plain")};
const QStringList imageTypes{QStringLiteral("image/png")};

// Raw path bytes, because the starts record their arguments as bytes; going through text could
// change names that are not valid UTF-8.
QByteArrayList paths(std::initializer_list<FilePath> files)
{
    QByteArrayList out;
    for (const FilePath &file : files)
        out.append(file.bytes());
    return out;
}

} // namespace

TEST(Applications, TheTypeComesFromTheNameAloneAndFoldersAreFolders)
{
    TestDir dir;
    // Contents that say otherwise are never read.
    const FilePath png = dir.createFile("photo.PNG", "plain words, not an image");
    // These bytes are the PNG signature, but a name without an extension says nothing about the
    // type, so the generic one is the answer.
    const FilePath unnamed = dir.createFile("notes", "\x89PNG\r\n\x1a\n");
    const FilePath folder = dir.createDir("x.jpg");
    // The extension counts whatever its case: PNG is taken as png.
    EXPECT_EQ(contentTypeFor(png), QStringLiteral("image/png"));
    EXPECT_EQ(contentTypeFor(unnamed), QStringLiteral("application/octet-stream"));
    EXPECT_EQ(contentTypeFor(folder), QStringLiteral("inode/directory"));
    // The link is followed: its own name ends in .png, yet it leads to a folder, and that decides.
    EXPECT_EQ(contentTypeFor(dir.createSymlink("x.jpg", "link.png")), QStringLiteral("inode/directory"));
}

TEST(Applications, AFileReachesItsTypesDefaultApplication)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), textTypes);
    // The space and the semicolon would split the name if the path went through a shell unquoted;
    // it has to arrive as one argument.
    const FilePath file = dir.createFile("a b;c.txt", "text");

    const std::optional<ApplicationInfo> handler = defaultApplicationFor(file);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->id, editor.id());
    EXPECT_EQ(handler->name, QStringLiteral("editor"));
    EXPECT_EQ(handler->iconName, QStringLiteral("accessories-text-editor"));
    const std::vector<ApplicationInfo> all = applicationsFor(file);
    // The default application must also appear in the full list, equal in the fields that the
    // comparison covers.
    EXPECT_NE(std::find(all.begin(), all.end(), *handler), all.end());

    const FilePath files[] = {file};
    EXPECT_TRUE(openWithDefaultApplications(files).empty());
    // The outer vector holds starts and the inner list the arguments of one start, so this is one
    // start with one file.
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{paths({file})});
}

TEST(Applications, FilesOfOneApplicationGoToItInOneStartInTheirOrder)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), textTypes);
    FakeApplication viewer(QStringLiteral("viewer"), imageTypes);
    const FilePath b = dir.createFile("b.txt");
    const FilePath picture = dir.createFile("picture.png");
    const FilePath a = dir.createFile("a.txt");

    // The picture stands between the two texts, so files must be grouped by application and not
    // merely by neighbours. The editor gets b before a, which is the given order and not the
    // alphabetical one.
    const FilePath files[] = {b, picture, a};
    EXPECT_TRUE(openWithDefaultApplications(files).empty());
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{paths({b, a})});
    EXPECT_EQ(viewer.waitForStarts(1), std::vector<QByteArrayList>{paths({picture})});
}

TEST(Applications, AFileNoApplicationTakesIsReportedAndTheOthersStillOpen)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), textTypes);
    const FilePath unknown = dir.createFile("data.qbunknownext");
    const FilePath text = dir.createFile("a.txt");

    const FilePath files[] = {unknown, text};
    const std::vector<OpenFailure> failures = openWithDefaultApplications(files);
    // The file without a handler comes first in the list, so the text after it shows that one
    // failure does not end the call.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, unknown);
    // The message carries the file's name, not its whole path.
    EXPECT_EQ(failures[0].message, QStringLiteral("Nenhum aplicativo sabe abrir “data.qbunknownext”."));
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{paths({text})});
}

TEST(Applications, AnExecutableScriptIsOpenedByItsTypesHandlerNeverRun)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), {QStringLiteral("application/x-shellscript")});
    // Running the script would create ran in the test folder, which makes an execution visible.
    const FilePath script = test::writeScript(dir, "run.sh", "touch '" + dir.path().bytes() + "/ran'\n");

    const FilePath files[] = {script};
    EXPECT_TRUE(openWithDefaultApplications(files).empty());
    EXPECT_EQ(editor.waitForStarts(1), std::vector<QByteArrayList>{paths({script})});
    // A script started by mistake could still be on its way, so its trace is looked for after this
    // wait and not before.
    ASSERT_TRUE(test::waitForStartedPrograms());
    EXPECT_FALSE(pathExists(dir / "ran"));
}

// A desktop launcher runs only from an application folder or when the user owns it and
// may execute it; any other one is shown as text by the plain-text handler.
TEST(Applications, ADesktopLauncherRunsOnlyWhenTrusted)
{
    TestDir dir;
    FakeApplication editor(QStringLiteral("editor"), textTypes);
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    QDir().mkpath(applications);

    struct Case {
        const char *label;
        FilePath launcher;
        mode_t mode;
        bool runs;
    };
    // The first and last cases share mode 0644 and differ in the folder; the last two share the
    // folder and differ in the mode. Together they show that either the application folder or the
    // execute permission is enough, and that a launcher with neither is not run.
    const Case cases[] = {
        {"in the user's application folder", FilePath::fromString(applications).child(QByteArray("tool.desktop")), 0644,
            true},
        {"executable and the user's own", dir / "own.desktop", 0755, true},
        {"not executable", dir / "downloaded.desktop", 0644, false},
    };
    int textStarts = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each launcher has its own trace: own.desktop leaves own.desktop.ran beside it, so one
        // case cannot pass on the trace of another.
        const QByteArray marker = c.launcher.bytes() + ".ran";
        const FilePath script =
            test::writeScript(dir, c.launcher.lastComponentBytes() + ".sh", "touch '" + marker + "'\n");
        QFile out(c.launcher.toString());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[Desktop Entry]\nType=Application\nName=Tool\nExec=" + script.bytes() + "\n");
        // Closing writes out what is still buffered; the launcher must be complete before it is
        // opened below.
        out.close();
        // Set explicitly, since the mode a new file gets also depends on the process's umask.
        ASSERT_EQ(::chmod(c.launcher.c_str(), c.mode), 0);
        EXPECT_EQ(isTrustedLauncher(c.launcher), c.runs);

        const FilePath files[] = {c.launcher};
        EXPECT_TRUE(openWithDefaultApplications(files).empty());
        if (c.runs) {
            // The launcher's program runs on its own, so its trace may appear some time after the
            // call has returned.
            EXPECT_TRUE(test::waitUntil([&] { return pathExists(FilePath(marker)); }));
        } else {
            // The editor's starts add up over the cases, so the wait asks for the total so far and
            // the search then looks for this launcher among them.
            ++textStarts;
            const std::vector<QByteArrayList> starts = editor.waitForStarts(textStarts);
            EXPECT_NE(std::find(starts.begin(), starts.end(), paths({c.launcher})), starts.end());
            ASSERT_TRUE(test::waitForStartedPrograms());
            EXPECT_FALSE(pathExists(FilePath(marker)));
        }
    }
}

TEST(Applications, AnUntrustedLauncherWithoutATextHandlerIsRefused)
{
    TestDir dir;
    // No FakeApplication is created here, so nothing handles plain text and the launcher cannot be
    // shown that way. It is then reported like a file of an unknown type.
    test::isolateApplications();
    const FilePath launcher =
        dir.createFile("tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\nExec=/bin/true\n");
    const FilePath files[] = {launcher};
    const std::vector<OpenFailure> failures = openWithDefaultApplications(files);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, QStringLiteral("Nenhum aplicativo sabe abrir “tool.desktop”."));
}

TEST(Applications, AChosenApplicationOpensTheFileAndAStartNeedsNoFile)
{
    TestDir dir;
    // The viewer is registered for images and is not a default, yet it is handed a text file: an
    // application the user chose is not held to its declared types.
    FakeApplication viewer(QStringLiteral("viewer"), imageTypes, /*makeDefault=*/false);
    const FilePath text = dir.createFile("notes.txt");

    const FilePath files[] = {text};
    // nullopt means the start succeeded; otherwise the value is the message for the user.
    EXPECT_EQ(openWithApplication(viewer.id(), files), std::nullopt);
    EXPECT_EQ(viewer.waitForStarts(1), std::vector<QByteArrayList>{paths({text})});
    EXPECT_EQ(launchApplication(viewer.id()), std::nullopt);
    const std::vector<QByteArrayList> starts = viewer.waitForStarts(2);
    // An empty argument list is the start without a file. It is searched for and not expected at a
    // fixed place, so the order in which the two starts are recorded does not matter.
    EXPECT_NE(std::find(starts.begin(), starts.end(), QByteArrayList()), starts.end());

    EXPECT_EQ(openWithApplication(QStringLiteral("missing.desktop"), files),
        QStringLiteral("O aplicativo “missing.desktop” não foi encontrado."));
    EXPECT_EQ(launchApplication(QStringLiteral("missing.desktop")),
        QStringLiteral("O aplicativo “missing.desktop” não foi encontrado."));
}

TEST(Applications, InstalledApplicationsAreListedByName)
{
    // Created in the opposite order of the expected list. Zeta would also come first by bytes (Z
    // is 0x5A, a is 0x61), so the sorting has to ignore case.
    FakeApplication zeta(QStringLiteral("Zeta"), textTypes, false);
    FakeApplication alpha(QStringLiteral("alpha"), textTypes, false);
    const std::vector<ApplicationInfo> apps = installedApplications();
    // Exactly two, so applications installed on the machine must not show through.
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].id, alpha.id());
    EXPECT_EQ(apps[1].id, zeta.id());
}

TEST(Applications, WithoutABrowserAWebAddressSaysSo)
{
    // No browser at all: the failure is told, not left to a program's error output.
    test::isolateApplications();
    EXPECT_EQ(openWebAddress(QStringLiteral("https://example.org/a?b=c&d")),
        QStringLiteral("Nenhum navegador está instalado para abrir “https://example.org/a?b=c&d”."));
    // The text goes into the message unchanged, even when it is no address at all.
    EXPECT_EQ(openWebAddress(QStringLiteral("not an address")),
        QStringLiteral("Nenhum navegador está instalado para abrir “not an address”."));
}

TEST(Applications, AWebAddressGoesWholeToTheBrowser)
{
    FakeApplication browser(QStringLiteral("browser"), {QStringLiteral("x-scheme-handler/https")});
    const QString address = QStringLiteral("https://example.org/a?b=c&d");
    // The address must arrive as one argument with ? and & untouched; a shell would take an
    // unquoted & for the end of the command.
    EXPECT_EQ(openWebAddress(address), std::nullopt);
    EXPECT_EQ(browser.waitForStarts(1), std::vector<QByteArrayList>{{address.toUtf8()}});
}
