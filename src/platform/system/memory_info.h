#pragma once

#include <QByteArray>
#include <QHash>

#include <optional>

namespace qb {

// The lines of /proc/meminfo by their key ("MemTotal", "AnonPages", "Zswap" …): sizes
// in bytes (the file counts kB), values without a unit (the huge-page counts) as they
// stand. A key the running kernel does not report is absent.
using Meminfo = QHash<QByteArray, qint64>;

// Reads `procRoot`/meminfo ("/proc" on a real host); none when it cannot be read or
// holds no "MemTotal".
std::optional<Meminfo> readMeminfo(const QByteArray &procRoot);

// The same from the file's text.
std::optional<Meminfo> parseMeminfo(const QByteArray &text);

// Memory held by compressed RAM disks (zram): the sum of the memory each
// `sysRoot`/block/zram*/mm_stat reports in use ("/sys" on a real host). None when the
// host has no zram device.
std::optional<qint64> zramMemoryUsed(const QByteArray &sysRoot);

} // namespace qb
