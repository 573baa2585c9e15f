// The section half of the desk store: which sections there are, their titles, their
// order and the entries of the sections the user made.
#include "desk/quick_access_store.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qb {

namespace {

// A custom section read back; none when a member is missing or of another type.
std::optional<CustomSection> decodeSection(const QJsonValue &value)
{
    // A value that is not an object converts to an empty one, so the look-ups below are harmless
    // and the check after them rejects it together with members that are missing or of another
    // type.
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue items = object.value(QLatin1String("items"));
    if (!value.isObject() || !id.isString() || !title.isString() || !items.isArray())
        return std::nullopt;
    // Text that is not a UUID parses to the null identifier, which the next check rejects.
    CustomSection section{QUuid::fromString(id.toString()), title.toString(), {}};
    if (section.id.isNull())
        return std::nullopt;
    // One item that is not text rejects the whole section; the item is not dropped on its own.
    for (const QJsonValue &item : items.toArray()) {
        if (!item.isString())
            return std::nullopt;
        section.items.append(item.toString());
    }
    return section;
}

// Writes the form decodeSection reads back: QUuid::fromString accepts an identifier without braces
// and in capitals.
QJsonObject encodeSection(const CustomSection &section)
{
    QJsonObject object;
    object.insert(QLatin1String("id"), section.id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QLatin1String("title"), section.title);
    object.insert(QLatin1String("items"), QJsonArray::fromStringList(section.items));
    return object;
}

// The path an address is kept under in a custom section; none when it is not text.
std::optional<QString> sectionItemPath(const FilePath &address)
{
    // Standardized before the check, so what is tested is exactly the text that gets stored.
    const FilePath path = address.standardized();
    if (!QuickAccessStore::isStorable(path))
        return std::nullopt;
    return path.toString();
}

} // namespace

// Fills the members directly instead of through the setters, so loading neither writes the
// settings nor emits a signal. It appends to what is there, so it counts on the lists being empty,
// as they are when the constructor calls it.
void QuickAccessStore::loadSections()
{
    const UserDefaults &defaults = UserDefaults::shared();
    // One section that cannot be read is left out, not the others: the next write
    // would otherwise lose them all.
    if (const std::optional<QJsonArray> stored = defaults.array(customSectionsKey)) {
        for (const QJsonValue &value : *stored) {
            if (std::optional<CustomSection> section = decodeSection(value))
                m_customSections.append(std::move(*section));
        }
    }
    if (const std::optional<QJsonObject> stored = defaults.object(sectionTitlesKey)) {
        // Stricter than the sections above: one title that is not text discards the whole map,
        // including the titles already taken over from it.
        for (auto entry = stored->constBegin(); entry != stored->constEnd(); ++entry) {
            if (!entry.value().isString()) {
                m_sectionTitles.clear();
                break;
            }
            m_sectionTitles.insert(entry.key(), entry.value().toString());
        }
    }
    // An empty order is saved as empty text, which a plain split would turn into a list with one
    // empty key. Skipping empty parts gives an empty list back.
    if (const std::optional<QString> stored = defaults.string(sectionOrderKey))
        m_storedOrder = stored->split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_renamingKey.reset();
}

void QuickAccessStore::setCustomSections(const QList<CustomSection> &sections)
{
    m_customSections = sections;
    saveCustomSections();
    Q_EMIT customSectionsChanged();
}

void QuickAccessStore::setSectionTitles(const SectionTitles &titles)
{
    m_sectionTitles = titles;
    saveSectionTitles();
    Q_EMIT sectionTitlesChanged();
}

void QuickAccessStore::setStoredOrder(const QStringList &order)
{
    m_storedOrder = order;
    saveSectionOrder();
    Q_EMIT storedOrderChanged();
}

void QuickAccessStore::setRenamingKey(const std::optional<QString> &key)
{
    // Unlike the setters above, this one is silent when nothing changes, so setting none again
    // does not notify.
    if (key == m_renamingKey)
        return;
    m_renamingKey = key;
    Q_EMIT renamingKeyChanged();
}

// Rebuilds the whole array from memory, so a stored section that loadSections left out is gone
// from the settings after this.
void QuickAccessStore::saveCustomSections() const
{
    QJsonArray stored;
    for (const CustomSection &section : m_customSections)
        stored.append(encodeSection(section));
    UserDefaults::shared().setValue(customSectionsKey, stored);
}

void QuickAccessStore::saveSectionTitles() const
{
    QJsonObject stored;
    for (auto entry = m_sectionTitles.cbegin(); entry != m_sectionTitles.cend(); ++entry)
        stored.insert(entry.key(), entry.value());
    UserDefaults::shared().setValue(sectionTitlesKey, stored);
}

// The comma is the separator loadSections splits at, so a section key must not contain one.
void QuickAccessStore::saveSectionOrder() const
{
    UserDefaults::shared().setString(sectionOrderKey, m_storedOrder.join(QLatin1Char(',')));
}

// Merges the stored order with the sections that exist now. With sections A, B, C and the stored
// order "B,X,A", the first pass keeps B and A and skips the unknown X, and the second appends C,
// giving B, A, C.
QStringList QuickAccessStore::sectionOrder() const
{
    QStringList valid;
    for (const DeskSection section : allDeskSections)
        valid.append(deskSectionKey(section));
    for (const CustomSection &section : m_customSections)
        valid.append(section.key());
    QStringList order;
    for (const QString &key : m_storedOrder) {
        if (valid.contains(key))
            order.append(key);
    }
    for (const QString &key : std::as_const(valid)) {
        if (!order.contains(key))
            order.append(key);
    }
    return order;
}

QString QuickAccessStore::sectionTitle(const QString &key, const QString &defaultTitle) const
{
    // A missing key yields an empty string here, so no override and an empty override are treated
    // alike.
    const QString override = m_sectionTitles.value(key);
    if (!override.isEmpty())
        return override;
    if (const CustomSection *section = findCustomSection(key))
        return section->title;
    return defaultTitle;
}

void QuickAccessStore::renameSection(const QString &key, const QString &text)
{
    const QString title = text.trimmed();
    SectionTitles titles = m_sectionTitles;
    if (findCustomSection(key)) {
        QList<CustomSection> sections = m_customSections;
        for (CustomSection &section : sections) {
            if (section.key() == key) {
                section.title = title.isEmpty() ? Quillbrook::tr("Nova seção") : title;
                break;
            }
        }
        setCustomSections(sections);
        // sectionTitle prefers an override to the section's own title, so one left in place would
        // hide the new name.
        titles.remove(key);
    } else if (title.isEmpty()) {
        titles.remove(key);
    } else {
        titles.insert(key, title);
    }
    setSectionTitles(titles);
}

QString QuickAccessStore::addSection(const std::optional<QString> &after)
{
    QList<CustomSection> sections = m_customSections;
    const CustomSection made{QUuid::createUuid(), Quillbrook::tr("Nova seção"), {}};
    const QString key = made.key();
    sections.append(made);
    // The section has to be in the store before sectionOrder() is asked, because that leaves out
    // keys that name no section.
    setCustomSections(sections);

    // The new key usually comes last here, so it is taken out and put where it belongs. With A, B,
    // C and `after` = A the order is first A, B, C, N; N is removed, the anchor is 0, and
    // inserting at 1 gives A, N, B, C. Without an anchor it goes to 0.
    QStringList order = sectionOrder();
    order.removeAll(key);
    const qsizetype anchor = after ? order.indexOf(*after) : -1;
    order.insert(anchor >= 0 ? anchor + 1 : 0, key);
    setStoredOrder(order);

    // Set last, so whoever reacts to the signal finds the section in the store and in its final
    // place.
    setRenamingKey(key);
    return key;
}

void QuickAccessStore::removeSection(const QString &key)
{
    QList<CustomSection> sections = m_customSections;
    sections.removeIf([&](const CustomSection &section) { return section.key() == key; });
    setCustomSections(sections);
    // Edits the stored order, not the merged one, so sections that were never stored stay out of
    // it. A built-in section cannot be removed this way: its key leaves the stored order, and
    // sectionOrder() then lists it after the stored ones.
    QStringList order = m_storedOrder;
    order.removeAll(key);
    setStoredOrder(order);
}

void QuickAccessStore::moveSection(const QString &key, const QString &target)
{
    if (key == target)
        return;
    // The merged order is used so that sections missing from the stored order can be moved and
    // serve as targets too.
    QStringList order = sectionOrder();
    const qsizetype from = order.indexOf(key);
    const qsizetype to = order.indexOf(target);
    if (from < 0 || to < 0)
        return;
    // Taking the target's place: after it when moved down, before it when moved up.
    order.move(from, to);
    setStoredOrder(order);
}

std::optional<CustomSection> QuickAccessStore::customSection(const QString &key) const
{
    if (const CustomSection *section = findCustomSection(key))
        return *section;
    return std::nullopt;
}

// The pointer leads into m_customSections and holds until that list is changed or assigned;
// callers here use it at once and do not keep it.
const CustomSection *QuickAccessStore::findCustomSection(const QString &key) const
{
    for (const CustomSection &section : m_customSections) {
        if (section.key() == key)
            return &section;
    }
    return nullptr;
}

// Works on a copy, so when `change` returns false its edits are dropped with the copy, and nothing
// is written or notified. An unknown key ends the loop without calling `change`.
void QuickAccessStore::changeSectionItems(const QString &key, const std::function<bool(QStringList &)> &change)
{
    QList<CustomSection> sections = m_customSections;
    for (CustomSection &section : sections) {
        if (section.key() != key)
            continue;
        if (change(section.items))
            setCustomSections(sections);
        return;
    }
}

void QuickAccessStore::addToSection(const FilePath &address, const QString &key)
{
    const std::optional<QString> path = sectionItemPath(address);
    if (!path)
        return;
    changeSectionItems(key, [&](QStringList &items) {
        if (items.contains(*path))
            return false;
        items.append(*path);
        return true;
    });
}

void QuickAccessStore::removeFromSection(const FilePath &address, const QString &key)
{
    const FilePath path = address.standardized();
    changeSectionItems(key, [&](QStringList &items) {
        // Stored items are text, so each is turned back into a path for the comparison, but it is
        // not standardized.
        items.removeIf([&](const QString &item) { return FilePath::fromString(item) == path; });
        return true;
    });
}

void QuickAccessStore::moveInSection(const FilePath &address, const std::optional<FilePath> &target, const QString &key)
{
    const FilePath path = address.standardized();
    const auto positionOf = [](const QStringList &items, const FilePath &wanted) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (FilePath::fromString(items[i]) == wanted)
                return i;
        }
        // The cast gives both returns of the lambda the same type, which the deduced return type
        // requires.
        return qsizetype(-1);
    };
    changeSectionItems(key, [&](QStringList &items) {
        const qsizetype from = positionOf(items, path);
        if (from < 0)
            return false;
        // The entry was found, so the list is not empty and the last index is valid. Without a
        // target, an entry that is already last still counts as a change and is written again.
        const qsizetype to = target ? positionOf(items, target->standardized()) : items.size() - 1;
        if (to < 0 || (target && to == from))
            return false;
        // With a, b, c, d, moving a onto c is move(0, 2) and gives b, c, a, d; moving d onto b is
        // move(3, 1) and gives a, d, b, c.
        items.move(from, to);
        return true;
    });
}

} // namespace qb
