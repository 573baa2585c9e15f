#include "views/adapters/sidebar_model.h"

#include "desk/quick_access_store.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/texts/texts.h"
#include "views/adapters/folder_menu.h"

#include <QSet>

#include <functional>
#include <unordered_map>

#include <algorithm>

namespace qb {

namespace {

// A refresh that changes more runs of rows than this is shown as one change of
// layout, so that no refresh costs more than linear time.
constexpr int maxRunsPerSync = 16;

// The rows of "Este Mac" around the volumes.
constexpr int rowsBeforeVolumes = 1; // the desk
constexpr int rowsAfterVolumes = 4; // Trash, disk usage, monitor, connect

} // namespace

struct SidebarModel::Item {
    RowKind kind = RowKind::section;
    Item *parent = nullptr;
    int row = 0;
    FolderNode *node = nullptr; // folder rows
    FilePath url; // pinned rows
    QString name; // pinned rows: the look of the moment they were listed
    QString symbol;
    std::vector<std::unique_ptr<Item>> children;

    static std::unique_ptr<Item> make(RowKind kind, Item *parent)
    {
        auto item = std::make_unique<Item>();
        item->kind = kind;
        item->parent = parent;
        return item;
    }
};

SidebarModel::SidebarModel(ExplorerModel &model, FolderTree &tree, QuickAccessStore &quickAccess, QObject *parent)
    : QAbstractItemModel(parent), m_model(model), m_tree(tree), m_quickAccess(quickAccess),
      m_root(Item::make(RowKind::section, nullptr))
{
    m_root->children.push_back(Item::make(RowKind::section, m_root.get()));
    m_root->children.push_back(Item::make(RowKind::section, m_root.get()));
    m_thisComputer = m_root->children[0].get();
    m_quickAccessSection = m_root->children[1].get();
    renumber(m_root.get(), 0);

    m_thisComputer->children.push_back(Item::make(RowKind::desk, m_thisComputer));
    for (FolderNode *root : m_tree.roots())
        m_thisComputer->children.push_back(makeFolderItem(root, m_thisComputer));
    m_volumeCount = int(m_tree.roots().size());
    for (RowKind kind : {RowKind::trash, RowKind::diskUsage, RowKind::monitor, RowKind::connectServer})
        m_thisComputer->children.push_back(Item::make(kind, m_thisComputer));
    renumber(m_thisComputer, 0);
    syncPinned();

    connect(&m_tree, &FolderTree::rootsChanged, this, &SidebarModel::syncRoots);
    connect(&m_tree, &FolderTree::nodeChildrenChanged, this, &SidebarModel::syncChildren);
    connect(&m_tree, &FolderTree::nodeExpandedChanged, this, [this](FolderNode *node) {
        const QModelIndex at = indexOf(node);
        if (at.isValid())
            Q_EMIT expansionChanged(at, node->isExpanded());
    });
    FolderTree *volumes = &m_tree;
    connect(&VolumeEvents::shared(), &VolumeEvents::volumesChanged, this, [volumes] { volumes->reloadRoots(); });
    connect(&m_quickAccess, &QuickAccessStore::pinnedChanged, this, &SidebarModel::syncPinned);
    connect(&m_model, &ExplorerModel::pageChanged, this, &SidebarModel::pageFlagsChanged);
}

SidebarModel::~SidebarModel() = default;

// ===== Structure =============================================================

SidebarModel::Item *SidebarModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Item *>(index.internalPointer()) : m_root.get();
}

QModelIndex SidebarModel::indexOfItem(const Item *item) const
{
    if (!item || item == m_root.get())
        return {};
    return createIndex(item->row, 0, const_cast<Item *>(item));
}

QModelIndex SidebarModel::index(int row, int column, const QModelIndex &parent) const
{
    const Item *item = itemOf(parent);
    if (column != 0 || row < 0 || size_t(row) >= item->children.size())
        return {};
    return createIndex(row, 0, item->children[size_t(row)].get());
}

QModelIndex SidebarModel::parent(const QModelIndex &child) const
{
    return child.isValid() ? indexOfItem(itemOf(child)->parent) : QModelIndex();
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(itemOf(parent)->children.size());
}

int SidebarModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SidebarModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

bool SidebarModel::hasChildren(const QModelIndex &parent) const
{
    const Item *item = itemOf(parent);
    if (item->node)
        return !item->node->isListed() || !item->children.empty();
    return !item->children.empty();
}

QModelIndex SidebarModel::sectionIndex(int section) const
{
    return index(section, 0);
}

QModelIndex SidebarModel::indexOf(const FolderNode *node) const
{
    return indexOfItem(m_folderItems.value(node));
}

FolderNode *SidebarModel::node(const QModelIndex &index) const
{
    return index.isValid() ? itemOf(index)->node : nullptr;
}

SidebarModel::RowKind SidebarModel::kind(const QModelIndex &index) const
{
    return itemOf(index)->kind;
}

FilePath SidebarModel::url(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const Item *item = itemOf(index);
    switch (item->kind) {
    case RowKind::folder:
        return item->node->url();
    case RowKind::pinned:
        return item->url;
    case RowKind::trash:
        return ExplorerModel::trashURL();
    default:
        return {};
    }
}

void SidebarModel::renumber(Item *parent, int from)
{
    for (size_t i = size_t(std::max(from, 0)); i < parent->children.size(); ++i)
        parent->children[i]->row = int(i);
}

std::unique_ptr<SidebarModel::Item> SidebarModel::makeFolderItem(FolderNode *node, Item *parent)
{
    auto item = Item::make(RowKind::folder, parent);
    item->node = node;
    m_folderItems.insert(node, item.get());
    for (FolderNode *child : node->children())
        item->children.push_back(makeFolderItem(child, item.get()));
    renumber(item.get(), 0);
    return item;
}

void SidebarModel::forgetFolderItem(Item *item)
{
    for (const std::unique_ptr<Item> &child : item->children)
        forgetFolderItem(child.get());
    if (item->node)
        m_folderItems.remove(item->node);
}

int SidebarModel::syncFolderRows(Item *parent, const QList<FolderNode *> &nodes, int offset, int count)
{
    const QModelIndex parentIndex = indexOfItem(parent);
    const auto begin = [&] { return parent->children.begin() + offset; };
    const QSet<FolderNode *> wanted(nodes.cbegin(), nodes.cend());
    QSet<FolderNode *> shown;
    for (int i = 0; i < count; ++i)
        shown.insert(parent->children[size_t(offset + i)]->node);

    // Runs of rows that go, from the end so that earlier positions stay valid.
    QList<std::pair<int, int>> removals;
    for (int i = count - 1; i >= 0;) {
        if (wanted.contains(parent->children[size_t(offset + i)]->node)) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !wanted.contains(parent->children[size_t(offset + first - 1)]->node))
            --first;
        removals.append({first, i});
        i = first - 1;
    }
    // The rows that stay must already stand in the new order, and the runs stay few;
    // otherwise every row goes and the new ones come in one run.
    QList<FolderNode *> staying;
    for (int i = 0; i < count; ++i) {
        FolderNode *node = parent->children[size_t(offset + i)]->node;
        if (wanted.contains(node))
            staying.append(node);
    }
    QList<FolderNode *> keptInNewOrder;
    int insertionRuns = 0;
    bool previousNew = false;
    for (FolderNode *node : nodes) {
        const bool isNew = !shown.contains(node);
        if (!isNew)
            keptInNewOrder.append(node);
        if (isNew && !previousNew)
            ++insertionRuns;
        previousNew = isNew;
    }
    if (staying != keptInNewOrder || removals.size() + insertionRuns > maxRunsPerSync)
        return relayoutFolderRows(parent, nodes, offset, count);

    for (const auto &[first, last] : std::as_const(removals)) {
        beginRemoveRows(parentIndex, offset + first, offset + last);
        for (int i = first; i <= last; ++i)
            forgetFolderItem(parent->children[size_t(offset + i)].get());
        parent->children.erase(begin() + first, begin() + last + 1);
        renumber(parent, offset + first);
        count -= last - first + 1;
        endRemoveRows();
    }

    // Insert the runs of rows not shown now, in order.
    int position = 0;
    for (qsizetype at = 0; at < nodes.size();) {
        if (position < count && parent->children[size_t(offset + position)]->node == nodes[at]) {
            ++position;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < nodes.size()
            && !(position < count && parent->children[size_t(offset + position)]->node == nodes[end]))
            ++end;
        const int length = int(end - at);
        beginInsertRows(parentIndex, offset + position, offset + position + length - 1);
        std::vector<std::unique_ptr<Item>> made;
        made.reserve(size_t(length));
        for (qsizetype i = at; i < end; ++i)
            made.push_back(makeFolderItem(nodes[i], parent));
        parent->children.insert(
            begin() + position, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
        renumber(parent, offset + position);
        count += length;
        position += length;
        endInsertRows();
        at = end;
    }
    return count;
}

// Kept rows keep their items, so that every persistent index on them (a view's
// disclosed rows, its selection and current row) stays where it was: a busy folder
// such as /tmp, changing in many places at once, neither collapses the rows below it
// nor moves the current row, which would scroll the view back to it.
int SidebarModel::relayoutFolderRows(Item *parent, const QList<FolderNode *> &nodes, int offset, int count)
{
    const QPersistentModelIndex parentIndex(indexOfItem(parent));
    Q_EMIT layoutAboutToBeChanged({parentIndex});
    const QModelIndexList before = persistentIndexList();

    std::unordered_map<FolderNode *, std::unique_ptr<Item>> shown;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Item> &slot = parent->children[size_t(offset + i)];
        FolderNode *node = slot->node;
        shown.emplace(node, std::move(slot));
    }
    std::vector<std::unique_ptr<Item>> rows;
    rows.reserve(size_t(nodes.size()));
    for (FolderNode *node : nodes) {
        const auto kept = shown.find(node);
        if (kept != shown.end()) {
            rows.push_back(std::move(kept->second));
            shown.erase(kept);
        } else {
            rows.push_back(makeFolderItem(node, parent));
        }
    }
    QSet<const Item *> gone;
    const std::function<void(const Item *)> collect = [&](const Item *item) {
        gone.insert(item);
        for (const std::unique_ptr<Item> &child : item->children)
            collect(child.get());
    };
    for (const auto &[node, item] : shown)
        collect(item.get());

    const auto first = parent->children.begin() + offset;
    parent->children.erase(first, first + count);
    parent->children.insert(
        parent->children.begin() + offset, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    renumber(parent, offset);

    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before) {
        const auto *item = static_cast<const Item *>(index.internalPointer());
        after.append(gone.contains(item) ? QModelIndex() : indexOfItem(item));
    }
    changePersistentIndexList(before, after);
    for (const auto &[node, item] : shown)
        forgetFolderItem(item.get());
    Q_EMIT layoutChanged({parentIndex});
    return int(nodes.size());
}

void SidebarModel::syncChildren(FolderNode *node)
{
    Item *item = m_folderItems.value(node);
    if (!item)
        return;
    const bool hadNone = item->children.empty();
    syncFolderRows(item, node->children(), 0, int(item->children.size()));
    // A node listed without subfolders loses its disclosure control, which views keep
    // from their last layout.
    if (hadNone && item->children.empty()) {
        const QModelIndex at = indexOfItem(item);
        Q_EMIT layoutAboutToBeChanged({at.parent()});
        Q_EMIT layoutChanged({at.parent()});
    }
}

void SidebarModel::syncRoots()
{
    m_volumeCount = syncFolderRows(m_thisComputer, m_tree.roots(), rowsBeforeVolumes, m_volumeCount);
}

void SidebarModel::syncPinned()
{
    // The list is short: all rows go and come again.
    const QModelIndex section = indexOfItem(m_quickAccessSection);
    if (!m_quickAccessSection->children.empty()) {
        beginRemoveRows(section, 0, int(m_quickAccessSection->children.size()) - 1);
        m_quickAccessSection->children.clear();
        endRemoveRows();
    }
    const QList<FilePath> &pinned = m_quickAccess.pinned();
    if (pinned.isEmpty())
        return;
    beginInsertRows(section, 0, int(pinned.size()) - 1);
    for (const FilePath &folder : pinned) {
        auto item = Item::make(RowKind::pinned, m_quickAccessSection);
        item->url = folder;
        const QuickAccessStore::Look look = QuickAccessStore::pinnedLook(folder);
        item->name = look.name;
        item->symbol = look.symbol;
        m_quickAccessSection->children.push_back(std::move(item));
    }
    renumber(m_quickAccessSection, 0);
    endInsertRows();
}

void SidebarModel::pageFlagsChanged()
{
    for (const std::unique_ptr<Item> &item : m_thisComputer->children) {
        if (item->kind == RowKind::desk || item->kind == RowKind::diskUsage || item->kind == RowKind::monitor) {
            const QModelIndex at = indexOfItem(item.get());
            Q_EMIT dataChanged(at, at, {HighlightedRole});
        }
    }
}

// ===== Contents ==============================================================

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Item *item = itemOf(index);
    struct Look {
        QString title;
        QString symbol;
        Tone tone;
        bool highlighted;
    };
    Look look;
    switch (item->kind) {
    case RowKind::section:
        look = {item == m_thisComputer ? Quillbrook::tr("Este computador") : Quillbrook::tr("Acesso rápido"), {},
            Tone::secondary, false};
        break;
    case RowKind::desk:
        look = {Quillbrook::tr("Mesa de trabalho"), QStringLiteral("rectangle.3.group.fill"), Tone::accent,
            m_model.page() == ExplorerModel::Page::desk};
        break;
    case RowKind::folder:
        look = {item->node->name(), item->node->symbol(),
            item->node->symbol() == FolderTree::folderSymbol() ? Tone::folderYellow : Tone::secondary, false};
        break;
    case RowKind::trash:
        look = {Quillbrook::tr("Lixeira"), QStringLiteral("trash.fill"), Tone::secondary, false};
        break;
    case RowKind::diskUsage:
        look = {Quillbrook::tr("Uso do disco"), QStringLiteral("chart.pie.fill"), Tone::accent,
            m_model.page() == ExplorerModel::Page::diskUsage};
        break;
    case RowKind::monitor:
        look = {Quillbrook::tr("Monitor"), QStringLiteral("gauge.with.dots.needle.67percent"), Tone::accent,
            m_model.page() == ExplorerModel::Page::monitor};
        break;
    case RowKind::connectServer:
        look = {Quillbrook::tr("Conectar a servidor…"), QStringLiteral("server.rack"), Tone::accent, false};
        break;
    case RowKind::pinned:
        look = {item->name, item->symbol,
            item->symbol == FolderTree::folderSymbol() ? Tone::folderYellow : Tone::accent, false};
        break;
    }
    switch (role) {
    case Qt::DisplayRole:
        return look.title;
    case Qt::ToolTipRole:
        return item->kind == RowKind::folder || item->kind == RowKind::pinned ? url(index).toString() : QVariant();
    case KindRole:
        return QVariant::fromValue(item->kind);
    case UrlRole:
        return QVariant::fromValue(url(index));
    case SymbolRole:
        return look.symbol;
    case ToneRole:
        return QVariant::fromValue(look.tone);
    case HighlightedRole:
        return look.highlighted;
    case VolumeRootRole:
        return item->kind == RowKind::folder && item->parent == m_thisComputer;
    default:
        return {};
    }
}

Qt::ItemFlags SidebarModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (kind(index)) {
    case RowKind::section:
        return itemOf(index) == m_quickAccessSection ? Qt::ItemIsEnabled | Qt::ItemIsDropEnabled : Qt::ItemIsEnabled;
    case RowKind::desk:
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    case RowKind::folder:
    case RowKind::trash:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    case RowKind::pinned:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled;
    default:
        return Qt::ItemIsEnabled;
    }
}

// ===== What rows do ==========================================================

void SidebarModel::activate(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    switch (kind(index)) {
    case RowKind::folder:
    case RowKind::trash:
    case RowKind::pinned:
        m_model.navigate(url(index));
        break;
    case RowKind::desk:
        m_model.showHomePage();
        break;
    case RowKind::diskUsage:
        m_model.showDiskUsage();
        break;
    case RowKind::monitor:
        m_model.showMonitorPage();
        break;
    case RowKind::connectServer:
        m_model.setShowConnectServer(true);
        break;
    case RowKind::section:
        break;
    }
}

QModelIndex SidebarModel::currentIndex() const
{
    if (m_model.isShowingSpecialPage())
        return {};
    const FilePath current = m_model.currentURL();
    // The tree row reveal found, else the one a search from the longest volume finds.
    FolderNode *best = nullptr;
    qsizetype bestLength = -1;
    for (auto it = m_folderItems.cbegin(); it != m_folderItems.cend(); ++it) {
        const FolderNode *candidate = it.key();
        if (candidate->url() == current) {
            FolderNode *root = const_cast<FolderNode *>(candidate);
            while (auto *parentNode = qobject_cast<FolderNode *>(root->parent()))
                root = parentNode;
            if (root->url().bytes().size() > bestLength) {
                best = const_cast<FolderNode *>(candidate);
                bestLength = root->url().bytes().size();
            }
        }
    }
    if (best)
        return indexOf(best);
    if (current == ExplorerModel::trashURL())
        return indexOfItem(m_thisComputer->children[size_t(rowsBeforeVolumes + m_volumeCount)].get());
    for (const std::unique_ptr<Item> &item : m_quickAccessSection->children) {
        if (item->url == current)
            return indexOfItem(item.get());
    }
    return {};
}

QModelIndex SidebarModel::followCurrentFolder()
{
    return indexOf(m_tree.reveal(m_model.currentURL()));
}

void SidebarModel::setExpanded(const QModelIndex &index, bool expanded)
{
    FolderNode *folder = node(index);
    if (folder && folder->isExpanded() != expanded)
        folder->setExpanded(expanded);
}

QList<QModelIndex> SidebarModel::expandedIndexes() const
{
    QList<QModelIndex> found;
    std::vector<const Item *> pending{m_thisComputer};
    while (!pending.empty()) {
        const Item *item = pending.back();
        pending.pop_back();
        if (item->node && !item->node->isExpanded())
            continue;
        if (item->node)
            found.append(indexOfItem(item));
        for (auto child = item->children.rbegin(); child != item->children.rend(); ++child) {
            if ((*child)->node)
                pending.push_back(child->get());
        }
    }
    return found;
}

QList<MenuEntry> SidebarModel::menuEntries(const QModelIndex &index, const RevealItems &reveal) const
{
    if (!index.isValid())
        return {};
    switch (kind(index)) {
    case RowKind::folder:
        return folderTreeRowMenu(m_model, m_quickAccess, *node(index), reveal);
    case RowKind::pinned:
        return FolderMenu(m_model, m_quickAccess, url(index), reveal).entries();
    case RowKind::trash:
        return trashRowMenu(m_model);
    default:
        return {};
    }
}

bool SidebarModel::acceptsFiles(const QModelIndex &index) const
{
    return index.isValid() && (flags(index) & Qt::ItemIsDropEnabled);
}

bool SidebarModel::dropFiles(const QModelIndex &index, const QList<FilePath> &paths, Qt::KeyboardModifiers modifiers)
{
    if (!acceptsFiles(index) || paths.isEmpty())
        return false;
    switch (kind(index)) {
    case RowKind::desk:
        for (const FilePath &path : paths)
            m_quickAccess.add(path);
        return true;
    case RowKind::trash: {
        QSet<FilePath> items;
        for (const FilePath &path : paths)
            items.insert(path.standardized());
        m_model.moveToTrash(items);
        return true;
    }
    case RowKind::section:
        return m_quickAccess.pinFolders(paths);
    case RowKind::folder:
    case RowKind::pinned:
        return m_model.drop(paths, url(index), modifiers);
    default:
        return false;
    }
}

void SidebarModel::movePinnedRows(const QList<int> &rows, int destination)
{
    m_quickAccess.movePinned(QList<qsizetype>(rows.cbegin(), rows.cend()), destination);
}

// ===== Checks ================================================================

bool SidebarModel::isConsistent() const
{
    const auto numbered = [](const Item *parent) {
        for (size_t i = 0; i < parent->children.size(); ++i) {
            if (parent->children[i]->row != int(i) || parent->children[i]->parent != parent)
                return false;
        }
        return true;
    };
    std::vector<const Item *> pending{m_root.get()};
    while (!pending.empty()) {
        const Item *item = pending.back();
        pending.pop_back();
        if (!numbered(item))
            return false;
        if (item->node) {
            const QList<FolderNode *> &nodes = item->node->children();
            if (size_t(nodes.size()) != item->children.size())
                return false;
            for (size_t i = 0; i < item->children.size(); ++i) {
                if (item->children[i]->node != nodes[qsizetype(i)])
                    return false;
            }
        }
        for (const std::unique_ptr<Item> &child : item->children)
            pending.push_back(child.get());
    }
    const QList<FolderNode *> &roots = m_tree.roots();
    if (m_thisComputer->children.size() != size_t(rowsBeforeVolumes + roots.size() + rowsAfterVolumes)
        || m_volumeCount != roots.size())
        return false;
    for (qsizetype i = 0; i < roots.size(); ++i) {
        if (m_thisComputer->children[size_t(rowsBeforeVolumes + i)]->node != roots[i])
            return false;
    }
    const QList<FilePath> &pinned = m_quickAccess.pinned();
    if (m_quickAccessSection->children.size() != size_t(pinned.size()))
        return false;
    for (qsizetype i = 0; i < pinned.size(); ++i) {
        if (m_quickAccessSection->children[size_t(i)]->url != pinned[i])
            return false;
    }
    return true;
}

} // namespace qb
