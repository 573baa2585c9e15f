#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The words at the top of the desk: whom it greets and when.
namespace qb {

// The name the desk greets: the first word of `fullName` (blanks before, between and
// after words ignored); `login` when the full name has no word.
QString greetingName(const QString &fullName, const QString &login);
// The name of the user running the program, by the rule above, from the user database.
QString currentGreetingName();

// "Boa noite" before 05:00, "Bom dia" until 11:59, "Boa tarde" until 17:59, "Boa noite"
// from 18:00, followed by ", " and `name` unless the name is empty.
QString greetingText(const QTime &time, const QString &name);

// The clock line's date: the locale's complete date, every word starting with a
// capital and going on in small letters ("Quinta-feira, 17 De Dezembro De 2026").
QString clockDateText(const QDate &date, const QLocale &locale);
// The clock line's time: the locale's short time format.
QString clockTimeText(const QTime &time, const QLocale &locale);

} // namespace qb
