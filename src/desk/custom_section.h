#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace qb {

// A section of the desk that the user made: a title and a list of entries.
struct CustomSection {
    static inline const QString keyPrefix = QStringLiteral("custom:");

    QUuid id; // identity, never changes: the key stays valid across renames
    QString title;
    QStringList items; // absolute standardized paths, in display order, without duplicates

    // "custom:" followed by the identifier in upper case without braces
    // ("custom:0F3C…-…").
    QString key() const { return keyOf(id); }
    static QString keyOf(const QUuid &id);
    // The entries as addresses, in order.
    QList<FilePath> urls() const;

    friend bool operator==(const CustomSection &, const CustomSection &) = default;
};

} // namespace qb
