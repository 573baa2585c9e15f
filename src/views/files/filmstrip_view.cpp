/*
 * Draws a horizontal strip of picture and video thumbnails with one file marked as shown. setFiles
 * puts the files and the shown path into FilmstripModel, and centreShown then scrolls to that
 * file; FilmstripDelegate reads the same model while painting. Thumbnails are requested during
 * painting: a cell without one draws a symbol, and the loader's thumbnailReady signal repaints the
 * strip so that the cell asks again. A click only emits fileClicked with the path; the mark moves
 * when setFiles is called.
 */
#include "views/files/filmstrip_view.h"

#include "items/media_types.h"
#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/widgets/theme.h"
#include "thumbnails/thumbnail_loader.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace qb {

// Holds the strip's files and which one is shown. Replace `files` only through reset(), so that
// the view hears of the new rows; `shown` changes no rows and may be set directly when a repaint
// follows.
class FilmstripModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(files.size()); }
    // Cells show pictures only; screen readers hear the file's name.
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::AccessibleTextRole && index.isValid() ? QVariant(files.at(index.row()).name) : QVariant();
    }

    void reset(const QList<FileItem> &newFiles, const std::optional<FilePath> &newShown)
    {
        beginResetModel();
        files = newFiles;
        shown = newShown;
        endResetModel();
    }

    QList<FileItem> files;
    std::optional<FilePath> shown;
};

namespace {

class FilmstripDelegate final : public QStyledItemDelegate {
public:
    FilmstripDelegate(FilmstripView &view, FilmstripModel &model)
        : QStyledItemDelegate(&view), m_view(view), m_model(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {FilmstripView::cellWidth, FilmstripView::cellHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const FileItem &item = m_model.files.at(index.row());
        const bool selected = m_model.shown == item.url;
        const QRectF cell = QRectF(option.rect).adjusted(0, 0, 0, 0);
        const qreal ratio = m_view.devicePixelRatioF();
        QPointer<FilmstripView> view(&m_view);
        const QPersistentModelIndex cellIndex(index);
        // This test does not depend on the paint call still running: the guard covers a deleted
        // view, the persistent index a model reset, and the rectangles a cell scrolled out of
        // sight.
        const auto stillWanted = [view, cellIndex] {
            return view && cellIndex.isValid() && view->viewport()->rect().intersects(view->visualRect(cellIndex));
        };
        const std::optional<QImage> thumbnail =
            ThumbnailLoader::shared().thumbnail(item, FilmstripView::thumbnailSize, ratio, stillWanted);
        const bool video = isVideoFile(item);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(selected ? 1 : 0.7);
        QPainterPath rounded;
        rounded.addRoundedRect(cell, 4, 4);
        painter->setClipPath(rounded);
        painter->fillPath(rounded, QColor(255, 255, 255, 20));
        if (thumbnail && !thumbnail->isNull()) {
            // Fill the cell, the overflow clipped.
            const QSizeF picture =
                thumbnail->deviceIndependentSize().scaled(cell.size(), Qt::KeepAspectRatioByExpanding);
            // In a 50 by 50 cell a 200 by 100 picture would become 100 by 50 and lose 25 on the
            // left and 25 on the right to the clip.
            const QRectF target(cell.center() - QPointF(picture.width() / 2, picture.height() / 2), picture);
            painter->drawImage(target, *thumbnail);
        } else {
            const int side = 24;
            const QPixmap symbol = symbolPixmap(
                video ? QStringLiteral("film") : QStringLiteral("photo"), side, ratio, QColor(255, 255, 255, 128));
            painter->drawPixmap(QPointF(cell.center().x() - side / 2.0, cell.center().y() - side / 2.0), symbol);
        }
        if (video) {
            const int side = 14;
            const QPointF at(cell.center().x() - side / 2.0, cell.center().y() - side / 2.0);
            const QPixmap shadow = symbolPixmap(QStringLiteral("play.fill"), side, ratio, QColor(0, 0, 0, 84));
            // Four faint copies, each shifted by one, make a dark rim that sets the white symbol
            // off from bright pictures.
            for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
                painter->drawPixmap(at + offset, shadow);
            painter->drawPixmap(at, symbolPixmap(QStringLiteral("play.fill"), side, ratio, Qt::white));
        }
        painter->setClipping(false);
        if (selected) {
            QPen border(theme::accent(m_view.palette()), 2.5);
            painter->setPen(border);
            painter->setBrush(Qt::NoBrush);
            // A pen 2.5 wide reaches 1.25 to each side of its line, so this inset keeps the border
            // inside the cell.
            painter->drawRoundedRect(cell.adjusted(1.25, 1.25, -1.25, -1.25), 4, 4);
        }
        painter->restore();
    }

private:
    FilmstripView &m_view;
    FilmstripModel &m_model;
};

} // namespace

FilmstripView::FilmstripView(QWidget *parent) : QListView(parent)
{
    m_model = new FilmstripModel(this);
    setModel(m_model);
    setAccessibleName(Quillbrook::tr("Miniaturas"));
    // setItemDelegate does not take ownership; the delegate is freed as a child of the view.
    setItemDelegate(new FilmstripDelegate(*this, *m_model));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setSpacing(3); // each cell keeps 3 on every side: 6 between two cells
    setViewportMargins(9, 5, 9, 5);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The mark on the shown file comes from the model's `shown`, not from a Qt selection.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(stripHeight);
    setMouseTracking(false);
    // Black at 0.35 over the viewer's backdrop, whatever the style paints behind lists.
    setStyleSheet(QStringLiteral("QListView { background: rgba(0, 0, 0, 89); border: none; }"));
    connect(&ThumbnailLoader::shared(), &ThumbnailLoader::thumbnailReady, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < m_model->files.size())
            Q_EMIT fileClicked(m_model->files.at(index.row()).url);
    });
}

void FilmstripView::setFiles(const QList<FileItem> &files, const std::optional<FilePath> &shown, bool animated)
{
    // An equal list skips the model reset, so the scroll position stays and centreShown can glide
    // on from it.
    if (files != m_model->files) {
        m_model->reset(files, shown);
    } else {
        m_model->shown = shown;
        viewport()->update();
    }
    centreShown(animated);
}

const QList<FileItem> &FilmstripView::files() const
{
    return m_model->files;
}

// Gives the cell in viewport coordinates, possibly outside the visible part, and an empty
// rectangle when the path is not in the strip.
QRect FilmstripView::cellRect(const FilePath &path) const
{
    for (int row = 0; row < m_model->files.size(); ++row) {
        if (m_model->files.at(row).url == path)
            return visualRect(m_model->index(row));
    }
    return {};
}

void FilmstripView::centreShown(bool animated)
{
    if (!m_model->shown)
        return;
    int row = -1;
    for (int i = 0; i < m_model->files.size(); ++i) {
        if (m_model->files.at(i).url == *m_model->shown)
            row = i;
    }
    if (row < 0)
        return;
    QScrollBar *bar = horizontalScrollBar();
    const int from = bar->value();
    // scrollTo serves to measure: afterwards the bar holds the centred position, already limited
    // to its range near the ends. With 0 before and 300 after, an animated call puts the bar back
    // to 0 and runs it to 300 in 200 milliseconds.
    scrollTo(m_model->index(row), QAbstractItemView::PositionAtCenter);
    const int to = bar->value();
    if (!animated || from == to)
        return;
    bar->setValue(from);
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(200);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The animation deletes itself when it stops, or goes with the view as its child.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace qb
