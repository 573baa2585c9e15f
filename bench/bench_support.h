#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace qb::bench {

// Seconds taken by `work`, best of `runs`.
double bestSeconds(int runs, const std::function<void()> &work);

// Seconds taken by a child process (output discarded), best of `runs`; negative
// when the tool is not installed or fails.
double bestToolSeconds(int runs, const QString &program, const QStringList &arguments);

// The summary line every benchmark ends with.
void report(const char *name, double quillbrook, const char *tool, double toolSeconds);

// Creates `path` (or empties it) and fills it with `size` bytes of a fixed pattern;
// quietly does nothing when it cannot be opened.
void writeFile(const QByteArray &path, qint64 size = 0);

// Fills `folder` with `count` entries "Arquivo <n><extension>" of a few types, every
// hundredth a folder; does nothing when it holds that many already.
void generateFlatFolder(const QByteArray &folder, int count);

// A scratch folder for generated trees: $QB_BENCH_DIR, or one under TMPDIR.
QByteArray scratchFolder(const char *name);

} // namespace qb::bench
