#pragma once

#include <QString>

namespace qb {

// A byte count as file managers show it: decimal units (1 KB = 1000 bytes), the
// locale's decimal separator, no decimals for KB, one for MB, two from GB up,
// trailing zeros dropped ("1,5 MB", "2 GB", "Zero KB", "1 byte").
QString formatFileSize(qint64 bytes);

// A byte count as memory is shown: the same units, digits and texts as formatFileSize,
// but counted in binary steps (1 KB = 1024 bytes, 1 GB = 1024³ bytes).
QString formatMemorySize(qint64 bytes);

} // namespace qb
