#pragma once

#include <QLoggingCategory>

// Failures of the disk analyser that no user is told of (a snapshot that could not be
// saved, so the next visit scans again instead of showing the last result at once).
// Silent unless turned on, e.g. QT_LOGGING_RULES="quillbrook.*.warning=true".
Q_DECLARE_LOGGING_CATEGORY(diskLog)
