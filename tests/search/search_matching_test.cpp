// Testing a query against file records: the name test, the filters, the kinds and the
// relevance score.
#include "search/search_query.h"

#include "items/file_item.h"
#include "search/search_sources.h"

#include <gtest/gtest.h>

using qb::FileItem;
using qb::SearchQuery;

namespace {

// Reads the bytes as UTF-8, so the escapes in the tables below become accented letters. A literal
// is split where a letter from a to f follows an escape, as in "\xC3\xA7" "ao"; unsplit, the
// compiler would read that letter as one more hex digit.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Builds a record in memory, with nothing on disk behind it, so filters can judge it by these
// fields alone. The defaults are 1000 bytes and noon of 5 March 2024; passing std::nullopt gives a
// record that lacks the size or the date.
FileItem file(const char *name, std::optional<qint64> size = 1000,
    std::optional<QDateTime> modified = QDateTime(QDate(2024, 3, 5), QTime(12, 0)))
{
    FileItem item;
    item.name = u(name);
    item.size = size;
    item.modified = modified;
    return item;
}

// A folder carries no size, which is what makes size filters reject it further down. It keeps the
// default date of file().
FileItem folder(const char *name)
{
    FileItem item = file(name, std::nullopt);
    item.isDirectory = true;
    return item;
}

} // namespace

TEST(SearchMatching, NameTest)
{
    // Underscore ends a whole word but a digit continues it: the quoted "rascunho" is found in
    // "rascunho_final.txt" and not in "2024rascunho.txt". In an unquoted term, accents are dropped
    // on both sides, so "çao" is found inside "Informação.odt".
    const struct {
        const char *query;
        const char *name;
        bool matches;
    } cases[] = {
        // Plain terms: contained, ignoring case and accents on both sides.
        {"relatorio", "Relat\xC3\xB3rio Final.pdf", true},
        {"RELAT\xC3\x93RIO", "meu relatorio.txt", true},
        {"relatorio", "rel.txt", false},
        // Decomposed accents (as names copied from some systems carry) count as accents.
        {"relatorio", "Relato\xCC\x81rio.pdf", true},
        {"\xC3\xA7"
         "ao",
            "Informa\xC3\xA7\xC3\xA3o.odt", true},
        // Wildcards cover the whole name.
        {"*.pdf", "Relat\xC3\xB3rio.PDF", true},
        {"*.pdf", "relatorio.pdf.bak", false},
        {"rel*t?rio", "Relat\xC3\xB3rio", true},
        {"rel*t?rio", "Relatorios", false},
        {"r?o.txt", "r\xF0\x9F\x98\x80o.txt", true}, // "?" is one character, even outside the BMP
        {".pdf", "a.pdf", true},
        {".pdf", "a.pdfx", false},
        {"nome:.txt", "notas.TXT", true},
        // Exact: case, accents and whole words as written.
        {"\"rascunho\"", "meu rascunho.txt", true},
        {"\"rascunho\"", "rascunhos.txt", false},
        {"\"rascunho\"", "Rascunho.txt", false},
        {"\"rascunho\"", "2024rascunho.txt", false},
        {"\"rascunho\"", "rascunho_final.txt", true},
        {"\"relat\xC3\xB3rio final\"", "o relat\xC3\xB3rio final.pdf", true},
        {"\"relat\xC3\xB3rio\"", "relatorio.pdf", false},
        {"\"Rel*\"", "Relatorio", true},
        {"\"Rel*\"", "relatorio", false},
        // Regular-expression characters are literal.
        {"a+b", "a+b.txt", true},
        {"(1)", "foto (1).jpg", true},
        {"*[1]*", "foto [1].jpg", true},
        {"*[1]*", "foto 1.jpg", false},
        {"\"a.b\"", "x a.b y", true},
        {"\"a.b\"", "x axb y", false},
        // An empty name term is contained in no name.
        {"nome:", "qualquer.txt", false},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.query));
        // The next line indexes clauses[0][0], so a query that gave no clause has to stop the test
        // here. Exactly one clause also shows that a row was not split at a space or taken as a
        // filter.
        ASSERT_EQ(query.clauses.size(), 1) << c.query;
        EXPECT_EQ(query.clauses[0][0].matchesName(u(c.name)), c.matches) << c.query << " / " << c.name;
    }
}

TEST(SearchMatching, ClausesAndAlternatives)
{
    // This parses into two clauses, [relatorio|resumo] and [2024]. One alternative is enough
    // within a clause, but both clauses must hold: "Resumo 2024.pdf" passes through its second
    // alternative and the year.
    const SearchQuery query = SearchQuery::parse(u("relatorio OR resumo 2024"));
    EXPECT_TRUE(qb::namePassesClauses(query, u("Resumo 2024.pdf")));
    EXPECT_TRUE(qb::namePassesClauses(query, u("relatorio-2024.pdf")));
    // The first clause holds and the second does not, as the name has no 2024. The next case fails
    // the other way round.
    EXPECT_FALSE(qb::namePassesClauses(query, u("relatorio.pdf")));
    EXPECT_FALSE(qb::namePassesClauses(query, u("notas 2024.pdf")));
}

TEST(SearchMatching, Exclusions)
{
    // An excluded term follows the same name rules as a wanted one: quoted, it needs the whole
    // word in the same case; unquoted, a part of the name is enough. A filter key after the minus
    // is not read as a filter, so "-tipo:pdf" drops names holding the text "tipo:pdf" and lets
    // "a.pdf" through.
    const struct {
        const char *query;
        const char *name;
        bool passes;
    } cases[] = {
        {"-\"rascunho\"", "meu rascunho.txt", false},
        {"-\"rascunho\"", "rascunhos.txt", true},
        {"-\"rascunho\"", "Rascunho.txt", true},
        {"-rascunho", "Rascunhos.txt", false},
        {"-*.tmp", "dados.TMP", false},
        {"-*.tmp", "dados.tmp.txt", true},
        {"-nome:velho", "arquivo velho.txt", false},
        {"-tipo:pdf", "a tipo:pdf.txt", false},
        {"-tipo:pdf", "a.pdf", true},
    };
    // These queries have no clauses, so matches() is decided by the exclusions alone and a record
    // that none of them hits passes.
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parse(u(c.query)).matches(file(c.name)), c.passes) << c.query << " / " << c.name;
}

TEST(SearchMatching, ExtensionAndKindFilters)
{
    // Used in two rows with opposite results: "app" is a plain extension for ext:, while tipo:app
    // looks for launchers and AppImages.
    FileItem mailApp = file("Mail.app");
    FileItem launcherFolder = folder("Ferramentas.desktop");
    // The extension is what follows the last dot, compared without case, so "a.pdf.txt" is not a
    // pdf. A tipo: without a value asks for files with no extension; ".bashrc" counts as one
    // because its only dot is the leading one. The near misses such as "cc", "jsonl" and "yam"
    // show that an extension must equal a listed word in full, not begin with it or be the
    // beginning of it.
    const struct {
        const char *query;
        FileItem item;
        bool passes;
    } cases[] = {
        {"ext:pdf", file("a.PDF"), true},
        {"ext:pdf", file("a.pdf.txt"), false},
        {"ext:pdf", folder("colecao.pdf"), false},
        {"ext:jpg,png", file("b.png"), true},
        {"tipo:", file("LEIAME"), true},
        {"tipo:", file("leia.me"), false},
        {"tipo:", file(".bashrc"), true},
        {"tipo:pasta", folder("fotos"), true},
        {"tipo:pasta", file("fotos"), false},
        {"tipo:documento", file("notes.md"), true},
        {"tipo:documento", file("report.pdf"), true},
        {"tipo:documento", file("foto.jpg"), false},
        {"tipo:documento", folder("docs.txt"), false},
        {"tipo:codigo", file("index.html"), true},
        {"tipo:codigo", file("settings.json"), true},
        {"tipo:codigo", file("main.CPP"), true},
        {"tipo:codigo", file("notas.txt"), false},
        // Words of the lists against their own prefixes, extensions and long words.
        {"tipo:codigo", file("a.c"), true},
        {"tipo:codigo", file("a.cc"), false},
        {"tipo:codigo", file("a.jsonl"), false},
        {"tipo:codigo", file("a.yam"), false},
        {"tipo:documento", file("planilha.NUMBERS"), true},
        {"tipo:documento", file("planilha.numbersx"), false},
        {"tipo:documento", file("a.documentos"), false},
        {"tipo:documento", file("a.d\u00f3c"), false},
        {"tipo:imagem", file("fotos.jpg"), true},
        {"tipo:imagem", file("desenho.svg"), true},
        {"tipo:imagem", folder("fotos.jpg"), false},
        {"tipo:imagem", file("fotos.txt"), false},
        {"tipo:video", file("filme.MKV"), true},
        {"tipo:video", file("clipe.mov"), true},
        {"tipo:video", file("musica.mp3"), false},
        {"tipo:musica", file("musica.mp3"), true},
        {"tipo:musica", file("faixa.flac"), true},
        {"tipo:pdf", file("a.pdf"), true},
        {"tipo:pdf", file("a.txt"), false},
        {"tipo:zip", file("a.zip"), true},
        {"tipo:zip", file("backup.tar.gz"), true},
        {"tipo:zip", file("fonte.tgz"), true},
        {"tipo:zip", file("carta.docx"), false},
        {"tipo:zip", file("sem-extensao"), false},
        // Applications are desktop launchers and AppImages; ".app" is just a name.
        {"tipo:app", file("org.gnome.Calculator.desktop"), true},
        {"tipo:aplicativo", file("Editor-2.1-x86_64.AppImage"), true},
        {"tipo:aplicativo", file("editor.appimage"), true},
        {"tipo:app", file("LANCADOR.DESKTOP"), true},
        {"tipo:app", file("notas.desktop.bak"), false},
        {"tipo:app", file("desktop"), false},
        {"tipo:app", mailApp, false},
        {"ext:app", mailApp, true},
        // A folder is only ever a folder, whatever its name.
        {"tipo:app", launcherFolder, false},
        {"ext:desktop", launcherFolder, false},
        {"tipo:pasta", launcherFolder, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parse(u(c.query)).matches(c.item), c.passes)
            << c.query << " / " << c.item.name.toStdString();
}

TEST(SearchMatching, DateBounds)
{
    // The date is read day first, so this is 5 March, and the filter covers the half-open span
    // from the start of that day up to the start of the next. The four checks stand one
    // millisecond apart around the two ends.
    const SearchQuery day = SearchQuery::parse(u("data:05/03/2024"));
    // startOfDay gives the first instant the day has in the local zone, which is not midnight
    // where a clock change skips that hour.
    const QDateTime start = QDate(2024, 3, 5).startOfDay(Qt::LocalTime);
    const QDateTime next = QDate(2024, 3, 6).startOfDay(Qt::LocalTime);
    EXPECT_TRUE(day.matches(file("a", 1, start)));
    EXPECT_TRUE(day.matches(file("a", 1, next.addMSecs(-1))));
    EXPECT_FALSE(day.matches(file("a", 1, next)));
    EXPECT_FALSE(day.matches(file("a", 1, start.addMSecs(-1))));
    // A record without a modification date fails every date filter.
    EXPECT_FALSE(day.matches(file("a", 1, std::nullopt)));
    // A missing date must not be treated as a very early one, or this "before" filter would let
    // the record through.
    EXPECT_FALSE(SearchQuery::parse(u("data:<05/03/2024")).matches(file("a", 1, std::nullopt)));
    // Bounds compare instants, whatever zone the record's date is expressed in.
    EXPECT_TRUE(day.matches(file("a", 1, start.toUTC())));
}

TEST(SearchMatching, ARangeOfDaysIncludesBothOfItsDays)
{
    const auto at = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2024, month, day), QTime(hour, minute), Qt::LocalTime);
    };
    // The rows sit on both edges of the range. 2024 is a leap year, so 29 February 23:59 is the
    // last minute before it; 31 March 23:59 still passes, because the end day counts to its end,
    // and 1 April 00:00 is the first minute outside.
    const struct {
        QDateTime modified;
        bool passes;
    } cases[] = {
        {at(2, 29, 23, 59), false},
        {at(3, 1, 0, 0), true},
        {at(3, 15, 12, 0), true},
        {at(3, 31, 23, 59), true},
        {at(4, 1, 0, 0), false},
    };
    // The same range in year-first and day-first form; both must give the same answers for the
    // whole table.
    for (const char *text : {"data:2024-03-01..2024-03-31", "data:01/03/2024..31/03/2024"}) {
        const SearchQuery march = SearchQuery::parse(u(text));
        for (const auto &c : cases)
            EXPECT_EQ(march.matches(file("a", 1, c.modified)), c.passes)
                << text << " / " << c.modified.toString(Qt::ISODate).toStdString();
    }
}

TEST(SearchMatching, SizeBounds)
{
    // Units are powers of 1024 and a comma marks decimals: 10mb is 10 × 1024 × 1024 = 10485760,
    // and 1,5kb is 1536. The ">" bound includes its own value, as the 10485760 row shows.
    // Neighbouring size names share their border, so 16384 bytes is both "minusculo" and
    // "pequeno", while 16383 is not "pequeno".
    const struct {
        const char *query;
        FileItem item;
        bool passes;
    } cases[] = {
        {"tamanho:vazio", file("a", 0), true},
        {"tamanho:vazio", file("a", 1), false},
        {"tamanho:minusculo", file("a", 16384), true},
        {"tamanho:pequeno", file("a", 16384), true},
        {"tamanho:pequeno", file("a", 16383), false},
        {"tamanho:gigantesco", file("a", 4294967296), true},
        {"tamanho:>10mb", file("a", 10485760), true},
        {"tamanho:>10mb", file("a", 10485759), false},
        {"tamanho:<=1,5kb", file("a", 1536), true},
        {"tamanho:<=1,5kb", file("a", 1537), false},
        // Folders, and any record without a size, fail every size filter.
        {"tamanho:vazio", folder("vazia"), false},
        {"tamanho:<1gb", file("a", std::nullopt), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parse(u(c.query)).matches(c.item), c.passes) << c.query;
}

TEST(SearchMatching, RelevanceOfWorkedExamples)
{
    // The scores fit a base for how the term meets the stem, plus 5 when it occurs with the same
    // case and accents: 100 for the whole stem, 60 at its start, 40 as a whole word further on, 20
    // inside a word. So "Relatório.pdf" gives 100 and "relatorio.pdf" 105. For "relatorio 2024"
    // the first term gives 60 + 5 and the second 40 + 5, in total 110. A wildcard that covers the
    // name gives 50, or 55 when quoted.
    const struct {
        const char *query;
        const char *name;
        qint64 score;
    } cases[] = {
        {"relatorio", "Relat\xC3\xB3rio.pdf", 100},
        {"relatorio", "relatorio.pdf", 105},
        {"relatorio", "relatorio-2024.docx", 65},
        {"relatorio", "meu relatorio.txt", 45},
        {"relatorio", "relatorios.txt", 65},
        {"relatorio", "subrelatorio.txt", 25},
        // Found through its contents only: no name match, but still above zero.
        {"relatorio", "foto.jpg", 1},
        // Both clauses count.
        {"relatorio 2024", "relatorio 2024.pdf", 110},
        // Every matching term of a clause counts, not only the first.
        {"relatorio OR rel", "relatorio.pdf", 105 + 65},
        {"*.pdf", "a.pdf", 50},
        {"\"*.pdf\"", "a.pdf", 55},
        {"\"relatorio\"", "Meu relatorio.txt", 45},
        {"relatorio.final", "relatorio.final.pdf", 105},
        // Content terms never score on the name.
        {"conteudo:relatorio", "relatorio.pdf", 1},
        // A whole word of any script.
        {"relatorio", "\xC3\xA9relatorio.txt", 25},
        {"acao", "A\xC3\xA7\xC3\xA3o.txt", 100},
        // Filters alone give no score.
        {"tipo:pdf", "relatorio.pdf", 0},
        {"", "relatorio.pdf", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::parse(u(c.query)).relevance(u(c.name)), c.score) << c.query << " / " << c.name;
}

TEST(SearchMatching, ExtensionAndStemOfNames)
{
    // Extension and stem split at the last dot, unless that dot opens the name: ".bashrc" is all
    // stem, ".config.json" splits before "json". The extension comes out in lower case and the
    // stem as written. A trailing dot belongs to neither part, so "fim." has the stem "fim" and no
    // extension.
    const struct {
        const char *name;
        const char *extension;
        const char *stem;
    } cases[] = {
        {"relatorio.final.PDF", "pdf", "relatorio.final"},
        {"LEIAME", "", "LEIAME"},
        {".bashrc", "", ".bashrc"},
        {".config.json", "json", ".config"},
        {"fim.", "", "fim"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SearchQuery::extensionOf(u(c.name)), u(c.extension)) << c.name;
        EXPECT_EQ(SearchQuery::stemOf(u(c.name)), u(c.stem)) << c.name;
    }
}
