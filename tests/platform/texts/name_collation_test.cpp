#include "platform/texts/name_collation.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(NameCollation, DigitsCompareByValueAndCaseIsIgnored)
{
    QStringList names{QStringLiteral("B1"), QStringLiteral("a10"), QStringLiteral("a2")};
    std::sort(
        names.begin(), names.end(), [](const QString &a, const QString &b) { return qb::compareNames(a, b) < 0; });
    EXPECT_EQ(names, QStringList({QStringLiteral("a2"), QStringLiteral("a10"), QStringLiteral("B1")}));

    EXPECT_LT(qb::compareNames(QStringLiteral("Foto 2"), QStringLiteral("Foto 10")), 0);
    EXPECT_EQ(qb::compareNames(QStringLiteral("relatório"), QStringLiteral("RELATÓRIO")), 0);
    EXPECT_LT(qb::compareNames(QStringLiteral("ábaco"), QStringLiteral("bola")), 0);
}

TEST(NameCollation, SortKeysOrderLikeTheComparison)
{
    const QStringList names{
        QStringLiteral("a10"), QStringLiteral("B1"), QStringLiteral("a2"), QStringLiteral("Árvore")};
    for (const QString &a : names) {
        for (const QString &b : names) {
            const int direct = qb::compareNames(a, b);
            const int viaKeys = qb::nameSortKey(a).compare(qb::nameSortKey(b));
            EXPECT_EQ(direct < 0, viaKeys < 0) << a.toStdString() << " " << b.toStdString();
            EXPECT_EQ(direct > 0, viaKeys > 0) << a.toStdString() << " " << b.toStdString();
        }
    }
}
