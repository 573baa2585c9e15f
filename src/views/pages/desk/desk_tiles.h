#pragma once

#include "platform/desktop/applications.h"
#include "platform/fs/file_path.h"
#include "views/pages/desk/desk_item_view.h"

#include <QIcon>
#include <QImage>

#include <functional>
#include <memory>

namespace qb {

class ReturnPath;

// What a launcher tile shows and does, read from the launcher: its name and icon
// (a theme name, or the picture of an image file read with it), and whether it takes
// dropped files. Reads the disk: called on a worker.
struct LauncherLook {
    ApplicationInfo info;
    QImage picture; // the image file the launcher names; null for a theme icon
    bool takesFiles = false;

    static LauncherLook read(const FilePath &launcher);
    // The picture, the theme icon, else the generic program icon.
    QIcon icon() const;
};

// A 92 × 98 tile: an icon over a name of at most two lines (elided in the middle when
// `elideName`), centred, and while the pointer is over it a remove control at the top
// trailing corner. The tooltip is the full path.
//
// A tile reads what it shows on a worker, as its item's mount may not answer: until
// then it shows what the path alone tells (its name, the icon of its name's type).
class TileView : public DeskItemView {
    Q_OBJECT

public:
    static constexpr QSize tileSize{92, 98};
    ~TileView() override;

    const FilePath &url() const { return m_url; }
    const QString &name() const { return m_name; }
    // Whether the worker has reported what the tile shows.
    bool isRead() const { return m_read; }
    // Whether files dropped on it are taken: a launcher's answer once read (none
    // before); any other tile's always.
    bool takesFiles() const { return m_takesFiles; }
    RemoveButton &removeButton() const { return *m_remove; }
    QSize sizeHint() const override { return tileSize; }

protected:
    TileView(const FilePath &url, const QString &removeHelp, std::function<void()> onRemove, QWidget *parent);
    // Given by the kind of tile once it knows what it shows.
    void setLook(const QString &name, const QIcon &icon, int iconSide, bool elideName);
    // Runs `read` on a worker, then `show` with its result while the tile lasts, and
    // marks the tile read.
    template <typename Read, typename Show> void readLater(Read read, Show show);
    // The name and generic icon of a launcher before it is read.
    void showUnreadLauncher(int iconSide, bool elideName);
    void showLauncher(const LauncherLook &look, int iconSide, bool elideName);

    void hoverChangedEvent(bool hover) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FilePath m_url;
    QString m_name;
    QIcon m_icon;
    int m_iconSide = 52;
    bool m_elideName = true;
    bool m_read = false;
    bool m_takesFiles = true;
    RemoveButton *m_remove;
    std::shared_ptr<ReturnPath> m_returnPath;
};

// An application of the desk: its launcher's icon (56 pixels) and name (the launcher's
// Name; the file name less ".desktop" when it cannot be read). Remove help: "Remover
// da Mesa de trabalho".
class AppTile final : public TileView {
    Q_OBJECT

public:
    AppTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent = nullptr);
};

// An item of a section of the user's. A launcher (named "….desktop", any letter case)
// shows its own name and icon, never the folder symbol; a folder (a symlink to one
// included) the folder symbol in folder yellow; anything else, an item that cannot be
// read included, the icon of its type and its file name. Remove help: "Remover da
// seção (o arquivo continua no lugar)".
class DeskTile final : public TileView {
    Q_OBJECT

public:
    DeskTile(const FilePath &url, std::function<void()> onRemove, QWidget *parent = nullptr);
    bool showsFolder() const { return m_folder; }

private:
    bool m_folder = false;
};

} // namespace qb
