#pragma once

#include "desk/desk_payload.h"
#include "disk/volume_info.h"
#include "platform/fs/file_path.h"
#include "views/files/menu_builder.h"
#include "views/pages/desk/desk_actions.h"
#include "views/pages/desk/desk_keys.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/tool_button.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QTimer;
class QVBoxLayout;

namespace qb {

class DeskDropOverlay;
class DeskItemView;
class DeskDropTarget;
class DeskPageHeader;
class DeskTabChip;
class LazyItemGrid;
class ExplorerModel;
class QuickAccessStore;
class RecentFiles;
class SectionHeader;

// The desk: the page a tab shows on its home page. A column of at most 1100 pixels,
// centred, holds the greeting header, the row of section tabs (tabbed layout only) and
// the sections shown, each with its title line and its cards, rows or tiles.
//
// A section's content is built again only when what it shows changed; building it
// runs the existence test on applications, favourites and the items of the user's
// sections (an entry whose path is gone is hidden, not removed). That happens after a
// change of a list and whenever the page reloads its volumes.
//
// The layout, the selected tab and whether recents show are user defaults that every
// desk in every window follows at once. What the page draws is rebuilt from the event
// loop after the store, the recents, the volumes or those settings change, so that the
// widget a change came from (a drop, a rename field) is never deleted under itself.
// While on screen the page counts itself as a viewer of the recent files (when the
// user went through the permissions window, or disk access is granted), and keeps its
// volumes fresh: every 5 seconds (taken only when their number or a free space
// changed), and at once after files changed, the program became active, or a volume
// was mounted or unmounted.
class HomeView final : public QScrollArea {
    Q_OBJECT

public:
    // What "Fixar pasta…" and "Adicionar app…" ask the user for; empty when cancelled.
    using PathsPicker = std::function<QList<FilePath>(QWidget *parent)>;
    static constexpr int columnWidth = 1100;
    static constexpr int volumeRefreshMs = 5000;

    explicit HomeView(ExplorerModel &model, QWidget *parent = nullptr);
    ~HomeView() override;

    // The sections drawn, in page order.
    QStringList visibleKeys() const;
    SectionLook sectionLook(const QString &key) const;
    // The widget of a section drawn now, or null.
    QWidget *sectionView(const QString &key) const;
    SectionHeader *sectionHeader(const QString &key) const;

    // "Nova seção" of the header: a new section first in the order, shown selected in
    // the tabbed layout, its title in editing.
    void addSection();
    // The row's add button: a new section after the selected one (after the last one
    // shown while "Tudo" is selected), selected.
    void addSectionTab();
    // Selects a section's tab, or "Tudo" with "all".
    void selectTab(const QString &key);

    // Where drops land (through the page's drop targets).
    void dropOnPage(const QList<FilePath> &files);
    void dropFiles(const QList<FilePath> &files, const QString &key);
    void dropDeskPayload(const DeskPayload &payload, const QString &key, const std::optional<FilePath> &before);

    // The window's actions ("Configurar…" opens the permissions window through them).
    void setSharedActions(SharedActions actions) { m_sharedActions = std::move(actions); }
    const DeskActions &actions() const { return m_actions; }
    // The item views of a section made so far (cards, rows or tiles), in order: those
    // in view or near it (see LazyItemGrid).
    QList<DeskItemView *> itemViews(const QString &key) const;
    // The grid of a section's items; null while it shows a hint or nothing.
    LazyItemGrid *itemGrid(const QString &key) const;
    // The trailing controls of the section headers.
    LabelButton *pinButton() const { return m_pinButton; }
    LabelButton *addAppButton() const { return m_addAppButton; }
    HoverButton *recentsMenuButton() const { return m_recentsMenuButton; }

    // "Fixar pasta…" and "Adicionar app…": the chosen paths are appended in order,
    // those already listed skipped.
    void pinFolders();
    void addApps();
    void setFolderPicker(PathsPicker picker) { m_pickFolders = std::move(picker); }
    void setAppPicker(PathsPicker picker) { m_pickApps = std::move(picker); }
    // The privacy menu of "Recentes", and its question before clearing (window-modal;
    // null unless open).
    QList<MenuEntry> recentsMenuEntries();
    void confirmClearRecents();
    QMessageBox *clearRecentsConfirmation() const { return m_clearConfirmation; }

    // The volumes the "Discos" section lists.
    const std::vector<VolumeInfo> &volumes() const { return m_volumes; }
    // Replaces askVolumesLater (tests script the volumes) and asks it at once.
    void setVolumeQuestion(VolumeQuestion question);
    // Asks for the volumes; whatever answers is taken. The volumes are asked away from
    // the main thread (a mount may hang): an answer comes later, and one older than the
    // list shown is dropped.
    void reloadVolumes();
    // Asks for the volumes; the answer is taken only when its length or a free space
    // differs from the list shown.
    void refreshVolumes();

    DeskPageHeader &header() const { return *m_header; }
    QWidget &tabRow() const;
    DeskTabChip &allTab() const { return *m_allChip; }
    DeskTabChip *chip(const QString &key) const;
    // The section tabs in row order, "Tudo" first.
    QList<DeskTabChip *> chips() const;
    HoverButton &addTabButton() const { return *m_addTab; }
    DeskDropTarget &pageTarget() const { return *m_pageTarget; }
    DeskDropOverlay &dropOverlay() const { return *m_overlay; }
    // Whether the page counts itself among the recents' viewers.
    bool isOnScreen() const { return m_onScreen; }

Q_SIGNALS:
    // After `volumes` was assigned.
    void volumesChanged();
    // After the page was drawn again.
    void refreshed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    class SectionView;
    // What a section's content shows, decided once per refresh: its content is built
    // again only when this changes.
    struct SectionState {
        QString mode;
        QList<FilePath> items;
        QStringList texts;
        friend bool operator==(const SectionState &, const SectionState &) = default;
    };

    // The page's frame is drawn again; a section's content only when marked stale.
    void scheduleRefresh();
    // The content of the section of `key` is looked at again on the next refresh.
    void markStale(const QString &key);
    void markAllStale();
    void refresh();
    void refreshTabRow(const QStringList &visibleSections, const DeskLayout &layout);
    void refreshSections(const QStringList &keys);
    SectionView *makeSection(const QString &key);
    void serveRenameRequest(const DeskLayout &layout);
    void orderFocus();
    SectionState sectionState(const QString &key) const;
    QWidget *trailingFor(const QString &key);
    QWidget *buildContent(const QString &key, const SectionState &state);
    QWidget *quickAccessContent(const SectionState &state);
    QWidget *appsContent(const SectionState &state);
    QWidget *disksContent();
    QWidget *favoritesContent(const SectionState &state);
    QWidget *recentsContent(const SectionState &state);
    QWidget *customContent(const QString &key, const SectionState &state);
    // The section's context menu on `item`.
    void attachMenu(QWidget &item, std::function<QList<MenuEntry>()> entries);
    void popUpRecentsMenu();

    void handleAppear();
    void handleDisappear();
    // Counts in when the user went through the permissions window or has disk access.
    void countInWhenAllowed();
    // Asks for the volumes; with `onlyWhenChanged` the answer is taken as refreshVolumes
    // takes it.
    void askVolumes(bool onlyWhenChanged);
    void assignVolumes(std::vector<VolumeInfo> volumes);

    ExplorerModel &m_model;
    QuickAccessStore &m_store;
    RecentFiles &m_recents;
    DeskActions m_actions;
    SharedActions m_sharedActions;
    PathsPicker m_pickFolders;
    PathsPicker m_pickApps;
    // The header controls of the sections drawn now; they go with their section.
    QPointer<LabelButton> m_pinButton;
    QPointer<ToolButton> m_cardsButton;
    QPointer<ToolButton> m_listButton;
    QPointer<LabelButton> m_addAppButton;
    QPointer<HoverButton> m_recentsMenuButton;
    QPointer<QMessageBox> m_clearConfirmation;
    VolumeQuestion m_askVolumes;
    std::shared_ptr<ReturnPath> m_returnPath;
    std::vector<VolumeInfo> m_volumes;
    quint64 m_volumeQuestion = 0; // the newest question asked
    quint64 m_volumesAnswered = 0; // the question whose answer was looked at last
    bool m_onScreen = false;

    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    DeskPageHeader *m_header;
    QScrollArea *m_tabScroll;
    QHBoxLayout *m_tabLayout;
    DeskTabChip *m_allChip;
    HoverButton *m_addTab;
    std::map<QString, DeskTabChip *> m_chips;
    std::map<QString, SectionView *> m_sections;
    QStringList m_chipOrder;
    QStringList m_shownKeys;
    // Sections whose list changed since the last refresh; every section when m_allStale.
    QStringList m_staleKeys;
    bool m_allStale = false;
    DeskDropTarget *m_pageTarget;
    DeskDropOverlay *m_overlay;
    QTimer *m_refresh;
    QTimer *m_volumeTimer;
};

} // namespace qb
