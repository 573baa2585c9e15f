/*
 * Builds the desk page and keeps it in step with the stored sections, recent files, settings and
 * mounted volumes. Changes mark sections stale or just ask for a refresh, and a zero-length timer
 * folds requests made together into one run. A refresh brings up the tab row, the sections, a
 * pending rename and the focus order, in that sequence, reusing the widgets it keeps by key.
 * Choices of tab or layout are written to the settings and return as a change signal. While on
 * screen, the page also polls the volumes and may count as a viewer of the recent files.
 */
#include "views/pages/desk/home_view.h"

#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "model/explorer_model.h"
#include "model/permissions_manager.h"
#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/files_changed.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/pages/desk/desk_drop_overlay.h"
#include "views/pages/desk/desk_drop_target.h"
#include "views/pages/desk/desk_item_view.h"
#include "views/pages/desk/desk_moves.h"
#include "views/pages/desk/desk_page_header.h"
#include "views/pages/desk/desk_tab_chip.h"
#include "views/pages/desk/lazy_item_grid.h"
#include "views/pages/desk/section_header.h"
#include "views/pages/desk/section_title_edit.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace qb {

namespace {

// Deletes the widgets of `widgets` whose key is not in `keys`, taking them out of `layout`.
template <typename Widgets> void dropAllBut(const QStringList &keys, Widgets &widgets, QBoxLayout &layout)
{
    // Erasing returns the next position, so the loop steps forward by hand only past a widget it
    // keeps.
    for (auto it = widgets.begin(); it != widgets.end();) {
        if (keys.contains(it->first)) {
            ++it;
            continue;
        }
        layout.removeWidget(it->second);
        // Hidden at once but deleted later, as one of the widget's own events may still be in
        // progress.
        it->second->hide();
        it->second->deleteLater();
        it = widgets.erase(it);
    }
}

// Puts the widgets of `keys` in `layout` from position `first` on, in that order.
template <typename Widgets>
void stackInOrder(const QStringList &keys, const Widgets &widgets, QBoxLayout &layout, int first)
{
    // The widgets are taken out before the first goes back in, so that positions count from a
    // clean run: with `first` 2, three keys land at 2, 3 and 4. Each key must already have its
    // widget in the map.
    for (const QString &key : keys)
        layout.removeWidget(widgets.at(key));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QWidget *widget = widgets.at(keys[i]);
        layout.insertWidget(int(first + i), widget);
        // A widget added to a parent already on screen stays hidden until it is shown.
        widget->show();
    }
}

} // namespace

// One section as the page draws it: its title line, then its content, inside a
// 6-pixel margin that still counts as the section for drops.
class HomeView::SectionView final : public QWidget {
public:
    SectionView(QuickAccessStore &store, const QString &sectionKey, QWidget *trailing, QWidget *parent)
        : QWidget(parent), key(sectionKey),
          header(new SectionHeader(
              store, sectionKey, sectionDefaultTitle(store, sectionKey), sectionSymbol(sectionKey), trailing, this)),
          body(new QVBoxLayout)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(10);
        layout->addWidget(header);
        body->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(body);
    }

    // Shows `build()` unless `newState` is what is shown already, so that an item
    // keeps the keyboard focus across changes elsewhere.
    void setContent(const SectionState &newState, const std::function<QWidget *()> &build)
    {
        // A stale mark means only that something may have changed. An equal state keeps the
        // widgets as they are.
        if (content && newState == state)
            return;
        // Stored before the build, because the function passed by refreshSections reads the new
        // state back from the section.
        state = newState;
        if (content) {
            body->removeWidget(content);
            content->hide();
            content->deleteLater();
        }
        content = build();
        if (auto *grid = items()) {
            const QList<QWidget *> chain = headerChain();
            // The grid's items follow the title line in the tab order, so the grid is told the
            // last control there. The chain starts with the header itself and is never empty.
            grid->setFocusAnchor(chain.last());
        }
        body->addWidget(content);
        content->show();
    }

    // Null while there is no content, and also when the section shows something other than a grid.
    LazyItemGrid *items() const { return qobject_cast<LazyItemGrid *>(content); }

    // The section's stops for the Tab key, in order: the title line, its buttons, then the
    // content. A grid names its own stops; in other content the children that accept focus are
    // collected.
    QList<QWidget *> focusChain() const
    {
        QList<QWidget *> chain = headerChain();
        if (LazyItemGrid *grid = items()) {
            chain.append(grid->focusChain());
        } else if (content) {
            for (QWidget *widget : content->findChildren<QWidget *>()) {
                if (widget->focusPolicy() != Qt::NoFocus)
                    chain.append(widget);
            }
        }
        return chain;
    }

    void revealItems() const
    {
        if (LazyItemGrid *grid = items())
            grid->reveal();
    }

    QList<QWidget *> headerChain() const
    {
        QList<QWidget *> chain{header};
        for (QWidget *control : header->findChildren<QAbstractButton *>()) {
            if (control->focusPolicy() != Qt::NoFocus)
                chain.append(control);
        }
        return chain;
    }

    QString key;
    SectionHeader *header;
    QVBoxLayout *body;
    QWidget *content = nullptr;
    SectionState state;

protected:
    // A section moved up by one above it that shrank shows items not made yet.
    void moveEvent(QMoveEvent *event) override
    {
        QWidget::moveEvent(event);
        revealItems();
    }
};

// The column, the header, the tab strip and its fixed buttons are created without a parent and get
// one when they are put into their layouts below. The timers belong to the page from the start.
HomeView::HomeView(ExplorerModel &model, QWidget *parent)
    : QScrollArea(parent), m_model(model), m_store(QuickAccessStore::shared()), m_recents(RecentFiles::shared()),
      m_actions(model, m_store, m_recents), m_askVolumes(&askVolumesLater),
      m_returnPath(std::make_shared<ReturnPath>(this)), m_column(new QWidget), m_columnLayout(new QVBoxLayout),
      m_header(new DeskPageHeader), m_tabScroll(new QScrollArea), m_tabLayout(new QHBoxLayout),
      m_allChip(new DeskTabChip(m_store, std::nullopt)),
      m_addTab(new HoverButton(QStringLiteral("plus"), 13, QSize(30, 30))), m_refresh(new QTimer(this)),
      m_volumeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("homeView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The viewport paints the background; the page and the tab row on top of it are left unfilled
    // so that it shows through.
    viewport()->setAutoFillBackground(true);
    followPalette(*viewport(), QPalette::Window, theme::textBackground);

    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *centring = new QHBoxLayout(page);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch(1);
    // The column takes the width up to its greatest; the page's margins share the rest.
    centring->addWidget(m_column, 1000);
    centring->addStretch(1);
    m_column->setMaximumWidth(columnWidth);
    m_column->setLayout(m_columnLayout);
    m_columnLayout->setContentsMargins(24, 24, 24, 24);
    m_columnLayout->setSpacing(26);
    m_columnLayout->addWidget(m_header);

    m_tabScroll->setFrameShape(QFrame::NoFrame);
    m_tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setWidgetResizable(true);
    m_tabScroll->setFocusPolicy(Qt::NoFocus);
    m_tabScroll->viewport()->setAutoFillBackground(false);
    auto *row = new QWidget;
    row->setAutoFillBackground(false);
    row->setObjectName(QStringLiteral("deskTabRow"));
    row->setAccessibleName(Quillbrook::tr("Seções"));
    row->setLayout(m_tabLayout);
    m_tabLayout->setContentsMargins(0, 4, 0, 4);
    m_tabLayout->setSpacing(6);
    m_allChip->setLook(Quillbrook::tr("Tudo"), QStringLiteral("square.grid.2x2"));
    // Only the setting is written here. Its change signal leads to the refresh that highlights the
    // tab and swaps the sections.
    connect(m_allChip, &QAbstractButton::clicked, this, [this] { selectTab(allSectionsTab); });
    m_tabLayout->addWidget(m_allChip);
    m_addTab->setToolTip(Quillbrook::tr("Nova seção"));
    connect(m_addTab, &QAbstractButton::clicked, this, &HomeView::addSectionTab);
    m_tabLayout->addWidget(m_addTab);
    m_tabLayout->addStretch(1);
    m_tabScroll->setWidget(row);
    // The chips' height of 32 plus the row's margins of 4 above and below.
    m_tabScroll->setFixedHeight(32 + 8);
    m_columnLayout->addWidget(m_tabScroll);
    m_columnLayout->addStretch(1);
    setWidget(page);
    // The first control takes the keys when the page does.
    setFocusProxy(&m_header->scrollButton());

    // Takes files dropped on the page itself. The overlay follows this target's state, so it
    // appears while the page is what a drop would hit.
    m_pageTarget = new DeskDropTarget(
        *viewport(), std::nullopt, [this](const QList<FilePath> &files) { dropOnPage(files); }, {}, false);
    m_overlay = new DeskDropOverlay(*this);
    connect(m_pageTarget, &DeskDropTarget::targetedChanged, m_overlay, &DeskDropOverlay::setShown);

    connect(m_header, &DeskPageHeader::tabsModeChosen, this,
        [](bool tabs) { UserDefaults::shared().setBool(deskSetting::tabsMode, tabs); });
    connect(m_header, &DeskPageHeader::newSectionClicked, this, &HomeView::addSection);

    // Each request restarts the timer, so a burst of signals in one turn of the event loop ends in
    // a single refresh after it.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &HomeView::refresh);
    // A change of one list rebuilds that list's section alone; the others keep their
    // items (and the keyboard focus, hover and open menus on them).
    const auto staleOn = [this](auto signal, DeskSection section) {
        connect(&m_store, signal, this, [this, section] { markStale(deskSectionKey(section)); });
    };
    staleOn(&QuickAccessStore::pinnedChanged, DeskSection::quickAccess);
    staleOn(&QuickAccessStore::favoritesChanged, DeskSection::favorites);
    staleOn(&QuickAccessStore::appsChanged, DeskSection::apps);
    // The signal does not say which section changed, so the custom ones on the page are marked;
    // keys of built-in sections are passed over. The extra request covers a first custom section,
    // when there is none to mark yet.
    connect(&m_store, &QuickAccessStore::customSectionsChanged, this, [this] {
        for (const auto &[key, section] : m_sections) {
            if (!deskSectionFromKey(key))
                markStale(key);
        }
        scheduleRefresh();
    });
    // Titles, order and rename requests leave the sections' contents alone, so these ask for a
    // refresh without marking anything stale.
    for (auto signal : {&QuickAccessStore::sectionTitlesChanged, &QuickAccessStore::storedOrderChanged,
             &QuickAccessStore::renamingKeyChanged})
        connect(&m_store, signal, this, &HomeView::scheduleRefresh);
    const auto recentsChanged = [this] { markStale(deskSectionKey(DeskSection::recents)); };
    connect(&m_recents, &RecentFiles::itemsChanged, this, recentsChanged);
    connect(&m_recents, &RecentFiles::loadingChanged, this, recentsChanged);
    // The existence test runs again on every section whenever the volumes are reloaded.
    connect(this, &HomeView::volumesChanged, this, &HomeView::markAllStale);
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this, recentsChanged](const QString &key) {
        // The first three settings change which sections show or how they are arranged, and need
        // no new content. The other two alter what one section draws, so that section is marked.
        if (key == deskSetting::tabsMode || key == deskSetting::selectedTab || key == deskSetting::showRecents)
            scheduleRefresh();
        else if (key == deskSetting::pinnedAsList)
            markStale(deskSectionKey(DeskSection::quickAccess));
        else if (key == deskSetting::onboardingDone)
            recentsChanged();
        // Counting in follows these two only while the page is on screen, and never
        // for their first value.
        if (!m_onScreen)
            return;
        const bool onboardingDone = UserDefaults::shared().boolean(deskSetting::onboardingDone).value_or(false);
        // With onboarding done the page may be counted in directly. Turning the recent files on
        // goes through the full check, since onboarding may still be open.
        if (key == deskSetting::onboardingDone && onboardingDone)
            m_recents.addViewer(this);
        else if (key == deskSetting::showRecents && RecentFiles::isEnabled())
            countInWhenAllowed();
    });

    // Set up here but started when the page appears and stopped when it disappears.
    m_volumeTimer->setInterval(volumeRefreshMs);
    connect(m_volumeTimer, &QTimer::timeout, this, &HomeView::refreshVolumes);
    // News that arrives off screen is dropped, which loses nothing, as the volumes are asked for
    // again when the page appears.
    const auto reloadOnScreen = [this] {
        if (m_onScreen)
            reloadVolumes();
    };
    connect(&FilesChanged::instance(), &FilesChanged::filesChanged, this, reloadOnScreen);
    connect(&VolumeEvents::shared(), &VolumeEvents::volumesChanged, this, reloadOnScreen);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [reloadOnScreen](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            reloadOnScreen();
    });

    // The refresh is called directly, so the sections exist when the constructor returns. An
    // answer about the volumes marks them stale afterwards.
    reloadVolumes();
    refresh();
}

// A page destroyed while counted among the recents' viewers is counted out by them.
HomeView::~HomeView()
{
    // A volume question may still be out when the page goes, and its answer would use `this`.
    m_returnPath->close();
}

QStringList HomeView::visibleKeys() const
{
    return qb::visibleKeys(m_store.sectionOrder(), DeskLayout::stored());
}

SectionLook HomeView::sectionLook(const QString &key) const
{
    return qb::sectionLook(m_store, key);
}

QWidget *HomeView::sectionView(const QString &key) const
{
    const auto found = m_sections.find(key);
    return found == m_sections.end() ? nullptr : found->second;
}

SectionHeader *HomeView::sectionHeader(const QString &key) const
{
    const auto found = m_sections.find(key);
    return found == m_sections.end() ? nullptr : found->second->header;
}

QWidget &HomeView::tabRow() const
{
    return *m_tabScroll;
}

DeskTabChip *HomeView::chip(const QString &key) const
{
    const auto found = m_chips.find(key);
    return found == m_chips.end() ? nullptr : found->second;
}

// The chips in the order they appear, the one without a key first. Each key in m_chipOrder has its
// chip, because refreshTabRow changes the two together; while the row is hidden both stay as they
// last were.
QList<DeskTabChip *> HomeView::chips() const
{
    QList<DeskTabChip *> row{m_allChip};
    for (const QString &key : m_chipOrder)
        row.append(m_chips.at(key));
    return row;
}

// Lists the items the grid has made so far, which may be fewer than the section holds. A section
// that is absent or not a grid gives an empty list.
QList<DeskItemView *> HomeView::itemViews(const QString &key) const
{
    const auto found = m_sections.find(key);
    LazyItemGrid *grid = found == m_sections.end() ? nullptr : found->second->items();
    return grid ? grid->madeItems() : QList<DeskItemView *>();
}

LazyItemGrid *HomeView::itemGrid(const QString &key) const
{
    const auto found = m_sections.find(key);
    return found == m_sections.end() ? nullptr : found->second->items();
}

void HomeView::addSection()
{
    // In the tabbed layout the new section would stay out of sight behind the current tab, so its
    // tab is selected. When scrolling, the stored selection is left alone.
    const QString key = m_store.addSection();
    if (DeskLayout::stored().tabsMode)
        selectTab(key);
}

// Puts the new section after the one being looked at. With sections A, B and C shown, it follows B
// when B is selected, and C when the tab for all sections is. With none shown, no position is
// passed and the store decides. The new tab is then selected.
void HomeView::addSectionTab()
{
    const DeskLayout layout = DeskLayout::stored();
    std::optional<QString> after;
    if (layout.selectedTab == allSectionsTab) {
        const QStringList shown = visibleSectionKeys(m_store.sectionOrder(), layout.showRecents);
        if (!shown.isEmpty())
            after = shown.last();
    } else {
        after = layout.selectedTab;
    }
    selectTab(m_store.addSection(after));
}

void HomeView::selectTab(const QString &key)
{
    UserDefaults::shared().setString(deskSetting::selectedTab, key);
}

void HomeView::dropOnPage(const QList<FilePath> &files)
{
    qb::dropOnPage(m_store, files);
}

void HomeView::dropFiles(const QList<FilePath> &files, const QString &key)
{
    qb::dropFiles(m_store, files, key);
}

void HomeView::dropDeskPayload(const DeskPayload &payload, const QString &key, const std::optional<FilePath> &before)
{
    qb::dropDeskPayload(m_store, payload, key, before);
}

void HomeView::scheduleRefresh()
{
    m_refresh->start();
}

// Marks pile up until the next refresh uses them. A key is kept once, however often it is
// reported.
void HomeView::markStale(const QString &key)
{
    if (!m_staleKeys.contains(key))
        m_staleKeys.append(key);
    scheduleRefresh();
}

void HomeView::markAllStale()
{
    m_allStale = true;
    scheduleRefresh();
}

void HomeView::refresh()
{
    // Called directly, this run also serves a request that was waiting, so the timer need not fire
    // for it.
    m_refresh->stop();
    const DeskLayout layout = DeskLayout::stored();
    const QStringList order = m_store.sectionOrder();
    m_header->setTabsMode(layout.tabsMode);
    // The row is built before the sections, so that a new section's rename goes to its
    // tab when it has one; and only while it shows, its chips costing the page's first
    // paint their symbols and fonts.
    m_tabScroll->setVisible(layout.tabsMode);
    // The row lists sections by the order and the recents setting alone, while the column below
    // takes the whole layout into account, the selected tab included.
    if (layout.tabsMode)
        refreshTabRow(visibleSectionKeys(order, layout.showRecents), layout);
    refreshSections(qb::visibleKeys(order, layout));
    serveRenameRequest(layout);
    // Comes after the row and the sections are in place, since it links the widgets that exist
    // now.
    orderFocus();
    Q_EMIT refreshed();
}

void HomeView::refreshTabRow(const QStringList &visibleSections, const DeskLayout &layout)
{
    const QString highlighted = highlightedTab(m_store.sectionOrder(), layout);
    m_allChip->setSelected(highlighted == allSectionsTab);
    dropAllBut(visibleSections, m_chips, *m_tabLayout);
    for (const QString &key : visibleSections) {
        // A reference into the map: a new key starts with a null pointer, and the chip made below
        // is stored straight into it.
        DeskTabChip *&chip = m_chips[key];
        if (!chip) {
            chip = new DeskTabChip(m_store, key);
            connect(chip, &QAbstractButton::clicked, this, [this, key] { selectTab(key); });
            // The chip drags its section and takes drops for it. Desk items dropped on a tab name
            // no item to go before, hence the empty position.
            new DeskDropTarget(
                *chip, DeskPayload::section(key), [this, key](const QList<FilePath> &files) { dropFiles(files, key); },
                [this, key](const DeskPayload &payload) { dropDeskPayload(payload, key, std::nullopt); });
        }
        const SectionLook look = sectionLook(key);
        chip->setLook(look.title, look.symbol);
        chip->titleEdit().refresh();
        chip->setSelected(highlighted == key);
    }
    // A chip made in this run makes the lists differ, as m_chipOrder did not have its key. It
    // therefore always goes on to be placed in the row and shown.
    if (visibleSections == m_chipOrder)
        return;
    // "Tudo" first, then the tabs in page order, then the add button.
    stackInOrder(visibleSections, m_chips, *m_tabLayout, 1);
    m_chipOrder = visibleSections;
}

HomeView::SectionView *HomeView::makeSection(const QString &key)
{
    auto *section = new SectionView(m_store, key, trailingFor(key), m_column);
    // The section as a whole takes drops but drags nothing, so a drag begun in its body does not
    // move it.
    new DeskDropTarget(
        *section, std::nullopt, [this, key](const QList<FilePath> &files) { dropFiles(files, key); },
        [this, key](const DeskPayload &payload) { dropDeskPayload(payload, key, std::nullopt); });
    // The title line drags the section; drops on it are drops on the section.
    new DeskDropTarget(*section->header, DeskPayload::section(key), {}, {}, false);
    return section;
}

void HomeView::refreshSections(const QStringList &keys)
{
    // A key of the order that names no section of the store draws nothing.
    QStringList shown;
    for (const QString &key : keys) {
        if (deskSectionFromKey(key) || m_store.customSection(key))
            shown.append(key);
    }
    dropAllBut(shown, m_sections, *m_columnLayout);
    for (const QString &key : shown) {
        SectionView *&section = m_sections[key];
        // A section just made has no content, so it is filled even when nothing marked it stale.
        const bool made = !section;
        if (made)
            section = makeSection(key);
        // Set at each refresh, as a change of title marks no section stale.
        section->header->setDefaultTitle(sectionDefaultTitle(m_store, key));
        if (made || m_allStale || m_staleKeys.contains(key))
            section->setContent(sectionState(key), [this, key, section] { return buildContent(key, section->state); });
    }
    // Marks for sections not shown go too. Those have no view left, and one shown again later is
    // made and filled anew.
    m_staleKeys.clear();
    m_allStale = false;
    // Moving a section in the column lays the whole page out again: only when the
    // sections shown or their order changed.
    if (shown == m_shownKeys)
        return;
    // After the header and the tab row, before the closing stretch.
    stackInOrder(shown, m_sections, *m_columnLayout, 2);
    m_shownKeys = shown;
}

// The rename opens in the section's tab when the row has one, otherwise in its title line. A key
// that has neither on the page is passed over.
void HomeView::serveRenameRequest(const DeskLayout &layout)
{
    const std::optional<QString> key = m_store.renamingKey();
    if (!key)
        return;
    if (layout.tabsMode) {
        if (DeskTabChip *tab = chip(*key)) {
            tab->beginRename();
            return;
        }
    }
    if (SectionHeader *header = sectionHeader(*key))
        header->beginRename();
}

void HomeView::orderFocus()
{
    QList<QWidget *> chain{&m_header->scrollButton(), &m_header->tabsButton(), &m_header->newSectionButton()};
    // Asks whether the row would show if the page did. Plain visibility would be false during the
    // first refresh, which runs before the page is on screen.
    if (m_tabScroll->isVisibleTo(this)) {
        for (DeskTabChip *tab : chips())
            chain.append(tab);
        chain.append(m_addTab);
    }
    for (const QString &key : m_shownKeys)
        chain.append(m_sections.at(key)->focusChain());
    // Links neighbours from front to back: for a, b, c it sets a to b, then b to c. Going forward
    // matters, as each call places its second widget after the first.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Asks at once, so the page does not keep the answers of the earlier function until the next timer
// tick.
void HomeView::setVolumeQuestion(VolumeQuestion question)
{
    m_askVolumes = std::move(question);
    reloadVolumes();
}

void HomeView::reloadVolumes()
{
    askVolumes(false);
}

void HomeView::refreshVolumes()
{
    askVolumes(true);
}

void HomeView::askVolumes(bool onlyWhenChanged)
{
    // Each question takes the next number. If 4 and 5 are out and 5 answers first, the later
    // answer to 4 is dropped; if 4 comes first, both are used in turn.
    const quint64 question = ++m_volumeQuestion;
    m_askVolumes(m_returnPath, [this, question, onlyWhenChanged](std::vector<VolumeInfo> fresh) {
        // Questions may end out of order; an answer older than the one looked at is stale.
        if (question < m_volumesAnswered)
            return;
        m_volumesAnswered = question;
        // Compares the number of volumes and, position by position, their free space. Other
        // differences do not count here; they come through with reloadVolumes, which skips this
        // test.
        const bool same = std::equal(fresh.begin(), fresh.end(), m_volumes.begin(), m_volumes.end(),
            [](const VolumeInfo &a, const VolumeInfo &b) { return a.freeWithPurgeable == b.freeWithPurgeable; });
        if (!onlyWhenChanged || !same)
            assignVolumes(std::move(fresh));
    });
}

void HomeView::assignVolumes(std::vector<VolumeInfo> volumes)
{
    // Stored before the signal goes out. The signal marks the sections stale, but those whose
    // state comes out equal keep their widgets.
    m_volumes = std::move(volumes);
    Q_EMIT volumesChanged();
}

void HomeView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // A show event can arrive while the page already counts as shown, and the work of appearing
    // must not run twice.
    if (!m_onScreen)
        handleAppear();
}

void HomeView::hideEvent(QHideEvent *event)
{
    QScrollArea::hideEvent(event);
    if (m_onScreen)
        handleDisappear();
}

void HomeView::handleAppear()
{
    m_onScreen = true;
    countInWhenAllowed();
    // Makes up for the changes ignored while the page was off screen, without waiting for the
    // timer's first tick.
    reloadVolumes();
    m_volumeTimer->start();
}

void HomeView::handleDisappear()
{
    m_onScreen = false;
    m_volumeTimer->stop();
    // Called whether or not the page was ever counted in, as countInWhenAllowed may have turned it
    // down.
    m_recents.removeViewer(this);
}

// An onboarding setting that was never stored counts as not done, and then the disk-access answer
// alone decides. When neither holds, the page stays uncounted until a setting changes or it
// appears again.
void HomeView::countInWhenAllowed()
{
    // The disk-access probe touches the file system: asked only when needed.
    if (UserDefaults::shared().boolean(deskSetting::onboardingDone).value_or(false)
        || PermissionsManager::hasFullDiskAccess())
        m_recents.addViewer(this);
}

} // namespace qb
