#include "items/start_page.h"

#include "platform/fs/file_status.h"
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
    if (!pathExists(path))
        return std::nullopt;
    return path;
}

void rememberLastFolder(const FilePath &folder)
{
    UserDefaults::shared().setString(lastFolderKey, folder.toString());
}

} // namespace qb
