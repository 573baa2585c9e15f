/*
 * Lays out a fixed-width column of section cards beside a scrolled detail pane, and keeps both in
 * step with the stored section and the monitor's figures. The static functions turn a section into
 * its stored key, texts, colour and history, which the constructor and refreshCards hand to the
 * cards. A click goes to setSection, which writes the setting; followStoredSection then reads it
 * back, and showSection marks the card and swaps the pane. A change of the setting made elsewhere
 * joins the same path through UserDefaults::changed. Samples refresh only the cards here, since
 * the pane gets the monitor itself when it is built.
 */
#include "views/pages/monitor/performance_view.h"

#include "disk/volume_info.h"
#include "monitor/system_monitor.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/pages/monitor/detail_panes.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/section_card.h"
#include "views/widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qb {

namespace {

// In pixels, margins included: with 12 on either side the cards get at most 250 - 24 = 226.
constexpr int cardColumnWidth = 250;

} // namespace

// Inverts rawValue by trying the sections in turn, so the keys are written down in one place only.
// The match is exact: "disk" gives disk, while "Disk", or the null string passed for a missing
// setting, ends at cpu.
PerformanceView::Section PerformanceView::sectionFromRaw(const QString &raw)
{
    for (Section section : sections) {
        if (raw == rawValue(section))
            return section;
    }
    return Section::cpu;
}

// These strings are what the settings hold. Renaming one makes a choice already stored under the
// old key read back as cpu.
QString PerformanceView::rawValue(Section section)
{
    switch (section) {
    case Section::cpu:
        return QStringLiteral("cpu");
    case Section::memory:
        return QStringLiteral("memory");
    case Section::disk:
        return QStringLiteral("disk");
    case Section::network:
        return QStringLiteral("network");
    }
    return {};
}

QString PerformanceView::title(Section section)
{
    switch (section) {
    case Section::cpu:
        return Quillbrook::tr("CPU");
    case Section::memory:
        return Quillbrook::tr("Memória");
    case Section::disk:
        return Quillbrook::tr("Disco");
    case Section::network:
        return Quillbrook::tr("Rede");
    }
    return {};
}

QString PerformanceView::symbol(Section section)
{
    switch (section) {
    case Section::cpu:
        return QStringLiteral("cpu");
    case Section::memory:
        return QStringLiteral("memorychip");
    case Section::disk:
        return QStringLiteral("internaldrive");
    case Section::network:
        return QStringLiteral("network");
    }
    return {};
}

QColor PerformanceView::colour(Section section)
{
    switch (section) {
    case Section::cpu:
        return monitor::cpuColor();
    case Section::memory:
        return monitor::memoryColor();
    case Section::disk:
        return monitor::diskColor();
    case Section::network:
        return monitor::networkColor();
    }
    return {};
}

// CPU adds the user and system shares, and the two rate sections add both directions, so one
// headline stands for the section's whole load.
QString PerformanceView::valueText(Section section, const SystemMonitor &monitor)
{
    switch (section) {
    case Section::cpu:
        return monitor::formatPercent(monitor.cpu().user + monitor.cpu().system);
    case Section::memory:
        return monitor::formatPercent(monitor::usedMemoryFraction(monitor.memory()));
    case Section::disk:
        return monitor::formatRate(monitor.disk().read + monitor.disk().write);
    case Section::network:
        return monitor::formatRate(monitor.network().read + monitor.network().write);
    }
    return {};
}

QString PerformanceView::detailText(Section section, const SystemMonitor &monitor)
{
    switch (section) {
    case Section::cpu:
        return Quillbrook::tr("%1 núcleos").arg(monitor.coreCount());
    case Section::memory:
        return monitor::memoryUseText(monitor.memory());
    case Section::disk:
        // The two-argument arg fills both places in one pass, so nothing in the first rate's text
        // can be mistaken for a place marker.
        return Quillbrook::tr("L %1 · G %2")
            .arg(monitor::formatRate(monitor.disk().read), monitor::formatRate(monitor.disk().write));
    case Section::network:
        // For the network, read is what arrives (↓) and write is what leaves (↑).
        return Quillbrook::tr("↓ %1 · ↑ %2")
            .arg(monitor::formatRate(monitor.network().read), monitor::formatRate(monitor.network().write));
    }
    return {};
}

// The CPU and memory histories are passed on as they are, so the monitor must already keep them as
// fractions. Rates have no fixed ceiling: both directions are summed first, then brought to scale
// by normalizedHistory.
QList<double> PerformanceView::history(Section section, const SystemMonitor &monitor)
{
    switch (section) {
    case Section::cpu:
        return monitor.cpuHistory();
    case Section::memory:
        return monitor.memoryHistory();
    case Section::disk:
        return monitor::normalizedHistory(monitor::summedRates(monitor.diskHistory()));
    case Section::network:
        return monitor::normalizedHistory(monitor::summedRates(monitor.networkHistory()));
    }
    return {};
}

PerformanceView::PerformanceView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent)
    : QWidget(parent), m_model(model), m_monitor(monitor),
      m_section(sectionFromRaw(UserDefaults::shared().string(QLatin1String(sectionKey)).value_or(QString())))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *cardScroll = new QScrollArea(this);
    cardScroll->setFrameShape(QFrame::NoFrame);
    cardScroll->setWidgetResizable(true);
    cardScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardScroll->setFixedWidth(cardColumnWidth);
    // The keys go to the cards and the pane's controls, which the columns scroll into
    // view; a stop on a column itself would show no focus.
    cardScroll->setFocusPolicy(Qt::NoFocus);
    auto *column = new QWidget(cardScroll);
    column->setAutoFillBackground(true);
    QPalette columnColours = column->palette();
    const QColor base = theme::textBackground(columnColours);
    // The window colour at 60 percent is flattened onto the text background. That background was
    // read beforehand, from the palette as yet unchanged.
    columnColours.setColor(
        QPalette::Window, theme::composited(theme::withOpacity(theme::windowBackground(columnColours), 0.6f), base));
    column->setPalette(columnColours);
    auto *cards = new QVBoxLayout(column);
    cards->setContentsMargins(12, 12, 12, 12);
    cards->setSpacing(8);
    for (Section section : sections) {
        auto *card = new SectionCard(title(section), symbol(section), colour(section), column);
        // The section is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(card, &SectionCard::clicked, this, [this, section] { setSection(section); });
        // The enumerator doubles as the array index, so the enum must run from 0 without gaps and
        // m_cards must have a place for each section.
        m_cards[size_t(section)] = card;
        cards->addWidget(card);
    }
    cards->addStretch(1);
    cardScroll->setWidget(column);
    layout->addWidget(cardScroll);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    layout->addWidget(line);

    m_detailScroll = new QScrollArea(this);
    m_detailScroll->setFrameShape(QFrame::NoFrame);
    m_detailScroll->setWidgetResizable(true);
    m_detailScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailScroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_detailScroll, 1);

    refreshCards();
    // showSection is called directly because m_section already holds the stored value:
    // followStoredSection would find no difference and leave the pane unbuilt.
    showSection();
    followSamples(m_monitor, this, [this] { refreshCards(); });
    connect(&UserDefaults::shared(), &UserDefaults::changed, this, [this](const QString &key) {
        if (key == QLatin1String(sectionKey))
            followStoredSection();
    });
}

// The setting is written before it is followed, so it remains the one source of the choice.
// Choosing the section already shown writes the same key again but rebuilds nothing.
void PerformanceView::setSection(Section section)
{
    UserDefaults::shared().setString(QLatin1String(sectionKey), rawValue(section));
    followStoredSection();
}

void PerformanceView::followStoredSection()
{
    const Section stored = sectionFromRaw(UserDefaults::shared().string(QLatin1String(sectionKey)).value_or(QString()));
    // One choice can arrive twice, from setSection and from the changed signal. The second arrival
    // stops here, so the pane is built once and keeps its state.
    if (stored == m_section)
        return;
    m_section = stored;
    showSection();
}

void PerformanceView::showSection()
{
    for (Section section : sections)
        m_cards[size_t(section)]->setSelected(section == m_section);
    // The old pane goes with the scroll area's widget.
    m_detail = buildDetailPane(m_section, m_model, m_monitor, m_detailScroll);
    // m_detail already points to the new pane when setWidget deletes the old one, so detail() is
    // not left with a dangling pointer.
    m_detailScroll->setWidget(m_detail);
}

// Needs all the cards in m_cards, so the constructor calls it only after its loop. followSamples
// runs it both after a sample's figures and after a process list.
void PerformanceView::refreshCards()
{
    for (Section section : sections) {
        m_cards[size_t(section)]->setFigures(
            valueText(section, m_monitor), detailText(section, m_monitor), history(section, m_monitor));
    }
}

} // namespace qb
