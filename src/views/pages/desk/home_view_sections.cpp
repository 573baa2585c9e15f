// The desk's sections: what each shows, its content widgets, the controls at the end of
// its title line and what its items do.
#include "views/pages/desk/home_view.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "model/explorer_model.h"
#include "model/permissions_manager.h"
#include "platform/desktop/applications.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_status.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/relative_time.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/folder_menu.h"
#include "views/pages/desk/desk_cards.h"
#include "views/pages/desk/desk_drop_target.h"
#include "views/pages/desk/desk_tiles.h"
#include "views/pages/desk/file_row.h"
#include "views/pages/desk/lazy_item_grid.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

namespace {

// The drag payloads and drop handlers of the items below name their section with these keys. Disks
// and recents need none, since their items get no drop target.
const QString quickAccessKey = deskSectionKey(DeskSection::quickAccess);
const QString appsKey = deskSectionKey(DeskSection::apps);
const QString favoritesKey = deskSectionKey(DeskSection::favorites);

// The label comes back without a parent, so the caller has to put it in a layout or hand it on as
// a section's content. `verticalPadding` is applied above and below alike.
QLabel *hintLabel(const QString &text, int verticalPadding)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    followPalette(*label, QPalette::WindowText, theme::secondaryText);
    return label;
}

// Keeps the order and any duplicates of `paths` and leaves the stored list alone, so an entry
// shows again once its path is back. It makes one existence test per path on the calling thread,
// so the cost grows with the list.
QList<FilePath> presentOnly(const QList<FilePath> &paths)
{
    QList<FilePath> present;
    for (const FilePath &path : paths) {
        if (!isGoneFromDisk(path))
            present.append(path);
    }
    return present;
}

// The folder of a file as a row shows it: its parent, "~" for the home folder.
QString parentText(const FilePath &file)
{
    return abbreviateHome(file.parent());
}

// The grids of the desk: cards filling the row, tiles at the leading edge, and rows
// as a one-column list.
LazyItemGrid *cardGrid()
{
    return new LazyItemGrid(190, 0, 12, true);
}

LazyItemGrid *tileGrid()
{
    return new LazyItemGrid(92, 110, 8, false);
}

LazyItemGrid *rowList()
{
    return new LazyItemGrid(0, 0, 2, false);
}

// Only the tile sections hand this to the grid; cards and rows are added without an alignment and
// take the default of `addItem`.
constexpr Qt::Alignment tileAlignment = Qt::AlignHCenter | Qt::AlignTop;

// The empty section of the user's: its hint inside a dashed rounded box.
class DashedHint final : public QWidget {
public:
    explicit DashedHint(const QString &text)
    {
        setMinimumHeight(60);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 8, 12, 8);
        // No padding of its own: the layout's margins of 12 and 8 already keep the text off the
        // dashed outline.
        QLabel *label = hintLabel(text, 0);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }

protected:
    // The colour is worked out from the palette on each paint, so a palette change needs no
    // handling beyond a repaint.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(theme::withOpacity(theme::secondaryText(palette()), 0.3F), 1);
        // Qt counts dashes in pen widths; with a pen 1 wide this draws 5 pixels and skips 4.
        pen.setDashPattern({5, 4});
        painter.setPen(pen);
        // A stroke is centred on its path, so the half-pixel inset keeps the whole line inside the
        // widget and on whole pixels. For a widget of 200 by 60 the outline runs from 0.5 to 199.5
        // across and from 0.5 to 59.5 down; without the inset half of each edge would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

} // namespace

// Works as a fingerprint that is compared with `==`. Whatever a content builder draws from
// changing data has to find its way into the mode, the items or the texts; otherwise a change of
// it leaves the old content standing.
HomeView::SectionState HomeView::sectionState(const QString &key) const
{
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    // A key that names no built-in section belongs to the user's sections. If the store no longer
    // knows it, the item list is empty and customContent shows its dashed hint.
    if (!section) {
        const std::optional<CustomSection> custom = m_store.customSection(key);
        return {QStringLiteral("tiles"), custom ? presentOnly(custom->urls()) : QList<FilePath>(), {}};
    }
    switch (*section) {
    case DeskSection::quickAccess: {
        // A setting never written reads as false, which gives cards. Switching it changes the
        // mode, and with it the state, even though the pinned folders stay the same.
        const bool asList = UserDefaults::shared().boolean(deskSetting::pinnedAsList).value_or(false);
        // Pinned folders show whether they exist or not.
        return {asList ? QStringLiteral("rows") : QStringLiteral("cards"), m_store.pinned(), {}};
    }
    case DeskSection::apps:
        return {QStringLiteral("tiles"), presentOnly(m_store.apps()), {}};
    case DeskSection::disks: {
        // disksContent draws from m_volumes and not from this state; the texts are here so that
        // the comparison sees a change in a card's figures. If a volume's free space goes from 400
        // to 300, its path stays equal but the third field of its text differs, so the cards are
        // built again.
        SectionState state{QStringLiteral("cards"), {}, {}};
        for (const VolumeInfo &volume : m_volumes) {
            state.items.append(volume.url);
            state.texts.append(QStringLiteral("%1|%2|%3|%4")
                                   .arg(volume.name)
                                   .arg(volume.total)
                                   .arg(volume.freeWithPurgeable)
                                   .arg(volume.isInternal));
        }
        return state;
    }
    case DeskSection::favorites:
        // Emptiness counts every stored favourite: all missing shows neither rows nor hint.
        return {m_store.favorites().isEmpty() ? QStringLiteral("empty") : QStringLiteral("rows"),
            presentOnly(m_store.favorites()), {}};
    case DeskSection::recents: {
        // Either condition opens the section. The access test runs only while the setting is unset
        // or false.
        const bool open = UserDefaults::shared().boolean(deskSetting::onboardingDone).value_or(false)
            || PermissionsManager::hasFullDiskAccess();
        if (!open)
            return {QStringLiteral("gate"), {}, {}};
        // `loading` matters only while the list is empty: as soon as there is one item, rows are
        // shown even if more are still to come.
        if (m_recents.items().isEmpty())
            return {m_recents.loading() ? QStringLiteral("loading") : QStringLiteral("empty"), {}, {}};
        SectionState state{QStringLiteral("rows"), {}, {}};
        // One moment serves for the whole list, so all ages are measured from the same instant.
        // The texts run parallel to the items: the text at index i belongs to the item at index i.
        // As they are part of the state, an age whose wording has moved on is enough to have the
        // rows built again.
        const QDateTime now = QDateTime::currentDateTime();
        for (const RecentItem &item : m_recents.items()) {
            state.items.append(item.url);
            state.texts.append(relativeTimeText(item.date, now));
        }
        return state;
    }
    }
    return {};
}

// The widget returned is never null and has no parent yet; the caller places it. The disks are the
// one section built without `state`, straight from m_volumes, so the list must still be the one
// sectionState saw when this runs.
QWidget *HomeView::buildContent(const QString &key, const SectionState &state)
{
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    if (!section)
        return customContent(key, state);
    switch (*section) {
    case DeskSection::quickAccess:
        return quickAccessContent(state);
    case DeskSection::apps:
        return appsContent(state);
    case DeskSection::disks:
        return disksContent();
    case DeskSection::favorites:
        return favoritesContent(state);
    case DeskSection::recents:
        return recentsContent(state);
    }
    return new QWidget;
}

// `entries` is called at each opening, so a menu shows the state of that moment. Capturing `item`
// by reference holds because it is also the sender: the connection ends when the item is deleted.
// The callbacks handed in here keep their paths by value, so they don't depend on the item's
// widget.
void HomeView::attachMenu(QWidget &item, std::function<QList<MenuEntry>()> entries)
{
    item.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&item, &QWidget::customContextMenuRequested, this, [this, &item, entries = std::move(entries)](QPoint at) {
        // The desk's own entries: the window's actions of the same commands act on the
        // tab's selection, not on this item.
        QMenu *menu = buildMenu(entries(), this);
        // The page is the menu's parent, so the menu stays open if a refresh deletes the item
        // under it. Since popup() returns at once, nobody here can delete the menu afterwards;
        // without this attribute closed menus would pile up until the page goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(item.mapToGlobal(at));
    });
}

// Makes new controls on each call and points the members at them; they turn null by themselves
// when the header that holds them is deleted. Disks, favourites and the user's sections have no
// controls and get null. For a user's key `section` is empty, which compares unequal to each of
// the values tested.
QWidget *HomeView::trailingFor(const QString &key)
{
    const std::optional<DeskSection> section = deskSectionFromKey(key);
    if (section == DeskSection::quickAccess) {
        auto *box = new QWidget;
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        m_pinButton = new LabelButton(QStringLiteral("pin"), Quillbrook::tr("Fixar pasta…"), 8, box);
        connect(m_pinButton, &QAbstractButton::clicked, this, &HomeView::pinFolders);
        layout->addWidget(m_pinButton);
        m_cardsButton = new ToolButton(QStringLiteral("square.grid.2x2"), true, box);
        m_cardsButton->setToolTip(Quillbrook::tr("Ícones"));
        m_listButton = new ToolButton(QStringLiteral("list.bullet"), true, box);
        m_listButton->setToolTip(Quillbrook::tr("Lista"));
        // A click only writes the setting and marks neither button. quickAccessContent sets which
        // one is selected, once the change has come round through a refresh.
        for (auto [button, asList] : {std::pair{m_cardsButton, false}, std::pair{m_listButton, true}}) {
            connect(button, &QAbstractButton::clicked, this,
                [asList] { UserDefaults::shared().setBool(deskSetting::pinnedAsList, asList); });
            layout->addWidget(button);
        }
        return box;
    }
    if (section == DeskSection::apps) {
        m_addAppButton = new LabelButton(QStringLiteral("plus"), Quillbrook::tr("Adicionar app…"), 8);
        connect(m_addAppButton, &QAbstractButton::clicked, this, &HomeView::addApps);
        return m_addAppButton;
    }
    if (section == DeskSection::recents) {
        m_recentsMenuButton = new HoverButton(QStringLiteral("ellipsis.circle"), 15, QSize(26, 24), nullptr, true);
        m_recentsMenuButton->setToolTip(Quillbrook::tr("Privacidade dos Recentes"));
        connect(m_recentsMenuButton, &QAbstractButton::clicked, this, &HomeView::popUpRecentsMenu);
        return m_recentsMenuButton;
    }
    return nullptr;
}

QWidget *HomeView::quickAccessContent(const SectionState &state)
{
    const bool asList = state.mode == QLatin1String("rows");
    // The two buttons are made together in trailingFor, so testing one covers both. This stands
    // before the return for an empty list, so the buttons show the right choice even when there is
    // nothing to list.
    if (m_cardsButton) {
        m_cardsButton->setSelected(!asList);
        m_listButton->setSelected(asList);
    }
    if (state.items.isEmpty())
        return hintLabel(Quillbrook::tr("Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”."), 0);
    LazyItemGrid *content = asList ? rowList() : cardGrid();
    for (const FilePath &folder : state.items) {
        // The grid calls this function when the item comes into view or near it, long after the
        // loop has ended; everything it needs is therefore captured by value.
        content->addItem(asList ? QuickAccessRow::rowSize : FolderCard::cardSize, [this, folder, asList] {
            // Read when the card or row is made and not part of the section's state, so a changed
            // look alone doesn't cause the content to be built again.
            const QuickAccessStore::Look look = QuickAccessStore::pinnedLook(folder);
            const auto unpin = [this, folder] { m_store.unpin(folder); };
            // The two branches have different pointer types; casting one to the base gives the
            // expression a common type.
            DeskItemView *item = asList ? static_cast<DeskItemView *>(new QuickAccessRow(folder, look, unpin))
                                        : new FolderCard(folder, look, unpin);
            const auto open = [this, folder] { m_model.navigate(folder); };
            // One click is enough for pinned folders, apps and disks, whereas file rows and the
            // tiles of the user's sections wait for a double click.
            connect(item, &DeskItemView::clicked, this, open);
            connect(item, &DeskItemView::activated, this, open);
            // Two kinds of drop end here. Files from outside the desk's payloads go into the
            // folder, with the modifier keys read at the drop; a desk item is handed on with this
            // folder as the `before` place in the quick access section.
            new DeskDropTarget(
                *item, DeskPayload::item(quickAccessKey, folder),
                [this, folder, item](const QList<FilePath> &files) {
                    (void)m_actions.dropOnFolder(files, folder, DeskDropTarget::of(item)->dropModifiers());
                },
                [this, folder](const DeskPayload &payload) { dropDeskPayload(payload, quickAccessKey, folder); });
            attachMenu(*item, [this, folder] { return FolderMenu(m_model, m_store, folder).entries(); });
            return item;
        });
    }
    return content;
}

QWidget *HomeView::appsContent(const SectionState &state)
{
    // Apps whose path is gone were filtered out in sectionState, so this hint also appears when
    // apps are stored but none of them is on disk. Favourites behave differently there.
    if (state.items.isEmpty())
        return hintLabel(Quillbrook::tr("Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. "
                                        "Soltar um arquivo em cima de um app abre o arquivo com ele."),
            4);
    LazyItemGrid *content = tileGrid();
    for (const FilePath &app : state.items) {
        content->addItem(
            TileView::tileSize,
            [this, app] {
                auto *tile = new AppTile(app, [this, app] { m_store.removeApp(app); });
                const auto launch = [this, app] { m_actions.launchApp(app); };
                connect(tile, &DeskItemView::clicked, this, launch);
                connect(tile, &DeskItemView::activated, this, launch);
                // Files dropped on the tile are opened with the app, not added to the section; a
                // desk item goes to this place in the order.
                auto *target = new DeskDropTarget(
                    *tile, DeskPayload::item(appsKey, app),
                    [this, app](const QList<FilePath> &files) { m_actions.openWithApp(app, files); },
                    [this, app](const DeskPayload &payload) { dropDeskPayload(payload, appsKey, app); });
                // Given as a function, so the tile is asked when the answer is needed and not once
                // while it is being made.
                target->setFilesAccepted([tile] { return tile->takesFiles(); });
                attachMenu(*tile, [this, app] { return m_actions.appMenu(app); });
                return tile;
            },
            tileAlignment);
    }
    return content;
}

// There is no hint for an empty list: without volumes the grid simply stays empty. The cards get
// no drop target either.
QWidget *HomeView::disksContent()
{
    LazyItemGrid *content = cardGrid();
    for (const VolumeInfo &volume : m_volumes) {
        // The volume is copied into the function, so a card made later while scrolling shows the
        // figures of the list this grid was built from, even if m_volumes has been replaced since.
        content->addItem(DriveCard::sizeFor(content->font()), [this, volume] {
            const FilePath url = volume.url;
            auto *card = new DriveCard(volume, [this, url] { m_actions.showDiskDetails(url); });
            const auto open = [this, url] { m_model.navigate(url); };
            connect(card, &DeskItemView::clicked, this, open);
            connect(card, &DeskItemView::activated, this, open);
            attachMenu(*card, [this, volume] { return m_actions.diskMenu(volume); });
            return card;
        });
    }
    return content;
}

QWidget *HomeView::favoritesContent(const SectionState &state)
{
    // Goes by the mode and not by the items. With three favourites stored and all three files
    // missing, the mode is "rows" and the result is a grid without rows instead of the hint.
    if (state.mode == QLatin1String("empty"))
        return hintLabel(Quillbrook::tr("Arraste arquivos para cá para tê-los sempre à mão."), 4);
    LazyItemGrid *content = rowList();
    for (const FilePath &file : state.items) {
        content->addItem(FileRow::sizeFor(content->font()), [this, file] {
            // A row exists only for a stored favourite, so toggling it here means taking it out.
            auto *row = new FileRow(file, parentText(file), {}, [this, file] { m_store.toggleFavorite(file); });
            const auto open = [this, file] { m_actions.openFile(file); };
            connect(row, &DeskItemView::doubleClicked, this, open);
            connect(row, &DeskItemView::activated, this, open);
            // Dropped files become favourites whichever row they land on; only a desk item uses
            // the row as its place in the order.
            new DeskDropTarget(
                *row, DeskPayload::item(favoritesKey, file),
                [this](const QList<FilePath> &files) {
                    for (const FilePath &dropped : files)
                        m_store.add(dropped);
                },
                [this, file](const DeskPayload &payload) { dropDeskPayload(payload, favoritesKey, file); });
            attachMenu(*row, [this, file] { return m_actions.fileMenu(file); });
            return row;
        });
    }
    return content;
}

// The mode alone selects among the gate, the spinner, the hint and the rows. Whatever is none of
// the first three is built as rows.
QWidget *HomeView::recentsContent(const SectionState &state)
{
    if (state.mode == QLatin1String("gate")) {
        auto *gate = new QWidget;
        auto *layout = new QHBoxLayout(gate);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->addWidget(
            hintLabel(Quillbrook::tr("Os arquivos recentes aparecem depois de configurar as permissões."), 0), 1);
        auto *configure = new QPushButton(Quillbrook::tr("Configurar…"), gate);
        configure->setObjectName(QStringLiteral("recentsConfigure"));
        connect(configure, &QPushButton::clicked, this, [this] {
            // The action is looked up at the click, so the window may hand over its actions after
            // this content was built. With no lookup set, or none found under that command, the
            // click does nothing.
            if (QAction *permissions =
                    m_sharedActions ? m_sharedActions(QString::fromLatin1(command::permissions)) : nullptr)
                permissions->trigger();
        });
        layout->addWidget(configure);
        return gate;
    }
    if (state.mode == QLatin1String("loading")) {
        auto *box = new QWidget;
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(8, 8, 8, 8);
        auto *spinner = new ActivitySpinner(16, box);
        spinner->setObjectName(QStringLiteral("recentsSpinner"));
        layout->addWidget(spinner, 0, Qt::AlignCenter);
        return box;
    }
    if (state.mode == QLatin1String("empty"))
        return hintLabel(Quillbrook::tr("Os arquivos que você abrir aparecerão aqui."), 8);
    LazyItemGrid *content = rowList();
    for (qsizetype i = 0; i < state.items.size(); ++i) {
        // value(i) gives an empty text where the list is shorter, instead of reading past its end.
        // The age is fixed in the row and doesn't move on until the section is built again.
        content->addItem(FileRow::sizeFor(content->font()), [this, file = state.items[i], when = state.texts.value(i)] {
            auto *row = new FileRow(file, parentText(file), when, [this, file] { m_recents.remove(file); });
            const auto open = [this, file] { m_actions.openFile(file); };
            connect(row, &DeskItemView::doubleClicked, this, open);
            connect(row, &DeskItemView::activated, this, open);
            // Unlike the other file rows these get no drop target: nothing can be dropped on them
            // or sorted among them.
            attachMenu(*row, [this, file] { return m_actions.recentRowMenu(file); });
            return row;
        });
    }
    return content;
}

// The key travels into each callback because one path can stand in several sections: removing,
// dropping and the menu have to act on this one. Here `item` is the path and `tile` its widget.
QWidget *HomeView::customContent(const QString &key, const SectionState &state)
{
    // Reached for a section without entries, for one whose entries are all gone from disk, and for
    // a key the store doesn't know.
    if (state.items.isEmpty())
        return new DashedHint(
            Quillbrook::tr("Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção."));
    LazyItemGrid *content = tileGrid();
    for (const FilePath &item : state.items) {
        content->addItem(
            TileView::tileSize,
            [this, item, key] {
                auto *tile = new DeskTile(item, [this, item, key] { m_store.removeFromSection(item, key); });
                const auto open = [this, item] { m_actions.openDeskItem(item); };
                connect(tile, &DeskItemView::doubleClicked, this, open);
                connect(tile, &DeskItemView::activated, this, open);
                auto *target = new DeskDropTarget(
                    *tile, DeskPayload::item(key, item),
                    [this, item, key, tile](const QList<FilePath> &files) {
                        m_actions.dropOnTile(files, item, key, DeskDropTarget::of(tile)->dropModifiers());
                    },
                    [this, item, key](const DeskPayload &payload) { dropDeskPayload(payload, key, item); });
                target->setFilesAccepted([tile] { return tile->takesFiles(); });
                attachMenu(*tile, [this, item, key] { return m_actions.tileMenu(item, key); });
                return tile;
            },
            tileAlignment);
    }
    return content;
}

void HomeView::pinFolders()
{
    // The trailing call runs the function on the spot, so `chosen` holds paths, and the dialog is
    // built only when no picker was set. Cancelling leaves the list empty and nothing is pinned.
    const QList<FilePath> chosen = m_pickFolders ? m_pickFolders(this) : [this] {
        QFileDialog dialog(window());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // The platform's own dialog chooses one folder at a time; Qt's takes several.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setLabelText(QFileDialog::Accept, Quillbrook::tr("Fixar"));
        // Directory mode lets the user select just one entry, so the selection mode of the
        // dialog's inner views is widened. They are found by the object names Qt gives them, which
        // exist only in Qt's own dialog; if a name isn't found, that view keeps its single
        // selection.
        if (auto *view = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView")))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (auto *view = dialog.findChild<QAbstractItemView *>(QStringLiteral("treeView")))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QList<FilePath> paths;
        if (dialog.exec() == QDialog::Accepted) {
            for (const QString &path : dialog.selectedFiles())
                paths.append(FilePath::fromString(path));
        }
        return paths;
    }();
    for (const FilePath &folder : chosen)
        m_store.pin(folder);
}

void HomeView::addApps()
{
    // Built like the choice in pinFolders, but ExistingFiles already allows several files, so the
    // platform's dialog will do and no inner view has to be changed.
    const QList<FilePath> chosen = m_pickApps ? m_pickApps(this) : [this] {
        QFileDialog dialog(window(), Quillbrook::tr("Adicionar app…"), QStringLiteral("/usr/share/applications"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter(Quillbrook::tr("Aplicativos (*.desktop)"));
        dialog.setLabelText(QFileDialog::Accept, Quillbrook::tr("Adicionar"));
        QList<FilePath> paths;
        if (dialog.exec() == QDialog::Accepted) {
            for (const QString &path : dialog.selectedFiles())
                paths.append(FilePath::fromString(path));
        }
        return paths;
    }();
    for (const FilePath &app : chosen)
        m_store.addApp(app);
}

// Each entry acts only when chosen. Clearing goes through the question first, while hiding takes
// effect at once.
QList<MenuEntry> HomeView::recentsMenuEntries()
{
    return {
        MenuEntry::action(
            QStringLiteral("desk.clearRecents"), Quillbrook::tr("Limpar Recentes…"), [this] { confirmClearRecents(); }),
        MenuEntry::action(QStringLiteral("desk.hideRecents"), Quillbrook::tr("Ocultar Recentes (e parar de registrar)"),
            [this] {
                // Both calls are needed: the setting alone would take the section off the desks
                // but leave the recent files enabled. As this menu disappears together with the
                // section, the note at its end tells the user where to turn it on again.
                m_recents.disable();
                UserDefaults::shared().setBool(deskSetting::showRecents, false);
            }),
        MenuEntry::divider(),
        MenuEntry::note(Quillbrook::tr("Para mostrar de novo: Configurações → Geral → Privacidade")),
    };
}

// Needs the recents section to be drawn, since the button is used without a test; its own click is
// what leads here. The point (0, height) is the button's lower left corner, so the menu opens
// directly below it.
void HomeView::popUpRecentsMenu()
{
    QMenu *menu = buildMenu(recentsMenuEntries(), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_recentsMenuButton->mapToGlobal(QPoint(0, m_recentsMenuButton->height())));
}

void HomeView::confirmClearRecents()
{
    // A second request while the question is open is ignored. The pointer turns null when the box
    // is deleted after closing, which lets the next request through.
    if (m_clearConfirmation)
        return;
    // The parent is the window and not the page, so the box may outlive the page.
    auto *box = new QMessageBox(window());
    m_clearConfirmation = box;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setText(Quillbrook::tr("Limpar os Recentes?"));
    box->setInformativeText(
        Quillbrook::tr("A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído."));
    QPushButton *clear = box->addButton(Quillbrook::tr("Limpar Recentes"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole);
    // Return and Escape both lead to cancelling; clearing takes a deliberate choice of its button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Captured in place of `this`, because the page may be gone by the time the question is
    // answered.
    RecentFiles *recents = &m_recents;
    // The buttons are custom ones, so the answer is told by comparing the clicked button and not
    // by the result code. Any other way of closing the box leaves the list as it is.
    connect(box, &QMessageBox::finished, box, [box, clear, recents] {
        if (box->clickedButton() == clear)
            recents->clearAll();
    });
    // Returns at once, without waiting for the answer; whatever depends on it belongs in the
    // handler above.
    box->open();
}

} // namespace qb
