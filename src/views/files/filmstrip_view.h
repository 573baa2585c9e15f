#pragma once

#include "items/file_item.h"

#include <QListView>

namespace qb {

class FilmstripModel;

// The media viewer's row of thumbnails: one 80 × 60 cell per media file, in the order
// given, the shown file's cell framed in the accent colour. Only the cells on screen
// ask for their thumbnails (at 120 points, shared with the other views through the
// thumbnail cache); until one arrives a cell shows a film or photo symbol, and a video
// carries a play badge. A click on a cell reports its file.
class FilmstripView final : public QListView {
    Q_OBJECT

public:
    static constexpr int cellWidth = 80;
    static constexpr int cellHeight = 60;
    static constexpr int stripHeight = 76;
    static constexpr int thumbnailSize = 120;

    explicit FilmstripView(QWidget *parent = nullptr);

    // The files and the shown one. The shown cell is centred: at once when `animated`
    // is false, else with a 0.2 s ease.
    void setFiles(const QList<FileItem> &files, const std::optional<FilePath> &shown, bool animated);
    const QList<FileItem> &files() const;
    // The cell of `path`, in the viewport's coordinates; empty when it is not a file here.
    QRect cellRect(const FilePath &path) const;

Q_SIGNALS:
    void fileClicked(const FilePath &path);

private:
    void centreShown(bool animated);

    FilmstripModel *m_model = nullptr;
};

} // namespace qb
