// The filter tokens the command bar's menus insert into a tab's search text.
#include "model/explorer_model.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "search/search_query.h"
#include "support/test_dir.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace qb;
using qb::test::TestDir;

namespace {

// The interface language: a chosen language wins when it is available (Portuguese,
// the language the texts are written in, always is); otherwise the system's, which
// LANGUAGE decides here.
void useInterfaceLanguage(const char *language)
{
    setLanguage(QString::fromLatin1(language));
    installTranslations();
}

// Puts `text` in the search field, applies `token` and returns what the field then holds. Setting
// the whole text first wipes what an earlier call left, so checks on one model do not depend on
// each other. Both arguments are read as UTF-8 because tokens such as "tipo:vídeo" hold accents.
QString afterFilter(ExplorerModel &model, const char *text, const char *token)
{
    model.setSearchText(QString::fromUtf8(text));
    model.applySearchFilter(QString::fromUtf8(token));
    return model.searchText();
}

// The 24 tokens of the menus and their English forms.
const std::pair<const char *, const char *> menuTokens[] = {
    {"data:ontem", "date:yesterday"},
    {"data:hoje", "date:today"},
    {"data:semana", "date:thisweek"},
    {"data:\"semana passada\"", "date:lastweek"},
    {"data:mês", "date:thismonth"},
    {"data:\"mês passado\"", "date:lastmonth"},
    {"data:ano", "date:thisyear"},
    {"data:\"ano passado\"", "date:lastyear"},
    {"tipo:pasta", "type:folder"},
    {"tipo:documento", "type:document"},
    {"tipo:pdf", "type:pdf"},
    {"tipo:imagem", "type:image"},
    {"tipo:vídeo", "type:video"},
    {"tipo:música", "type:music"},
    {"tipo:zip", "type:zip"},
    {"tipo:app", "type:app"},
    {"tipo:código", "type:code"},
    {"tamanho:vazio", "size:empty"},
    {"tamanho:minúsculo", "size:tiny"},
    {"tamanho:pequeno", "size:small"},
    {"tamanho:médio", "size:medium"},
    {"tamanho:grande", "size:large"},
    {"tamanho:enorme", "size:huge"},
    {"tamanho:gigantesco", "size:gigantic"},
};

} // namespace

// Comparing the text alone would accept an English form the parser does not know, so each pair is
// also parsed and the resulting queries are compared field by field.
TEST(SearchFilterTokens, EveryMenuTokenHasAnEnglishFormThatReadsTheSame)
{
    // One fixed day serves both parses, so relative ranges such as "semana" cannot differ because
    // midnight passed between them. It lies inside its week, month and year, away from their
    // edges.
    const QDate today(2025, 6, 18);
    for (const auto &[portuguese, english] : menuTokens) {
        const QString token = QString::fromUtf8(portuguese);
        EXPECT_EQ(ExplorerModel::englishFilterToken(token), QString::fromUtf8(english)) << portuguese;
        const SearchQuery a = SearchQuery::parse(token, today);
        const SearchQuery b = SearchQuery::parse(QString::fromUtf8(english), today);
        // No clauses means the token was consumed as a filter and not left as a word to look for.
        // Without this check, two unrecognised tokens could agree on all the fields below and
        // pass.
        EXPECT_TRUE(a.clauses.isEmpty() && b.clauses.isEmpty()) << portuguese;
        EXPECT_EQ(a.kind, b.kind) << portuguese;
        EXPECT_EQ(a.modifiedAfter, b.modifiedAfter) << portuguese;
        EXPECT_EQ(a.modifiedBefore, b.modifiedBefore) << portuguese;
        EXPECT_EQ(a.minSize, b.minSize) << portuguese;
        EXPECT_EQ(a.maxSize, b.maxSize) << portuguese;
    }
}

TEST(SearchFilterTokens, TokensOutsideTheMenusKeepTheirValue)
{
    // The first three rows have a menu key with a value outside the table: only the key changes,
    // so "tamanho:>10mb" becomes "size:>10mb". The last two have no such key and come back whole.
    const std::pair<const char *, const char *> rows[] = {
        {"tipo:xyz", "type:xyz"},
        {"tamanho:>10mb", "size:>10mb"},
        {"data:01/03/2024", "date:01/03/2024"},
        {"nome:x", "nome:x"},
        {"relatorio", "relatorio"},
    };
    for (const auto &[token, expected] : rows)
        EXPECT_EQ(ExplorerModel::englishFilterToken(QString::fromUtf8(token)), QString::fromUtf8(expected)) << token;
}

TEST(SearchFilterTokens, InPortugueseATokenReplacesTheOneWithItsKey)
{
    useInterfaceLanguage("pt-BR");
    // The expected texts below hold only in Portuguese, so another language stops the test here.
    ASSERT_TRUE(currentLanguage().startsWith(QLatin1String("pt")));
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(afterFilter(model, "", "tipo:pdf"), QStringLiteral("tipo:pdf"));
    // Applying the token already present neither doubles it nor switches it off.
    model.applySearchFilter(QStringLiteral("tipo:pdf"));
    EXPECT_EQ(model.searchText(), QStringLiteral("tipo:pdf"));
    model.applySearchFilter(QStringLiteral("tipo:imagem"));
    EXPECT_EQ(model.searchText(), QStringLiteral("tipo:imagem"));

    // The key is matched without regard to case and in mid-text: "TIPO:pdf" goes, its neighbours
    // close up with one space, "tamanho:grande" stays because its key differs, and the new token
    // lands at the end.
    EXPECT_EQ(afterFilter(model, "foo TIPO:pdf bar tamanho:grande", "tipo:vídeo"),
        QStringLiteral("foo bar tamanho:grande tipo:vídeo"));
    // The quoted value has a space in it and must go as one token; cutting at the space would
    // leave `passada"` behind. The trailing spaces go too.
    EXPECT_EQ(
        afterFilter(model, "data:\"semana passada\" relatorio  ", "data:hoje"), QStringLiteral("relatorio data:hoje"));
    // Only whole tokens of the key go: a word that merely ends in it stays.
    EXPECT_EQ(afterFilter(model, "subtipo:x", "tipo:zip"), QStringLiteral("subtipo:x tipo:zip"));
}

// Callers pass the Portuguese token in either language; the model turns it into the English form
// before inserting it.
TEST(SearchFilterTokens, InAnotherLanguageEnglishTokensAreInsertedAndReplaced)
{
    useInterfaceLanguage("en");
    ASSERT_EQ(currentLanguage(), QStringLiteral("en"));
    TestDir dir;
    ExplorerModel model(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(model));
    EXPECT_EQ(afterFilter(model, "", "data:ontem"), QStringLiteral("date:yesterday"));
    // The key looked for is that of the inserted form, "date" and not "data", which is why
    // "date:today" is the token replaced.
    EXPECT_EQ(afterFilter(model, "foo date:today bar", "data:ontem"), QStringLiteral("foo bar date:yesterday"));
    // A Portuguese token typed by hand is another key, and stays.
    EXPECT_EQ(afterFilter(model, "tipo:pdf", "tipo:imagem"), QStringLiteral("tipo:pdf type:image"));
}
