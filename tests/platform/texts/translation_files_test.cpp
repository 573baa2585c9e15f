// Every shipped translation is complete for the sources as they are now: lupdate reads
// the sources into a copy of each .ts file (the files in the tree stay as they are),
// and every message of the copy must be translated, not empty, and carry the same %N
// placeholders as its source.
#include "support/test_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace qb;

namespace {

struct Message {
    QString source;
    bool unfinished = false;
    QStringList translations; // one, or one per plural form
};

// The placeholders of a text, each once, in order: "%1 %2" and "%2 … %1" hold the same.
// The count of a plural text (%n) is left out when `withCount` is false: a form may
// spell it ("one file").
std::string placeholders(const QString &text, bool withCount)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        if (withCount || match.captured(1) != QLatin1String("n"))
            found.insert(match.captured(1));
    }
    QStringList sorted(found.begin(), found.end());
    sorted.sort();
    return sorted.join(QLatin1Char(' ')).toStdString();
}

std::vector<Message> readMessages(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            Message &message = messages.back();
            message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A plural translation holds its forms; a plain one its text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(xml.readElementText());
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

} // namespace

TEST(TranslationFiles, EveryLanguageTranslatesEveryTextOfTheSources)
{
    const QDir translations(QStringLiteral(QB_SOURCE_DIR "/translations"));
    const QStringList files = translations.entryList({QStringLiteral("quillbrook_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    test::TestDir dir;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = (dir / name.toUtf8()).toString();
        ASSERT_TRUE(QFile::copy(translations.filePath(name), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(QB_LUPDATE),
            {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                QStringLiteral(QB_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(90000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        const std::vector<Message> messages = readMessages(copy);
        EXPECT_GT(messages.size(), 100u);
        for (const Message &message : messages) {
            const std::string source = message.source.toStdString();
            EXPECT_FALSE(message.unfinished) << "not translated: " << source;
            for (const QString &translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << "empty translation: " << source;
                const bool plural = message.translations.size() > 1;
                EXPECT_EQ(placeholders(translation, !plural), placeholders(message.source, !plural))
                    << "placeholders differ: " << source << " → " << translation.toStdString();
            }
        }
    }
}
