// The real program, started as a child process on a private X server, used through
// the X server like a person would (xdotool's pointer and keys) on files in its own
// home folder. What its windows show is read through the window probe plug-in
// (window_probe_plugin.cpp); what it did to the files is read on disk after each step.
#include "foreign_clipboard_owner.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/trash/trash.h"
#include "platform/trash/trash_location.h"
#include "support/hanging_mount.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <optional>

using namespace qb;
using qb::test::TestDir;
using qb::test::waitUntil;

namespace {

constexpr int deadlineMs = 20000;

// A private X server: Xvfb on the first free display, which it names itself.
class XServer final {
public:
    XServer()
    {
        m_process.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_process.waitForStarted(deadlineMs))
            return;
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(deadlineMs))
            number += m_process.readAllStandardOutput();
        if (number.contains('\n'))
            m_display = ':' + QString::fromLatin1(number.trimmed());
    }
    ~XServer()
    {
        m_process.terminate();
        m_process.waitForFinished(deadlineMs);
    }

    // Empty when the server did not start.
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// A rectangle on the screen, as the probe gives it.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

Area areaOf(const QJsonValue &value)
{
    const QJsonArray r = value.toArray();
    return {r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt()};
}

// One look at the program's windows, as the probe answered it.
class Snapshot final {
public:
    explicit Snapshot(QJsonObject data) : m_data(std::move(data)) { }

    QJsonObject window() const { return m_data.value("windows").toArray().at(0).toObject(); }
    // A window of this class (a dialog beside the main window), or one with this title.
    std::optional<QJsonObject> windowOfClass(const QString &className) const
    {
        for (const QJsonValue &window : m_data.value("windows").toArray()) {
            if (window["class"].toString() == className)
                return window.toObject();
        }
        return std::nullopt;
    }
    std::optional<QJsonObject> windowTitled(const QString &title) const
    {
        for (const QJsonValue &window : m_data.value("windows").toArray()) {
            if (window["title"].toString() == title)
                return window.toObject();
        }
        return std::nullopt;
    }
    // The window showing the item views, whatever else is open.
    QJsonObject mainWindow() const
    {
        for (const QJsonValue &window : m_data.value("windows").toArray()) {
            if (window["class"].toString() == QLatin1String("qb::BrowserWindow"))
                return window.toObject();
        }
        return window();
    }
    QString title() const { return window().value("title").toString(); }
    QStringList clipboard() const { return m_data.value("clipboard").toVariant().toStringList(); }

    QList<QJsonObject> widgets(const QString &className) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue &widget : window().value("widgets").toArray()) {
            if (widget["class"].toString() == className)
                found.append(widget.toObject());
        }
        return found;
    }
    // The items the item views show, by their text: the tab's own first, as a person
    // looks there first, then the sidebar's, whose tree lists the same folders when it
    // stands open down to the tab's folder.
    std::optional<Area> item(const QString &text) const
    {
        if (const std::optional<Area> shown = itemOfClass(text, {}, sidebarClass))
            return shown;
        return itemOfClass(text, sidebarClass);
    }
    // An item of the views of this class only (or, with none, of any class but `skipped`).
    std::optional<Area> itemOfClass(const QString &text, const QString &viewClass, const QString &skipped = {}) const
    {
        for (const QJsonValue &widget : mainWindow().value("widgets").toArray()) {
            const QString className = widget["class"].toString();
            if ((!viewClass.isEmpty() && className != viewClass) || (!skipped.isEmpty() && className == skipped))
                continue;
            for (const QJsonValue &entry : widget["items"].toArray()) {
                if (entry["text"].toString() == text)
                    return areaOf(entry["rect"]);
            }
        }
        return std::nullopt;
    }
    static inline const QString sidebarClass = QStringLiteral("qb::SidebarView");
    // A widget of this class whose text (a button's text or tooltip, which may name
    // its key after it) starts with this text.
    std::optional<QJsonObject> widget(const QString &className, const QString &text) const
    {
        for (const QJsonObject &found : widgets(className)) {
            if (found["text"].toString().startsWith(text))
                return found;
        }
        return std::nullopt;
    }
    bool isSelected(const QString &text) const
    {
        for (const QJsonValue &widget : mainWindow().value("widgets").toArray()) {
            for (const QJsonValue &entry : widget["items"].toArray()) {
                if (entry["text"].toString() == text)
                    return entry["selected"].toBool();
            }
        }
        return false;
    }
    // An entry of the open menu, by its text.
    std::optional<Area> menuItem(const QString &text) const
    {
        for (const QJsonValue &window : m_data.value("windows").toArray()) {
            for (const QJsonValue &entry : window["items"].toArray()) {
                if (entry["text"].toString() == text)
                    return areaOf(entry["rect"]);
            }
        }
        return std::nullopt;
    }
    int jobCards() const { return int(widgets(QStringLiteral("qb::JobCard")).size()); }
    int tabs() const { return int(widgets(QStringLiteral("qb::TabItem")).size()); }

private:
    QJsonObject m_data;
};

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps.sh test)";
        ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
        // The lease below tells the test when it is broken; the test needs no telling.
        previousSigio = ::signal(SIGIO, SIG_IGN);
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(deadlineMs);
        }
        if (previousSigio)
            ::signal(SIGIO, previousSigio);
    }

    // Starts the program with the probe loaded and waits for its first window.
    void start()
    {
        const QString probeName = QStringLiteral("quillbrook-probe-%1").arg(::getpid());
        QLocalServer::removeServer(probeName);
        ASSERT_TRUE(probeServer.listen(probeName));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QB_WINDOW_PROBE_PLUGIN_PATH));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quillbrookwindowprobe"));
        environment.insert(QStringLiteral("QUILLBROOK_WINDOW_PROBE"), probeServer.fullServerName());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(QB_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(deadlineMs));
        ASSERT_TRUE(probeServer.waitForNewConnection(deadlineMs)) << "the probe did not call";
        probe = probeServer.nextPendingConnection();
        ASSERT_TRUE(waitFor([](const Snapshot &s) { return !s.title().isEmpty(); })) << "no window came";
        windowId = look().window().value("id").toString();
    }

    Snapshot look()
    {
        probe->write("snapshot\n");
        QByteArray line;
        while (!line.endsWith('\n') && (probe->canReadLine() || probe->waitForReadyRead(deadlineMs)))
            line += probe->readLine();
        return Snapshot(QJsonDocument::fromJson(line).object());
    }
    bool waitFor(const std::function<bool(const Snapshot &)> &holds)
    {
        return waitUntil([&] { return holds(look()); }, deadlineMs, 20);
    }
    // An item once it stays where it is: a listing arriving in batches, or the sidebar
    // filling in beside it, can still move it between a look and a click.
    Area waitForItem(const QString &text)
    {
        std::optional<Area> area;
        EXPECT_TRUE(waitFor([&](const Snapshot &s) { return (area = s.item(text)).has_value(); }))
            << "no item " << qPrintable(text);
        return settled(text, area).value_or(Area{});
    }

    // An item that may lie below the fold of the view of this class (the sidebar, whose
    // folder tree opens down to the home folder, through a /tmp of any size): the wheel
    // scrolls the view down, as a person would, until the item shows or the view no
    // longer moves.
    Area scrollToItem(const QString &viewClass, const QString &text)
    {
        std::optional<Area> area;
        QJsonArray shownBefore;
        int turnsWithoutChange = 0;
        for (int turn = 0; turn < 1000 && turnsWithoutChange < 10 && !(area = look().itemOfClass(text, viewClass));
             ++turn) {
            const QList<QJsonObject> views = look().widgets(viewClass);
            if (views.isEmpty())
                break;
            const QJsonArray shown = views.first()["items"].toArray();
            turnsWithoutChange = shown == shownBefore ? turnsWithoutChange + 1 : 0;
            shownBefore = shown;
            const Area view = areaOf(views.first()["rect"]);
            xdotool({QStringLiteral("mousemove"), QString::number(view.centreX()), QString::number(view.centreY()),
                QStringLiteral("click"), QStringLiteral("5")});
        }
        EXPECT_TRUE(area.has_value()) << "no item " << qPrintable(text);
        return settled(text, area, viewClass).value_or(Area{});
    }

    // Clicks a row of the sidebar until `opened` holds: on a busy machine the tree above
    // the row can still move between the last look and the click, which then lands on no
    // row or on its edge. Tries three times.
    bool openSidebarRow(const QString &text, const std::function<bool(const Snapshot &)> &opened)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!click(scrollToItem(QStringLiteral("qb::SidebarView"), text)))
                return false;
            if (waitUntil([&] { return opened(look()); }, deadlineMs / 4, 20))
                return true;
        }
        return false;
    }

    // The sidebar's tree may still open or fill in above an item (its folders and volumes
    // are read on workers): an item is clicked once it stays where it is between two looks.
    std::optional<Area> settled(const QString &text, std::optional<Area> area, const QString &viewClass = {})
    {
        for (int settle = 0; area && settle < 100; ++settle) {
            QTest::qWait(50);
            const std::optional<Area> again =
                viewClass.isEmpty() ? look().item(text) : look().itemOfClass(text, viewClass);
            if (again && again->x == area->x && again->y == area->y)
                break;
            area = again;
        }
        return area;
    }

    bool xdotool(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(deadlineMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }
    bool click(const Area &area, int count = 1)
    {
        // The server handles the move before the clicks that follow it. (Waiting for the
        // move with --sync hangs when the pointer is there already.)
        return xdotool({QStringLiteral("mousemove"), QString::number(area.centreX()), QString::number(area.centreY()),
            QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
            QStringLiteral("80"), QStringLiteral("1")});
    }
    bool keys(const QString &keys, const QString &window = {})
    {
        // Keys go to the window with the keyboard focus: there is no window manager
        // to give it, so the window gets it first.
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.isEmpty() ? windowId : window})
            && xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    }
    // Keys for an open menu, which holds the keyboard while it shows.
    bool menuKeys(const QStringList &keys)
    {
        return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys);
    }

    XServer server;
    QLocalServer probeServer;
    QLocalSocket *probe = nullptr;
    QProcess program;
    QString windowId;
    sighandler_t previousSigio = nullptr;
};

FilePath homeChild(const QByteArray &relative)
{
    return FilePath(qgetenv("HOME")).child(relative);
}

// Holds every other opening of a file until released: a write lease makes the
// kernel block any open of it by anyone else. The copy then stays under way, with
// its card on screen, for as long as the test needs, without timing anything.
class HeldFile final {
public:
    explicit HeldFile(const FilePath &path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        m_held = m_fd >= 0 && ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
    }
    ~HeldFile() { release(); }
    bool isHeld() const { return m_held; }
    void release()
    {
        if (m_fd >= 0) {
            ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
            ::close(m_fd);
        }
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_held = false;
};

void writeFile(const FilePath &path, const QByteArray &content)
{
    QFile file(path.toString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

// A fresh profile that opens on the home folder.
void startOnTheHomeFolder()
{
    UserDefaults::shared().setString(QStringLiteral("startPage"), QStringLiteral("homeFolder"));
    // In the file before the program starts and reads it.
    UserDefaults::shared().flush();
}

TEST_F(EndToEndTest, AFreshProfileOpensOnTheDeskWhosePinnedFolderOpensInTheTab)
{
    // Nothing stored: no settings at all. The home folder holds the standard documents
    // folder, which the desk pins by default.
    const FilePath documents = homeChild("Documents");
    ASSERT_TRUE(QDir().mkpath(documents.toString()));
    writeFile(documents.child(QByteArray("leia.txt")), "leia");
    ASSERT_FALSE(QFile::exists(UserDefaults::shared().filePath()));

    start();
    ASSERT_FALSE(HasFatalFailure());

    // The window opens on the desk: its greeting, and the pinned folder's card.
    const auto deskShown = [](const Snapshot &s) { return !s.widgets(QStringLiteral("qb::HomeView")).isEmpty(); };
    ASSERT_TRUE(waitFor(deskShown)) << "the window did not open on the desk";
    std::optional<Area> row;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        bool greeted = false;
        for (const QJsonObject &label : s.widgets(QStringLiteral("QLabel")))
            greeted = greeted || label["name"].toString() == QLatin1String("deskGreeting");
        // A pinned folder's card shows its path as its tooltip.
        for (const QJsonObject &card : s.widgets(QStringLiteral("qb::FolderCard"))) {
            if (card["text"].toString() == documents.toString())
                row = areaOf(card["rect"]);
        }
        return greeted && row;
    })) << "no greeting or no pinned documents folder";

    // The pinned folder opens in the tab, in place of the desk.
    ASSERT_TRUE(click(*row));
    ASSERT_TRUE(waitFor([&](const Snapshot &s) { return !deskShown(s) && s.item("leia.txt"); }));
    EXPECT_EQ(look().title(), QStringLiteral("Documents"));

    // Back leaves it for the folder the desk stood on (the home folder), as the history
    // keeps it; the desk is one click away in the sidebar.
    ASSERT_TRUE(keys(QStringLiteral("alt+Left")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.item("Documents").has_value(); }));
}

TEST_F(EndToEndTest, OpensAFolderCopiesAFileIntoAnotherTabAndUndoesIt)
{
    // A file large enough to be worth a card, in a folder of the home folder, and an
    // empty folder beside it.
    QByteArray content(16 << 20, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 251);
    const FilePath projects = homeChild("Projetos");
    const FilePath target = homeChild("Destino");
    ASSERT_TRUE(QDir().mkpath(projects.toString()) && QDir().mkpath(target.toString()));
    const FilePath source = projects.child(QByteArray("grande.bin"));
    {
        QFile file(source.toString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    startOnTheHomeFolder();
    const FilePath copy = target.child(QByteArray("grande.bin"));
    const FilePath trashed = FilePath(qgetenv("XDG_DATA_HOME")).child(QByteArray("Trash/files/grande.bin"));

    start();
    ASSERT_FALSE(HasFatalFailure());

    // A double click opens the folder.
    ASSERT_TRUE(click(waitForItem(QStringLiteral("Projetos")), 2));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.title() == "Projetos" && s.item("grande.bin"); }));
    EXPECT_EQ(TestDir::namesIn(projects), QStringList{"grande.bin"});

    // Copy the file.
    ASSERT_TRUE(click(waitForItem(QStringLiteral("grande.bin"))));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+c")));
    ASSERT_TRUE(waitFor([&](const Snapshot &s) { return s.clipboard() == QStringList{source.toString()}; }));
    EXPECT_EQ(TestDir::readFile(source), content);

    // A new tab on the home folder; into the empty folder.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+t")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.tabs() == 2 && s.item("Destino"); }));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("Destino")), 2));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.title() == "Destino"; }));

    // Paste: the copy stays under way while the file is held, and its card shows.
    HeldFile held(source);
    ASSERT_TRUE(held.isHeld()) << "file leases are off (/proc/sys/fs/leases-enable)";
    ASSERT_TRUE(keys(QStringLiteral("ctrl+v")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.jobCards() == 1; })) << "no card for the copy";
    EXPECT_LT(qsizetype(TestDir::readFile(copy).size()), content.size());
    held.release();
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.jobCards() == 0 && s.item("grande.bin"); }));
    EXPECT_EQ(TestDir::readFile(copy), content);
    EXPECT_EQ(TestDir::readFile(source), content);

    // Undo with the focus on the file list takes the copy back out, to the trash.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+z")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return !s.item("grande.bin"); }));
    EXPECT_EQ(TestDir::namesIn(target), QStringList{});
    EXPECT_EQ(TestDir::readFile(trashed), content);
    EXPECT_EQ(TestDir::readFile(source), content);

    // Quitting ends the program cleanly.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// What `gio trash --list` says the trash holds (original paths), or none where GIO's
// trash cannot be asked (it needs a session bus, which dbus-run-session gives it).
std::optional<QStringList> gioTrashList()
{
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        return std::nullopt;
    QProcess gio;
    gio.start(QStringLiteral("dbus-run-session"),
        {QStringLiteral("--"), QStringLiteral("gio"), QStringLiteral("trash"), QStringLiteral("--list")});
    if (!gio.waitForFinished(deadlineMs) || gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0)
        return std::nullopt;
    QStringList originals;
    for (const QString &line : QString::fromUtf8(gio.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        originals.append(line.section('\t', 1));
    return originals;
}

TEST_F(EndToEndTest, DeletesAFileAndPutsItBackUnderItsOwnName)
{
    const FilePath note = homeChild("nota.txt");
    {
        QFile file(note.toString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("minha nota") == 10);
    }
    // The trash already holds an entry named "nota.txt" (another file, trashed by
    // another program), so the file's entry there carries a number that it must lose
    // on its way back.
    const FilePath older = homeChild("antiga.txt");
    ASSERT_TRUE(ensureHomeTrash());
    for (const auto &[path, text] : {std::pair{homeTrashFilesFolder().child(QByteArray("nota.txt")), QByteArray()},
             std::pair{homeTrashInfoFolder().child(QByteArray("nota.txt.trashinfo")),
                 QByteArray("[Trash Info]\nPath=" + older.bytes() + "\nDeletionDate=2026-01-02T03:04:05\n")}}) {
        QFile file(path.toString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());

    // Delete it.
    ASSERT_TRUE(click(waitForItem(QStringLiteral("nota.txt"))));
    ASSERT_TRUE(keys(QStringLiteral("Delete")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return !s.item("nota.txt"); }));
    std::optional<TrashedItem> entry;
    for (const TrashedItem &item : allTrashedItems()) {
        if (item.originalPath == note)
            entry = item;
    }
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->path.lastComponentBytes(), QByteArray("nota.txt"));
    const std::optional<QStringList> before = gioTrashList();
    if (before) {
        EXPECT_TRUE(before->contains(note.toString())) << qPrintable(before->join(' '));
    }

    // Typed into the address bar, the Trash shows each item under its own name; the
    // menu of the file's row.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+l")));
    ASSERT_TRUE(xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), homeTrashFilesFolder().toString()}));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.item("antiga.txt").has_value(); }));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("nota.txt"))));
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    ASSERT_TRUE(menuKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));

    // The folder dialog asks where to (in the language of the machine), opening on the
    // home folder the file came from.
    std::optional<QJsonObject> dialog;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) { return (dialog = s.windowOfClass("QFileDialog")).has_value(); }))
        << "no folder dialog";
    const QString question = dialog->value("title").toString();
    EXPECT_TRUE(question.contains(QStringLiteral("“nota.txt”"))) << qPrintable(question);
    ASSERT_TRUE(keys(QStringLiteral("Return"), dialog->value("id").toString()));

    ASSERT_TRUE(waitUntil([&] { return TestDir::readFile(note) == "minha nota"; }, deadlineMs));
    EXPECT_TRUE(waitFor([&](const Snapshot &s) {
        return !s.windowTitled(question) && !s.item("nota.txt") && s.item("antiga.txt");
    })) << "the Trash lists it no more";
    EXPECT_FALSE(trashedItem(entry->path));
    EXPECT_FALSE(
        QFile::exists(homeTrashInfoFolder().child(entry->path.lastComponentBytes() + ".trashinfo").toString()));
    if (const std::optional<QStringList> after = gioTrashList()) {
        EXPECT_FALSE(after->contains(note.toString())) << qPrintable(after->join(' '));
        EXPECT_TRUE(after->contains(older.toString())) << qPrintable(after->join(' '));
    }

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
}

// A PDF of a few pages, drawn by Qt's own writer.
void writePdf(const FilePath &path)
{
    QPdfWriter writer(path.toString());
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(200, 400, QStringLiteral("Página %1").arg(page));
    }
}

// Whether the process has a library mapped whose file name begins with `name`.
bool mapsLibrary(qint64 pid, const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name))
            return true;
    }
    return false;
}

// The PDF view comes with the first document shown, not with the window: the PDF,
// media and index libraries each load only when first needed.
TEST_F(EndToEndTest, QuickLookPassesAPdfByWithTheArrowKeysAndTheProgramLivesOn)
{
    writePdf(homeChild("a.pdf"));
    writePdf(homeChild("b.pdf"));
    writeFile(homeChild("c.txt"), "texto");
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());
    const Area first = waitForItem(QStringLiteral("a.pdf"));
    for (const QByteArray library : {"libQt6Pdf", "libQt6Multimedia", "libtracker-sparql"})
        EXPECT_FALSE(mapsLibrary(program.processId(), library)) << library.constData() << " loaded with the window";
    ASSERT_TRUE(click(first));
    ASSERT_TRUE(keys(QStringLiteral("space")));
    std::optional<QJsonObject> quickLook;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) { return (quickLook = s.windowTitled("a.pdf")).has_value(); }))
        << "no Quick Look window";
    EXPECT_TRUE(waitUntil([&] { return mapsLibrary(program.processId(), "libQt6Pdf"); }));

    // Down while the PDF still loads, then on past the second PDF; then back up to it
    // and closed while it shows.
    const QString panel = quickLook->value("id").toString();
    for (const char *next : {"b.pdf", "c.txt"}) {
        ASSERT_TRUE(keys(QStringLiteral("Down"), panel));
        ASSERT_TRUE(waitFor([&](const Snapshot &s) { return s.windowTitled(next).has_value(); })) << next;
    }
    ASSERT_TRUE(keys(QStringLiteral("Up"), panel));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.windowTitled("b.pdf").has_value(); }));
    ASSERT_TRUE(keys(QStringLiteral("space"), panel));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return !s.windowTitled("b.pdf"); }));

    EXPECT_EQ(program.state(), QProcess::Running);
    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// Whether `window` shows a widget with this text.
bool showsText(const QJsonObject &window, const QString &text)
{
    for (const QJsonValue &widget : window.value("widgets").toArray()) {
        if (widget["text"].toString() == text)
            return true;
    }
    return false;
}

TEST_F(EndToEndTest, DiskDetailsFromTheRootVolumesMenuShowTheReportAndEscapeClosesThem)
{
    startOnTheHomeFolder();
    start();
    ASSERT_FALSE(HasFatalFailure());

    // On "/" the sidebar brings the root volume's row into view (on the home folder it
    // would show the way down to it, deep in the temporary folder); the row's menu.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+l")));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("/")}));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    // The program speaks the machine's language: its texts in either.
    std::optional<Area> root;
    QString rootName;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        for (const char *name : {"Computador", "Computer"}) {
            if ((root = s.item(name)))
                rootName = QString::fromUtf8(name);
        }
        return root.has_value();
    })) << "no root volume in the sidebar";
    root = settled(rootName, root);
    ASSERT_TRUE(root) << "the root volume's row went away";
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(root->centreX()),
        QString::number(root->centreY()), QStringLiteral("click"), QStringLiteral("3")}));
    std::optional<Area> entry;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        return (entry = s.menuItem("Detalhes do disco…")) || (entry = s.menuItem("Disk Details…"));
    })) << "no disk details in the volume's menu";
    ASSERT_TRUE(click(*entry));

    // The sheet comes, and the report of this machine's root volume fills it.
    std::optional<QJsonObject> sheet;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        sheet = s.windowOfClass(QStringLiteral("qb::DiskInfoView"));
        return sheet && showsText(*sheet, QStringLiteral("/"));
    })) << "no report on the sheet";
    // Titled by the volume once the report is there.
    EXPECT_TRUE(sheet->value("title").toString().contains(QStringLiteral(" — ")))
        << qPrintable(sheet->value("title").toString());

    ASSERT_TRUE(keys(QStringLiteral("Escape"), sheet->value("id").toString()));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return !s.windowOfClass(QStringLiteral("qb::DiskInfoView")); }))
        << "Escape left the sheet open";
    EXPECT_EQ(program.state(), QProcess::Running);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(EndToEndTest, ACutInOneTabPastedInAnotherMovesTheFile)
{
    const FilePath from = homeChild("Origem");
    const FilePath to = homeChild("Destino");
    ASSERT_TRUE(QDir().mkpath(from.toString()) && QDir().mkpath(to.toString()));
    writeFile(from.child(QByteArray("mover.txt")), "conteúdo");
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(click(waitForItem(QStringLiteral("Origem")), 2));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("mover.txt"))));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+x")));
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        return s.clipboard() == QStringList{from.child(QByteArray("mover.txt")).toString()};
    }));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+t")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.tabs() == 2 && s.item("Destino"); }));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("Destino")), 2));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.title() == "Destino"; }));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+v")));

    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.item("mover.txt").has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return TestDir::namesIn(from).isEmpty(); }, deadlineMs))
        << "the original stayed: the paste copied";
    EXPECT_EQ(TestDir::namesIn(to), QStringList{"mover.txt"});
    EXPECT_EQ(TestDir::readFile(to.child(QByteArray("mover.txt"))), QByteArray("conteúdo"));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
}

TEST_F(EndToEndTest, OnTheMonitorPageTheBarCannotTrashTheHiddenSelection)
{
    const FilePath file = homeChild("fica.txt");
    writeFile(file, "fica");
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(click(waitForItem(QStringLiteral("fica.txt"))));
    // The bar's trash button, in the language the program runs in.
    const auto trashButton = [](const Snapshot &s) {
        std::optional<QJsonObject> button = s.widget(QStringLiteral("qb::ToolButton"), QStringLiteral("Excluir"));
        return button ? button : s.widget(QStringLiteral("qb::ToolButton"), QStringLiteral("Delete"));
    };
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        const std::optional<QJsonObject> button = trashButton(s);
        return button && (*button)["enabled"].toBool();
    })) << "the bar's trash button is not enabled for a shown selection";

    ASSERT_TRUE(openSidebarRow(QStringLiteral("Monitor"), [](const Snapshot &s) {
        return s.widgets(QStringLiteral("qb::SectionCard")).size() == 4;
    })) << "the monitor row does not show the performance page";
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        const std::optional<QJsonObject> button = trashButton(s);
        return !s.item("fica.txt") && button && !(*button)["enabled"].toBool();
    })) << "the bar's trash button stays enabled on the monitor page";
    // The key does nothing there either.
    ASSERT_TRUE(keys(QStringLiteral("Delete")));

    // Back in the folder, the file is there and still selected.
    ASSERT_TRUE(keys(QStringLiteral("alt+Left")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.isSelected("fica.txt"); }));
    EXPECT_EQ(TestDir::readFile(file), QByteArray("fica"));
    EXPECT_EQ(look().jobCards(), 0);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_EQ(TestDir::readFile(file), QByteArray("fica"));
}

TEST_F(EndToEndTest, TheDiskUsageRowShowsTheScanThenTheAnalysedHome)
{
    const FilePath photos = homeChild("Fotos");
    ASSERT_TRUE(QDir().mkpath(photos.toString()) && QDir().mkpath(homeChild("Documentos").toString()));
    writeFile(photos.child(QByteArray("praia.jpg")), QByteArray(300000, 'p'));
    writeFile(homeChild("Documentos/relatorio.pdf"), QByteArray(100000, 'r'));
    // A file system of the test's own deep in the home folder, whose answers it can
    // hold back: while it does, the scan cannot end and its view stays on screen. Deep,
    // so that nothing but the scan looks at it.
    const FilePath share = homeChild("Arquivo/antigo/Rede");
    ASSERT_TRUE(QDir().mkpath(share.toString()));
    qb::test::HangingMount mount(share, {QByteArray("dentro")});
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.item("Fotos").has_value(); }));
    // The sidebar's folder tree is open down to the home folder, which may push the row
    // ("Uso do disco", in the machine's language) out of sight: the wheel brings it back,
    // as a person would scroll to it.
    const QList<QJsonObject> sidebars = look().widgets(QStringLiteral("qb::SidebarView"));
    ASSERT_FALSE(sidebars.isEmpty());
    const Area sidebar = areaOf(sidebars.first()["rect"]);
    for (int turn = 0; turn < 200 && !look().item(QStringLiteral("Disk Usage")); ++turn) {
        ASSERT_TRUE(xdotool(
            {QStringLiteral("mousemove"), QString::number(sidebar.centreX()), QString::number(sidebar.centreY()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"), QStringLiteral("5")}));
    }
    waitForItem(QStringLiteral("Disk Usage"));
    if (mount.isMounted())
        mount.hang();
    // Either the scan shows (it waits on the hung mount) or, without that mount, the
    // analysed home already does.
    ASSERT_TRUE(openSidebarRow(QStringLiteral("Disk Usage"), [](const Snapshot &s) {
        return !s.widgets("qb::ScanningView").isEmpty() || !s.widgets(QStringLiteral("qb::AnalyserList")).isEmpty();
    })) << "the disk usage row does not open the analyser";
    if (mount.isMounted()) {
        EXPECT_TRUE(waitFor([](const Snapshot &s) { return !s.widgets("qb::ScanningView").isEmpty(); }))
            << "no scanning view";
        mount.release();
    }
    // The rows of the analyser's lists, not the sidebar's or the hidden file list's.
    const auto analysedRows = [](const Snapshot &s) {
        QStringList rows;
        for (const QJsonObject &list : s.widgets(QStringLiteral("qb::AnalyserList"))) {
            for (const QJsonValue &row : list["items"].toArray())
                rows.append(row["text"].toString());
        }
        return rows;
    };
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        const QStringList rows = analysedRows(s);
        return rows.contains(QStringLiteral("Fotos")) && rows.contains(QStringLiteral("Documentos"))
            && rows.contains(QStringLiteral("praia.jpg"));
    })) << "no analysis of the home folder";
    EXPECT_TRUE(look().widgets("qb::ScanningView").isEmpty());

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}

TEST_F(EndToEndTest, TheMonitorRowShowsPerformanceAndTheProcessesTabEndsTheChosenProcessOnly)
{
    // Two children of the test under names of their own: copies of sleep.
    const FilePath target = homeChild("alvo-e2e");
    const FilePath bystander = homeChild("outro-e2e");
    for (const FilePath &copy : {target, bystander}) {
        ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), copy.toString()));
        ASSERT_TRUE(QFile::setPermissions(copy.toString(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcess ending;
    QProcess staying;
    ending.start(target.toString(), {QStringLiteral("600")});
    staying.start(bystander.toString(), {QStringLiteral("600")});
    ASSERT_TRUE(ending.waitForStarted(deadlineMs) && staying.waitForStarted(deadlineMs));
    startOnTheHomeFolder();

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openSidebarRow(QStringLiteral("Monitor"), [](const Snapshot &s) {
        return s.widgets(QStringLiteral("qb::SectionCard")).size() == 4;
    })) << "the monitor row does not show the performance page";
    // The program in the build tree draws its charts with the chart module built beside it.
    EXPECT_TRUE(waitFor([](const Snapshot &s) { return !s.widgets(QStringLiteral("QChartView")).isEmpty(); }))
        << "the performance page shows no chart";

    // The processes tab, in the language the program runs in.
    std::optional<QJsonObject> processesTab;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        return (processesTab = s.widget(QStringLiteral("qb::LabelButton"), QStringLiteral("Processos")))
            || (processesTab = s.widget(QStringLiteral("qb::LabelButton"), QStringLiteral("Processes")));
    }));
    ASSERT_TRUE(click(areaOf((*processesTab)["rect"])));
    std::optional<QJsonObject> search;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        for (const QJsonObject &field : s.widgets(QStringLiteral("QLineEdit"))) {
            if (field["name"].toString() == QLatin1String("processSearch"))
                search = field;
        }
        return search.has_value();
    })) << "no processes tab";
    ASSERT_TRUE(click(areaOf((*search)["rect"])));
    ASSERT_TRUE(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("e2e")}));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.item("alvo-e2e") && s.item("outro-e2e"); }))
        << "the children are not listed";
    ASSERT_TRUE(click(waitForItem(QStringLiteral("alvo-e2e"))));

    const auto endButton = [](const QJsonObject &window) -> std::optional<QJsonObject> {
        for (const QJsonValue &widget : window["widgets"].toArray()) {
            const QString text = widget["text"].toString();
            if (widget["class"].toString() == QLatin1String("QPushButton")
                && (text == QLatin1String("Encerrar") || text == QLatin1String("Quit")))
                return widget.toObject();
        }
        return std::nullopt;
    };
    std::optional<QJsonObject> button;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        button = endButton(s.mainWindow());
        return button && (*button)["enabled"].toBool() && s.isSelected("alvo-e2e");
    })) << "the selected process cannot be ended";
    ASSERT_TRUE(click(areaOf((*button)["rect"])));

    std::optional<QJsonObject> confirm;
    ASSERT_TRUE(waitFor([&](const Snapshot &s) {
        // A message box of its own class or a plain one, whichever the build names.
        std::optional<QJsonObject> question = s.windowOfClass(QStringLiteral("QMessageBox"));
        if (!question)
            question = s.windowOfClass(QStringLiteral("qb::FramedMessageBox"));
        return question && (confirm = endButton(*question));
    })) << "no question before ending the process";
    ASSERT_TRUE(click(areaOf((*confirm)["rect"])));

    ASSERT_TRUE(ending.waitForFinished(deadlineMs)) << "the chosen process still runs";
    EXPECT_EQ(ending.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(staying.state(), QProcess::Running) << "another process was ended too";
    EXPECT_EQ(program.state(), QProcess::Running);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    staying.kill();
    staying.waitForFinished(deadlineMs);
}

// A share gone to sleep is the last folder: the window still comes, with the folder's
// name, other tabs work, and quitting does not wait for the share.
TEST_F(EndToEndTest, StartsInAHungFolderOpensAHomeTabAndQuitsAtOnce)
{
    TestDir dir;
    qb::test::HangingMount mount(dir.createDir("rede"), {"Arquivo"}, {"Arquivo/velho.txt"});
    if (!mount.isMounted())
        GTEST_SKIP() << mount.reason().toStdString();
    const FilePath hung = mount.path().child(QByteArrayLiteral("Arquivo"));
    ASSERT_TRUE(QFile(homeChild("casa.txt").toString()).open(QIODevice::WriteOnly));
    UserDefaults::shared().setString(QStringLiteral("startPage"), QStringLiteral("lastFolder"));
    UserDefaults::shared().setString(QStringLiteral("lastFolder"), hung.toString());
    UserDefaults::shared().flush();

    mount.hang();
    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.title() == QLatin1String("Arquivo"); }));
    ASSERT_TRUE(waitUntil([&] { return mount.blockedCalls() > 0; }, deadlineMs)) << "the program never asked";

    // A new tab on the home folder lists it while the share still hangs.
    ASSERT_TRUE(keys(QStringLiteral("ctrl+t")));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.tabs() == 2 && s.item("casa.txt"); }));
    EXPECT_GT(mount.blockedCalls(), 0);

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
    EXPECT_LT(quitting.elapsed(), 1000);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

// The bar's paste button, in the language the program runs in, and whether it is enabled.
bool pasteIsEnabled(const Snapshot &s)
{
    std::optional<QJsonObject> button = s.widget(QStringLiteral("qb::ToolButton"), QStringLiteral("Colar"));
    if (!button)
        button = s.widget(QStringLiteral("qb::ToolButton"), QStringLiteral("Paste"));
    return button && (*button)["enabled"].toBool();
}

// The libraries a running process has mapped that lie in a folder of this name.
QStringList librariesIn(qint64 pid, const QString &folder)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(u'/' + folder + u'/') && !found.contains(path))
            found.append(path);
    }
    return found;
}

TEST_F(EndToEndTest, AnotherProgramsFilesEnablePasteWhenItAnswersWhileTheWindowGoesOn)
{
    const FilePath elsewhere = homeChild("Outro");
    ASSERT_TRUE(QDir().mkpath(elsewhere.toString()));
    const FilePath file = elsewhere.child(QByteArray("de fora.txt"));
    writeFile(file, "de fora");
    startOnTheHomeFolder();
    // The other program holds its answers until told: the program asks it at start.
    ForeignClipboardOwner owner(server.display(), fileUri(file) + "\r\n", ForeignClipboardOwner::Answers::whenReleased);
    ASSERT_TRUE(owner.owns());

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return owner.questions() > 0; }, deadlineMs)) << "the clipboard's owner was not asked";
    // The window answers while the question is open, and offers no paste yet. A program
    // that waited for the answer would give up before it came, and never offer one.
    EXPECT_FALSE(pasteIsEnabled(look()));
    owner.release();
    ASSERT_TRUE(waitFor(pasteIsEnabled)) << "the other program's files do not enable the paste";
    // Asking which formats the clipboard offers loads no image-format plug-in.
    EXPECT_EQ(librariesIn(program.processId(), QStringLiteral("imageformats")).join(u' ').toStdString(), "");

    ASSERT_TRUE(click(waitForItem(QStringLiteral("Outro"))));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+v")));
    ASSERT_TRUE(waitUntil([&] { return TestDir::readFile(homeChild("de fora.txt")) == "de fora"; }, deadlineMs))
        << "the paste did not copy the other program's file";
    EXPECT_EQ(TestDir::readFile(file), QByteArray("de fora"));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
}

TEST_F(EndToEndTest, AClipboardOwnerThatNeverAnswersHoldsNothingAndTheNextOwnersFilesArePasted)
{
    const FilePath elsewhere = homeChild("Outro");
    ASSERT_TRUE(QDir().mkpath(elsewhere.toString()));
    const FilePath unanswered = elsewhere.child(QByteArray("nunca.txt"));
    const FilePath offered = elsewhere.child(QByteArray("oferecido.txt"));
    writeFile(unanswered, "nunca");
    writeFile(offered, "oferecido");
    startOnTheHomeFolder();
    ForeignClipboardOwner silent(
        server.display(), fileUri(unanswered) + "\r\n", ForeignClipboardOwner::Answers::whenReleased);
    ASSERT_TRUE(silent.owns());

    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return silent.questions() > 0; }, deadlineMs)) << "the clipboard's owner was not asked";
    // The window goes on: a click selects while the question stays open.
    ASSERT_TRUE(click(waitForItem(QStringLiteral("Outro"))));
    ASSERT_TRUE(waitFor([](const Snapshot &s) { return s.isSelected("Outro"); }));
    EXPECT_FALSE(pasteIsEnabled(look()));

    // Another program takes the clipboard and answers: its files are the ones pasted.
    ForeignClipboardOwner answering(
        server.display(), fileUri(offered) + "\r\n", ForeignClipboardOwner::Answers::atOnce);
    ASSERT_TRUE(answering.owns());
    ASSERT_TRUE(waitFor(pasteIsEnabled)) << "the next owner's files do not enable the paste";
    ASSERT_TRUE(keys(QStringLiteral("ctrl+v")));
    ASSERT_TRUE(waitUntil([&] { return TestDir::readFile(homeChild("oferecido.txt")) == "oferecido"; }, deadlineMs));
    EXPECT_FALSE(pathExists(homeChild("nunca.txt")));

    ASSERT_TRUE(keys(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(program.waitForFinished(deadlineMs));
}
