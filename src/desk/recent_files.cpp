#include "desk/recent_files.h"

#include "platform/settings/user_defaults.h"

#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace qb {

namespace {

const QString historyKey = QStringLiteral("recentOpened");
const QString enabledKey = QStringLiteral("showRecents");

QHash<QString, QDateTime> readHistory()
{
    QHash<QString, QDateTime> history;
    const std::optional<QJsonObject> stored = UserDefaults::shared().object(historyKey);
    if (!stored)
        return history;
    for (auto entry = stored->constBegin(); entry != stored->constEnd(); ++entry) {
        const QDateTime date = QDateTime::fromString(entry.value().toString(), Qt::ISODateWithMs);
        if (!entry.value().isString() || !date.isValid())
            return {};
        history.insert(entry.key(), date);
    }
    return history;
}

} // namespace

RecentFiles &RecentFiles::shared()
{
    static RecentFiles *instance = new RecentFiles; // lives as long as the process
    return *instance;
}

RecentFiles::RecentFiles(QObject *parent) : QObject(parent), m_history(readHistory())
{
}

bool RecentFiles::isEnabled()
{
    return UserDefaults::shared().boolean(enabledKey).value_or(true);
}

void RecentFiles::record(const FilePath &file)
{
    if (!isEnabled())
        return;
    const FilePath path = file.standardized();
    const QString text = path.toString();
    if (FilePath::fromString(text) != path)
        return;
    m_history.insert(text, QDateTime::currentDateTimeUtc());
    if (m_history.size() > historyLimit) {
        std::vector<std::pair<QDateTime, QString>> byDate;
        byDate.reserve(m_history.size());
        for (auto entry = m_history.cbegin(); entry != m_history.cend(); ++entry)
            byDate.emplace_back(entry.value(), entry.key());
        std::sort(byDate.begin(), byDate.end());
        const size_t excess = size_t(m_history.size() - historyLimit);
        for (size_t i = 0; i < excess; ++i)
            m_history.remove(byDate[i].second);
    }
    store();
    Q_EMIT historyChanged();
}

void RecentFiles::store() const
{
    QJsonObject stored;
    for (auto entry = m_history.cbegin(); entry != m_history.cend(); ++entry)
        stored.insert(entry.key(), UserDefaults::dateText(entry.value()));
    UserDefaults::shared().setValue(historyKey, stored);
}

} // namespace qb
