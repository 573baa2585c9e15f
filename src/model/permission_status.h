#pragma once

#include <QMetaType>
#include <QString>

namespace qb {

// Whether the program holds one of the permissions it depends on.
enum class PermissionStatus {
    granted, // held
    denied, // refused, or the probe failed
    notAsked, // the user has not been asked yet
    unknown, // not determined yet
};

// The text shown for a status, translated each time it is read.
QString label(PermissionStatus status);

} // namespace qb

Q_DECLARE_METATYPE(qb::PermissionStatus)
