#pragma once

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

namespace qb::bench {

// Every timed figure is the median of this many runs, reported with its minimum and
// maximum.
constexpr int runsPerFigure = 5;

// The seconds of the runs of one contender.
struct Runs {
    std::vector<double> seconds; // empty when the contender is missing or failed
    double median() const;
    double min() const;
    double max() const;
    bool ok() const { return !seconds.empty(); }
};

// Seconds of one run of `work`.
double timeOnce(const std::function<void()> &work);

// Seconds of one run of a child process with its output discarded; negative when the
// program is not installed or fails.
double timeToolOnce(const QString &program, const QStringList &arguments);

// Writes every dirty page to disk and waits for it, so that write-back of generated
// or copied files is not timed as part of the next run.
void settle();

// Times two contenders `runs` times each: pairs alternate which side runs first, and
// everything is settled before each run. A contender returning a negative time has
// failed; its figure is then missing.
struct PairRuns {
    Runs ours;
    Runs tool;
};
PairRuns timePair(int runs, const std::function<double()> &ours, const std::function<double()> &tool);

// `runs` runs of `oneRun`, each after settle(); each returns the seconds it timed
// (so that it may leave its own set-up out).
Runs timeRuns(int runs, const std::function<double()> &oneRun);

// The summary line of a comparison, after platform.md's form:
//   bench <name>: quillbrook <median> s, <tool> <median> s, ratio <r> (medians of 5; …)
// The parenthesis gives the minimum and maximum of each side.
void reportPair(const char *name, const Runs &ours, const char *tool, const Runs &theirs);

// The summary line of a figure without a peer tool: `bench <name>: <value> <unit> …`
// followed by `note` (what it is measured against, or its spread).
void reportValue(const char *name, double value, const char *unit, const QString &note);

// Notes that the object it filters has painted (install it as an event filter).
class PaintWatch final : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Bytes of heap in use now (malloc's own count, chunk overhead and blocks with pages of
// their own included).
qint64 heapInUse();

// Bytes of this process resident in memory now (/proc/self/statm), after handing freed
// heap pages back to the system, so that growth measured from here is what the process
// really holds: heap kept by other threads' arenas counts, unlike in heapInUse().
qint64 residentBytes();

// The Pss of a process (its fair share of shared pages, from /proc/PID/smaps_rollup) in
// MiB: of this one by default. Negative when it cannot be read.
double pssMiB(qint64 pid = 0);
// One line of /proc/PID/smaps_rollup ("Pss", "Pss_Anon", "Pss_File", …) in MiB; negative
// when it cannot be read.
double smapsRollupMiB(qint64 pid, QByteArrayView field);

// Creates `path` (or empties it) and fills it with `size` bytes of a fixed pattern;
// quietly does nothing when it cannot be opened.
void writeFile(const QByteArray &path, qint64 size = 0);

// Creates `path` (or empties it) with `size` bytes allocated on disk but never written
// (they read as zeros): what a disk-usage walk measures, at a fraction of the cost of
// writing them. Writes them where the file system cannot allocate without writing.
void allocateFile(const QByteArray &path, qint64 size);

// Fills `folder` with `count` entries "Arquivo <n><extension>" of a few types, every
// hundredth a folder; does nothing when it holds that many already.
void generateFlatFolder(const QByteArray &folder, int count);

// Fills `root` once (a marker file says it is complete) with a tree of about 1,000,000
// entries in 1,000 folders of 999 files "f<n><extension>", one file in ten holding
// data: 900 of the folders lie in the one top-level folder "big", the others in nine
// small ones, so that a walk split by top-level folder would leave cores idle. The
// data of the files is allocated, not written (allocateFile): about 5 GB on disk that
// takes no time to write.
void generateLopsidedTree(const QByteArray &root);

// Fills `folder` once (a marker file beside it says it is complete) with `count`
// sub-folders "Pasta <n>", each holding one file, one in ten of a few allocated blocks:
// a folder whose every child is a folder of its own.
void generateFolderOfFolders(const QByteArray &folder, int count);

// A new user's desk: makes 10 folders and 20 small files in `folder` and returns the
// settings (defaults.json) that pin the folders and favour the files, nothing else.
QByteArray freshDeskDefaults(const QByteArray &folder);

// A scratch folder for generated trees: $QB_BENCH_DIR/<name>, by default under
// TMPDIR/quillbrook-bench.
QByteArray scratchFolder(const char *name);

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME into `scratch`/home, so that what the
// bench writes (settings, the Trash) stays out of the user's own; and picks the
// offscreen platform. Call before the application object exists.
void useScratchHome(const QByteArray &scratch);

} // namespace qb::bench
