// Reading the metadata index's predicate syntax, and the Tracker query written from it.
#include "platform/index/index_predicate.h"
#include "platform/index/tracker_query.h"

#include <gtest/gtest.h>

using qb::IndexPredicate;
using qb::trackerQueryFor;
using Attribute = IndexPredicate::Attribute;
using Node = IndexPredicate::Node;

namespace {

std::optional<IndexPredicate> parse(const char *text)
{
    return IndexPredicate::parse(QString::fromUtf8(text));
}

} // namespace

TEST(IndexPredicate, ReadsComparisonsWithModifiersAndEscapes)
{
    const auto name = parse(R"(kMDItemFSName == "*rel\"at\\rio*"cd)");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->node, Node::comparison);
    EXPECT_EQ(name->attribute, Attribute::fileName);
    EXPECT_EQ(name->value, QStringLiteral("*rel\"at\\rio*"));
    EXPECT_TRUE(name->ignoreCase);
    EXPECT_TRUE(name->ignoreDiacritics);
    EXPECT_FALSE(name->wordBased);

    const auto content = parse(R"(kMDItemTextContent == "relatório final"w)");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->attribute, Attribute::textContent);
    EXPECT_EQ(content->value, QStringLiteral("relatório final"));
    EXPECT_TRUE(content->wordBased);
    EXPECT_FALSE(content->ignoreCase);

    EXPECT_EQ(parse(R"(kMDItemContentTypeTree == "public.image")")->attribute, Attribute::contentTypeTree);
    EXPECT_EQ(parse(R"(kMDItemContentType == "public.folder")")->attribute, Attribute::contentType);
}

TEST(IndexPredicate, ReadsGroupsAsTheQueryLanguageWritesThem)
{
    // Three parts joined by && become one allOf node with three operands, not pairs nested in
    // pairs, and the alternatives in parentheses become an anyOf node of their own.
    const auto tree = parse(R"((kMDItemFSName == "*relatorio*"cd || kMDItemTextContent == "relatorio*"cdw) && )"
                            R"((kMDItemFSName == "*.pdf"c) && kMDItemContentType == "com.adobe.pdf")");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->node, Node::allOf);
    ASSERT_EQ(tree->operands.size(), 3u);
    EXPECT_EQ(tree->operands[0].node, Node::anyOf);
    ASSERT_EQ(tree->operands[0].operands.size(), 2u);
    EXPECT_EQ(tree->operands[0].operands[1].attribute, Attribute::textContent);
    EXPECT_EQ(tree->operands[1].node, Node::comparison); // parentheses around one comparison
    EXPECT_EQ(tree->operands[1].value, QStringLiteral("*.pdf"));
    EXPECT_EQ(tree->operands[2].attribute, Attribute::contentType);
}

TEST(IndexPredicate, RefusesWhatIsNotInTheSyntax)
{
    // Among the faults are a single = sign, a quote left open, a backslash with nothing after it,
    // the unknown modifier q, an unknown attribute, and a parenthesis missing or left over. Mixing
    // && and || on one level is refused too, so no precedence between them has to be assumed.
    const char *refused[] = {
        "",
        "kMDItemFSName",
        R"(kMDItemFSName = "x")",
        R"(kMDItemFSName == "x)",
        R"(kMDItemFSName == "x\)",
        R"(kMDItemFSName == "x"q)",
        R"(kMDItemAuthors == "x")",
        R"((kMDItemFSName == "x")",
        R"(kMDItemFSName == "x"))",
        R"(kMDItemFSName == "a" && kMDItemFSName == "b" || kMDItemFSName == "c")",
        R"(kMDItemFSName == "a" &&)",
        R"(kMDItemFSName == "a" kMDItemFSName == "b")",
    };
    for (const char *text : refused)
        EXPECT_FALSE(parse(text)) << text;
}

TEST(TrackerQuery, OutsideTextOnlyEverTravelsAsABoundValue)
{
    const auto predicate =
        parse(R"((kMDItemFSName == "*a.b) } \"x*"cd || kMDItemTextContent == "diz \"oi\" OR x*"cdw) && )"
              R"(kMDItemFSName == "r?l*"c && kMDItemContentTypeTree == "public.image")");
    ASSERT_TRUE(predicate);
    // The folder's address is a value like any other and takes v0; the last argument is the row
    // limit.
    const qb::TrackerQuery query = trackerQueryFor(*predicate, QStringLiteral("file:///home/ana/Documentos/"), 5000);

    // Pieces of the names, the phrase, the folder and the type. None may appear in the query text
    // itself, where it could be read as syntax.
    for (const char *typed : {"a.b", "diz", "oi", "r?l", "Documentos", "public.image"})
        EXPECT_FALSE(query.sparql.contains(QString::fromUtf8(typed))) << typed;
    EXPECT_EQ(query.sparql.count(u'"'), 4); // only the flags of the two regular expressions: "i"
    EXPECT_TRUE(query.sparql.endsWith(QStringLiteral(" LIMIT 5000")));

    std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("v0"), QStringLiteral("file:///home/ana/Documentos/")},
        // A whole-name pattern: "*" any run, "?" one character, signs escaped.
        {QStringLiteral("v1"), QStringLiteral("^.*a\\.b\\)\\ \\}\\ \\\"x.*$")},
        // One quoted phrase, inner quotes doubled, the last word a prefix.
        {QStringLiteral("v2"), QStringLiteral("\"diz \"\"oi\"\" OR x\"*")},
        {QStringLiteral("v3"), QStringLiteral("^r.l.*$")},
    };
    // Order and numbering count here: folder first, then the comparisons from left to right. The
    // type comparison binds nothing, which is why the list ends at v3.
    EXPECT_EQ(query.bindings, expected);
    for (const auto &[name, value] : query.bindings)
        EXPECT_TRUE(query.sparql.contains(QLatin1Char('~') + name)) << name.toStdString();
    // Names ignoring accents compare both sides without them; contents go through the
    // full-text search of the file's information element; types always pass.
    EXPECT_TRUE(query.sparql.contains(QStringLiteral("REGEX(tracker:unaccent(?name), tracker:unaccent(~v1), \"i\")")));
    EXPECT_TRUE(
        query.sparql.contains(QStringLiteral("EXISTS { ?content0 nie:isStoredAs ?file . ?content0 fts:match ~v2 }")));
    // This name has only the modifier c, so case is ignored but accents still count, and neither
    // side goes through tracker:unaccent.
    EXPECT_TRUE(query.sparql.contains(QStringLiteral("REGEX(?name, ~v3, \"i\")")));
    // The type comparison, last in the group, becomes plain true, so the query itself does not
    // narrow by type.
    EXPECT_TRUE(query.sparql.contains(QStringLiteral(" && true)")));
}

TEST(TrackerQuery, AnEmptyContentWordMatchesNothing)
{
    // Once the stars are taken off no word is left to search for, so the whole filter turns false
    // instead of asking for a full-text match on nothing.
    const auto predicate = parse(R"(kMDItemTextContent == "**"cdw)");
    ASSERT_TRUE(predicate);
    // A limit of 0 means no limit: the LIMIT clause is left out.
    const qb::TrackerQuery query = trackerQueryFor(*predicate, QStringLiteral("file:///"), 0);
    EXPECT_TRUE(query.sparql.contains(QStringLiteral("FILTER (false)")));
    EXPECT_FALSE(query.sparql.contains(QStringLiteral("LIMIT")));
}
