// Filter tokens: extensions, kinds, modification dates and sizes.
#include "search/search_query.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using qb::SearchQuery;
using Kind = SearchQuery::Kind;

namespace {

// Accented letters in these tests are written as UTF-8 bytes, so the text has to be decoded as
// UTF-8.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Uses the first moment of the day in local time instead of a fixed 00:00, which some days do not
// have where clocks change at midnight.
QDateTime dayStart(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay(Qt::LocalTime);
}

// A Wednesday; weeks begin on Sunday in the Brazilian Portuguese locale of the tests.
const QDate wednesday(2024, 3, 13);

} // namespace

TEST(SearchFilters, KindWords)
{
    // Some words are split into two literals because a hex escape takes in every hex digit after
    // it: unsplit, the d and e of \xAD followed by deo would become part of the escape.
    const struct {
        const char *text;
        Kind kind;
    } cases[] = {
        {"tipo:V\xC3\xAD"
         "deo",
            Kind::video},
        {"type:VIDEO", Kind::video},
        {"tipo:filmes", Kind::video},
        {"tipo:m\xC3\xBA"
         "sica",
            Kind::audio},
        {"type:music", Kind::audio},
        {"kind:som", Kind::audio},
        {"tipo:pasta", Kind::folder},
        {"tipo:diret\xC3\xB3rio", Kind::folder},
        {"tipo:documento", Kind::document},
        {"tipo:fotos", Kind::image},
        {"TIPO:Imagem", Kind::image},
        {"tipo:pdf", Kind::pdf},
        {"tipo:aplicativo", Kind::app},
        {"tipo:zip", Kind::archive},
        {"tipo:compactados", Kind::archive},
        {"tipo:c\xC3\xB3"
         "digo",
            Kind::code},
        {"type:source", Kind::code},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        EXPECT_EQ(query.kind, c.kind) << c.text;
        // A token understood as a filter must leave nothing behind, neither a search term nor an
        // extension.
        EXPECT_TRUE(query.clauses.isEmpty()) << c.text;
        EXPECT_TRUE(query.extensions.isEmpty()) << c.text;
    }
    // A later kind replaces an earlier one.
    EXPECT_EQ(SearchQuery::parse(u("tipo:pdf tipo:imagem")).kind, Kind::image);
}

TEST(SearchFilters, ExtensionsAccumulate)
{
    // Pieces are split at commas, lose spaces and a leading dot or "*.", and become lower case;
    // empty pieces are dropped, so a,,b gives a and b. A type word that names no kind, such as
    // mp3, is taken as an extension, while zip in the test above is a kind. An empty value differs
    // by key: tipo: asks for the empty extension, ext: adds nothing.
    const struct {
        const char *text;
        QStringList extensions;
    } cases[] = {
        {"ext:.JPG,*.png,gif", {"jpg", "png", "gif"}},
        {"filetype:pdf", {"pdf"}},
        {"extens\xC3\xA3o:PDF", {"pdf"}},
        {"ext:\"a,,b, c \"", {"a", "b", "c"}},
        {"ext:a,,b", {"a", "b"}},
        {"ext:\"mp3, ogg\"", {"mp3", "ogg"}},
        {"tipo:mp3", {"mp3"}},
        {"tipo:*.Mp3", {"mp3"}},
        // Only files without an extension satisfy an empty one.
        {"tipo:", {""}},
        {"ext:jpg ext:png", {"jpg", "png"}},
        {"ext:", {}},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        EXPECT_EQ(query.extensions, c.extensions) << c.text;
        // A type word read as an extension must not set a kind as well.
        EXPECT_FALSE(query.kind.has_value()) << c.text;
        EXPECT_TRUE(query.clauses.isEmpty()) << c.text;
    }
}

TEST(SearchFilters, DateWordsInBothLanguages)
{
    // The spellings in one row must all give the same bounds. The first bound is included and the
    // second is not, so last week, seen from Wednesday 13 March, runs from Sunday the 3rd up to
    // the start of Sunday the 10th. Periods that are still running have no upper bound.
    const struct {
        std::initializer_list<const char *> texts;
        std::optional<QDateTime> after;
        std::optional<QDateTime> before;
    } cases[] = {
        {{"data:hoje", "date:today", "modified:HOJE"}, dayStart(2024, 3, 13), std::nullopt},
        {{"data:ontem", "date:yesterday"}, dayStart(2024, 3, 12), dayStart(2024, 3, 13)},
        {{"data:semana", "data:\"esta semana\"", "date:thisweek", "date:\"this week\""}, dayStart(2024, 3, 10),
            std::nullopt},
        {{"data:\"semana passada\"", "date:lastweek", "date:\"last week\""}, dayStart(2024, 3, 3),
            dayStart(2024, 3, 10)},
        {{"data:m\xC3\xAAs", "data:\"este m\xC3\xAAs\"", "date:thismonth"}, dayStart(2024, 3, 1), std::nullopt},
        {{"data:\"m\xC3\xAAs passado\"", "date:lastmonth", "date:\"last month\""}, dayStart(2024, 2, 1),
            dayStart(2024, 3, 1)},
        {{"data:ano", "data:\"este ano\"", "date:thisyear"}, dayStart(2024, 1, 1), std::nullopt},
        {{"data:\"ano passado\"", "date:lastyear"}, dayStart(2023, 1, 1), dayStart(2024, 1, 1)},
    };
    for (const auto &c : cases) {
        for (const char *text : c.texts) {
            // The day that counts as today is passed in, so the expected dates do not depend on
            // when the test runs.
            const SearchQuery query = SearchQuery::parse(u(text), wednesday);
            EXPECT_TRUE(query.clauses.isEmpty()) << text;
            EXPECT_EQ(query.modifiedAfter, c.after) << text;
            EXPECT_EQ(query.modifiedBefore, c.before) << text;
        }
    }
}

TEST(SearchFilters, WeekStartsOnTheLocalesFirstDay)
{
    // On the first day of the week itself, the week begins today.
    const SearchQuery sunday = SearchQuery::parse(u("data:semana"), QDate(2024, 3, 10));
    EXPECT_EQ(sunday.modifiedAfter, dayStart(2024, 3, 10));
    // Months of different lengths and the turn of a year.
    const SearchQuery march = SearchQuery::parse(u("data:\"mes passado\""), QDate(2024, 3, 31));
    // Counting back from 31 March has to land on 1 February although February has no 31st. The
    // word is also accepted here without its accent.
    EXPECT_EQ(march.modifiedAfter, dayStart(2024, 2, 1));
    const SearchQuery january = SearchQuery::parse(u("data:ontem"), QDate(2024, 1, 1));
    // The day before 1 January lies in the previous year.
    EXPECT_EQ(january.modifiedAfter, dayStart(2023, 12, 31));
}

TEST(SearchFilters, LaterDateTokensOverwriteOnlyTheirBounds)
{
    // ontem sets both bounds, from the 12th to the 13th. semana then moves the start to the 10th
    // and has no end of its own, so the earlier end stays and the result is the 10th up to the
    // start of the 13th.
    const SearchQuery query = SearchQuery::parse(u("data:ontem relatorio data:semana"), wednesday);
    EXPECT_EQ(query.modifiedAfter, dayStart(2024, 3, 10));
    EXPECT_EQ(query.modifiedBefore, dayStart(2024, 3, 13));
}

TEST(SearchFilters, DateForms)
{
    // A single day becomes the span from its start to the start of the next, so 31/12/2024 ends on
    // 1 January 2025 and 29/02/2024 on 1 March. Slashed dates put the day first. ">" and ">=" give
    // the same bound, the start of the named day, so that day is included in both.
    const struct {
        const char *text;
        std::optional<QDateTime> after;
        std::optional<QDateTime> before;
    } cases[] = {
        {"data:05/03/2024", dayStart(2024, 3, 5), dayStart(2024, 3, 6)},
        {"data:5/3/2024", dayStart(2024, 3, 5), dayStart(2024, 3, 6)},
        {"data:2024-03-05", dayStart(2024, 3, 5), dayStart(2024, 3, 6)},
        {"data:05/03/24", dayStart(2024, 3, 5), dayStart(2024, 3, 6)},
        // A range includes its last day.
        {"data:2024-03-01..2024-03-31", dayStart(2024, 3, 1), dayStart(2024, 4, 1)},
        {"data:01/03/2024..15/03/2024", dayStart(2024, 3, 1), dayStart(2024, 3, 16)},
        {"data:>01/03/2024", dayStart(2024, 3, 1), std::nullopt},
        {"data:>=01/03/2024", dayStart(2024, 3, 1), std::nullopt},
        {"data:<01/03/2024", std::nullopt, dayStart(2024, 3, 1)},
        // The upper bound stays exclusive: "<=" still leaves the day out.
        {"data:<=01/03/2024", std::nullopt, dayStart(2024, 3, 1)},
        {"data:31/12/2024", dayStart(2024, 12, 31), dayStart(2025, 1, 1)},
        {"data:29/02/2024", dayStart(2024, 2, 29), dayStart(2024, 3, 1)},
    };
    for (const auto &c : cases) {
        // The day is passed in because a two-digit year such as 24 is resolved relative to it.
        const SearchQuery query = SearchQuery::parse(u(c.text), wednesday);
        EXPECT_TRUE(query.clauses.isEmpty()) << c.text;
        EXPECT_EQ(query.modifiedAfter, c.after) << c.text;
        EXPECT_EQ(query.modifiedBefore, c.before) << c.text;
    }
}

TEST(SearchFilters, UnreadableDatesBecomeTerms)
{
    // Each text breaks one rule: a range with three ends or without a start, a comparison without
    // a date, a day that is not in the calendar, a year-first date without two-digit month and
    // day, a sign inside the year, or an unknown word.
    for (const char *text : {"data:01/03/2024..15/03/2024..20/03/2024", "data:amanha", "data:30/02/2024",
             "data:..2024-03-01", "data:>", "data:2024-3-5", "data:05/03/+024", "date:32/01/2024", "data:"}) {
        const SearchQuery query = SearchQuery::parse(u(text), wednesday);
        // Has to be an ASSERT: the next line reads the first clause and would go out of bounds
        // without one. The term keeps the whole token, key and colon included, so what was typed
        // is still searched for.
        ASSERT_EQ(query.clauses.size(), 1) << text;
        EXPECT_EQ(query.clauses[0][0].text(), u(text)) << text;
        EXPECT_FALSE(query.modifiedAfter.has_value()) << text;
        EXPECT_FALSE(query.modifiedBefore.has_value()) << text;
    }
}

TEST(SearchFilters, TwoDigitYearsFallInAWindowAroundToday)
{
    // Seen from 2025, 44 is read as 2044 but 45 as 1945, so the window reaches 19 years ahead and
    // the rest falls in the past. The edge moves with today, which is why it is fixed here.
    const QDate today(2025, 6, 1);
    const struct {
        const char *text;
        QDate day;
    } cases[] = {
        {"05/03/24", QDate(2024, 3, 5)},
        {"05/03/44", QDate(2044, 3, 5)},
        {"05/03/45", QDate(1945, 3, 5)},
        {"05/03/99", QDate(1999, 3, 5)},
        {"05/03/00", QDate(2000, 3, 5)},
        // 2000 is a leap year, whatever century a lenient reader would try first.
        {"29/02/00", QDate(2000, 2, 29)},
        {" 05/03/24\t", QDate(2024, 3, 5)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parseDate(u(c.text), today), c.day) << c.text;
    // With a two-digit year, day and month need two digits each and slashes between them, although
    // 5/3/2024 is accepted with a full year. 29/02/01 fails because 2001 is not a leap year.
    for (const char *text : {"5/3/24", "05/3/24", "29/02/01", "05-03-24", "05/03/2", "", "a5/03/24"})
        EXPECT_FALSE(SearchQuery::parseDate(u(text), today).has_value()) << text;
}

TEST(SearchFilters, DayWithoutMidnightBeginsAtItsFirstMoment)
{
    // Brazil began daylight-saving time at 00:00 on 4 November 2018: clocks went from
    // 23:59:59 straight to 01:00, so that day had no midnight.
    ::setenv("TZ", "America/Sao_Paulo", 1);
    ::tzset();
    // 01:00 on that day is two hours behind UTC, so it must equal 03:00 UTC. The ASSERT stops the
    // test where the zone's rules are not available, since the checks after it would then say
    // nothing about the parser.
    const QDateTime firstMoment(QDate(2018, 11, 4), QTime(1, 0), Qt::LocalTime);
    ASSERT_EQ(firstMoment.toUTC(), QDateTime(QDate(2018, 11, 4), QTime(3, 0), Qt::UTC)) << "time zone data missing";

    const SearchQuery day = SearchQuery::parse(u("data:04/11/2018"), QDate(2018, 11, 20));
    // Checks validity as well as presence, because a bound put together from the date and 00:00
    // would name a time that did not exist.
    ASSERT_TRUE(day.modifiedAfter && day.modifiedAfter->isValid());
    EXPECT_EQ(day.modifiedAfter->toUTC(), QDateTime(QDate(2018, 11, 4), QTime(3, 0), Qt::UTC));
    // The next midnight is 02:00 UTC, only 23 hours after the day began: adding 24 hours to the
    // start would overshoot the end by one.
    EXPECT_EQ(day.modifiedBefore->toUTC(), QDateTime(QDate(2018, 11, 5), QTime(2, 0), Qt::UTC));

    // The day before ends where that day begins; "yesterday" seen from the 5th starts there.
    const SearchQuery before = SearchQuery::parse(u("data:03/11/2018"), QDate(2018, 11, 20));
    // Neighbouring days share one boundary, so a file changed around the clock change belongs to
    // exactly one of them.
    EXPECT_EQ(before.modifiedBefore, day.modifiedAfter);
    const SearchQuery yesterday = SearchQuery::parse(u("data:ontem"), QDate(2018, 11, 5));
    EXPECT_EQ(yesterday.modifiedAfter, day.modifiedAfter);
    EXPECT_EQ(yesterday.modifiedBefore, day.modifiedBefore);
}

TEST(SearchFilters, SizeClassesAndComparisons)
{
    // Both bounds are included, as an exact size such as 100 needs min and max to be equal.
    // Neighbouring classes therefore share their edge: 16384 bytes is in two of them. Units are
    // powers of 1024, so 10mb is 10 × 1024 × 1024 = 10485760, and fractions of a byte are cut off:
    // 0.1kb is 102.4 and gives 102. A comma works as a decimal point, and "<" gives the same bound
    // as "<=".
    const struct {
        const char *text;
        std::optional<qint64> min;
        std::optional<qint64> max;
    } cases[] = {
        {"tamanho:vazio", 0, 0},
        {"size:empty", 0, 0},
        {"tamanho:min\xC3\xBA"
         "sculo",
            1, 16384},
        {"tamanho:pequeno", 16384, 1048576},
        {"size:Small", 16384, 1048576},
        {"tamanho:m\xC3\xA9"
         "dio",
            1048576, 134217728},
        {"tamanho:grande", 134217728, 1073741824},
        {"size:huge", 1073741824, 4294967296},
        {"tamanho:gigantesco", 4294967296, std::nullopt},
        {"tamanho:>10mb", 10485760, std::nullopt},
        {"tamanho:>=10MB", 10485760, std::nullopt},
        {"tamanho:<=1,5kb", std::nullopt, 1536},
        {"tamanho:<1.5kb", std::nullopt, 1536},
        {"tamanho:100", 100, 100},
        {"tamanho:100b", 100, 100},
        {"tamanho:0.1kb", 102, 102},
        {"tamanho:2gb", 2147483648, 2147483648},
        {"tamanho:1e3", 1000, 1000},
        {"tamanho:.5kb", 512, 512},
        {"tamanho:\"10 MB\"", 10485760, 10485760},
        {"tamanho:\"> 10 mb\"", 10485760, std::nullopt},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        EXPECT_TRUE(query.clauses.isEmpty()) << c.text;
        EXPECT_EQ(query.minSize, c.min) << c.text;
        EXPECT_EQ(query.maxSize, c.max) << c.text;
    }
}

TEST(SearchFilters, UnreadableSizesBecomeTerms)
{
    // Signs, a bare "=", a unit without a number, infinity, not-a-number and hexadecimal are
    // refused even where a general number reader might take them. 1e30gb is a proper number but
    // does not fit in 64 bits.
    for (const char *text :
        {"tamanho:=10mb", "tamanho:abc", "tamanho:", "tamanho:>", "tamanho:mb", "tamanho:-5", "tamanho:+5",
            "tamanho:1e30gb", "tamanho:inf", "tamanho:nan", "tamanho:0x10", "tamanho:1.2.3", "tamanho:>>5"}) {
        const SearchQuery query = SearchQuery::parse(u(text));
        ASSERT_EQ(query.clauses.size(), 1) << text;
        EXPECT_EQ(query.clauses[0][0].text(), u(text)) << text;
        EXPECT_FALSE(query.minSize.has_value()) << text;
        EXPECT_FALSE(query.maxSize.has_value()) << text;
    }
}

TEST(SearchFilters, ByteCountsRefuseWhatIsNotAPlainNumber)
{
    // The limit is tested from both sides: a gb is 2^30 bytes, so 8589934592 (2^33) of them make
    // 2^63, one more than a qint64 holds, while one gb fewer still fits. Spaces are refused here
    // although a size filter accepts them around its number, so the filter has to remove them
    // first. "7." counts as a number, but a lone point or an unfinished exponent does not.
    const struct {
        const char *text;
        std::optional<qint64> bytes;
    } cases[] = {
        {"0", 0},
        {"1.5kb", 1536},
        {"1,5kb", 1536},
        {"7.", 7},
        {"1e-1kb", 102},
        {"8589934592gb", std::nullopt}, // 2^63 bytes
        {"8589934591gb", 9223372035781033984},
        {"9223372036854775807", std::nullopt}, // rounds up to 2^63 as a double
        {"1e400", std::nullopt},
        {"infinity", std::nullopt},
        {"INF", std::nullopt},
        {"0x1p3", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"\xD9\xA5", std::nullopt}, // an Arabic-Indic five
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"5\n", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parseByteCount(u(c.text)), c.bytes) << c.text;
}

TEST(SearchFilters, UnknownKeysAreNotFilters)
{
    // Calls applyFilter directly with key and value already separated. An unknown key must return
    // false and leave the query untouched, so that the caller can still treat the text as
    // something other than a filter.
    SearchQuery query;
    EXPECT_FALSE(query.applyFilter(u("cor"), u("azul"), wednesday));
    EXPECT_TRUE(query.isEmpty());
}
