/*
 * Builds the desk's greeting and clock texts from the values passed in, keeping no state. Only
 * currentGreetingName() reads the system, and its result suits greetingText() even when empty.
 */
#include "views/pages/desk/desk_greeting.h"

#include "platform/system/user_name.h"
#include "platform/texts/texts.h"
#include "platform/texts/white_space.h"

#include <unistd.h>

namespace qb {

QString greetingName(const QString &fullName, const QString &login)
{
    qsizetype start = 0;
    while (start < fullName.size() && isAsciiSpace(fullName.at(start)))
        ++start;
    qsizetype end = start;
    while (end < fullName.size() && !isAsciiSpace(fullName.at(end)))
        ++end;
    // "  Ana Maria" gives start 2 and end 5, hence "Ana". An empty or blank name leaves both at
    // its size, so the login is used.
    return end > start ? fullName.mid(start, end - start) : login;
}

QString currentGreetingName()
{
    const std::optional<UserNames> names = userNamesForUid(::getuid());
    // A user without an entry gets an empty name, which greetingText() renders without the comma.
    return names ? greetingName(names->fullName, names->login) : QString();
}

QString greetingText(const QTime &time, const QString &name)
{
    const int hour = time.hour();
    QString greeting;
    // An invalid time has hour -1 and so falls into this branch as well.
    if (hour < 5 || hour >= 18)
        greeting = Quillbrook::tr("Boa noite");
    else if (hour < 12)
        greeting = Quillbrook::tr("Bom dia");
    else
        greeting = Quillbrook::tr("Boa tarde");
    if (name.isEmpty())
        return greeting;
    return Quillbrook::tr("%1, %2").arg(greeting, name);
}

QString clockDateText(const QDate &date, const QLocale &locale)
{
    const QString text = locale.toString(date, QLocale::LongFormat);
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar character : text) {
        if (character.isSpace()) {
            wordStart = true;
            result.append(character);
            continue;
        }
        // Only white space begins a word, so "quinta-feira" becomes "Quinta-feira" with a small f.
        // The locale decides the case mapping.
        result.append(wordStart ? locale.toUpper(QString(character)) : locale.toLower(QString(character)));
        wordStart = false;
    }
    return result;
}

QString clockTimeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, QLocale::ShortFormat);
}

} // namespace qb
