// The desk's recent files:
// - reading a 10 MB list of recently used files, beside the desktop's own reader
//   (GLib's bookmark file) on the same file;
// - rebuilding the shown list from 300 entries of that list and 150 opened files, all
//   real files on disk, in ms.
// Settings and the desktop's list live in a scratch folder, never the user's own.
#include <glib.h>

#include "bench_support.h"

#include "desk/recent_files.h"
#include "platform/desktop/file_list_mime.h"
#include "platform/desktop/recently_used.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

using namespace qb;

namespace {

// Decimal megabytes. writeList() adds whole entries until the file is at least this long, so the
// list ends slightly above it.
constexpr qint64 listSize = 10 * 1000 * 1000;

// Gives six fractional digits, the date's milliseconds and then a fixed 123: 10:20:30.456 becomes
// 10:20:30.456123Z. The date is turned to UTC first because the closing Z says it is.
QByteArray dateText(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")).toUtf8() + "123Z";
}

// A list as the desktop writes it, of files below `home` used over the last days.
void writeList(const QByteArray &path, const FilePath &home)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
               "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
               "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The size reached ends the loop, not a count. Each entry is 97 s older than the one before,
    // so entry 1,000 is 97,000 s old, about 27 hours, and the list runs from newest to oldest.
    for (int i = 0; file.size() < listSize; ++i) {
        const QByteArray date = dateText(now.addSecs(-i * 97));
        // The names carry spaces and a letter outside ASCII, given as UTF-8 bytes. These files are
        // only named in the list, not created on disk.
        const QByteArray href = fileUri(home.child("Documentos/Relat\xc3\xb3rio " + QByteArray::number(i) + ".odt"));
        file.write("  <bookmark href=\"" + href + "\" added=\"" + date + "\" modified=\"" + date + "\" visited=\""
            + date
            + "\">\n    <info>\n      <metadata owner=\"http://freedesktop.org\">\n"
              "        <mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>\n"
              "        <bookmark:applications>\n"
              "          <bookmark:application name=\"Escritor\" exec=\"&apos;escritor %u&apos;\" modified=\""
            + date + "\" count=\"" + QByteArray::number(i % 7 + 1)
            + "\"/>\n        </bookmark:applications>\n      </metadata>\n    </info>\n  </bookmark>\n");
    }
    file.write("</xbel>\n");
}

// The time covers the whole life of the bookmark object: creation, load and release. A failed load
// still returns its time, so the message on stderr is what tells such a figure apart.
double readWithGlib(const QByteArray &path)
{
    return bench::timeOnce([&] {
        GBookmarkFile *bookmarks = g_bookmark_file_new();
        GError *error = nullptr;
        // GLib fills `error` only when the load fails, and the caller then has to free it.
        if (!g_bookmark_file_load_from_file(bookmarks, path.constData(), &error)) {
            std::fprintf(stderr, "GLib could not read the list: %s\n", error->message);
            g_error_free(error);
        }
        g_bookmark_file_free(bookmarks);
    });
}

// Creates 450 files, splits them between the stored history and a list built in memory, and times
// rebuild() over the two together.
void benchRebuild(const FilePath &home)
{
    const FilePath folder = home.child(QByteArray("Documentos"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonObject opened;
    std::vector<RecentlyUsedEntry> listed;
    // Files 0 to 149 go to the history and 150 to 449 to the list, each one second older than the
    // last, so the history holds the newest dates.
    for (int i = 0; i < 450; ++i) {
        const FilePath file = folder.child("Arquivo " + QByteArray::number(i) + ".txt");
        bench::writeFile(file.bytes());
        if (i < 150)
            opened.insert(file.toString(), UserDefaults::dateText(now.addSecs(-i)));
        else
            listed.push_back({file, now.addSecs(-i)});
    }
    // A few names the list shares with the history.
    for (int i = 0; i < 10; ++i)
        listed[size_t(i)].path = folder.child("Arquivo " + QByteArray::number(i + 1) + ".txt");
    // The first ten listed entries now name files 1 to 10, which the history has too, so 300 and
    // 150 entries make 440 distinct paths. The dates differ: file 1 is 1 s old in the history and
    // 150 s old in the list.
    UserDefaults::shared().setValue(QStringLiteral("recentOpened"), opened);

    // The entries are handed to harvest() directly, under the generation current after
    // startQuery(). This happens once, outside the timing, so each run measures rebuild() alone.
    RecentFiles recents;
    recents.startQuery();
    recents.harvest(recents.queryGeneration(), listed);
    const bench::Runs runs =
        bench::timeRuns(bench::runsPerFigure, [&] { return bench::timeOnce([&] { recents.rebuild(); }); });
    bench::reportValue("recents-rebuild-450", runs.median() * 1000, "ms",
        QStringLiteral("300 listed and 150 opened files, %1 shown (min %2, max %3)")
            .arg(recents.items().size())
            .arg(runs.min() * 1000, 0, 'f', 2)
            .arg(runs.max() * 1000, 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray scratch = bench::scratchFolder("recent-files");
    const QByteArray config = scratch + "/config";
    const QByteArray data = scratch + "/data";
    const QByteArray home = scratch + "/home";
    // mkdir() makes one level at a time, so `home` has to come before the folder inside it.
    for (const QByteArray &folder : {config, data, home, QByteArray(home + "/Documentos")})
        ::mkdir(folder.constData(), 0700);
    ::setenv("XDG_CONFIG_HOME", config.constData(), 1);
    ::setenv("XDG_DATA_HOME", data.constData(), 1);
    ::setenv("HOME", home.constData(), 1);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillbrook"));

    const QByteArray list = data + "/recently-used.xbel";
    writeList(list, homeFolder());
    bench::settle();
    // Worked out once, ahead of the timing, so the figure holds the reading and not the making of
    // the rules.
    const RecentlyUsedRules rules = recentFileRules(homeFolder());
    size_t found = 0;
    // Both sides read the same file. `found` is overwritten by each run and keeps the count of the
    // last.
    const bench::PairRuns runs = bench::timePair(
        bench::runsPerFigure,
        [&] { return bench::timeOnce([&] { found = readRecentlyUsed(FilePath(list), rules).size(); }); },
        [&] { return readWithGlib(list); });
    bench::reportPair("recents-read-10mb", runs.ours, "g_bookmark_file_load_from_file", runs.tool);
    std::printf("(%zu entries kept of the list's files used in the last 30 days)\n", found);

    benchRebuild(homeFolder());
    return 0;
}
