// Start-up of the real program on a private X server (Xvfb, no window manager), on a
// folder of 100 files, on one of 100,000 files, and for a new user on the desk (no
// start page stored, pinned folders and favourites). Every run has a fresh home folder,
// so no settings or caches are carried over. Each start is watched until it settles:
//   shown     the first damage the X server reports on a top-level window of the
//             process: the moment its pixels first change on screen;
//   complete  the first frame that already shows what the settled window shows (the
//             folder's rows in their order, the status line's count, the scroll bar's
//             handle sized for all of them). The watcher grabs the window's pixels
//             after every damage, and compares each frame with the last one once the
//             process has settled; a frame is timed when its pixels reached the
//             watcher, so no earlier than they were on screen. Nothing in the program
//             is asked or changed for it;
//   settled   the start of the first second in which the process used under 2 % of a
//             core (its processor time read every 50 ms);
//   Pss       its fair share of memory, shared pages divided among their users
//             (/proc/PID/smaps_rollup), at the first paint and once settled.
// Beside the 100 files' first paint, an installed file manager of the desktop, started
// the same way on the same folder, when there is one.
// A desktop always has a session bus: every start runs with a private one, started once
// for the benchmark and ended with it (without one, GIO launches a bus of its own at each
// start, a cost no user pays). The bus offers no services to start, so that nothing the
// desktop would have running already (volume monitors, accessibility) is started by the
// benchmark and left behind. One line more times the folder start without any bus.
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

using namespace qb;

namespace {

constexpr int deadlineMs = 20000;

double now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Starts `program` in `process`, to end with this benchmark however it ends (none is
// left behind), and returns the first line it prints; empty when none comes.
QByteArray startReadingLine(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    QByteArray printed;
    while (process.waitForStarted(deadlineMs) && !printed.contains('\n') && process.waitForReadyRead(deadlineMs))
        printed += process.readAllStandardOutput();
    return printed.contains('\n') ? printed.left(printed.indexOf('\n')).trimmed() : QByteArray();
}

// Xvfb on the first free display, which it names itself.
class PrivateXServer final {
public:
    PrivateXServer()
    {
        const QByteArray number = startReadingLine(m_process, QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!number.isEmpty())
            m_name = ':' + number;
    }
    ~PrivateXServer()
    {
        m_process.terminate();
        m_process.waitForFinished(deadlineMs);
    }
    QByteArray name() const { return m_name; }

private:
    QProcess m_process;
    QByteArray m_name;
};

// A session bus of the benchmark's own, without services to start: the address is empty
// when dbus-daemon could not start.
class PrivateSessionBus final {
public:
    PrivateSessionBus()
    {
        if (!m_folder.isValid())
            return;
        const QString config = m_folder.filePath(QStringLiteral("session.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)"
            + QFile::encodeName(m_folder.path()) + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        file.close();
        m_address = startReadingLine(m_process, QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    }
    ~PrivateSessionBus()
    {
        m_process.terminate();
        m_process.waitForFinished(deadlineMs);
    }
    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_address;
};

// Processor time (user and system) a process has used so far, in seconds; negative
// when it cannot be read. Unlike the time on the clock, it does not grow when other
// work shares the machine.
double cpuSeconds(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // The fields after the command name, which may hold spaces, start after its ")".
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').first() : QByteArray("?");
}

// What one start of a program showed, in seconds from its start (negative: never).
struct Launch {
    double shown = -1; // the first damage on one of its top-level windows
    double complete = -1; // the first frame grabbed that already looks as the settled window
    double settled = -1; // the start of the first second in which it used under 2 % of a core
    double pssShown = -1; // MiB, at `shown`
    double pssSettled = -1; // MiB, once settled
    // Its parts once settled: anonymous memory is the program's own whatever else runs;
    // the pages of files (libraries, fonts) are shared with every process that maps
    // them, so their share shrinks when other programs on the same libraries run.
    double pssAnonymousSettled = -1;
    double pssFilesSettled = -1;
    double cpuShown = -1; // processor seconds until `shown`
    double cpuSettled = -1; // processor seconds until `settled`
    int frames = 0; // frames grabbed
};

// Errors the X server reports to the watcher. A window may be gone by the time its
// damage is asked for (a program's short-lived windows): Xlib's own handler would end
// the benchmark there, so errors are counted and the watch goes on.
int xErrors = 0;
int countXError(Display *, XErrorEvent *)
{
    ++xErrors;
    return 0;
}

// The pixels of a window at one moment.
struct Frame {
    double time = -1;
    int width = 0;
    int height = 0;
    QByteArray pixels; // 32-bit pixels, row after row
};

// Whether two frames show the same: of the same size, and differing in at most one
// pixel in a thousand, so that a blinking text cursor or a spinner's last turn does not
// count, while a row of text or a scroll bar's handle does.
bool looksAlike(const Frame &a, const Frame &b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return false;
    const auto *left = reinterpret_cast<const quint32 *>(a.pixels.constData());
    const auto *right = reinterpret_cast<const quint32 *>(b.pixels.constData());
    const qsizetype count = a.pixels.size() / 4;
    const qsizetype allowed = count / 1000;
    qsizetype differing = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if ((left[i] & 0xffffff) != (right[i] & 0xffffff) && ++differing > allowed)
            return false;
    }
    return true;
}

// Watches the X server for new top-level windows, their first damage and the frames
// that follow.
class PaintWatch final {
public:
    explicit PaintWatch(const QByteArray &display) : m_display(XOpenDisplay(display.constData()))
    {
        XSetErrorHandler(countXError);
        int error = 0;
        if (!m_display || !XDamageQueryExtension(m_display, &m_damageEvent, &error))
            return;
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
        m_ok = true;
    }
    ~PaintWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_ok; }

    enum class Until { shown, settled };

    // Starts `program` with `environment` and watches it until its first paint, or
    // until it has settled; the program is ended afterwards.
    //
    // Once settled, what the window shows is taken as what the start was for (the
    // folder's rows in their final order, the status line's count, the scroll bar's
    // handle for all of them): `complete` is the first frame that looked like that.
    // A frame is grabbed after each damage the server reports, so it is timed when
    // its pixels reached the watcher: no earlier than they were on screen.
    Launch launch(
        const QByteArray &program, const QByteArrayList &arguments, const QByteArrayList &environment, Until until)
    {
        std::vector<char *> argv{const_cast<char *>(program.constData())};
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const QByteArray &entry : environment)
            envp.push_back(const_cast<char *>(entry.constData()));
        envp.push_back(nullptr);

        ++m_launches;
        Launch result;
        std::vector<Damage> damages;
        std::vector<Frame> frames;
        struct Sample {
            double time;
            double cpu;
        };
        std::vector<Sample> samples;
        Window window = None;
        pid_t pid = -1;
        m_start = now();
        // What the program says on its way (a missing session bus, say) is not shown.
        posix_spawn_file_actions_t quiet;
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawnp(&pid, program.constData(), &quiet, nullptr, argv.data(), envp.data());
        ::posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            return result;
        double nextSample = 0;
        const auto done = [&] { return until == Until::shown ? result.shown >= 0 : result.settled >= 0; };
        while (!done() && now() - m_start < deadlineMs / 1000.0) {
            const double elapsed = now() - m_start;
            if (until == Until::settled && elapsed >= nextSample) {
                // The processor time every 50 ms: settled once some sample lies a
                // second or more before the latest one with under 20 ms used between.
                nextSample = elapsed + 0.05;
                const double cpu = cpuSeconds(pid);
                if (cpu >= 0)
                    samples.push_back({elapsed, cpu});
                for (const Sample &earlier : samples) {
                    if (result.shown < 0 || samples.back().time - earlier.time < 1.0)
                        break;
                    if (samples.back().cpu - earlier.cpu <= 0.02) {
                        result.settled = earlier.time;
                        result.cpuSettled = earlier.cpu;
                        break;
                    }
                }
                continue;
            }
            if (!XPending(m_display)) {
                pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
                ::poll(&wait, 1, 10);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(m_display)
                && !event.xcreatewindow.override_redirect) {
                damages.push_back(XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty));
            } else if (event.type == m_damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                // Reported again only once what was reported is taken away.
                XDamageSubtract(m_display, damage.damage, None, None);
                if (result.shown < 0) {
                    result.shown = now() - m_start;
                    result.pssShown = bench::pssMiB(pid);
                    result.cpuShown = cpuSeconds(pid);
                    window = damage.drawable;
                }
                if (until == Until::settled && damage.drawable == window && frames.size() < maxFrames) {
                    Frame frame = grab(window);
                    if (frame.time >= 0 && (frames.empty() || !looksAlike(frames.back(), frame)))
                        frames.push_back(std::move(frame));
                    ++result.frames;
                }
            }
        }
        if (result.settled >= 0) {
            result.pssSettled = bench::pssMiB(pid);
            result.pssAnonymousSettled = bench::smapsRollupMiB(pid, "Pss_Anon");
            result.pssFilesSettled = bench::smapsRollupMiB(pid, "Pss_File");
            // QB_BENCH_SMAPS names a file that receives the settled program's memory
            // map, to see where its memory goes.
            if (const QString smapsCopy = qEnvironmentVariable("QB_BENCH_SMAPS"); !smapsCopy.isEmpty()) {
                QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
                QFile copy(smapsCopy);
                if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                    copy.write(smaps.readAll());
            }
            const Frame last = grab(window);
            saveFrames(frames);
            for (const Frame &frame : frames) {
                if (looksAlike(frame, last)) {
                    result.complete = frame.time;
                    break;
                }
            }
        }
        ::kill(pid, SIGTERM);
        int status = 0;
        const double ending = now();
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (now() - ending > 5)
                ::kill(pid, SIGKILL);
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 10);
        }
        // Windows of a process that ended are gone, and their damage objects with them.
        XSync(m_display, True);
        return result;
    }

private:
    // With QB_BENCH_FRAMES set to a folder, the frames of each start are saved there as
    // images (`<start>-<milliseconds>.ppm`), to see what changed on the way.
    void saveFrames(const std::vector<Frame> &frames)
    {
        const QString folder = qEnvironmentVariable("QB_BENCH_FRAMES");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        for (const Frame &frame : frames) {
            QFile file(QStringLiteral("%1/%2-%3.ppm")
                           .arg(folder)
                           .arg(m_launches)
                           .arg(qRound(frame.time * 1000), 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                continue;
            file.write(QByteArray("P6\n") + QByteArray::number(frame.width) + ' ' + QByteArray::number(frame.height)
                + "\n255\n");
            const auto *pixels = reinterpret_cast<const quint32 *>(frame.pixels.constData());
            QByteArray rgb(qsizetype(frame.width) * frame.height * 3, Qt::Uninitialized);
            for (qsizetype i = 0; i < qsizetype(frame.width) * frame.height; ++i) {
                rgb[i * 3] = char(pixels[i] >> 16);
                rgb[i * 3 + 1] = char(pixels[i] >> 8);
                rgb[i * 3 + 2] = char(pixels[i]);
            }
            file.write(rgb);
        }
    }

    // Enough for a start that paints at every batch of rows; the memory they take
    // (a few MiB each) stays bounded.
    static constexpr size_t maxFrames = 400;

    Frame grab(Window window)
    {
        Frame frame;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
            return frame;
        XImage *image = XGetImage(
            m_display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
        if (!image)
            return frame;
        frame.time = now() - m_start;
        if (image->bits_per_pixel == 32) {
            frame.width = image->width;
            frame.height = image->height;
            frame.pixels.reserve(qsizetype(image->width) * image->height * 4);
            for (int row = 0; row < image->height; ++row)
                frame.pixels.append(image->data + qsizetype(row) * image->bytes_per_line, qsizetype(image->width) * 4);
        }
        XDestroyImage(image);
        return frame;
    }

    Display *m_display;
    int m_damageEvent = 0;
    bool m_ok = false;
    double m_start = 0;
    int m_launches = 0;
};

// A fresh home folder and session for one run, on the session bus at `bus` (none when
// empty).
QByteArrayList freshEnvironment(const QTemporaryDir &home, const QByteArray &display, const QByteArray &bus)
{
    const QByteArray root = QFile::encodeName(home.path());
    for (const char *folder : {"/.config", "/.local/share", "/.cache", "/run"})
        QDir().mkpath(QFile::decodeName(root + folder));
    QFile::setPermissions(
        QFile::decodeName(root + "/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return {"HOME=" + root, "XDG_CONFIG_HOME=" + root + "/.config", "XDG_DATA_HOME=" + root + "/.local/share",
        "XDG_CACHE_HOME=" + root + "/.cache", "XDG_RUNTIME_DIR=" + root + "/run", "DISPLAY=" + display,
        "PATH=" + qgetenv("PATH"), "LANG=pt_BR.UTF-8", "QT_QPA_PLATFORM=xcb",
        "DBUS_SESSION_BUS_ADDRESS="
            + (bus.isEmpty() ? QByteArray("unix:path=/nonexistent/quillbrook-bench-bus") : bus)};
}

// The start's figures over its runs, one summary line each, with their goals.
struct Goals {
    const char *complete; // what the settled window shows
    double shownMs;
    double completeMs;
    double settledMs;
    double pssMiB;
};

// One figure of the starts as a summary line: its median with min, max and the load.
void reportFigure(const QByteArray &line, const std::vector<Launch> &launches, double Launch::*member, double scale,
    const char *unit, double goal, const QString &what)
{
    bench::Runs runs;
    for (const Launch &launch : launches) {
        if (launch.*member >= 0)
            runs.seconds.push_back(launch.*member * scale);
    }
    if (!runs.ok()) {
        std::printf("bench %s: never within %d s\n", line.constData(), deadlineMs / 1000);
        return;
    }
    bench::reportValue(line.constData(), runs.median(), unit,
        QStringLiteral("%1, median of %2 starts; min %3, max %4%5; load average %6")
            .arg(what)
            .arg(runs.seconds.size())
            .arg(runs.min(), 0, 'f', 0)
            .arg(runs.max(), 0, 'f', 0)
            .arg(goal > 0 ? QStringLiteral("; goal %1 %2").arg(goal).arg(QString::fromLatin1(unit)) : QString())
            .arg(QString::fromLatin1(loadAverage())));
}

void reportStarts(const QByteArray &name, const std::vector<Launch> &launches, const Goals &goals)
{
    const auto report = [&](const char *figure, double Launch::*member, double scale, const char *unit, double goal,
                            const QString &what) {
        reportFigure(name + '-' + figure, launches, member, scale, unit, goal, what);
    };
    report("shown", &Launch::shown, 1000, "ms", goals.shownMs, QStringLiteral("the window's first paint"));
    report("complete", &Launch::complete, 1000, "ms", goals.completeMs,
        QStringLiteral("the first frame showing %1 as the settled window does")
            .arg(QString::fromLatin1(goals.complete)));
    report("settled", &Launch::settled, 1000, "ms", goals.settledMs,
        QStringLiteral("the start of its first second under 2 % of a core"));
    report("pss", &Launch::pssSettled, 1, "MiB", goals.pssMiB, QStringLiteral("Pss once settled"));
    report("pss-shown", &Launch::pssShown, 1, "MiB", -1, QStringLiteral("Pss at the first paint"));
    report("pss-anonymous", &Launch::pssAnonymousSettled, 1, "MiB", -1,
        QStringLiteral("the anonymous part of the settled Pss: the program's own, whatever else runs"));
    report("pss-files", &Launch::pssFilesSettled, 1, "MiB", -1,
        QStringLiteral("the part in files (libraries, fonts) of the settled Pss: smaller when other programs "
                       "map the same libraries"));
    report("cpu-shown", &Launch::cpuShown, 1000, "ms", -1, QStringLiteral("processor time until the first paint"));
    report("cpu-settled", &Launch::cpuSettled, 1000, "ms", -1,
        QStringLiteral("processor time until settled, all its threads: unlike the times above, it does not grow "
                       "when other work shares the machine"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray small = bench::scratchFolder("start-up-100-files");
    bench::generateFlatFolder(small, 100);
    const QByteArray large = bench::scratchFolder("list-100k");
    bench::generateFlatFolder(large, 100000);

    const PrivateXServer server;
    if (server.name().isEmpty()) {
        std::puts("bench start-up-100-files: skipped (Xvfb did not start)");
        return 0;
    }
    PaintWatch watch(server.name());
    if (!watch.ok()) {
        std::puts("bench start-up-100-files: skipped (no X DAMAGE extension)");
        return 0;
    }

    // Another build of the program to measure (to compare two builds in one session).
    const QByteArray program =
        qEnvironmentVariableIsSet("QB_BENCH_PROGRAM") ? qgetenv("QB_BENCH_PROGRAM") : QByteArray(QB_PROGRAM);
    const PrivateSessionBus bus;
    if (bus.address().isEmpty())
        std::puts("(dbus-daemon did not start: every start below runs without a session bus)");
    // One start of Quillbrook with `settings` as its only stored ones, watched until
    // it has settled (or only until its first paint).
    const auto startWith = [&](const QByteArray &settings, const QByteArray &sessionBus, PaintWatch::Until until) {
        QTemporaryDir home;
        QDir().mkpath(home.path() + QStringLiteral("/.config/Quillbrook"));
        QFile defaults(home.path() + QStringLiteral("/.config/Quillbrook/defaults.json"));
        if (defaults.open(QIODevice::WriteOnly))
            defaults.write(settings);
        defaults.close();
        return watch.launch(program, {}, freshEnvironment(home, server.name(), sessionBus), until);
    };
    const auto start = [&](const QByteArray &settings) {
        return startWith(settings, bus.address(), PaintWatch::Until::settled);
    };
    // The cases to run, all by default (QB_BENCH_CASES="desk,100k" runs only those).
    const QByteArrayList cases = qgetenv("QB_BENCH_CASES").split(',');
    const auto runs = [&](const QByteArray &name) {
        return qEnvironmentVariableIsEmpty("QB_BENCH_CASES") || cases.contains(name);
    };
    // The first tab opens on the folder, as it would for the user who last left it there.
    const auto onFolder = [](const QByteArray &folder) -> QByteArray {
        return R"({"startPage": "lastFolder", "lastFolder": ")" + folder + "\"}";
    };

    // File managers of the desktops, started on the folder; the first one installed.
    QByteArray peer;
    for (const char *candidate : {"pcmanfm-qt", "pcmanfm", "thunar", "nemo", "caja", "nautilus", "dolphin"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(candidate)).isEmpty()) {
            peer = candidate;
            break;
        }
    }
    const Goals folderGoals{"the folder's rows", 500, 600, 800, 45};
    if (runs("100")) {
        std::vector<Launch> smallStarts;
        const auto ours = [&] {
            smallStarts.push_back(start(onFolder(small)));
            return smallStarts.back().shown;
        };
        const auto theirs = [&] {
            if (peer.isEmpty())
                return -1.0;
            QTemporaryDir home;
            return watch
                .launch(peer, {small}, freshEnvironment(home, server.name(), bus.address()), PaintWatch::Until::shown)
                .shown;
        };
        const bench::PairRuns pair = bench::timePair(bench::runsPerFigure, ours, theirs);
        bench::reportPair(
            "start-up-100-files", pair.ours, peer.isEmpty() ? "a desktop file manager" : peer.constData(), pair.tool);
        reportStarts("window-100-files", smallStarts, folderGoals);

        // The same first paint without any session bus, as the benchmark used to time it.
        std::vector<Launch> busless;
        for (int run = 0; run < bench::runsPerFigure; ++run) {
            bench::settle();
            busless.push_back(startWith(onFolder(small), {}, PaintWatch::Until::shown));
        }
        reportFigure("window-100-files-shown-without-bus", busless, &Launch::shown, 1000, "ms", -1,
            QStringLiteral("the window's first paint without a session bus (GIO launches one at each start)"));
    }

    if (runs("100k")) {
        std::vector<Launch> largeStarts;
        for (int run = 0; run < bench::runsPerFigure; ++run) {
            bench::settle();
            largeStarts.push_back(start(onFolder(large)));
        }
        reportStarts("window-100000-files", largeStarts, folderGoals);
    }

    // A new user's start: no start page stored, so the window opens on the desk, which
    // lists 10 pinned folders and 20 favourites. (The volumes are the machine's own.)
    if (runs("desk")) {
        const QByteArray deskDefaults = bench::freshDeskDefaults(bench::scratchFolder("start-up-desk"));
        std::vector<Launch> deskStarts;
        for (int run = 0; run < bench::runsPerFigure; ++run) {
            bench::settle();
            deskStarts.push_back(start(deskDefaults));
        }
        reportStarts("window-desk", deskStarts, {"the desk", 250, 250, 800, 60});
    }
    if (xErrors > 0)
        std::printf("(%d X errors about windows already gone were ignored)\n", xErrors);
    return 0;
}
