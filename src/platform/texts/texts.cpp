/*
 * Words a count: 1 takes the singular, 0 and -1 the plural.
 */
#include "platform/texts/texts.h"

#include <QLocale>

namespace qb {

QString countedText(qint64 n, const QString &singular, const QString &plural)
{
    return (n == 1 ? singular : plural).arg(QLocale().toString(n));
}

} // namespace qb
