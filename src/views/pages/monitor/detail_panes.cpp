/*
 * Builds the four detail panes of the system monitor and keeps their figures current. The
 * DetailPane base supplies the header, the chart and the tile grid; a subclass constructor adds
 * its own tiles and blocks and ends with followMonitor(), which fills the pane and ties refresh()
 * to new samples. Each refresh() reads the monitor's latest values and histories, and addresses
 * tiles by their position, so it depends on the order in which the constructor added them. The
 * disk pane also lists volumes, which arrive separately from the samples through askVolumes().
 */
#include "views/pages/monitor/detail_panes.h"

#include "disk/disk_info_target.h"
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "monitor/system_monitor.h"
#include "platform/fs/detached_work.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/monitor/big_chart.h"
#include "views/pages/monitor/memory_composition.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

// A count with the locale's grouping, or "—" while nothing was counted.
QString countOrDash(int count)
{
    return count > 0 ? QLocale().toString(count) : QStringLiteral("—");
}

QLabel *headline(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(analyser::headlineFont(label->font()));
    return label;
}

// The primary tone gives an invalid QColor, that is, no colour of its own. The other tones are
// worked out against the text background of the widget's current palette, so the result holds for
// that palette only.
QColor toneOnPage(monitor::Tone tone, const QWidget &widget)
{
    if (tone == monitor::Tone::primary)
        return {};
    return monitor::toneColour(tone, widget.palette(), theme::textBackground(widget.palette()));
}

} // namespace

// Subclasses append to this layout, so the order of their constructor calls is the order on
// screen, below the header.
DetailPane::DetailPane(SystemMonitor &monitor, const QString &title, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_monitor(monitor), m_layout(new QVBoxLayout(this)),
      m_header(new DetailHeader(title, colour, this))
{
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(18);
    m_layout->addWidget(m_header);
}

// Has to run before a subclass adds tiles or inserts blocks relative to the grid, because m_tiles
// has no grid until then.
void DetailPane::addChart(BigChart *chart)
{
    m_chart = chart;
    m_layout->addWidget(chart);
    m_tiles = new TileGrid(this);
    m_layout->addWidget(m_tiles);
}

// Meant as the last step of a subclass constructor. By then the object is of the subclass's type,
// so refresh() reaches the subclass, which it would not do from DetailPane's own constructor, and
// the chart and tiles it fills exist. The stretch comes after all the content and keeps it at the
// top of the pane.
void DetailPane::followMonitor()
{
    refresh();
    m_layout->addStretch(1);
    followSamples(m_monitor, this, [this] { refresh(); });
}

// Compares with the translated label exactly as it was given to addTile(). Returns the first
// match, or null when there is none or the pane has no grid yet.
StatTile *DetailPane::tile(const QString &label) const
{
    if (!m_tiles)
        return nullptr;
    for (StatTile *tile : m_tiles->tiles()) {
        if (tile->label() == label)
            return tile;
    }
    return nullptr;
}

CpuDetail::CpuDetail(SystemMonitor &monitor, QWidget *parent)
    : DetailPane(monitor, Quillbrook::tr("CPU"), monitor::cpuColor(), parent)
{
    // Usage is a fraction, so the axis is fixed at 1.0 and does not rescale with the samples.
    addChart(new BigChart({{Quillbrook::tr("Uso total"), monitor::cpuColor()}}, 1.0, monitor::formatPercent, this));
    // refresh() sets these tiles by index, 0 to 4 in this order; a tile added or moved here needs
    // the same change there.
    for (const QString &label : {Quillbrook::tr("Usuário"), Quillbrook::tr("Sistema"), Quillbrook::tr("Ocioso"),
             Quillbrook::tr("Processos"), Quillbrook::tr("Threads")})
        m_tiles->addTile(label);
    m_note = new QLabel(Quillbrook::tr("Processos e threads aparecem depois de abrir a aba Processos uma vez."), this);
    m_note->setWordWrap(true);
    m_note->setFont(analyser::sizedFont(m_note->font(), 10));
    followPalette(*m_note, QPalette::WindowText, analyser::tertiaryText);
    m_layout->addWidget(m_note);
    followMonitor();
}

void CpuDetail::refresh()
{
    const CPUSample &cpu = m_monitor.cpu();
    m_header->setSubtitle(Quillbrook::tr("%1 núcleos — uso nos últimos 90 segundos").arg(m_monitor.coreCount()));
    m_header->setValue(monitor::formatPercent(cpu.user + cpu.system));
    m_chart->setValues({m_monitor.cpuHistory()});
    const QList<StatTile *> &tiles = m_tiles->tiles();
    tiles[0]->setValue(monitor::formatPercent(cpu.user), monitor::cpuColor());
    tiles[1]->setValue(monitor::formatPercent(cpu.system), monitor::systemColor());
    // Idle is what the other two leave. Rounding or uneven samples may bring them above 1, as 0.70
    // and 0.31 would, and the remainder of -0.01 is then shown as 0.
    tiles[2]->setValue(monitor::formatPercent(std::max(0.0, 1 - (cpu.user + cpu.system))));
    // A count of 0 shows as a dash rather than a number, which is the state the note below the
    // tiles explains.
    tiles[3]->setValue(countOrDash(m_monitor.processCount()));
    tiles[4]->setValue(countOrDash(m_monitor.threadCount()));
}

MemoryDetail::MemoryDetail(SystemMonitor &monitor, QWidget *parent)
    : DetailPane(monitor, Quillbrook::tr("Memória"), monitor::memoryColor(), parent)
{
    addChart(new BigChart({{Quillbrook::tr("Em uso"), monitor::memoryColor()}}, 1.0, monitor::formatPercent, this));
    // The composition block sits between the chart and the tiles.
    auto *block = new QWidget(this);
    auto *blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(8);
    blockLayout->addWidget(headline(Quillbrook::tr("Composição"), block));
    m_bar = new CompositionBar(block);
    blockLayout->addWidget(m_bar);
    blockLayout->addWidget(compositionLegend(block));
    // At this point the layout holds the header, the chart and the tiles at 0, 1 and 2; inserting
    // at the index of the tiles puts the block at 2 and moves them to 3.
    m_layout->insertWidget(m_layout->indexOf(m_tiles), block);

    // Indices 0 to 5 in refresh() follow this order.
    for (const QString &label :
        {Quillbrook::tr("Pressão de memória"), Quillbrook::tr("Apps"), Quillbrook::tr("Conectada"),
            Quillbrook::tr("Comprimida"), Quillbrook::tr("Arquivos em cache"), Quillbrook::tr("Swap usado")})
        m_tiles->addTile(label);

    m_warning = new QWidget(this);
    auto *warningRow = new QHBoxLayout(m_warning);
    warningRow->setContentsMargins(0, 0, 0, 0);
    warningRow->setSpacing(6);
    // A function of the palette rather than a fixed colour, so that the icon and the text share
    // one rule and can be coloured again for another palette.
    const auto warningColour = [](const QPalette &palette) {
        return monitor::toneColour(monitor::Tone::orange, palette, theme::textBackground(palette));
    };
    warningRow->addWidget(
        new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 16, warningColour, m_warning), 0,
        Qt::AlignTop);
    auto *text =
        new QLabel(Quillbrook::tr("A memória está apertada: o sistema está comprimindo e usando o disco (swap). "
                                  "Feche apps que não está usando — veja quem mais consome na aba Processos, "
                                  "ordenando por Memória."),
            m_warning);
    text->setWordWrap(true);
    text->setFont(analyser::sizedFont(text->font(), 12));
    followPalette(*text, QPalette::WindowText, warningColour);
    warningRow->addWidget(text, 1);
    m_layout->addWidget(m_warning);
    followMonitor();
}

void MemoryDetail::refresh()
{
    const MemorySample &memory = m_monitor.memory();
    m_header->setSubtitle(Quillbrook::tr("%1 em uso de %2")
                              .arg(formatMemorySize(monitor::usedMemory(memory)), formatMemorySize(memory.total)));
    m_header->setValue(monitor::formatPercent(monitor::usedMemoryFraction(memory)));
    m_chart->setValues({m_monitor.memoryHistory()});
    m_bar->setMemory(memory);
    const monitor::PressureText pressure = monitor::pressureText(memory.pressureLevel);
    const QList<StatTile *> &tiles = m_tiles->tiles();
    // The tone is turned into a colour at each refresh, so after a change of palette the tile has
    // a matching colour from the next sample on.
    tiles[0]->setValue(pressure.text, toneOnPage(pressure.tone, *this));
    tiles[1]->setValue(formatMemorySize(memory.app));
    tiles[2]->setValue(formatMemorySize(memory.wired));
    tiles[3]->setValue(formatMemorySize(memory.compressed));
    tiles[4]->setValue(formatMemorySize(memory.cached));
    tiles[5]->setValue(formatMemorySize(memory.swapUsed), toneOnPage(monitor::swapTone(memory.swapUsed), *this));
    // Decided anew for each sample, so the warning goes away again once the pressure level no
    // longer calls for it.
    m_warning->setVisible(monitor::pressureWarns(memory.pressureLevel));
}

// The space block is finished before followMonitor() adds the closing stretch; added later, it
// would sit below the stretch. The volumes passed in may be empty, which leaves just the heading
// and its button until askVolumes() brings an answer.
DiskDetail::DiskDetail(ExplorerModel &model, SystemMonitor &monitor, std::vector<VolumeInfo> volumes, QWidget *parent)
    : DetailPane(monitor, Quillbrook::tr("Disco"), monitor::diskColor(), parent), m_model(model),
      m_returnPath(std::make_shared<ReturnPath>(this))
{
    m_header->setSubtitle(Quillbrook::tr("Leitura e gravação de todos os discos"));
    // Rates have no natural maximum, so none is given and the top of the axis follows the values.
    // The read series comes first and the write series second, as in the lists refresh() passes.
    addChart(new BigChart(
        {{Quillbrook::tr("Leitura"), monitor::diskColor()}, {Quillbrook::tr("Gravação"), monitor::orange()}},
        std::nullopt, monitor::formatRate, this));
    m_tiles->addTile(Quillbrook::tr("Leitura"));
    m_tiles->addTile(Quillbrook::tr("Gravação"));

    auto *space = new QWidget(this);
    m_spaceLayout = new QVBoxLayout(space);
    m_spaceLayout->setContentsMargins(0, 0, 0, 0);
    m_spaceLayout->setSpacing(10);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(headline(Quillbrook::tr("Espaço"), space));
    titleRow->addStretch(1);
    m_analyse = new QPushButton(Quillbrook::tr("Ver o que ocupa espaço"), space);
    m_analyse->setIcon(
        QIcon(symbolPixmap(QStringLiteral("chart.pie"), 16, devicePixelRatioF(), theme::primaryText(palette()))));
    connect(m_analyse, &QPushButton::clicked, this, [this] { m_model.showDiskUsage(); });
    titleRow->addWidget(m_analyse);
    m_spaceLayout->addLayout(titleRow);
    m_layout->addWidget(space);
    setVolumes(volumes);
    followMonitor();
}

DiskDetail::~DiskDetail()
{
    // The answer to a volume question captures this pane, so the return path shared with that
    // question is closed before the members the answer would use are destroyed.
    m_returnPath->close();
}

// Questions are numbered, and an answer older than the one on show is dropped. With questions 1
// and 2 under way, answer 2 arriving first sets m_volumesShown to 2 and answer 1 is then ignored;
// arriving in order, 1 is shown and 2 replaces it. An early answer is thus used without waiting
// for the newest.
void DiskDetail::askVolumes(const VolumeQuestion &question)
{
    const quint64 asked = ++m_volumeQuestion;
    question(m_returnPath, [this, asked](std::vector<VolumeInfo> volumes) {
        if (asked < m_volumesShown)
            return;
        m_volumesShown = asked;
        setVolumes(volumes);
    });
}

// Replaces all rows at once. They live in one block widget, so deleting it removes them together
// with their buttons and bars, and m_rows is cleared because it points into that block.
void DiskDetail::setVolumes(const std::vector<VolumeInfo> &volumes)
{
    delete m_rowBlock;
    m_rows.clear();
    // The block shares the button's parent, the widget whose layout it joins below.
    m_rowBlock = new QWidget(m_analyse->parentWidget());
    auto *block = new QVBoxLayout(m_rowBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(m_spaceLayout->spacing());
    for (const VolumeInfo &volume : volumes)
        addVolumeRow(volume, *block);
    m_spaceLayout->addWidget(m_rowBlock);
    // Rows that came late still follow their button in the keyboard's order.
    QWidget *previous = m_analyse;
    for (const VolumeRow &row : std::as_const(m_rows)) {
        setTabOrder(previous, row.details);
        previous = row.details;
    }
}

// A volume of 500 with 125 free gives 0.75. Free space above the total counts as nothing used, and
// a total of 0 or less gives 0 instead of a division by zero.
double DiskDetail::usedFraction(const VolumeInfo &volume)
{
    if (volume.total <= 0)
        return 0;
    return double(std::max<qint64>(0, volume.total - volume.free)) / double(volume.total);
}

// The limit itself is still normal: 0.9 keeps the disk colour, and only a larger fraction turns
// red.
QColor DiskDetail::barColour(double fraction)
{
    return fraction > 0.9 ? monitor::red() : monitor::diskColor();
}

void DiskDetail::showDiskDetails(const VolumeInfo &volume)
{
    // A new id per request makes two requests for the same volume different targets.
    m_model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), volume.url});
}

void DiskDetail::addVolumeRow(const VolumeInfo &volume, QVBoxLayout &block)
{
    auto *row = new QWidget(m_rowBlock);
    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(4);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    auto *name = new QLabel(volume.name, row);
    name->setFont(analyser::sizedFont(name->font(), 12, QFont::Medium));
    first->addWidget(name);
    auto *details = new LabelButton(QStringLiteral("info.circle"), Quillbrook::tr("Detalhes"), 4, row);
    details->setAccent(true);
    // Every row has its "Detalhes": a screen reader names the volume it is for.
    details->setAccessibleDescription(volume.name);
    details->setFont(analyser::sizedFont(details->font(), 11));
    // The volume is captured by value, so a click depends neither on the list passed to
    // setVolumes() nor on m_rows.
    connect(details, &QToolButton::clicked, this, [this, volume] { showDiskDetails(volume); });
    first->addWidget(details);
    first->addStretch(1);
    auto *space = new QLabel(
        Quillbrook::tr("%1 livres de %2").arg(formatFileSize(volume.free), formatFileSize(volume.total)), row);
    space->setFont(analyser::sizedFont(space->font(), 11));
    followPalette(*space, QPalette::WindowText, theme::secondaryText);
    first->addWidget(space);
    rowLayout->addLayout(first);
    auto *bar = new QProgressBar(row);
    // QProgressBar counts in whole numbers, so the fraction is shown in thousandths: 0.75 becomes
    // 750.
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    const double fraction = usedFraction(volume);
    bar->setValue(int(fraction * 1000));
    // Tinted through the bar's own palette, once per row. refresh() leaves the rows alone; a new
    // fill or colour comes with the rows that setVolumes() rebuilds.
    QPalette tint = bar->palette();
    tint.setColor(QPalette::Highlight, barColour(fraction));
    bar->setPalette(tint);
    bar->setAccessibleName(volume.name);
    rowLayout->addWidget(bar);
    block.addWidget(row);
    m_rows.append({volume, details, space, bar});
}

// The header shows reading and writing added up, while the chart and the tiles keep them apart.
// The one history of paired samples is split into two lists, in the order of the chart's series.
void DiskDetail::refresh()
{
    const ThroughputSample &disk = m_monitor.disk();
    m_header->setValue(monitor::formatRate(disk.read + disk.write));
    m_chart->setValues({monitor::ratesOf(m_monitor.diskHistory(), &ThroughputSample::read),
        monitor::ratesOf(m_monitor.diskHistory(), &ThroughputSample::write)});
    m_tiles->tiles()[0]->setValue(monitor::formatRate(disk.read), monitor::diskColor());
    m_tiles->tiles()[1]->setValue(monitor::formatRate(disk.write), toneOnPage(monitor::Tone::orange, *this));
}

NetworkDetail::NetworkDetail(SystemMonitor &monitor, QWidget *parent)
    : DetailPane(monitor, Quillbrook::tr("Rede"), monitor::networkColor(), parent)
{
    m_header->setSubtitle(Quillbrook::tr("Todas as conexões (Wi-Fi, cabo, VPN)"));
    addChart(new BigChart(
        {{Quillbrook::tr("Recebido"), monitor::networkColor()}, {Quillbrook::tr("Enviado"), monitor::cpuColor()}},
        std::nullopt, monitor::formatRate, this));
    m_tiles->addTile(Quillbrook::tr("Recebendo ↓"));
    m_tiles->addTile(Quillbrook::tr("Enviando ↑"));
    followMonitor();
}

// Works on the same sample type as the disk pane: here `read` is what is received and `write` what
// is sent, matching the order of the series and tiles in the constructor.
void NetworkDetail::refresh()
{
    const ThroughputSample &network = m_monitor.network();
    m_header->setValue(monitor::formatRate(network.read + network.write));
    m_chart->setValues({monitor::ratesOf(m_monitor.networkHistory(), &ThroughputSample::read),
        monitor::ratesOf(m_monitor.networkHistory(), &ThroughputSample::write)});
    m_tiles->tiles()[0]->setValue(monitor::formatRate(network.read), monitor::networkColor());
    m_tiles->tiles()[1]->setValue(monitor::formatRate(network.write), monitor::cpuColor());
}

// The pane is created as a child of `parent`, which then owns it. A value that is none of the
// listed sections gives null.
QWidget *buildDetailPane(
    PerformanceView::Section section, ExplorerModel &model, SystemMonitor &monitor, QWidget *parent)
{
    switch (section) {
    case PerformanceView::Section::cpu:
        return new CpuDetail(monitor, parent);
    case PerformanceView::Section::memory:
        return new MemoryDetail(monitor, parent);
    case PerformanceView::Section::disk: {
        // Built without volumes, so the pane can appear before they are known; the answer to the
        // question asked next fills in the rows.
        auto *pane = new DiskDetail(model, monitor, {}, parent);
        pane->askVolumes(&askVolumesLater);
        return pane;
    }
    case PerformanceView::Section::network:
        return new NetworkDetail(monitor, parent);
    }
    return nullptr;
}

} // namespace qb
