#include "items/start_page.h"

#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"

namespace qb {

static const QString lastFolderKey = QStringLiteral("lastFolder");

QString rawValue(StartPage page)
{
    switch (page) {
    case StartPage::home:
        return QStringLiteral("home");
    case StartPage::homeFolder:
        return QStringLiteral("homeFolder");
    case StartPage::lastFolder:
        return QStringLiteral("lastFolder");
    }
    return {};
}

std::optional<StartPage> startPageFromRaw(const QString &raw)
{
    for (StartPage page : allStartPages) {
        if (rawValue(page) == raw)
            return page;
    }
    return std::nullopt;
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
