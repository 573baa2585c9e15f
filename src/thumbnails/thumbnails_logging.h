#pragma once

#include <QLoggingCategory>

// Thumbnails that could not be made: the file keeps its icon and nobody is told.
// Silent unless turned on, e.g. QT_LOGGING_RULES="quillbrook.*.warning=true".
Q_DECLARE_LOGGING_CATEGORY(thumbnailsLog)
