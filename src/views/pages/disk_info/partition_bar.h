#pragma once

#include "disk/disk_info_report.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace qb {

// The colour of the partition at `index` of a disk's list, in its bar and its legend
// alike: eight colours (blue, purple, orange, teal, pink, green, indigo, brown), then
// the same eight again, so the ninth partition has the first one's colour.
QColor partitionColour(std::size_t index);

// A disk's partitions side by side in one bar, each in its colour and as wide as its
// share of the disk, with its name and size as tooltip. A disk without partitions shows
// an empty bar.
class PartitionBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 18;
    static constexpr qreal gap = 2;
    // Even an empty partition shows, and can be pointed at.
    static constexpr qreal minimumSegment = 4;

    explicit PartitionBar(const DiskInfoReport::PhysicalDisk &disk, QWidget *parent = nullptr);

    // Each partition's segment in a bar `width` wide, in list order: its share of the
    // larger of the disk's size and the partitions' summed sizes (1 when both are 0), at
    // least minimumSegment wide, `gap` after the one before. The gaps are not taken out
    // of the width, so partitions that fill the disk run a little past its end, where
    // the bar's rounded clip cuts them off.
    static std::vector<QRectF> segments(const std::vector<DiskInfoReport::Partition> &partitions, qint64 diskSize,
        qreal width, qreal height = barHeight);

    QSize sizeHint() const override { return {200, barHeight}; }
    QSize minimumSizeHint() const override { return {0, barHeight}; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<DiskInfoReport::Partition> m_partitions;
    qint64 m_diskSize;
};

} // namespace qb
