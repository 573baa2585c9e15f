// Names folded once for matching must give exactly what matching each term against the
// name from scratch gives: the name test and the relevance are checked against a
// reference that strips diacritics and compares ignoring case anew for every term, on
// names that tell the two apart if anything does.
#include "search/folded_text.h"

#include "search/query_text.h"
#include "search/search_query.h"

#include <gtest/gtest.h>

#include <vector>

using qb::FoldedText;
using qb::SearchQuery;
using qb::stripDiacritics;
using Term = SearchQuery::Term;

namespace {

// Case and accents, letters with several case forms (sharp s, Kelvin sign, long s,
// final sigma, micro sign, dotted and dotless i, titlecase digraphs), letters outside
// the Basic Multilingual Plane, a replacement character where bytes were not UTF-8,
// Hangul that must join again, and names longer than a name buffer.
QStringList trickyNames()
{
    QStringList names;
    for (const char *name : {"", "Relatorio FINAL.pdf", "Relat\xC3\xB3rio.PDF", "Relato\xCC\x81rio final.txt",
             "\xC3\x87\xC3\x83O.odt", "a\xC3\xA7\xC3\xA3o",
             "stra\xC3\x9F"
             "e.txt",
             "STRASSE", "\xE1\xBA\x9E.txt",
             "\xE2\x84\xAA"
             "elvin",
             "kelvin",
             "\xC5\xBF"
             "ol",
             "SOL", "\xCE\xA3\xCE\x8A\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3",
             "\xCF\x83\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82", "\xC2\xB5m.txt", "\xCE\xBCm.txt",
             "\xC4\xB0stanbul", "\xC4\xB1stanbul", "istanbul",
             "\xC7\x85"
             "emo",
             "\xC7\x86"
             "emo",
             "\xC7\x96"
             "ber",
             "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4.txt", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB",
             "foto \xF0\x9F\x98\x80.jpg",
             "\xF0\x90\x90\x80"
             "x",
             "\xF0\x90\x90\xA8"
             "x",
             "caf\xEF\xBF\xBD.txt", "\xEF\xBC\xA1\xEF\xBC\xA2",
             "\xEF\xAC\x81"
             "le",
             "\xE2\x84\xA6"
             "mega",
             "\xE2\x84\xAB"
             "ngstrom",
             ".bashrc", "a.b.c", "meu rascunho.txt", "rascunhos", "x\xC2\xB2", "\xC3\xA0\xCC\xA3"})
        names.append(QString::fromUtf8(name));
    names.append(QString(300, QChar(0xE1)) + QStringLiteral(".txt"));
    names.append(QString(300, QLatin1Char('A')) + QStringLiteral(" fim"));
    return names;
}

QStringList termTexts()
{
    QStringList texts;
    for (const char *text :
        {"relatorio", "RELAT\xC3\x93RIO", "o", "final", "t\xC3\xB3rio", "ss", "\xC3\x9F", "\xE1\xBA\x9E", "kelvin",
            "KELVIN", "sol", "\xC5\xBF", "\xCF\x83\xCE\xB9\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82",
            "\xCE\xA3\xCE\x99\xCE\xA3\xCE\xA5\xCE\xA6\xCE\x9F\xCE\xA3", "\xC2\xB5", "\xCE\xBC",
            "\xCE\x9C"
            "M",
            "istanbul", "I", "\xC4\xB1",
            "\xC7\x84"
            "EMO",
            "\xC7\x86", "uber", "\xED\x95\x9C", "\xF0\x9F\x98\x80", "\xF0\x90\x90\x80",
            "\xF0\x90\x90\xA8"
            "X",
            "\xEF\xBF\xBD", "\xEF\xBD\x81", "\xEF\xAC\x81", "fi", "\xCF\x89", "angstrom", "a", "\xC3\xA1", "A FIM",
            "bashrc", "b", "rascunho", "2", "rel*", "*.PDF", "?", "*\xC3\xA7*"})
        texts.append(QString::fromUtf8(text));
    return texts;
}

// The name test as made before names were folded once.
bool referenceMatches(const Term &term, const QString &name)
{
    if (term.regex())
        return term.regex()->match(term.exact() ? name : stripDiacritics(name)).hasMatch();
    if (term.exactRegex())
        return term.exactRegex()->match(name).hasMatch();
    const QString text = stripDiacritics(term.text());
    return !text.isEmpty() && stripDiacritics(name).contains(text, Qt::CaseInsensitive);
}

// The relevance of one matching term as worked out before.
qint64 referenceScore(const Term &term, const QString &name)
{
    qint64 score = 50;
    if (!term.regex()) {
        const QString stem = stripDiacritics(SearchQuery::stemOf(name));
        const QString text = stripDiacritics(term.text());
        const QRegularExpression word(QLatin1String("\\b") + QRegularExpression::escape(text) + QLatin1String("\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (stem.compare(text, Qt::CaseInsensitive) == 0)
            score = 100;
        else if (stem.startsWith(text, Qt::CaseInsensitive))
            score = 60;
        else if (word.match(stem).hasMatch())
            score = 40;
        else
            score = 20;
    }
    return score + (term.exact() || name.contains(term.text()) ? 5 : 0);
}

// Names at the edges of the byte-level matchers: ASCII in mixed case, lengths around
// their 8- and 16-byte blocks, control characters (which wildcard patterns read as
// line ends), Latin letters whose stripped form is ASCII and some whose is not,
// combining marks before a dot, word boundaries made by "_", "-" and digits, and
// characters outside ASCII right beside a match.
QStringList asciiEdgeNames()
{
    QStringList names;
    for (const char *name : {"RelaTORIO_final-v2.PDF", "resumo-2024.docx", "rascunho_final.txt", "2024rascunho.txt",
             "rascunho2", "rascunho", "rarascunho", "xRASCUNHO x", "abcdefg", "abcdefgh", "abcdefghi",
             "abcdefghijklmno", "abcdefghijklmnop", "abcdefghijklmnopq", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "a\nb.pdf", "notas.pdf\n", "tab\tfinal.txt", "\x01x", "a\x7F.txt",
             "Relat\xC3\xB3rio.PDF", "\xC3\x87\xC3\x83O final.pdf",
             "stra\xC3\x9F"
             "e.txt",
             "\xC3\xA6"
             "ble.txt",
             "\xCC\x81.pdf", "e\xCC\x81.txt",
             "a\xCC\x81"
             "b.c\xCC\x81"
             "d",
             ".", "..", "a.", ".a.b", "relatorio_x.txt", "x_relatorio.txt", "relatorio-x", "-x.txt", "a-x.txt",
             "\xC3\xA9rascunho.txt", "rascunho\xC3\xA9", "rascunho\xF0\x9F\x98\x80", "\xC3\xA9 rascunho", "fim.",
             "FINAL", "final final.txt"})
        names.append(QString::fromUtf8(name));
    names.append(QString(300, QLatin1Char('a')) + QStringLiteral("Relatorio.txt"));
    return names;
}

QStringList asciiEdgeTexts()
{
    QStringList texts;
    for (const char *text : {"relatorio", "RELATORIO", "Rascunho", "rascunho", "aab", "abcdefgh", "abcdefghijklmnopq",
             "_x", "-x", "x", ".txt", ".pdf", "*.pdf", "*.PDF", "a*b", "??", "*", "*a*", "r*o", "re?at*", "*b*", "a?b",
             "*.", "fim*", "final", "a.", "\xC3\xA6", "\xC3\xA9", "\xC3\xA9*", "2024", "rascunho final"})
        texts.append(QString::fromUtf8(text));
    return texts;
}

// Checks the name test and relevance of every term, exact and not, against the
// reference for every name.
void expectTermByTermResults(const QStringList &texts, const QStringList &names)
{
    for (const QString &text : texts) {
        for (bool exact : {false, true}) {
            const Term term(text, exact, Term::Scope::name);
            SearchQuery query;
            query.clauses = {{term}};
            for (const QString &name : names) {
                const bool matches = referenceMatches(term, name);
                EXPECT_EQ(term.matchesName(FoldedText(name)), matches)
                    << text.toStdString() << (exact ? " (exact) / " : " / ") << name.toStdString();
                EXPECT_EQ(query.relevance(FoldedText(name)), matches ? referenceScore(term, name) : 1)
                    << text.toStdString() << (exact ? " (exact) / " : " / ") << name.toStdString();
            }
        }
    }
}

} // namespace

TEST(FoldedText, NameTestAndRelevanceEqualTheTermByTermWay)
{
    expectTermByTermResults(termTexts(), trickyNames());
}

TEST(FoldedText, ByteMatchersEqualTheTermByTermWayAtTheirEdges)
{
    expectTermByTermResults(asciiEdgeTexts(), asciiEdgeNames());
    // The terms of the first table on these names, and these terms on its names.
    expectTermByTermResults(termTexts(), asciiEdgeNames());
    expectTermByTermResults(asciiEdgeTexts(), trickyNames());
}

TEST(FoldedText, ByteSearchFindsTheNeedleAtEveryPlace)
{
    // Every place of a needle in names of every length up to past two 16-byte blocks,
    // searched in the whole name and in each of its beginnings (as the stem of a name
    // is), where the needle may lie just past the end: that is where a search that
    // reads whole blocks could lose or invent a match.
    for (const char *needleText : {"x", "xy", "xyz", "xyzw12345"}) {
        const QString needle = QString::fromLatin1(needleText);
        const std::optional<qb::AsciiNeedle> search = qb::AsciiNeedle::of(needle);
        ASSERT_TRUE(search);
        for (qsizetype length = 0; length <= 40; ++length) {
            for (qsizetype at = -1; at + needle.size() <= length; ++at) {
                QString name(length, QLatin1Char('a'));
                if (at >= 0)
                    name.replace(at, needle.size(), needle);
                const FoldedText folded(name);
                for (qsizetype end = 0; end <= length; ++end) {
                    const qb::PaddedBytes bytes = folded.textBytes().first(std::size_t(end));
                    const bool inside = at >= 0 && at + needle.size() <= end;
                    std::vector<std::size_t> places;
                    search->anyOccurrence(bytes, [&](std::size_t place) {
                        places.push_back(place);
                        return false;
                    });
                    const std::vector<std::size_t> expected =
                        inside ? std::vector<std::size_t>{std::size_t(at)} : std::vector<std::size_t>{};
                    EXPECT_EQ(places, expected) << needleText << " in " << name.first(end).toStdString();
                    EXPECT_EQ(search->foundIn(bytes), inside) << needleText << " in " << name.first(end).toStdString();
                }
            }
        }
    }
}

TEST(FoldedText, StrippedFormIsStripDiacriticsOfTheName)
{
    for (const QString &name : trickyNames())
        EXPECT_EQ(FoldedText(name).stripped().toString(), stripDiacritics(name)) << name.toStdString();
}

TEST(FoldedText, FoldedWordIsLowerCaseWithoutDiacritics)
{
    QStringList texts = trickyNames();
    QString everyAscii;
    for (char16_t c = 1; c < 0x80; ++c)
        everyAscii.append(QChar(c));
    texts << everyAscii << everyAscii + QString::fromUtf8("\xC3\x89") << QStringLiteral("already lower");
    for (const QString &text : texts)
        EXPECT_EQ(qb::foldedWord(text), stripDiacritics(text.toLower())) << text.toStdString();
}

namespace {

// Raw names as a folder holds them: ASCII at every length around the 8- and 16-byte
// blocks the readers take, with capitals, a control character or DEL at either end, and
// longer than a name buffer; and bytes that are not ASCII: UTF-8, a byte order mark,
// Latin-1, a lone continuation byte, a cut sequence, an encoded surrogate.
QList<QByteArray> rawNames()
{
    QList<QByteArray> names;
    for (int length = 0; length <= 40; ++length) {
        QByteArray name;
        for (int i = 0; i < length; ++i)
            name.append(char("aZ.Mq_9 kX-"[i % 11]));
        names << name;
        if (length > 0) {
            names << QByteArray(name).replace(0, 1, "\x1F") << QByteArray(name).replace(length - 1, 1, "\n")
                  << QByteArray(name).replace(length - 1, 1, "\x7F") << QByteArray(name).replace(length / 2, 1, "@[`{");
            names << QByteArray(name).replace(length - 1, 1, "\xC3\xA9") << QByteArray(name).replace(0, 1, "\xE9");
        }
    }
    names << QByteArray(300, 'A') + " fim" << QByteArray(280, 'b') + "\xC3\x87\xC3\xA3o"
          << "plain.TXT"
          << "caf\xE9.txt"
          << "\x80x"
          << "a\xC3"
          << "\xED\xA0\x80z"
          << "Relat\xC3\xB3rio"
          << "\xEF\xBB\xBF"
             "bom.txt"
          << "Or\xC3\xA7"
             "amento ALVO 7.xlsx"
          << "\xF0\x9F\x98\x80 foto.jpg";
    return names;
}

} // namespace

TEST(FoldedText, NameBytesFoldAsTheirDecodedText)
{
    // Read from bytes, a name has the forms, flags and matches of its text as
    // FilePath::displayText shows it.
    QStringList texts = termTexts();
    texts << asciiEdgeTexts() << QStringLiteral("zm") << QStringLiteral("A FIM") << QString::fromUtf8("\xC3\xA7")
          << QStringLiteral("@[") << QStringLiteral("*\x7F") << QStringLiteral("*m?");
    for (const QByteArray &bytes : rawNames()) {
        const std::string shown = bytes.toHex().toStdString();
        const FoldedText fromBytes = FoldedText::fromUtf8(bytes);
        const QString decoded = QString::fromUtf8(bytes);
        const FoldedText fromText(decoded);
        EXPECT_EQ(fromBytes.isAscii(), fromText.isAscii()) << shown;
        EXPECT_EQ(fromBytes.hasControlCharacter(), fromText.hasControlCharacter()) << shown;
        EXPECT_EQ(fromBytes.hasAsciiFold(), fromText.hasAsciiFold()) << shown;
        EXPECT_EQ(fromBytes.textBytes().view(), fromText.textBytes().view()) << shown;
        EXPECT_EQ(fromBytes.foldedBytes().view(), fromText.foldedBytes().view()) << shown;
        EXPECT_EQ(fromBytes.text().toString(), decoded) << shown;
        EXPECT_EQ(fromBytes.stripped().toString(), fromText.stripped().toString()) << shown;
        EXPECT_EQ(fromBytes.folded().toString(), fromText.folded().toString()) << shown;
        for (const QString &text : texts) {
            for (bool exact : {false, true}) {
                const Term term(text, exact, Term::Scope::name);
                SearchQuery query;
                query.clauses = {{term}};
                // A fresh reading for each term, so that no form was asked for before.
                EXPECT_EQ(term.matchesName(FoldedText::fromUtf8(bytes)), term.matchesName(fromText))
                    << text.toStdString() << (exact ? " (exact) / " : " / ") << shown;
                EXPECT_EQ(query.relevance(FoldedText::fromUtf8(bytes)), query.relevance(fromText))
                    << text.toStdString() << (exact ? " (exact) / " : " / ") << shown;
            }
        }
    }
}
