#include "items/start_page.h"

#include "platform/fs/file_status.h"
#include "platform/fs/mount_questions.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/raw_values.h"
#include "platform/texts/texts.h"

namespace qb {

static const QString lastFolderKey = QStringLiteral("lastFolder");

static constexpr std::array<RawValue<StartPage>, 3> startPageRawValues = {{
    {StartPage::home, "home"},
    {StartPage::homeFolder, "homeFolder"},
    {StartPage::lastFolder, "lastFolder"},
}};

QString rawValue(StartPage page)
{
    return rawValueIn(startPageRawValues, page);
}

std::optional<StartPage> startPageFromRaw(const QString &raw)
{
    return valueOfRaw(startPageRawValues, raw);
}

QString title(StartPage page)
{
    switch (page) {
    case StartPage::home:
        return Quillbrook::tr("Mesa de trabalho");
    case StartPage::homeFolder:
        return Quillbrook::tr("Pasta pessoal");
    case StartPage::lastFolder:
        return Quillbrook::tr("Última pasta aberta");
    }
    return {};
}

StartPage currentStartPage()
{
    const std::optional<QString> raw = UserDefaults::shared().string(QStringLiteral("startPage"));
    return raw ? startPageFromRaw(*raw).value_or(StartPage::home) : StartPage::home;
}

std::optional<FilePath> lastFolderURL()
{
    const std::optional<QString> raw = UserDefaults::shared().string(lastFolderKey);
    if (!raw || raw->isEmpty())
        return std::nullopt;
    const FilePath path = FilePath::fromString(*raw);
    // The window waits for this answer before it shows, and the folder may be on a
    // mount that does not answer: without an answer it is taken as there, and its tab
    // shows it as a folder still being listed.
    const std::optional<bool> exists = askMounts<bool>(
        QByteArrayLiteral("lastFolder"), {path}, windowAnswerLimit, [](const FilePath &folder) -> std::optional<bool> {
            return pathExists(folder);
        }).front();
    if (exists == false)
        return std::nullopt;
    return path;
}

void rememberLastFolder(const FilePath &folder)
{
    UserDefaults::shared().setString(lastFolderKey, folder.toString());
}

} // namespace qb
