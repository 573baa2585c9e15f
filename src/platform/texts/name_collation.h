#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <functional>
#include <vector>

namespace qb {

// The order in which names and kinds are shown: the current locale's collation,
// case ignored, runs of digits compared by value ("Foto 2" before "Foto 10").
// Safe from any thread (each thread has its own collator).
int compareNames(const QString &a, const QString &b);

// A key that orders like compareNames; computing it once per item makes sorting
// large folders cheap.
QCollatorSortKey nameSortKey(const QString &name);

// The rank of each of `count` names (`nameAt(i)` is the i-th) in the order of their
// sort keys (nameSortKey): a lower rank comes first, and names with equal keys share
// a rank. What sorting a large folder by name costs.
//
// Names of ASCII characters alone, most of a folder as a rule, get a key of their own
// worked out from a table of the collation's order of the ASCII characters, at a small
// part of the collation's cost; the rest get collation keys, and the two groups are
// merged with compareNames. The table is used only when it orders a set of probe
// names exactly as the collation does (not in the C locale, for one, whose keys are
// the bytes of the text); otherwise every name gets a collation key.
std::vector<quint32> nameRanks(size_t count, const std::function<const QString &(size_t)> &nameAt);

// Whether this thread's collation ranks ASCII names with its own keys (see nameRanks).
bool ranksAsciiNamesQuickly();

} // namespace qb
