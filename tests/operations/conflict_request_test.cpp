/*
 * Checks the Portuguese text that a ConflictRequest builds from its folder and the names already
 * taken there, with its singular and plural forms and its cut after five names.
 */
#include "operations/conflict_request.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {
// Numbers the names from 1, so the last one listed shows where the cut falls.
ConflictRequest requestWith(int count)
{
    ConflictRequest request;
    request.folderName = QStringLiteral("Documentos");
    for (int i = 1; i <= count; ++i)
        request.names << QStringLiteral("arquivo %1.txt").arg(i);
    return request;
}
} // namespace

TEST(ConflictRequest, MessageListsAtMostFiveNames)
{
    EXPECT_EQ(
        requestWith(1).message(), QStringLiteral("O destino “Documentos” já tem um item chamado:\n\n• arquivo 1.txt"));
    EXPECT_EQ(requestWith(5).message(),
        QStringLiteral("O destino “Documentos” já tem 5 itens com estes nomes:\n\n"
                       "• arquivo 1.txt\n• arquivo 2.txt\n• arquivo 3.txt\n"
                       "• arquivo 4.txt\n• arquivo 5.txt"));
    // The first count past the limit: five names are listed and the closing line reports 6 - 5 =
    // 1.
    EXPECT_TRUE(requestWith(6).message().endsWith(QStringLiteral("• arquivo 5.txt\n… e mais 1")));
    const QString seven = requestWith(7).message();
    EXPECT_TRUE(seven.startsWith(QStringLiteral("O destino “Documentos” já tem 7 itens com estes nomes:\n\n")));
    // The heading counts all 7 items although only 5 get a bullet; the closing line accounts for
    // the other 2.
    EXPECT_EQ(seven.count(QStringLiteral("• ")), 5);
    EXPECT_TRUE(seven.endsWith(QStringLiteral("\n… e mais 2")));
}
