// The desk's greeting: the part of the day, the name it uses and the clock line.
#include "platform/system/user_name.h"
#include "views/pages/desk/desk_greeting.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(DeskGreeting, PartOfTheDayChangesOnTheHour)
{
    const struct {
        QTime time;
        const char *greeting;
    } cases[] = {
        {QTime(0, 0), "Boa noite"},
        {QTime(4, 59), "Boa noite"},
        {QTime(5, 0), "Bom dia"},
        {QTime(11, 59), "Bom dia"},
        {QTime(12, 0), "Boa tarde"},
        {QTime(17, 59), "Boa tarde"},
        {QTime(18, 0), "Boa noite"},
        {QTime(23, 59), "Boa noite"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.time.toString().toStdString());
        EXPECT_EQ(greetingText(row.time, QString()), QString::fromUtf8(row.greeting));
        EXPECT_EQ(greetingText(row.time, QStringLiteral("Ana")), QString::fromUtf8(row.greeting) + u", Ana");
    }
}

TEST(DeskGreeting, NameIsTheFirstWordOfTheFullNameElseTheLogin)
{
    const struct {
        QByteArray comment; // the user database's comment field
        const char *login;
        const char *name;
    } cases[] = {
        {"  Ana Maria Souza,Sala 3,555-1234", "asouza", "Ana"},
        {"Ana", "asouza", "Ana"},
        {"\tJoão\t da Silva ", "jsilva", "João"},
        {"Ana\u00a0Maria Souza", "asouza", "Ana\u00a0Maria"}, // a no-break space joins
        {"\nAna\rMaria", "asouza", "Ana"},
        {"", "asouza", "asouza"},
        {"   ", "asouza", "asouza"},
        {",Sala 3", "asouza", "asouza"}, // no name before the room
        {"", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.comment.toStdString());
        EXPECT_EQ(
            greetingName(fullNameOfComment(row.comment), QString::fromUtf8(row.login)), QString::fromUtf8(row.name));
    }
    // With neither name the greeting stands alone.
    EXPECT_EQ(greetingText(QTime(9, 0), greetingName(QString(), QString())), QStringLiteral("Bom dia"));
}

TEST(DeskGreeting, TheRunningUserHasAName)
{
    // The test user has a login name at least; the greeting never ends in ", ".
    EXPECT_FALSE(currentGreetingName().isEmpty());
    EXPECT_FALSE(greetingText(QTime(9, 0), currentGreetingName()).endsWith(QLatin1String(", ")));
}

TEST(DeskGreeting, ClockLineCapitalisesEveryWordOfTheDate)
{
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    const QDate date(2026, 12, 17);
    const QString text = clockDateText(date, portuguese);
    // Every word starts with a capital, the rest small, whatever the locale wrote.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(word.left(1), word.left(1).toUpper());
        EXPECT_EQ(word.mid(1), word.mid(1).toLower());
    }
    EXPECT_TRUE(text.contains(QLatin1String("Dezembro"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("17")));
    EXPECT_EQ(clockTimeText(QTime(9, 5), portuguese), portuguese.toString(QTime(9, 5), QLocale::ShortFormat));
}
