#pragma once

#include "disk/disk_info_report.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

class QProgressBar;
class QToolButton;
class QVBoxLayout;

// The cards of the disk-details sheet and what they hold: field grids, a disk's
// partitions with their volumes, and the swap files. Built once per report; a new
// report builds new cards.
namespace qb {

// One card: a symbol and a title above its content, on a quiet rounded fill as wide as
// the sheet. A card without content shows its title alone.
class DiskInfoCard final : public QWidget {
    Q_OBJECT

public:
    DiskInfoCard(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    const QString &title() const { return m_title; }
    const QString &symbol() const { return m_symbol; }
    // Adds `content` below what the card holds, as wide as the card.
    void addContent(QWidget *content);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_symbol;
    QVBoxLayout *m_layout;
};

// The card's fill under the text on it: the text colour at 0.04 over the window.
QColor cardBackground(const QPalette &palette);

// Whether a value is shown as a warning: the report starts a failing value (a disk's
// health) with the warning sign.
bool isWarningValue(const QString &value);

// A grid of labels and values, labels lined up on their right, values selectable for
// copying and red when they are warnings.
QWidget *makeFieldGrid(const std::vector<DiskInfoReport::Row> &rows, QWidget *parent);

// The 12-point square in a partition's colour at the head of its legend row.
class PartitionSwatch final : public QWidget {
    Q_OBJECT

public:
    PartitionSwatch(const QColor &colour, QWidget *parent = nullptr);

    const QColor &colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

// A disk's partition bar and legend: one row per partition, with the volumes inside it
// and the container's free space below them.
QWidget *makePartitionsContent(const DiskInfoReport::PhysicalDisk &disk, QWidget *parent);

// How full a volume's bar is drawn: its used bytes against its partition's size (1
// when the partition reports none), at most full.
double volumeUsedFraction(qint64 used, qint64 partitionSize);

// One volume inside a partition: lock or disk symbol, name, role, a bar of its use and
// the size used; its identifier (and mount point) as tooltip.
QWidget *makeVolumeRow(const DiskInfoReport::APFSVolume &volume, qint64 partitionSize, QWidget *parent);

// The swap files behind a disclosure button, closed at first, that counts them and
// sums their sizes.
class SwapFilesGroup final : public QWidget {
    Q_OBJECT

public:
    SwapFilesGroup(const std::vector<DiskInfoReport::SwapFile> &files, QWidget *parent = nullptr);

    // "Arquivos de swap (2, 3 GB)": the count and the summed size.
    static QString title(const std::vector<DiskInfoReport::SwapFile> &files);

    QToolButton *toggle() const { return m_toggle; }
    bool isOpen() const;

private:
    QToolButton *m_toggle;
    QWidget *m_rows;
};

// The cards of a report, in the order the sheet shows them: each disk's physical-disk
// and partitions cards, then the volume, swap and activity cards.
std::vector<DiskInfoCard *> makeReportCards(const DiskInfoReport &report, QWidget *parent);

} // namespace qb
