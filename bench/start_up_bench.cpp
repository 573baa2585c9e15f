// Start-up of the real program on a private X server (Xvfb, no window manager): from
// starting the process to its first window's first paint, with the window on a folder
// of 100 files, and the memory the process holds then (Pss, its fair share of shared
// pages, from /proc/PID/smaps_rollup). Beside it, an installed file manager of the
// desktop, started the same way on the same folder. Every run has a fresh home
// folder, so no settings or caches are carried over. Then the same for a new user's
// start on the desk, with pinned folders and favourites stored.
//
// "First paint" is the first damage the X server reports on a top-level window of the
// process: the moment its pixels first change on screen.
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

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

// Xvfb on the first free display, which it names itself.
class PrivateXServer final {
public:
    PrivateXServer()
    {
        // The server ends with this program, however it ends: none is left behind.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        while (m_process.waitForStarted(deadlineMs) && !number.contains('\n') && m_process.waitForReadyRead(deadlineMs))
            number += m_process.readAllStandardOutput();
        if (number.contains('\n'))
            m_name = ':' + number.trimmed();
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

struct Launch {
    double seconds = -1;
    double pss = -1;
    double cpu = -1;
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

// Watches the X server for new top-level windows and their first damage.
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

    // Starts `program` with `environment`; the seconds until one of its windows is
    // first painted, and its Pss then. The program is ended afterwards.
    Launch launch(const QByteArray &program, const QByteArrayList &arguments, const QByteArrayList &environment)
    {
        std::vector<char *> argv{const_cast<char *>(program.constData())};
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const QByteArray &entry : environment)
            envp.push_back(const_cast<char *>(entry.constData()));
        envp.push_back(nullptr);

        Launch result;
        std::vector<Damage> damages;
        pid_t pid = -1;
        const double start = now();
        if (::posix_spawnp(&pid, program.constData(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            return result;
        while (result.seconds < 0 && now() - start < deadlineMs / 1000.0) {
            if (!XPending(m_display)) {
                pollfd wait{ConnectionNumber(m_display), POLLIN, 0};
                ::poll(&wait, 1, 100);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(m_display)
                && !event.xcreatewindow.override_redirect) {
                damages.push_back(XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty));
            } else if (event.type == m_damageEvent + XDamageNotify) {
                result.seconds = now() - start;
                result.pss = bench::pssMiB(pid);
                result.cpu = cpuSeconds(pid);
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
    Display *m_display;
    int m_damageEvent = 0;
    bool m_ok = false;
};

// A fresh home folder and session for one run.
QByteArrayList freshEnvironment(const QTemporaryDir &home, const QByteArray &display)
{
    const QByteArray root = QFile::encodeName(home.path());
    for (const char *folder : {"/.config", "/.local/share", "/.cache", "/run"})
        QDir().mkpath(QFile::decodeName(root + folder));
    QFile::setPermissions(
        QFile::decodeName(root + "/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return {"HOME=" + root, "XDG_CONFIG_HOME=" + root + "/.config", "XDG_DATA_HOME=" + root + "/.local/share",
        "XDG_CACHE_HOME=" + root + "/.cache", "XDG_RUNTIME_DIR=" + root + "/run", "DISPLAY=" + display,
        "PATH=" + qgetenv("PATH"), "LANG=pt_BR.UTF-8", "QT_QPA_PLATFORM=xcb",
        // No session bus: what the desktop would offer is not part of what is timed.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quillbrook-bench-bus"};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray folder = bench::scratchFolder("start-up-100-files");
    bench::generateFlatFolder(folder, 100);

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

    std::vector<double> ourPss;
    std::vector<double> ourCpu;
    const auto ours = [&] {
        QTemporaryDir home;
        // The first tab opens on the folder, as it would for the user who last left it there.
        QDir().mkpath(home.path() + QStringLiteral("/.config/Quillbrook"));
        QFile defaults(home.path() + QStringLiteral("/.config/Quillbrook/defaults.json"));
        if (defaults.open(QIODevice::WriteOnly))
            defaults.write(R"({"startPage": "lastFolder", "lastFolder": ")" + folder + "\"}");
        defaults.close();
        const Launch launch = watch.launch(QB_PROGRAM, {}, freshEnvironment(home, server.name()));
        if (launch.pss >= 0)
            ourPss.push_back(launch.pss);
        if (launch.cpu >= 0)
            ourCpu.push_back(launch.cpu);
        return launch.seconds;
    };

    // File managers of the desktops, started on the folder; the first one installed.
    QByteArray peer;
    for (const char *candidate : {"pcmanfm-qt", "pcmanfm", "thunar", "nemo", "caja", "nautilus", "dolphin"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(candidate)).isEmpty()) {
            peer = candidate;
            break;
        }
    }
    std::vector<double> peerPss;
    const auto theirs = [&] {
        if (peer.isEmpty())
            return -1.0;
        QTemporaryDir home;
        const Launch launch = watch.launch(peer, {folder}, freshEnvironment(home, server.name()));
        if (launch.pss >= 0)
            peerPss.push_back(launch.pss);
        return launch.seconds;
    };

    const bench::PairRuns runs = bench::timePair(bench::runsPerFigure, ours, theirs);
    const char *peerName = peer.isEmpty() ? "a desktop file manager" : peer.constData();
    bench::reportPair("start-up-100-files", runs.ours, peerName, runs.tool);
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? -1.0 : values[values.size() / 2];
    };
    QString note = QStringLiteral("Pss at the first paint, median of %1; target 60 MiB").arg(ourPss.size());
    if (!peerPss.empty())
        note += QStringLiteral("; %1 %2 MiB").arg(QString::fromLatin1(peer)).arg(median(peerPss), 0, 'f', 0);
    bench::reportValue("start-up-pss-100-files", median(ourPss), "MiB", note);
    bench::reportValue("start-up-cpu-100-files", median(ourCpu) * 1000, "ms",
        QStringLiteral("processor time until the first paint, median of %1; load average %2")
            .arg(ourCpu.size())
            .arg(QString::fromLatin1(loadAverage())));

    // A new user's start: no start page stored, so the window opens on the desk, which
    // lists 10 pinned folders and 20 favourites. (The volumes are the machine's own.)
    const QByteArray deskDefaults = bench::freshDeskDefaults(bench::scratchFolder("start-up-desk"));
    std::vector<double> deskSeconds;
    std::vector<double> deskPss;
    for (int run = 0; run < bench::runsPerFigure; ++run) {
        QTemporaryDir home;
        QDir().mkpath(home.path() + QStringLiteral("/.config/Quillbrook"));
        QFile defaults(home.path() + QStringLiteral("/.config/Quillbrook/defaults.json"));
        if (defaults.open(QIODevice::WriteOnly))
            defaults.write(deskDefaults);
        defaults.close();
        const Launch launch = watch.launch(QB_PROGRAM, {}, freshEnvironment(home, server.name()));
        if (launch.seconds >= 0)
            deskSeconds.push_back(launch.seconds);
        if (launch.pss >= 0)
            deskPss.push_back(launch.pss);
    }
    bench::reportValue("start-up-desk", median(deskSeconds), "s",
        QStringLiteral("first paint on the desk, fresh profile, median of %1; target 0.25 s").arg(deskSeconds.size()));
    bench::reportValue("start-up-pss-desk", median(deskPss), "MiB",
        QStringLiteral("Pss at the first paint on the desk, median of %1; target 60 MiB").arg(deskPss.size()));
    return 0;
}
