#pragma once

#include "disk/disk_category.h"

#include <QList>
#include <QWidget>

#include <map>
#include <utility>

class QGridLayout;
class QLabel;

namespace qb {

class ChartModule;

// How the analysed space divides among the file categories: a ring (its hole 0.6 of
// its radius, the total inside), drawn by the chart module, and a legend row per
// category with its size and share. Categories without bytes appear in neither.
// Without the module there is no ring: the total stands alone above the legend.
class CategoryChart final : public QWidget {
    Q_OBJECT

public:
    using Entry = std::pair<DiskCategory, qint64>;

    explicit CategoryChart(const std::map<DiskCategory, qint64> &categories, QWidget *parent = nullptr);
    // Drawn by `charts` rather than the module loaded on first use; none draws no ring.
    CategoryChart(ChartModule *charts, const std::map<DiskCategory, qint64> &categories, QWidget *parent = nullptr);

    // The categories with more than 0 bytes, largest first (equal sizes in the map's
    // order).
    static QList<Entry> entriesOf(const std::map<DiskCategory, qint64> &categories);

    const QList<Entry> &entries() const { return m_entries; }
    qint64 total() const { return m_total; }
    // The ring's own widget, or null when the chart module is missing.
    QWidget *ring() const { return m_ring; }
    QLabel *totalLabel() const { return m_totalLabel; }
    // The legend's rows, as "title|size|share" for each, in order, with the whole titles
    // however narrow the legend shows them.
    QStringList legendLines() const;

private:
    QList<Entry> m_entries;
    qint64 m_total = 0;
    QWidget *m_ring = nullptr;
    QLabel *m_totalLabel = nullptr;
    QGridLayout *m_legend = nullptr;
};

} // namespace qb
