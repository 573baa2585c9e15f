/*
 * Orders names by the locale's rules, ignoring case and reading digits as numbers, so "file2"
 * comes before "File10", and folds text for matching without accents or case.
 */
#include "platform/name_collation.h"

#include <QCollator>
#include <QLocale>

namespace qb {

static QCollator &threadCollator()
{
    // Built once per thread, so no lock is needed; a default locale changed later does not reach
    // it.
    thread_local QCollator collator = [] {
        QCollator c{QLocale()};
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int compareNames(const QString &a, const QString &b)
{
    return threadCollator().compare(a, b);
}

QCollatorSortKey nameSortKey(const QString &name)
{
    return threadCollator().sortKey(name);
}

QString foldedForMatching(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Decomposition has split "é" into "e" and a combining accent; the accent is dropped here.
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

} // namespace qb
