/*
 * Shared ground for the benches: times work, reports the figures, reads memory use from malloc and
 * /proc, and makes the files and trees that get measured. A bench makes its scratch folder and
 * input, passes callbacks to timePair() or timeRuns(), which gather seconds in Runs, and prints
 * those with reportPair() or reportValue(). A failure travels as a negative number, and in a pair
 * it becomes an empty Runs, so ok() has to be asked before the statistics are. The two big trees
 * are filled by several threads and closed with a marker file that lets later runs reuse them.
 */
#include "bench_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "platform/fs/directory_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>
#include <cstdio>

namespace qb::bench {

// Sorts a copy, so the runs keep the order they were made in. Needs at least one run: with none,
// the even branch would index before the start. Five runs give the third smallest; four of 1, 2, 3
// and 10 s give (2 + 3) / 2 = 2.5 s.
double Runs::median() const
{
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Dereferences the found element, so like max() it needs a Runs that is ok().
double Runs::min() const
{
    return *std::min_element(seconds.begin(), seconds.end());
}

double Runs::max() const
{
    return *std::max_element(seconds.begin(), seconds.end());
}

double timeOnce(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double timeToolOnce(const QString &program, const QStringList &arguments)
{
    // Looked up before the clock starts, so a missing tool costs nothing and the search is not
    // timed.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return -1;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // The -1 lifts QProcess's default limit of 30 seconds, which a long copy could pass. The exit
    // status is asked before the code because the code means nothing after a crash.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

void settle()
{
    ::sync();
}

PairRuns timePair(int runs, const std::function<double()> &ours, const std::function<double()> &tool)
{
    PairRuns result;
    bool oursFailed = false;
    bool toolFailed = false;
    // One turn of one side. The failed flag stays set, so a side that failed once is not run again
    // in later rounds.
    const auto runSide = [](const std::function<double()> &side, Runs &into, bool &failed) {
        if (failed)
            return;
        // Outside the timed part, since each side measures its own seconds.
        settle();
        const double seconds = side();
        failed = seconds < 0;
        if (!failed)
            into.seconds.push_back(seconds);
    };
    for (int run = 0; run < runs; ++run) {
        // Alternated, so that neither side alone profits from what the other left in
        // the caches or pays for what it left to write.
        if (run % 2 == 0) {
            runSide(ours, result.ours, oursFailed);
            runSide(tool, result.tool, toolFailed);
        } else {
            runSide(tool, result.tool, toolFailed);
            runSide(ours, result.ours, oursFailed);
        }
    }
    // Drops the good runs from before a failure too, so a median never rests on fewer runs than
    // were asked for.
    if (oursFailed)
        result.ours.seconds.clear();
    if (toolFailed)
        result.tool.seconds.clear();
    return result;
}

Runs timeRuns(int runs, const std::function<double()> &oneRun)
{
    Runs result;
    for (int run = 0; run < runs; ++run) {
        settle();
        result.seconds.push_back(oneRun());
    }
    return result;
}

static QByteArray spread(const char *who, const Runs &runs)
{
    return QByteArray(who) + ' ' + QByteArray::number(runs.min(), 'f', 4) + "-" + QByteArray::number(runs.max(), 'f', 4)
        + " s";
}

// Each branch asks for statistics only of sides that have runs. The ratio is ours over the tool's,
// so 0.5 s against 1 s prints 0.50 and below 1 means ours is faster.
void reportPair(const char *name, const Runs &ours, const char *tool, const Runs &theirs)
{
    if (!ours.ok()) {
        std::printf("bench %s: quillbrook failed\n", name);
    } else if (!theirs.ok()) {
        std::printf("bench %s: quillbrook %.4f s (%s not available; median of %zu, %s)\n", name, ours.median(), tool,
            ours.seconds.size(), spread("min-max", ours).constData());
    } else {
        std::printf("bench %s: quillbrook %.4f s, %s %.4f s, ratio %.2f (medians of %zu; %s, %s)\n", name,
            ours.median(), tool, theirs.median(), ours.median() / theirs.median(), ours.seconds.size(),
            spread("quillbrook", ours).constData(), spread(tool, theirs).constData());
    }
    std::fflush(stdout);
}

void reportValue(const char *name, double value, const char *unit, const QString &note)
{
    std::printf("bench %s: %.0f %s (%s)\n", name, value, unit, qPrintable(note));
    std::fflush(stdout);
}

qint64 heapInUse()
{
    // Blocks large enough to have pages of their own count too.
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

qint64 residentBytes()
{
    ::malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages, hence the page size: 2,500 pages of
    // 4,096 bytes are 10,240,000 bytes.
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
}

double pssMiB(qint64 pid)
{
    return smapsRollupMiB(pid, "Pss");
}

double smapsRollupMiB(qint64 pid, QByteArrayView field)
{
    QFile rollup(
        pid > 0 ? QStringLiteral("/proc/%1/smaps_rollup").arg(pid) : QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        // The colon must follow the name at once, or "Pss" would also match "Pss_Anon:". The value
        // is in kB: "Pss: 20480 kB" gives 20.0 MiB.
        if (line.startsWith(field) && line.size() > field.size() && line.at(field.size()) == ':')
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void writeFile(const QByteArray &path, qint64 size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // At most 1 MiB is held in memory and written again and again, so a 1 GiB file needs no buffer
    // of its own size. A size of 0 gives an empty chunk and no write.
    QByteArray chunk(qMin<qint64>(size, 1 << 20), Qt::Uninitialized);
    for (qsizetype i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 131 + size);
    for (qint64 written = 0; written < size;) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(qMin<qint64>(chunk.size(), size - written)));
        // Ends the loop on an error such as a full disk, leaving the file shorter than asked.
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

void allocateFile(const QByteArray &path, qint64 size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // fallocate() rejects a length of 0, so an empty file counts as done once it is open.
    const bool allocated = size == 0 || ::fallocate(fd, 0, 0, off_t(size)) == 0;
    ::close(fd);
    if (!allocated)
        writeFile(path, size);
}

// Runs `work` on up to four threads at once and waits for them.
static void onFourThreads(const std::function<void()> &work)
{
    std::vector<std::thread> threads;
    // hardware_concurrency() may return 0 when unknown; the clamp still gives one thread. Each
    // thread copies the function, but what it captured by reference stays shared, and the joins
    // below keep those locals alive long enough.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1U, 4U); ++i)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();
}

// Makes 900 + 9 × 11 = 999 leaf folders of 999 files, 998,001 files in all. The marker is written
// after the threads have joined, so an interrupted run leaves none and the next one goes over the
// tree again, with existing folders kept and files emptied and refilled.
void generateLopsidedTree(const QByteArray &root)
{
    constexpr int bigFolders = 900; // inside the one big top-level folder
    constexpr int smallTopFolders = 9;
    constexpr int smallFolders = 11; // inside each small top-level folder
    constexpr int filesPerFolder = 999;
    const QByteArray marker = root + "/.complete";
    if (QFile::exists(QString::fromLocal8Bit(marker)))
        return;
    std::fprintf(stderr, "generating the tree in %s …\n", root.constData());
    QList<QByteArray> folders;
    const QByteArray big = root + "/big";
    ::mkdir(big.constData(), 0755);
    for (int folder = 0; folder < bigFolders; ++folder)
        folders.append(big + "/s" + QByteArray::number(folder));
    for (int top = 0; top < smallTopFolders; ++top) {
        const QByteArray topPath = root + "/small" + QByteArray::number(top);
        ::mkdir(topPath.constData(), 0755);
        for (int folder = 0; folder < smallFolders; ++folder)
            folders.append(topPath + "/s" + QByteArray::number(folder));
    }
    // The files are numbered across the folders in order, whichever thread makes them,
    // so that every run makes the same tree.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        // The atomic increment hands each folder to one thread; a thread stops when its index is
        // past the end.
        for (qsizetype index = next++; index < folders.size(); index = next++) {
            const QByteArray &folder = folders[index];
            ::mkdir(folder.constData(), 0755);
            for (int file = 0; file < filesPerFolder; ++file) {
                // Depends only on the folder's index and the file's number, not on the thread.
                // Serial 10 gets 130 bytes; serial 7,930 wraps to 11 × 13 = 143, and no file
                // passes 7,918 × 13 = 102,934.
                const int serial = int(index) * filesPerFolder + file;
                const char *const extensions[] = {".txt", ".jpg", ".c", ".mp3", ""};
                // One file in ten holds data, of growing sizes; the rest are empty.
                allocateFile(folder + "/f" + QByteArray::number(file) + extensions[serial % 5],
                    serial % 10 == 0 ? (serial % 7919) * 13 : 0);
            }
        }
    };
    onFourThreads(work);
    writeFile(marker);
}

void generateFolderOfFolders(const QByteArray &folder, int count)
{
    // Beside the folder, not in it, so that the folder's children stay exactly `count` folders.
    const QByteArray marker = folder + ".complete";
    if (QFile::exists(QString::fromLocal8Bit(marker)))
        return;
    std::fprintf(stderr, "generating %d folders in %s …\n", count, folder.constData());
    ::mkdir(folder.constData(), 0755);
    std::atomic<int> next = 0;
    onFourThreads([&] {
        for (int index = next++; index < count; index = next++) {
            const QByteArray child = folder + "/Pasta " + QByteArray::number(index);
            ::mkdir(child.constData(), 0755);
            // One in ten holds a few blocks, so that the rows differ in size while
            // the whole stays small (about 200 MB of data).
            allocateFile(child + "/dados.bin", index % 10 == 0 ? qint64(index % 7 + 1) * 4096 : 0);
        }
    });
    writeFile(marker);
}

// Only returns the JSON; writing it where settings are read is the caller's part. The folders come
// first because mkpath() also creates `folder`, which the files need.
QByteArray freshDeskDefaults(const QByteArray &folder)
{
    QJsonArray pinned;
    QJsonArray favorites;
    for (int i = 0; i < 10; ++i) {
        const QByteArray child = folder + "/pasta " + QByteArray::number(i);
        QDir().mkpath(QFile::decodeName(child));
        pinned.append(QFile::decodeName(child));
    }
    for (int i = 0; i < 20; ++i) {
        const QByteArray file = folder + "/nota " + QByteArray::number(i) + ".txt";
        writeFile(file, 4);
        favorites.append(QFile::decodeName(file));
    }
    return QJsonDocument(QJsonObject{{"quickAccessPinned", pinned}, {"favoriteFiles", favorites}}).toJson();
}

QByteArray scratchFolder(const char *name)
{
    QByteArray base = qgetenv("QB_BENCH_DIR");
    if (base.isEmpty())
        base = QDir::tempPath().toLocal8Bit() + "/quillbrook-bench";
    const QByteArray folder = base + '/' + name;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    return folder;
}

void useScratchHome(const QByteArray &scratch)
{
    // Made with a plain mkdir(), so `scratch` must exist already, as it does when it comes from
    // scratchFolder().
    const QByteArray home = scratch + "/home";
    ::mkdir(home.constData(), 0700);
    ::setenv("HOME", home.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", QByteArray(home + "/.config").constData(), 1);
    ::setenv("XDG_DATA_HOME", QByteArray(home + "/.local/share").constData(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void generateFlatFolder(const QByteArray &folder, int count)
{
    // The count itself serves as the marker here, so anything else put in the folder makes it
    // differ and the entries are made again.
    if (listDirectory(FilePath(folder)).entries.size() == size_t(count))
        return;
    const char *extensions[] = {".txt", ".jpg", ".pdf", ".mp4", ".cpp", ""};
    for (int i = 0; i < count; ++i) {
        // Folders get an extension too: entry 100 is a folder named "Arquivo 100.cpp", as 100 % 6
        // is 4.
        const QByteArray name = folder + "/Arquivo " + QByteArray::number(i) + extensions[i % 6];
        // Every hundredth entry a folder, so that grouping has work to do.
        if (i % 100 == 0) {
            ::mkdir(name.constData(), 0755);
            continue;
        }
        writeFile(name);
    }
}

} // namespace qb::bench
