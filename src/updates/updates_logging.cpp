#include "updates/updates_logging.h"

// Only critical messages are on by default: what is recorded here is warnings.
Q_LOGGING_CATEGORY(updatesLog, "quillbrook.updates", QtCriticalMsg)
