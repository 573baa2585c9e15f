#pragma once

#include "desk/quick_access_store.h"
#include "disk/volume_info.h"
#include "platform/fs/file_path.h"
#include "views/pages/desk/desk_item_view.h"

#include <functional>

namespace qb {

class HoverButton;

// The colour a pinned folder's symbol is drawn in: folder yellow for the plain folder
// symbol, the accent for the home folder and the standard places.
QColor folderTint(const QString &symbol, const QPalette &palette);

// What the two forms of a pinned folder share: the folder, its look, and a remove
// control ("Desafixar do Acesso rápido") shown while the pointer is over the view,
// which calls `onRemove`.
class PinnedFolderView : public DeskItemView {
    Q_OBJECT

public:
    const FilePath &url() const { return m_url; }
    const QuickAccessStore::Look &look() const { return m_look; }
    RemoveButton &removeButton() const { return *m_remove; }

protected:
    PinnedFolderView(
        const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove, QWidget *parent);
    void hoverChangedEvent(bool hover) override;

private:
    FilePath m_url;
    QuickAccessStore::Look m_look;
    RemoveButton *m_remove;
};

// A pinned folder as a card: its symbol on a tinted square, its name and its path
// ("~" for the home folder); the remove control sits at the top trailing corner.
class FolderCard final : public PinnedFolderView {
    Q_OBJECT

public:
    FolderCard(const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove,
        QWidget *parent = nullptr);
    static constexpr QSize cardSize{190, 62};
    QSize sizeHint() const override { return cardSize; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A pinned folder as a 32-pixel row: symbol, name and path on one line, then a pin
// that the remove control replaces while the pointer is over the row.
class QuickAccessRow final : public PinnedFolderView {
    Q_OBJECT

public:
    QuickAccessRow(const FilePath &url, const QuickAccessStore::Look &look, std::function<void()> onRemove,
        QWidget *parent = nullptr);
    static constexpr QSize rowSize{300, 32};
    QSize sizeHint() const override { return rowSize; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A mounted volume with its capacity: the drive symbol, the name, a bar of the space
// in use and "<free> livres de <total>". The details button ("Detalhes do disco")
// keeps its place at the top trailing corner and shows while the pointer is over the
// card; it calls `onInfo`.
class DriveCard final : public DeskItemView {
    Q_OBJECT

public:
    DriveCard(const VolumeInfo &volume, std::function<void()> onInfo, QWidget *parent = nullptr);
    const VolumeInfo &volume() const { return m_volume; }
    HoverButton &infoButton() const { return *m_info; }
    // What the bar shows: the share in use (0 for a volume without capacity, never
    // below 0) in red above nine tenths, else in the accent colour.
    double barFraction() const;
    QColor barColour() const;
    QString capacityText() const;
    QSize sizeHint() const override;
    // The size of a card in `font`, before it is made.
    static QSize sizeFor(const QFont &font);

protected:
    void hoverChangedEvent(bool hover) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    VolumeInfo m_volume;
    HoverButton *m_info;
};

} // namespace qb
