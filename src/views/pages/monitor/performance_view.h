#pragma once

#include "monitor/monitor_samples.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <array>

class QScrollArea;
class QVBoxLayout;

namespace qb {

class ExplorerModel;
class SectionCard;
class SystemMonitor;

// The performance tab of the monitor page: a column of four section cards (processor,
// memory, disk, network) beside the detail pane of the selected one. The selection is
// one setting ("monitorSection") shared by every page and kept across launches; the
// detail pane is built afresh each time its section is chosen or the page is built.
class PerformanceView final : public QWidget {
    Q_OBJECT

public:
    enum class Section { cpu, memory, disk, network };
    static constexpr std::array<Section, 4> sections{Section::cpu, Section::memory, Section::disk, Section::network};
    static constexpr char sectionKey[] = "monitorSection";

    // A stored value that names no section reads as cpu.
    static Section sectionFromRaw(const QString &raw);
    static QString rawValue(Section section);
    static QString title(Section section);
    static QString symbol(Section section);
    static QColor colour(Section section);
    // The card's headline, its detail line and its sparkline's points (0 to 1).
    static QString valueText(Section section, const SystemMonitor &monitor);
    static QString detailText(Section section, const SystemMonitor &monitor);
    static QList<double> history(Section section, const SystemMonitor &monitor);

    PerformanceView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent = nullptr);

    Section section() const { return m_section; }
    // Stores `section` for every page and shows it here.
    void setSection(Section section);
    SectionCard *card(Section section) const { return m_cards[size_t(section)]; }
    // The detail pane on show.
    QWidget *detail() const { return m_detail; }

private:
    void followStoredSection();
    void showSection();
    void refreshCards();

    ExplorerModel &m_model;
    SystemMonitor &m_monitor;
    Section m_section;
    std::array<SectionCard *, 4> m_cards{};
    QScrollArea *m_detailScroll = nullptr;
    QWidget *m_detail = nullptr;
};

} // namespace qb
