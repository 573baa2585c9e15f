// Reading a search text: tokens, clauses and alternatives, exclusions, quotes, field
// keys, the ".pdf" shorthand and wildcards.
#include "search/search_query.h"

#include <gtest/gtest.h>

using qb::SearchQuery;
using Scope = SearchQuery::Term::Scope;

namespace {

// Decodes UTF-8, which the rows with curly quotes, accents and unusual spaces depend on. The
// unnamed namespace keeps this helper apart from one of the same name in another test source.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The clauses as text, one clause per "[…]", terms separated by "|": a compact form
// that a table of cases can spell out.
QString clausesText(const SearchQuery &query)
{
    // The brackets keep alternatives and clauses apart: "a OR b" gives [a|b] and "a b" gives
    // [a][b]. An empty query gives an empty string. Scope and exactness do not show in this form,
    // so the tests that care about them look at the terms directly. Term text is not escaped, so a
    // case whose term held "|" or "]" would be ambiguous.
    QStringList clauses;
    for (const auto &clause : query.clauses) {
        QStringList terms;
        for (const auto &term : clause)
            terms.append(term.text());
        clauses.append(QLatin1Char('[') + terms.join(QLatin1Char('|')) + QLatin1Char(']'));
    }
    return clauses.join(QString());
}

// Exclusions form a flat list with no alternatives among them, so they need no brackets. No
// exclusions gives an empty string, which the tables write as "".
QString excludedText(const SearchQuery &query)
{
    QStringList terms;
    for (const auto &term : query.excluded)
        terms.append(term.text());
    return terms.join(QLatin1Char('|'));
}

} // namespace

TEST(SearchQueryTokens, QuotesGroupWordsAndComeOutStraight)
{
    // Quotes stay in the token, since parsing needs them later to tell an exact term from a plain
    // one; curly ones are already turned into straight ones here. Whitespace inside quotes is
    // kept, so ab"c d"e stays one token. Runs of whitespace between tokens and at the ends produce
    // no empty tokens.
    const struct {
        const char *text;
        QStringList tokens;
    } cases[] = {
        {"  relatorio \t resumo\n", {"relatorio", "resumo"}},
        {"\"relatorio final\" x", {"\"relatorio final\"", "x"}},
        {"\xE2\x80\x9Crelatorio final\xE2\x80\x9D", {"\"relatorio final\""}},
        // A non-breaking space and an ideographic space separate like a plain one.
        {"a\xC2\xA0"
         "b\xE3\x80\x80"
         "c",
            {"a", "b", "c"}},
        {"ab\"c d\"e", {"ab\"c d\"e"}},
        // An unmatched quote keeps the rest of the text together.
        {"x \"a b", {"x", "\"a b"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchQuery::tokenize(u(c.text)), c.tokens) << c.text;
}

TEST(SearchQueryParse, ClausesAlternativesAndExclusions)
{
    // OR, OU and "|" join the neighbouring terms into one clause. AND, E and "&" add nothing, as
    // separate clauses must all hold anyway. The words count as operators in capitals alone, so
    // "or", "ou" and "e" remain search terms. A leading or repeated OR has no effect. An unknown
    // key, or a known one whose value cannot be read, such as "data:amanha", stays a term with its
    // colon.
    const struct {
        const char *text;
        const char *clauses;
        const char *excluded;
    } cases[] = {
        {"relatorio resumo", "[relatorio][resumo]", ""},
        {"relatorio OR resumo", "[relatorio|resumo]", ""},
        {"relatorio | resumo", "[relatorio|resumo]", ""},
        {"relatorio OU resumo", "[relatorio|resumo]", ""},
        {"relatorio or resumo", "[relatorio][or][resumo]", ""},
        {"relatorio ou e resumo", "[relatorio][ou][e][resumo]", ""},
        {"relatorio AND resumo", "[relatorio][resumo]", ""},
        {"relatorio E resumo & fim", "[relatorio][resumo][fim]", ""},
        {"OR relatorio", "[relatorio]", ""},
        {"a OR OR b", "[a|b]", ""},
        // An exclusion or an ignored AND between OR and the next term does not end the
        // alternative; a filter does.
        {"relatorio OR -rascunho resumo", "[relatorio|resumo]", "rascunho"},
        {"relatorio OR AND resumo", "[relatorio|resumo]", ""},
        {"relatorio OR tipo:pdf resumo", "[relatorio][resumo]", ""},
        {"-tipo:pdf", "", "tipo:pdf"},
        {"-", "[-]", ""},
        {"\"\"", "", ""},
        {"a OR \"\" b", "[a|b]", ""},
        {"cor:azul", "[cor:azul]", ""},
        {":x", "[:x]", ""},
        {"a:b", "[a:b]", ""},
        {"data:amanha", "[data:amanha]", ""},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        // Both lists are compared for each row, so a term that lands on the wrong side is caught
        // as well as one that is lost.
        EXPECT_EQ(clausesText(query), u(c.clauses)) << c.text;
        EXPECT_EQ(excludedText(query), u(c.excluded)) << c.text;
    }
}

TEST(SearchQueryParse, FilterBetweenAlternativesIsStillRead)
{
    // The filter ends the alternative, which gives two clauses, but it must still take effect
    // itself. The clause table cannot show that, because filters do not appear in its text form.
    const SearchQuery query = SearchQuery::parse(u("relatorio OR tipo:pdf resumo"));
    ASSERT_EQ(query.clauses.size(), 2);
    EXPECT_EQ(query.kind, SearchQuery::Kind::pdf);
}

TEST(SearchQueryParse, QuotedTermsAreExactWhateverQuotesWereTyped)
{
    // Straight quotes, curly quotes, curly quotes the wrong way round, and a straight quote closed
    // by a curly one. They must all lead to the same term, which follows from quotes being
    // straightened before they are paired.
    for (const char *text : {"\"relatorio final\"", "\xE2\x80\x9Crelatorio final\xE2\x80\x9D",
             "\xE2\x80\x9Drelatorio final\xE2\x80\x9C", "\"relatorio final\xE2\x80\x9D"}) {
        const SearchQuery query = SearchQuery::parse(u(text));
        ASSERT_EQ(query.clauses.size(), 1) << text;
        ASSERT_EQ(query.clauses[0].size(), 1) << text;
        // The reference points into query, so query has to be a named object that outlives it.
        // Taking the term straight from the result of parse() would leave it dangling.
        const SearchQuery::Term &term = query.clauses[0][0];
        EXPECT_EQ(term.text(), u("relatorio final")) << text;
        EXPECT_TRUE(term.exact()) << text;
        EXPECT_EQ(term.scope(), Scope::any) << text;
        // exactRegex() is for a quoted term without wildcards and regex() for a term with them. In
        // the cases of this file a term that has one does not have the other.
        EXPECT_TRUE(term.exactRegex().has_value()) << text;
        EXPECT_FALSE(term.regex().has_value()) << text;
    }

    // The quotes here group "c d" with its neighbours and are then removed, giving "abc de". The
    // token does not begin with a quote, so the term is not exact.
    const SearchQuery inside = SearchQuery::parse(u("ab\"c d\"e"));
    ASSERT_EQ(inside.clauses.size(), 1);
    EXPECT_EQ(inside.clauses[0][0].text(), u("abc de"));
    EXPECT_FALSE(inside.clauses[0][0].exact());

    // A quoted token is a term even when it holds a colon.
    const SearchQuery colon = SearchQuery::parse(u("\"a:b\""));
    ASSERT_EQ(colon.clauses.size(), 1);
    EXPECT_EQ(colon.clauses[0][0].text(), u("a:b"));
    EXPECT_TRUE(colon.clauses[0][0].exact());
}

TEST(SearchQueryParse, FieldKeysIgnoreCaseAndAccents)
{
    // Several spellings lead to one scope: nome, name, intitle and arquivo to the name; conteudo,
    // intext and texto to the contents. Quotes make the term exact when they enclose the value
    // after the colon, so NOME:"orcamento" is exact and nome:a"b is not.
    const struct {
        const char *text;
        const char *termText;
        bool exact;
        Scope scope;
    } cases[] = {
        {"Nome:orcamento", "orcamento", false, Scope::name},
        {"NOME:\"orcamento\"", "orcamento", true, Scope::name},
        {"name:\xE2\x80\x9Corcamento anual\xE2\x80\x9D", "orcamento anual", true, Scope::name},
        {"intitle:x", "x", false, Scope::name},
        {"arquivo:x", "x", false, Scope::name},
        {"conteudo:orcamento", "orcamento", false, Scope::content},
        {"Conte\xC3\xBA"
         "do:orcamento",
            "orcamento", false, Scope::content},
        {"CONTEUDO:\"orcamento\"", "orcamento", true, Scope::content},
        {"intext:x", "x", false, Scope::content},
        {"texto:x", "x", false, Scope::content},
        // The shorthand applies to name keys, not to content keys.
        {"nome:.pdf", "*.pdf", false, Scope::name},
        {"conteudo:.pdf", ".pdf", false, Scope::content},
        // Quotes inside an unquoted value are dropped.
        {"nome:a\"b", "ab", false, Scope::name},
        // An empty value is still a term.
        {"nome:", "", false, Scope::name},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        ASSERT_EQ(query.clauses.size(), 1) << c.text;
        ASSERT_EQ(query.clauses[0].size(), 1) << c.text;
        const SearchQuery::Term &term = query.clauses[0][0];
        EXPECT_EQ(term.text(), u(c.termText)) << c.text;
        EXPECT_EQ(term.exact(), c.exact) << c.text;
        EXPECT_EQ(term.scope(), c.scope) << c.text;
    }
}

TEST(SearchQueryParse, NegatedFieldKeys)
{
    // Contents cannot be excluded: the token is dropped.
    const SearchQuery content = SearchQuery::parse(u("-conteudo:orcamento"));
    // An empty result means that the token left neither a clause nor an exclusion nor a filter.
    // Had it been kept as a name exclusion, it would hide files the user did not ask to hide.
    EXPECT_TRUE(content.isEmpty());

    const SearchQuery name = SearchQuery::parse(u("-nome:rascunho"));
    EXPECT_TRUE(name.clauses.isEmpty());
    ASSERT_EQ(name.excluded.size(), 1);
    EXPECT_EQ(name.excluded[0].text(), u("rascunho"));
    EXPECT_EQ(name.excluded[0].scope(), Scope::name);

    // The excluded wildcard gets a compiled pattern of its own, so it must cover the whole name,
    // as a wanted one does, rather than be looked for as literal text.
    const SearchQuery wildcard = SearchQuery::parse(u("-*.tmp"));
    ASSERT_EQ(wildcard.excluded.size(), 1);
    EXPECT_TRUE(wildcard.excluded[0].regex().has_value());
}

TEST(SearchQueryParse, ExtensionShorthandAndWildcards)
{
    // A star becomes ".*", a question mark ".", other special characters are escaped, and the
    // pattern is anchored at both ends: rel*t?rio gives ^rel.*t.rio$. The shorthand needs a single
    // leading dot followed by plain text, so ".tar.gz", ".*" and "." keep their text and scope.
    // Quoting switches it off too.
    const struct {
        const char *text;
        const char *termText;
        Scope scope;
        const char *regex; // "" when absent
        bool caseInsensitive;
    } cases[] = {
        {".pdf", "*.pdf", Scope::name, "^.*\\.pdf$", true},
        {"*.pdf", "*.pdf", Scope::any, "^.*\\.pdf$", true},
        {"\".pdf\"", ".pdf", Scope::any, "", false},
        {".tar.gz", ".tar.gz", Scope::any, "", false},
        {".*", ".*", Scope::any, "^\\..*$", true},
        {".", ".", Scope::any, "", false},
        {"rel*t?rio", "rel*t?rio", Scope::any, "^rel.*t.rio$", true},
        // The pattern of a non-exact term is written without accents, as names are
        // compared without them.
        {"rel\xC3\xB3*", "rel\xC3\xB3*", Scope::any, "^relo.*$", true},
        {"\"Rel*\"", "Rel*", Scope::any, "^Rel.*$", false},
    };
    for (const auto &c : cases) {
        const SearchQuery query = SearchQuery::parse(u(c.text));
        ASSERT_EQ(query.clauses.size(), 1) << c.text;
        const SearchQuery::Term &term = query.clauses[0][0];
        EXPECT_EQ(term.text(), u(c.termText)) << c.text;
        EXPECT_EQ(term.scope(), c.scope) << c.text;
        // Tests the first character, so an empty string in the table means that no pattern is
        // expected. The caseInsensitive column is not read for those rows.
        if (*c.regex) {
            ASSERT_TRUE(term.regex().has_value()) << c.text;
            EXPECT_EQ(term.regex()->pattern(), u(c.regex)) << c.text;
            EXPECT_EQ(
                term.regex()->patternOptions().testFlag(QRegularExpression::CaseInsensitiveOption), c.caseInsensitive)
                << c.text;
            EXPECT_FALSE(term.exactRegex().has_value()) << c.text;
        } else {
            EXPECT_FALSE(term.regex().has_value()) << c.text;
        }
    }
}

TEST(SearchQueryParse, EmptyQueries)
{
    // Operators alone, empty quotes and a key without a value leave nothing to search for. Note
    // "ext:" here against "tipo:" in the next list: an empty tipo: is a real filter, for files
    // without an extension.
    for (const char *text : {"", "   ", "\t\n", "ext:", "OR", "AND", "\"\"", "-conteudo:x"})
        EXPECT_TRUE(SearchQuery::parse(u(text)).isEmpty()) << text;
    // One exclusion or one filter is enough for a query to count as not empty, even with no clause
    // at all.
    for (const char *text : {"a", "-a", "ext:pdf", "tipo:pasta", "data:hoje", "tamanho:>1kb", "tipo:"})
        EXPECT_FALSE(SearchQuery::parse(u(text)).isEmpty()) << text;
}
