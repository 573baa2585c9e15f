#include "platform/texts/name_collation.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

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

namespace {

// The ranks the collation's own keys give: what nameRanks must reproduce.
std::vector<quint32> ranksByCollationKeys(const QStringList &names)
{
    std::vector<QCollatorSortKey> keys;
    for (const QString &name : names)
        keys.push_back(qb::nameSortKey(name));
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<quint32> rank(keys.size());
    quint32 current = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
            ++current;
        rank[order[i]] = current;
    }
    return rank;
}

std::vector<quint32> quickRanks(const QStringList &names)
{
    return qb::nameRanks(size_t(names.size()), [&](size_t i) -> const QString & { return names[qsizetype(i)]; });
}

// Names that tell a quick key from the collation: case, accents, digits read by
// value (leading zeros, long runs, digits of another script), punctuation, spaces,
// characters the collation ignores, letters that look alike, undecodable bytes.
QStringList trickyNames()
{
    QStringList names;
    for (const char *name :
        {"Foto 2", "foto 10", "Foto 02", "foto 002.jpg", "FOTO 2", "Foto 2 ", "Foto2", "a1b", "a01b", "A1B", "a1.5",
            "a1,5", "a1-5", "a 1", "abaco", "ABACO", "resume", "Zeta", "zeta", "_x", "-x", ".hidden", "x.tar.gz", "x-1",
            "x_1", "x 1", "x~", "x#", "10", "9", "0", "00", "000123", "123", "1e5", "a\tb", "a b", "a\x7f",
            "a\x01"
            "b",
            "ab", "Makefile", "makefile", "README.md", "~backup", "(1)", "[1]", "{1}", "@x", "$x", "&x", "x!", "x?",
            "x'", "x\"", "x\\y", "x|y", "x<y", "x=y", "x>y", "x+y", "x*y", "x^y", "x`y", "x%y",
            // Beginnings longer than the eight bytes compared at once, one ending early.
            "relatorio anual 2024 final", "relatorio anual 2024", "Relatorio Anual 2024 final b",
            "relatorio anual 2023 final", "relatorio anual 2024 final a"})
        names.append(QString::fromLatin1(name));
    names.append(QStringLiteral("n") + QString(40, QLatin1Char('9')));
    names.append(QStringLiteral("n1") + QString(40, QLatin1Char('0')));
    names.append(QStringLiteral("n") + QString(300, QLatin1Char('1')));
    for (const char *name : {"ábaco", "Ábaco", "résumé", "RÉSUMÉ", "naïve", "ação", "acao", "Ação", "ﬁle", "ｆｏｔｏ 2",
             "ab\u00ad", "\u0661\u0662", "x\u00b2", "caf\xef\xbf\xbd", "Ωmega", "日本", "a\u0301"})
        names.append(QString::fromUtf8(name));
    return names;
}

} // namespace

TEST(NameCollation, QuickRanksMatchTheCollationKeysOnTrickyNames)
{
    ASSERT_TRUE(qb::ranksAsciiNamesQuickly()) << "the Portuguese collation should rank ASCII names quickly";
    const QStringList names = trickyNames();
    EXPECT_EQ(quickRanks(names), ranksByCollationKeys(names));
}

TEST(NameCollation, QuickRanksMatchWhenFewNamesNeedTheCollation)
{
    // Many ASCII names and a few others: the others are placed by binary search.
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names.append((i % 3 ? QStringLiteral("Arquivo %1.txt") : QStringLiteral("arquivo %1")).arg(i % 1500));
    for (const char *name : {"Árvore 7", "arquivo 0\u00ad", "arquivo 1500.txt", "Ｚ", "ação 12"})
        names.append(QString::fromUtf8(name));
    EXPECT_EQ(quickRanks(names), ranksByCollationKeys(names));
}

TEST(NameCollation, TheCLocaleKeepsTheCollationKeys)
{
    // Keys of the C locale are the bytes of the text, which no table of the characters
    // reproduces with digits read by value: every name gets a collation key.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    bool quick = true;
    std::vector<quint32> ranks;
    std::vector<quint32> expected;
    // A new thread gets a collator of the locale now in force.
    std::thread([&] {
        quick = qb::ranksAsciiNamesQuickly();
        ranks = quickRanks(trickyNames());
        expected = ranksByCollationKeys(trickyNames());
    }).join();
    QLocale::setDefault(before);
    EXPECT_FALSE(quick);
    EXPECT_EQ(ranks, expected);
}
