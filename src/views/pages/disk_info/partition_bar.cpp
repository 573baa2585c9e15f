/*
 * Turns partition sizes into rectangles and uses them both to paint the bar and to find the
 * partition under the pointer, so the tooltip matches what is drawn. Nothing is cached: both
 * handlers call segments() with the stored partitions and the widget's current size. A rectangle
 * has the same index as its partition, and that index also picks the colour.
 */
#include "views/pages/disk_info/partition_bar.h"

#include "platform/texts/size_format.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <array>

namespace qb {

QColor partitionColour(std::size_t index)
{
    static const std::array<QColor, 8> palette = {
        QColor(0, 122, 255), // blue
        QColor(175, 82, 222), // purple
        QColor(255, 149, 0), // orange
        QColor(48, 176, 199), // teal
        QColor(255, 45, 85), // pink
        QColor(52, 199, 89), // green
        QColor(88, 86, 214), // indigo
        QColor(162, 132, 94), // brown
    };
    return palette[index % palette.size()];
}

PartitionBar::PartitionBar(const DiskInfoReport::PhysicalDisk &disk, QWidget *parent)
    : QWidget(parent), m_partitions(disk.partitions), m_diskSize(disk.size)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// For a disk of 1000 with partitions of 500 and 250 in a bar 200 wide, the first segment is 100
// wide at x = 0 and the second 50 wide at x = 102. A partition of 1 would get 0.2 and is widened
// to 4.
std::vector<QRectF> PartitionBar::segments(
    const std::vector<DiskInfoReport::Partition> &partitions, qint64 diskSize, qreal width, qreal height)
{
    qint64 sum = 0;
    for (const DiskInfoReport::Partition &partition : partitions)
        sum += std::max<qint64>(partition.size, 0);
    // Negative sizes were counted as 0 above; the floor of 1 keeps the division below defined when
    // nothing has a size.
    const double total = std::max<double>(double(std::max(diskSize, sum)), 1.0);
    std::vector<QRectF> rects;
    rects.reserve(partitions.size());
    qreal x = 0;
    for (const DiskInfoReport::Partition &partition : partitions) {
        const qreal segment =
            std::max(qreal(double(std::max<qint64>(partition.size, 0)) / total * width), minimumSegment);
        rects.emplace_back(x, 0, segment, height);
        x += segment + gap;
    }
    return rects;
}

bool PartitionBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const std::vector<QRectF> rects = segments(m_partitions, m_diskSize, width(), height());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(help->pos())) {
            const DiskInfoReport::Partition &partition = m_partitions[i];
            QToolTip::showText(
                help->globalPos(), partition.name + QStringLiteral(" — ") + formatFileSize(partition.size), this);
            return true;
        }
    }
    // Over a gap or the empty end no partition matches: a tooltip still showing is hidden, and the
    // event is ignored so that a parent widget may answer it.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void PartitionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 5, 5);
    painter.setClipPath(clip);
    const std::vector<QRectF> rects = segments(m_partitions, m_diskSize, width(), height());
    for (std::size_t i = 0; i < rects.size(); ++i)
        painter.fillRect(rects[i], partitionColour(i));
}

} // namespace qb
