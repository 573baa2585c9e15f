#pragma once

#include "platform/system/command_runner.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace qb {

// The SMART verdict on a whole disk ("/dev/sda"): "Verified" when the drive checks
// itself and finds nothing wrong, "Failing" when it predicts its own failure. Asked of
// UDisks2 on the system bus first (what the desktop itself shows), then of smartctl,
// each within `limit`; none when neither gives a verdict (no SMART, a USB bridge that
// hides it, no right to ask, a disk in standby).
std::optional<QString> driveSmartStatus(const QByteArray &devicePath, std::chrono::milliseconds limit);

// The verdict of UDisks2 alone: from the drive's ATA SMART properties, or for NVMe its
// controller's critical warnings; none when UDisks2 does not answer, does not know the
// device, or has not read the drive's SMART data.
std::optional<QString> udisksSmartStatus(const QByteArray &devicePath, std::chrono::milliseconds limit);

// The verdict in what `smartctl -j -H` printed. Its exit status is a bit mask: bits 0
// and 1 mean it could not read the command line or the device, so nothing it printed
// counts; any other bit (3 is "the disk is failing") still comes with the JSON.
std::optional<QString> smartStatusFromSmartctl(const CommandOutput &result);

} // namespace qb
