#pragma once

#include <QCoreApplication>

// Every text the user sees is written in Brazilian Portuguese in the code and looked
// up under that text in one translation table, whatever class shows it:
//     Quillbrook::tr("Pasta de arquivos")
// Texts with values use %1, %2… ; counted texts pick the singular text for 1 and
// the plural text otherwise (see qb::countedText).
class Quillbrook {
    Q_DECLARE_TR_FUNCTIONS(Quillbrook)
};

namespace qb {

// `singular` for n == 1, otherwise `plural`, both already translated, with %1
// replaced by n in the locale's digits.
QString countedText(qint64 n, const QString &singular, const QString &plural);

} // namespace qb
