#pragma once

#include <QByteArray>

#include <optional>

namespace qb {

// The host's memory-pressure level from the kernel's pressure stall information
// (`procRoot`/pressure/memory; "/proc" on a real host), on the scale 1 normal,
// 2 warning, 4 critical:
//   4 when every task was stalled on memory for at least 10 % of the last 10 s
//     ("full avg10" ≥ 10),
//   2 when some task was ("some avg10" ≥ 10),
//   1 otherwise, and when the kernel does not report pressure (no PSI, file refused).
int memoryPressureLevel(const QByteArray &procRoot);

// The same, but none when the kernel does not report pressure.
std::optional<int> readMemoryPressureLevel(const QByteArray &procRoot);

// The same from the text of the pressure file.
int memoryPressureLevelFromText(const QByteArray &text);

} // namespace qb
