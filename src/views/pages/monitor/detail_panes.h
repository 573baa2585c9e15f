#pragma once

#include "disk/volume_info.h"
#include "views/pages/monitor/performance_view.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace qb {

class BigChart;
class CompositionBar;
class DetailHeader;
class ExplorerModel;
class StatTile;
class SystemMonitor;
class TileGrid;

// The detail pane of a section of the performance page: a header with the headline
// figure, the chart of the last 90 seconds and a grid of figures, followed by what the
// section adds. Every figure is read from the monitor at each sample.
class DetailPane : public QWidget {
    Q_OBJECT

public:
    DetailHeader *header() const { return m_header; }
    BigChart *chart() const { return m_chart; }
    TileGrid *tiles() const { return m_tiles; }
    // The tile labelled `label`, null when there is none.
    StatTile *tile(const QString &label) const;

protected:
    DetailPane(SystemMonitor &monitor, const QString &title, const QColor &colour, QWidget *parent);
    // Adds the chart and the tile grid under the header; the pane's own blocks follow.
    void addChart(BigChart *chart);
    // Reads the monitor again; called at construction and at every sample.
    virtual void refresh() = 0;
    void followMonitor();

    SystemMonitor &m_monitor;
    QVBoxLayout *m_layout;
    DetailHeader *m_header;
    BigChart *m_chart = nullptr;
    TileGrid *m_tiles = nullptr;
};

class CpuDetail final : public DetailPane {
    Q_OBJECT

public:
    CpuDetail(SystemMonitor &monitor, QWidget *parent = nullptr);
    QLabel *note() const { return m_note; }

protected:
    void refresh() override;

private:
    QLabel *m_note;
};

class MemoryDetail final : public DetailPane {
    Q_OBJECT

public:
    MemoryDetail(SystemMonitor &monitor, QWidget *parent = nullptr);
    CompositionBar *composition() const { return m_bar; }
    // Shown from the warning level of memory pressure up.
    QWidget *warning() const { return m_warning; }

protected:
    void refresh() override;

private:
    CompositionBar *m_bar;
    QWidget *m_warning;
};

// The disk pane also lists the mounted volumes it was given, each with its free space,
// a bar of its use and a link to its details sheet, and leads to the disk-usage
// analyser of the tab.
class DiskDetail final : public DetailPane {
    Q_OBJECT

public:
    DiskDetail(
        ExplorerModel &model, SystemMonitor &monitor, std::vector<VolumeInfo> volumes, QWidget *parent = nullptr);
    ~DiskDetail() override;

    // Asks `question` for the volumes (a mount may hang, so never on the main thread)
    // and shows them once they come; an answer older than the one shown is dropped.
    void askVolumes(const VolumeQuestion &question);
    // Shows one row for each of `volumes`, in their order, in place of those shown.
    void setVolumes(const std::vector<VolumeInfo> &volumes);

    QPushButton *analyseButton() const { return m_analyse; }
    struct VolumeRow {
        VolumeInfo volume;
        QToolButton *details;
        QLabel *space;
        QProgressBar *bar;
    };
    const QList<VolumeRow> &volumeRows() const { return m_rows; }
    // used / total, 0 for a volume of unknown capacity.
    static double usedFraction(const VolumeInfo &volume);
    // The bar's tint: red above 90 % use, else the disk colour.
    static QColor barColour(double fraction);
    // Asks the tab for the details sheet of `volume`: a new request every time.
    void showDiskDetails(const VolumeInfo &volume);

protected:
    void refresh() override;

private:
    void addVolumeRow(const VolumeInfo &volume, QVBoxLayout &block);

    ExplorerModel &m_model;
    QPushButton *m_analyse = nullptr;
    QVBoxLayout *m_spaceLayout = nullptr;
    QWidget *m_rowBlock = nullptr; // holds the volumes' rows
    QList<VolumeRow> m_rows;
    std::shared_ptr<ReturnPath> m_returnPath;
    quint64 m_volumeQuestion = 0;
    quint64 m_volumesShown = 0;
};

class NetworkDetail final : public DetailPane {
    Q_OBJECT

public:
    NetworkDetail(SystemMonitor &monitor, QWidget *parent = nullptr);

protected:
    void refresh() override;
};

// The pane of `section`; the disk pane asks for the mounted volumes (askVolumesLater).
QWidget *buildDetailPane(
    PerformanceView::Section section, ExplorerModel &model, SystemMonitor &monitor, QWidget *parent);

} // namespace qb
