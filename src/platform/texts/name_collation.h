#pragma once

#include <QCollatorSortKey>
#include <QString>

namespace qb {

// The order in which names and kinds are shown: the current locale's collation,
// case ignored, runs of digits compared by value ("Foto 2" before "Foto 10").
// Safe from any thread (each thread has its own collator).
int compareNames(const QString &a, const QString &b);

// A key that orders like compareNames; computing it once per item makes sorting
// large folders cheap.
QCollatorSortKey nameSortKey(const QString &name);

} // namespace qb
