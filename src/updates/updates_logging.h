#pragma once

#include <QLoggingCategory>

// Failures of the updater that no user is told of (a scheduled check that failed: only
// a check the user asked for says why). Silent unless turned on, e.g.
// QT_LOGGING_RULES="quillbrook.*.warning=true".
Q_DECLARE_LOGGING_CATEGORY(updatesLog)
