#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Texts in test failures as text, not as lists of UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype index = 0; index < texts.size(); ++index)
        *out << (index ? ", \"" : "\"") << texts.at(index).toStdString() << '"';
    *out << '}';
}
