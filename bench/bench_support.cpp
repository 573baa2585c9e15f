#include "bench_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include "platform/fs/directory_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

namespace qb::bench {

double bestSeconds(int runs, const std::function<void()> &work)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double bestToolSeconds(int runs, const QString &program, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return -1;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

void report(const char *name, double quillbrook, const char *tool, double toolSeconds)
{
    if (toolSeconds <= 0) {
        std::printf("bench %s: %.4f s (%s not available)\n", name, quillbrook, tool);
        return;
    }
    std::printf("bench %s: quillbrook %.4f s, %s %.4f s, ratio %.2f\n", name, quillbrook, tool, toolSeconds,
        quillbrook / toolSeconds);
    std::fflush(stdout);
}

void writeFile(const QByteArray &path, qint64 size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    QByteArray chunk(qMin<qint64>(size, 1 << 20), Qt::Uninitialized);
    for (qsizetype i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 131 + size);
    for (qint64 written = 0; written < size;) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(qMin<qint64>(chunk.size(), size - written)));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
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


void generateFlatFolder(const QByteArray &folder, int count)
{
    if (listDirectory(FilePath(folder)).entries.size() == size_t(count))
        return;
    const char *extensions[] = {".txt", ".jpg", ".pdf", ".mp4", ".cpp", ""};
    for (int i = 0; i < count; ++i) {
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
