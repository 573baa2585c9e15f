#pragma once

#include <QByteArray>

#include <optional>

namespace qb {

// Seconds since the host started, from `procRoot`/uptime ("/proc" on a real host);
// none when it cannot be read.
std::optional<double> readUptimeSeconds(const QByteArray &procRoot);

// Processors online now (not those the scheduler may give this process alone); at
// least 1.
int onlineProcessorCount();

// The host's physical memory in bytes; 0 when unknown.
qint64 physicalMemoryBytes();

} // namespace qb
