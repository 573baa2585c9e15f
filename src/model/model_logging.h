#pragma once

#include <QLoggingCategory>

// Failures of the tab's model that no user is told of (a folder it cannot follow, so
// changes made elsewhere show only on the next visit). Silent unless turned on, e.g.
// QT_LOGGING_RULES="quillbrook.*.warning=true".
Q_DECLARE_LOGGING_CATEGORY(modelLog)
