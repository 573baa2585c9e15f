// The metadata-index query text, character for character: the index back end reads
// exactly this syntax.
#include "search/search_query.h"

#include <gtest/gtest.h>

using qb::SearchQuery;

namespace {

// Joins parsing and predicate building, so a row fails if either step changes. With
// includeContents off, a plain term is looked up in names alone.
QString predicate(const char *text, bool includeContents = true)
{
    return SearchQuery::parse(QString::fromUtf8(text)).spotlightPredicate(includeContents);
}

} // namespace

TEST(SearchPredicate, ExamplesOfTheQueryLanguage)
{
    // The letters after a quoted value are comparison flags: c ignores case, d ignores accents, w
    // matches by words. An exact term leaves out c and d, and its content test has no trailing
    // star. Each clause becomes one parenthesised group and filters follow with &&, so "relatorio
    // ext:pdf tipo:pdf" gives three parts. Dates, sizes, exclusions and kinds such as "documento"
    // are not expressed; alone they give the match-everything test on the name, and the records
    // must be checked afterwards.
    const struct {
        const char *query;
        bool includeContents;
        const char *text;
    } cases[] = {
        {"relatorio", true, R"((kMDItemFSName == "*relatorio*"cd || kMDItemTextContent == "relatorio*"cdw))"},
        {"relatorio", false, R"(kMDItemFSName == "*relatorio*"cd)"},
        {"relatorio OR resumo", true,
            R"(((kMDItemFSName == "*relatorio*"cd || kMDItemTextContent == "relatorio*"cdw) || (kMDItemFSName == "*resumo*"cd || kMDItemTextContent == "resumo*"cdw)))"},
        {"\"relatorio final\"", true,
            R"((kMDItemFSName == "*relatorio final*" || kMDItemTextContent == "relatorio final"w))"},
        {"\xE2\x80\x9Crelatorio final\xE2\x80\x9D", true,
            R"((kMDItemFSName == "*relatorio final*" || kMDItemTextContent == "relatorio final"w))"},
        {".pdf", true, R"(kMDItemFSName == "*.pdf"cd)"},
        {"*.pdf", true, R"(kMDItemFSName == "*.pdf"cd)"},
        {"\"*.pdf\"", true, R"(kMDItemFSName == "*.pdf")"},
        {"conteudo:orcamento", true, R"(kMDItemTextContent == "orcamento*"cdw)"},
        // A content key searches contents even with the option off.
        {"conteudo:orcamento", false, R"(kMDItemTextContent == "orcamento*"cdw)"},
        {"conteudo:\"orcamento anual\"", true, R"(kMDItemTextContent == "orcamento anual"w)"},
        {"nome:orcamento", true, R"(kMDItemFSName == "*orcamento*"cd)"},
        {"nome:\"orcamento\"", true, R"(kMDItemFSName == "*orcamento*")"},
        {"relatorio ext:pdf tipo:pdf", true,
            R"((kMDItemFSName == "*relatorio*"cd || kMDItemTextContent == "relatorio*"cdw) && (kMDItemFSName == "*.pdf"c) && kMDItemContentType == "com.adobe.pdf")"},
        {"ext:jpg,png", true, R"((kMDItemFSName == "*.jpg"c || kMDItemFSName == "*.png"c))"},
        {"tipo:pasta", true, R"(kMDItemContentType == "public.folder")"},
        {"tipo:imagem", true, R"(kMDItemContentTypeTree == "public.image")"},
        {"tipo:video", true, R"(kMDItemContentTypeTree == "public.movie")"},
        {"tipo:musica", true, R"(kMDItemContentTypeTree == "public.audio")"},
        {"tipo:app", true, R"((kMDItemFSName == "*.desktop"c || kMDItemFSName == "*.AppImage"c))"},
        {"tipo:mp3", true, R"((kMDItemFSName == "*.mp3"c))"},
        {"tipo:documento", true, R"(kMDItemFSName == "*")"},
        {"tipo:zip", true, R"(kMDItemFSName == "*")"},
        {"tipo:codigo", true, R"(kMDItemFSName == "*")"},
        {"data:hoje tamanho:>1mb", true, R"(kMDItemFSName == "*")"},
        {"-rascunho -*.tmp", true, R"(kMDItemFSName == "*")"},
        {"", true, R"(kMDItemFSName == "*")"},
        // Wildcard terms never search contents.
        {"rel*rio", true, R"(kMDItemFSName == "rel*rio"cd)"},
        // Backslashes are doubled, then quotes escaped.
        {"a\\b", false, R"(kMDItemFSName == "*a\\b*"cd)"},
        {"nome:a\\\"b\"", true, R"(kMDItemFSName == "*a\\b*"cd)"},
        {"\"say \\ \"", true, R"((kMDItemFSName == "*say \\ *" || kMDItemTextContent == "say \\ "w))"},
    };
    // The whole string is compared, so spaces, parentheses and the order of the parts count too.
    // The expected texts are raw strings: a doubled backslash there is really two characters in
    // the predicate.
    for (const auto &c : cases)
        EXPECT_EQ(predicate(c.query, c.includeContents), QString::fromUtf8(c.text)) << c.query;
}

TEST(SearchPredicate, QuotesInsideATermAreEscaped)
{
    // A quote can only reach a term's text through the term's own constructor; the
    // parser removes them. The escaping must still hold for every text.
    const SearchQuery::Term term(QStringLiteral("a\"b\\c"), false, SearchQuery::Term::Scope::name);
    // The text a"b\c becomes a"b\\c when backslashes are doubled, then a\"b\\c when the quote is
    // escaped. In the reverse order the backslash added for the quote would be doubled as well,
    // and the quote would end the value early.
    EXPECT_EQ(term.spotlightFragment(true), QStringLiteral(R"(kMDItemFSName == "*a\"b\\c*"cd)"));
    const SearchQuery::Term content(QStringLiteral("x\""), true, SearchQuery::Term::Scope::content);
    // The content branch builds its own value, so it needs its own check. Being exact, the term
    // gets the w flag without c, d or a star. The text x" has no backslash to double, so just the
    // quote is escaped.
    EXPECT_EQ(content.spotlightFragment(true), QStringLiteral(R"(kMDItemTextContent == "x\""w)"));
}
