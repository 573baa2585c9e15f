/*
 * Feeds hand-built XBEL bookmark lists to parseRecentlyUsed() and checks which paths come back, in
 * what order and with what last use. The helpers wrap bookmarks in a shared header and footer, and
 * the rules put home at /home/ana and the oldest accepted use 30 days before one shared instant.
 * Damaged, cut or oversized input is expected to yield fewer entries, not an error. The last tests
 * move on to files on disk through readRecentlyUsed() and to the rules that recentFileRules()
 * builds.
 */
#include "platform/desktop/recently_used.h"

#include "platform/desktop/file_list_mime.h"

#include "support/test_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// Taken once, so a bookmark's date and the limit in rules() count from the same instant, however
// long the tests run.
const QDateTime now = QDateTime::currentDateTimeUtc();

// The format gives three decimals and the fixed 123 fills them up to six: .345 becomes .345123Z.
// The Z is literal text, so the date must be turned into UTC first.
QString dateText(const QDateTime &date)
{
    // The desktop writes microseconds.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + QStringLiteral("123Z");
}

// The dates are text and go in as given, so a row can pass one that cannot be read. The href is
// not escaped either: callers percent-encode it, or put an entity reference in it on purpose.
QByteArray bookmark(
    const QByteArray &href, const QString &modified, const QString &visited, const QByteArray &mimeType = "text/plain")
{
    return "  <bookmark href=\"" + href + "\" added=\"" + modified.toUtf8() + "\" modified=\"" + modified.toUtf8()
        + "\" visited=\"" + visited.toUtf8()
        + "\">\n"
          "    <info>\n"
          "      <metadata owner=\"http://freedesktop.org\">\n"
          "        <mime:mime-type type=\""
        + mimeType
        + "\"/>\n"
          "        <bookmark:applications>\n"
          "          <bookmark:application name=\"Editor\" exec=\"&apos;editor %u&apos;\" modified=\""
        + modified.toUtf8()
        + "\" count=\"1\"/>\n"
          "        </bookmark:applications>\n"
          "      </metadata>\n"
          "    </info>\n"
          "  </bookmark>\n";
}

QByteArray bookmark(const QByteArray &href, const QDateTime &used)
{
    return bookmark(href, dateText(used), dateText(used));
}

// Both prefixes that bookmark() uses are declared here; without them its mime: and bookmark:
// elements would be a namespace error.
const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<xbel version=\"1.0\"\n"
                          "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                          "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
const QByteArray footer = "</xbel>\n";

QByteArray document(const QByteArray &bookmarks)
{
    return header + bookmarks + footer;
}

// The limit keeps its default value, which the test with 310 bookmarks relies on.
RecentlyUsedRules rules()
{
    RecentlyUsedRules rules;
    rules.home = FilePath("/home/ana");
    rules.usedSince = now.addDays(-30);
    return rules;
}

// Keeps the order of the entries, so comparing two lists of paths checks the sorting too.
QList<QByteArray> pathsOf(const std::vector<RecentlyUsedEntry> &entries)
{
    QList<QByteArray> paths;
    for (const RecentlyUsedEntry &entry : entries)
        paths.append(entry.path.bytes());
    return paths;
}

} // namespace

TEST(RecentlyUsed, OnlyRecentFilesBelowHomeCount)
{
    const QDateTime used = now.addSecs(-60);
    // The path with ".." becomes /home/bob/x.txt, outside home, although its text starts with
    // /home/ana/. In /home/anabel the text of home is a mere prefix, so the comparison has to end
    // at a slash.
    const struct {
        const char *what;
        QByteArray bookmark;
        QByteArray expected; // empty: left out
    } cases[] = {
        {"a file below home", bookmark("file:///home/ana/notes.txt", used), "/home/ana/notes.txt"},
        {"a name that is not UTF-8, with its bytes", bookmark("file:///home/ana/caf%E9.txt", used),
            "/home/ana/caf\xe9.txt"},
        {"a path that climbs out is standardized first", bookmark("file:///home/ana/../bob/x.txt", used), {}},
        {"the trash", bookmark("trash:///notes.txt", used), {}},
        {"a web address", bookmark("https://example.org/home/ana/a.txt", used), {}},
        {"another host", bookmark("file://server/home/ana/a.txt", used), {}},
        {"outside home", bookmark("file:///etc/hosts", used), {}},
        {"a sibling whose name starts like home", bookmark("file:///home/anabel/a.txt", used), {}},
        {"home itself", bookmark("file:///home/ana", used), {}},
        {"a folder", bookmark("file:///home/ana/Fotos", dateText(used), dateText(used), "inode/directory"), {}},
        {"used 31 days ago", bookmark("file:///home/ana/old.txt", now.addDays(-31)), {}},
        {"dates that cannot be read", bookmark("file:///home/ana/bad.txt", "ontem", "2024-13-45T99:00:00Z"), {}},
        {"one readable date is enough", bookmark("file:///home/ana/half.txt", "ontem", dateText(used)),
            "/home/ana/half.txt"},
        {"a bad escape", bookmark("file:///home/ana/a%zz.txt", used), {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // One bookmark per document, so an empty result can only come from the row's own bookmark.
        const std::vector<RecentlyUsedEntry> entries = parseRecentlyUsed(document(row.bookmark), rules());
        if (row.expected.isEmpty()) {
            EXPECT_TRUE(entries.empty());
        } else {
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].path.bytes(), row.expected);
        }
    }
}

TEST(RecentlyUsed, TheLaterOfModifiedAndVisitedIsTheLastUse)
{
    const QDateTime modified(QDate(2031, 5, 2), QTime(10, 11, 12, 345), Qt::UTC);
    const QDateTime visited = modified.addSecs(3600);
    // The dates below are fixed while rules() follows the clock, so the limit moves to one day
    // before them; otherwise they would drop out 30 days after they pass.
    RecentlyUsedRules since = rules();
    since.usedSince = modified.addDays(-1);
    // Microseconds from the desktop, whole seconds from older writers.
    const std::vector<RecentlyUsedEntry> entries = parseRecentlyUsed(
        document(bookmark("file:///home/ana/a.txt", "2031-05-02T10:11:12.345678Z", "2031-05-02T11:11:12.345Z")
            + bookmark("file:///home/ana/b.txt", "2031-05-02T09:00:00Z", "2031-05-02T08:00:00Z")),
        since);
    // In a.txt the visit is the later date (11:11 against 10:11), in b.txt the change is (09:00
    // against 08:00), so taking one attribute alone fails for one of them.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path.bytes(), "/home/ana/a.txt");
    EXPECT_EQ(entries[0].lastUsed, visited);
    EXPECT_EQ(entries[1].lastUsed, QDateTime(QDate(2031, 5, 2), QTime(9, 0), Qt::UTC));
}

TEST(RecentlyUsed, NewestFirstAtMostTheLimitAndEachPathOnce)
{
    QByteArray bookmarks;
    // Listed oldest first, from f0 at 1000 s ago to f309 at 691 s ago, so the order of the
    // document cannot pass for the sorted one.
    for (int i = 0; i < 310; ++i)
        bookmarks += bookmark("file:///home/ana/f" + QByteArray::number(i), now.addSecs(-1000 + i));
    // Listed twice: the later date counts, once.
    bookmarks += bookmark("file:///home/ana/f5", now.addSecs(-1));
    const std::vector<RecentlyUsedEntry> entries = parseRecentlyUsed(document(bookmarks), rules());
    // 310 different paths are cut to 300: f5 leads through its second date, then come the 299 from
    // f309 down to f11. By its first date alone f5 would be among those cut.
    ASSERT_EQ(entries.size(), 300u);
    EXPECT_EQ(entries[0].path.bytes(), "/home/ana/f5");
    EXPECT_EQ(entries[1].path.bytes(), "/home/ana/f309");
    EXPECT_EQ(entries[299].path.bytes(), "/home/ana/f11");
    EXPECT_TRUE(std::is_sorted(entries.begin() + 1, entries.end(),
        [](const RecentlyUsedEntry &a, const RecentlyUsedEntry &b) { return a.lastUsed > b.lastUsed; }));
}

TEST(RecentlyUsed, ALongListIsReadWhole)
{
    // Long enough to be read in several pieces, with characters of more than one byte
    // all over it, so that some straddle the pieces' ends.
    QByteArray bookmarks;
    for (int i = 0; i < 250; ++i) {
        QByteArray one = bookmark("file:///home/ana/Relat%C3%B3rio%20" + QByteArray::number(i), now.addSecs(-i));
        // The 0 to 6 extra letters vary the bookmarks' lengths, so the characters of several bytes
        // do not keep falling at the same offsets.
        one.replace("<info>",
            QByteArray("<title>Relat\xc3\xb3rio de produ\xc3\xa7\xc3\xa3o \xe2\x82\xac " + QByteArray(i % 7, 'x')
                + "</title><info>"));
        bookmarks += one;
    }
    const QByteArray list = document(bookmarks);
    // Guards the test's premise: 250 bookmarks must average over 524 bytes to pass 131,072. If
    // bookmark() got much shorter, this fails instead of letting the test pass on a short list.
    ASSERT_GT(list.size(), 2 * 64 * 1024);
    const std::vector<RecentlyUsedEntry> entries = parseRecentlyUsed(list, rules());
    ASSERT_EQ(entries.size(), 250u);
    EXPECT_EQ(entries.back().path.bytes(), "/home/ana/Relat\xc3\xb3rio 249");
}

TEST(RecentlyUsed, ACutDocumentKeepsTheBookmarksCompleteBeforeTheCut)
{
    const QList<QByteArray> bookmarks = {bookmark("file:///home/ana/a", now.addSecs(-3)),
        bookmark("file:///home/ana/b", now.addSecs(-2)), bookmark("file:///home/ana/c", now.addSecs(-1))};
    const QByteArray whole = document(bookmarks.join());
    std::vector<qsizetype> ends; // where each bookmark's end tag ends
    // The search includes the closing bracket, so the end tag of bookmark:applications does not
    // match. The 11 is the length of the tag.
    for (qsizetype at = 0; (at = whole.indexOf("</bookmark>", at)) >= 0; at += 11)
        ends.push_back(at + 11);
    ASSERT_EQ(ends.size(), 3u);
    // Every few bytes, and every byte around the end tags.
    std::vector<qsizetype> cuts;
    for (qsizetype cut = 0; cut <= whole.size(); cut += 7)
        cuts.push_back(cut);
    for (const qsizetype end : ends) {
        // From one byte before the end tag to two bytes after it. The upper bound stays within the
        // document, as first() requires.
        for (qsizetype cut = end - 12; cut <= std::min(end + 2, whole.size()); ++cut)
            cuts.push_back(cut);
    }
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        const std::vector<RecentlyUsedEntry> entries = parseRecentlyUsed(whole.first(cut), rules());
        // A cut exactly at the end of a tag counts that bookmark as complete. The dates rise from
        // a to c, so two complete ones are expected as b, a, and none gives an empty list.
        const auto complete = std::count_if(ends.begin(), ends.end(), [&](qsizetype end) { return end <= cut; });
        QList<QByteArray> expected;
        for (int i = int(complete) - 1; i >= 0; --i)
            expected.append(QByteArray("/home/ana/") + char('a' + i));
        ASSERT_EQ(pathsOf(entries), expected);
    }
}

TEST(RecentlyUsed, AFaultEndsTheReadingAndKeepsWhatCameBefore)
{
    const QByteArray first = bookmark("file:///home/ana/a", now.addSecs(-2));
    // Newer than the first, so it would head the list if reading went on past the fault.
    const QByteArray after = bookmark("file:///home/ana/z", now.addSecs(-1));
    // The bytes c0 af are a two-byte form of the slash, which UTF-8 forbids; e2 82 are the first
    // two of the euro sign's three bytes.
    const struct {
        const char *what;
        QByteArray document;
    } cases[] = {
        {"broken markup", header + first + "<bookmark href=<<<\n" + after + footer},
        {"an undeclared entity", header + first + "<bookmark href=\"file:///home/ana/&lol;\"/>" + after + footer},
        {"a second root", document(first) + document(after)},
        {"bytes that are not UTF-8 in the markup", header + first + "<bookm\xff\xfe" + after + footer},
        {"an overlong encoding", header + first + "<title>\xc0\xaf</title>" + after + footer},
        {"a cut character", header + first + "<title>\xe2\x82</title>" + after + footer},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(pathsOf(parseRecentlyUsed(row.document, rules())), QList<QByteArray>{"/home/ana/a"});
    }
}

TEST(RecentlyUsed, ABadByteEndsTheReadingWhereverItFallsInALongRunOfText)
{
    // The check passes over plain ASCII in words of eight bytes: a bad byte, or the
    // lead byte of a character cut short, at every place within such words.
    const QByteArray first = bookmark("file:///home/ana/a", now.addSecs(-2));
    const QByteArray after = bookmark("file:///home/ana/z", now.addSecs(-1));
    for (const QByteArray &bad : {QByteArray("\xff"), QByteArray("\xc3"), QByteArray("\xe2\x82")}) {
        // Seventeen consecutive offsets put the bad byte at every position of an eight-byte word
        // at least twice, whatever the length of the text before it.
        for (int run = 0; run < 17; ++run) {
            SCOPED_TRACE(run);
            const QByteArray text = "<title>" + QByteArray(run, 'x') + bad + "</title>";
            EXPECT_EQ(pathsOf(parseRecentlyUsed(header + first + text + after + footer, rules())),
                QList<QByteArray>{"/home/ana/a"});
            // The same run with a valid character instead reads on.
            const QByteArray good = "<title>" + QByteArray(run, 'x') + "\xc3\xa9</title>";
            EXPECT_EQ(pathsOf(parseRecentlyUsed(header + first + good + after + footer, rules())),
                (QList<QByteArray>{"/home/ana/z", "/home/ana/a"}));
        }
    }
}

TEST(RecentlyUsed, ADocumentTypeEndsTheReadingBeforeAnyEntityIsExpanded)
{
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE xbel [\n <!ENTITY lol \"lol\">\n";
    // Every level names the one below ten times, and level 1 names the three-letter lol, so lol9
    // would expand to 10^9 copies, about 3 GB.
    for (int level = 1; level <= 9; ++level) {
        QByteArray value;
        for (int i = 0; i < 10; ++i)
            value += "&lol" + (level > 1 ? QByteArray::number(level - 1) : QByteArray()) + ";";
        bomb += " <!ENTITY lol" + QByteArray::number(level) + " \"" + value + "\">\n";
    }
    bomb += "]>\n<xbel version=\"1.0\">\n" + bookmark("file:///home/ana/&lol9;.txt", now.addSecs(-1))
        + bookmark("file:///home/ana/a", now.addSecs(-1)) + footer;
    // The second bookmark has no entity in it and is missing too: reading ends at the document
    // type, not at the first reference.
    EXPECT_TRUE(parseRecentlyUsed(bomb, rules()).empty());
}

TEST(RecentlyUsed, AnotherRootElementListsNothing)
{
    EXPECT_TRUE(parseRecentlyUsed("<html>" + bookmark("file:///home/ana/a", now) + "</html>", rules()).empty());
    EXPECT_TRUE(parseRecentlyUsed({}, rules()).empty());
}

TEST(RecentlyUsed, TheFileIsReadOnlyWhenItIsARegularFileWithinTheLimit)
{
    test::TestDir dir;
    RecentlyUsedRules below = rules();
    // Home is the test's folder, so the listed a.txt lies below it. That file is never created,
    // yet it is expected in the list: entries are not checked against the disk.
    below.home = dir.path();
    const QByteArray list = document(bookmark(fileUri(dir / "a.txt"), now.addSecs(-5)));

    const FilePath file = dir.createFile("recently-used.xbel", list);
    EXPECT_EQ(pathsOf(readRecentlyUsed(file, below)), QList<QByteArray>{(dir / "a.txt").bytes()});

    EXPECT_TRUE(readRecentlyUsed(dir / "missing.xbel", below).empty());
    // Opening a FIFO for reading normally blocks until a writer comes, so returning at all is part
    // of what is checked.
    EXPECT_TRUE(readRecentlyUsed(dir.createFifo("fifo.xbel"), below).empty());
    EXPECT_TRUE(readRecentlyUsed(dir.createDir("folder.xbel"), below).empty());

    // The same list grown past the limit: not read at all.
    const FilePath large = dir.createFile("large.xbel", list);
    // Growing the file appends zero bytes and leaves the list whole at its start. Parsing would
    // still find a.txt before the fault, so an empty result shows that the size alone ruled the
    // file out.
    ASSERT_EQ(::truncate(large.c_str(), recentlyUsedSizeLimit + 1), 0);
    EXPECT_TRUE(readRecentlyUsed(large, below).empty());
}

TEST(RecentlyUsed, TheDesksRulesStartAtLocalMidnight30DaysAgo)
{
    // The trailing "/./" has to go, since paths are compared with home in their standardized form.
    const RecentlyUsedRules desk = recentFileRules(FilePath("/home/ana/./"));
    EXPECT_EQ(desk.home.bytes(), "/home/ana");
    EXPECT_EQ(desk.usedSince, QDate::currentDate().addDays(-30).startOfDay());
    EXPECT_EQ(desk.limit, 300);
}
