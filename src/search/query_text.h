#pragma once

#include <QString>

#include <initializer_list>

namespace qb {

// The text with its diacritics removed and nothing else changed: "Relatório" gives
// "Relatorio", "ÇÃO" gives "CAO". Case is kept, so callers that also ignore case
// compare with Qt::CaseInsensitive. Text without accented letters comes back
// shared, without a copy, which keeps matching a million plain names cheap.
QString stripDiacritics(const QString &text);

// A key or word of the query language as it is compared: lower case, then without
// diacritics, so "Conteúdo", "CONTEUDO" and "conteudo" are one key.
QString foldedWord(const QString &text);

// The text without the given characters at either end.
QString trimmedOf(const QString &text, QStringView characters);

// Whether a word is one of a list of ASCII words, compared exactly.
bool isOneOf(const QString &word, std::initializer_list<const char *> words);

} // namespace qb
