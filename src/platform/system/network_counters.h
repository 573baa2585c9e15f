#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace qb {

// The bytes a network interface has received and sent since it appeared.
struct InterfaceCounters {
    QByteArray name; // "eth0", "wlp2s0"
    quint64 bytesReceived = 0;
    quint64 bytesSent = 0;

    friend bool operator==(const InterfaceCounters &, const InterfaceCounters &) = default;
};

// The interfaces of `procRoot`/net/dev ("/proc" on a real host) except the loopback
// "lo", whose traffic never leaves the machine. None when the file cannot be read.
std::optional<std::vector<InterfaceCounters>> readNetworkCounters(const QByteArray &procRoot);

} // namespace qb
