#pragma once

#include <QLoggingCategory>

// Failures the platform layer meets and no user is told of (a folder or file that
// cannot be watched): silent unless turned on, e.g.
// QT_LOGGING_RULES="quillbrook.*.warning=true".
Q_DECLARE_LOGGING_CATEGORY(platformLog)
