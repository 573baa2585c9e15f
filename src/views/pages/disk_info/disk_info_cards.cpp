/*
 * Builds the widgets of the disk-details cards from a DiskInfoReport. makeReportCards() fixes the
 * order and fills each card through the grid, partition and swap builders, which share the small
 * label and layout helpers at the top. Texts are copied into labels as they are built, so the
 * widgets do not follow later changes to the report. Content is often made without a parent and
 * gets one when a card takes it in.
 */
#include "views/pages/disk_info/disk_info_cards.h"

#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/disk_info/partition_bar.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qb {

namespace {

// Identifiers: quieter than secondary text, yet never too faint to be read on a card.
QColor tertiaryText(const QPalette &palette)
{
    return theme::readableOn(
        theme::withOpacity(theme::primaryText(palette), 0.35f), cardBackground(palette), theme::textContrast);
}

// Primary text keeps the label's own palette; the other two are recoloured through
// followPalette().
enum class Tone { primary, secondary, tertiary };

// The text is set as plain, so a volume or file name containing markup shows literally. Only size
// and weight are changed, which keeps the widget's font family.
QLabel *textLabel(const QString &text, int pixelSize, QWidget *parent, Tone tone = Tone::primary,
    QFont::Weight weight = QFont::Normal)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    if (tone == Tone::secondary)
        followPalette(*label, QPalette::WindowText, theme::secondaryText);
    else if (tone == Tone::tertiary)
        followPalette(*label, QPalette::WindowText, tertiaryText);
    return label;
}

// The margins are zeroed because rows are nested inside columns and cards, where the style's
// default margins would add up.
QHBoxLayout *rowLayout(QWidget *row, int spacing)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout *columnLayout(QWidget *column, int spacing)
{
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// `index` is the partition's position in its disk's list and serves only to pick the swatch's
// colour.
QWidget *partitionEntry(const DiskInfoReport::Partition &partition, std::size_t index, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    QVBoxLayout *layout = columnLayout(entry, 6);
    auto *row = new QWidget(entry);
    QHBoxLayout *line = rowLayout(row, 8);
    line->addWidget(new PartitionSwatch(partitionColour(index), row));
    line->addWidget(textLabel(partition.name, 12, row, Tone::primary, QFont::DemiBold));
    line->addWidget(textLabel(partition.type, 11, row, Tone::secondary));
    line->addStretch(1);
    line->addWidget(textLabel(formatFileSize(partition.size), 12, row, Tone::primary, QFont::Medium));
    line->addWidget(textLabel(partition.id, 10, row, Tone::tertiary));
    layout->addWidget(row);
    // Stopping here avoids an empty column with its spacing. It also means that free space in the
    // container is shown only along with volumes.
    if (partition.volumes.empty())
        return entry;

    auto *volumes = new QWidget(entry);
    QVBoxLayout *column = columnLayout(volumes, 3);
    // Lines the volumes up under the partition's name: 12 for the swatch plus 8 for the row's
    // spacing.
    column->setContentsMargins(20, 0, 0, 0);
    for (const DiskInfoReport::APFSVolume &volume : partition.volumes)
        column->addWidget(makeVolumeRow(volume, partition.size, volumes));
    // Tests for presence, not size: a container with 0 bytes free still gets its line.
    if (partition.containerFree) {
        QLabel *free = textLabel(Quillbrook::tr("Livre no contêiner: %1").arg(formatFileSize(*partition.containerFree)),
            10, volumes, Tone::secondary);
        column->addWidget(free, 0, Qt::AlignRight);
    }
    layout->addWidget(volumes);
    return entry;
}

} // namespace

// The opaque result of the translucent fill that DiskInfoCard::paintEvent() draws, needed to judge
// text contrast. Both use 0.04 and must change together. Black text on a white window gives about
// 245 per channel.
QColor cardBackground(const QPalette &palette)
{
    return theme::composited(theme::withOpacity(theme::primaryText(palette), 0.04f), theme::windowBackground(palette));
}

DiskInfoCard::DiskInfoCard(const QString &symbol, const QString &title, QWidget *parent)
    : QWidget(parent), m_title(title), m_symbol(symbol), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(14, 14, 14, 14);
    m_layout->setSpacing(10);
    auto *heading = new QWidget(this);
    QHBoxLayout *line = rowLayout(heading, 6);
    line->addWidget(new SymbolLabel(symbol, 16, theme::primaryText, heading));
    line->addWidget(textLabel(title, 13, heading, Tone::primary, QFont::DemiBold));
    line->addStretch(1);
    m_layout->addWidget(heading);
}

// The card becomes the content's parent and so its owner; repeated calls stack downwards under the
// heading.
void DiskInfoCard::addContent(QWidget *content)
{
    content->setParent(this);
    m_layout->addWidget(content);
}

void DiskInfoCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    // The palette is read at each paint, so the fill follows a theme change without any further
    // wiring.
    painter.fillPath(shape, theme::withOpacity(theme::primaryText(palette()), 0.04f));
}

bool isWarningValue(const QString &value)
{
    return value.startsWith(QStringLiteral("⚠️"));
}

QWidget *makeFieldGrid(const std::vector<DiskInfoReport::Row> &rows, QWidget *parent)
{
    auto *grid = new QWidget(parent);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(6);
    int line = 0;
    for (const DiskInfoReport::Row &row : rows) {
        QLabel *label = textLabel(row.label, 12, grid, Tone::secondary);
        // Both cells are aligned to the top, so a label stays beside the first line of a value
        // that wraps.
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QLabel *value = textLabel(row.value, 12, grid);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (isWarningValue(row.value)) {
            // The red is worked out against the card's fill and given as a function, so it is
            // computed again for another palette.
            followPalette(*value, QPalette::WindowText,
                [](const QPalette &palette) { return theme::errorRed(cardBackground(palette)); });
        }
        layout->addWidget(label, line, 0);
        layout->addWidget(value, line, 1);
        ++line;
    }
    // Spare width goes to the values, leaving the labels only as wide as they need.
    layout->setColumnStretch(1, 1);
    return grid;
}

PartitionSwatch::PartitionSwatch(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(12, 12);
}

void PartitionSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    painter.fillPath(shape, m_colour);
}

QWidget *makePartitionsContent(const DiskInfoReport::PhysicalDisk &disk, QWidget *parent)
{
    auto *content = new QWidget(parent);
    QVBoxLayout *layout = columnLayout(content, 10);
    layout->addWidget(new PartitionBar(disk, content));
    // Legend rows keep the list's order, and the same position is passed on to choose the colour.
    for (std::size_t i = 0; i < disk.partitions.size(); ++i)
        layout->addWidget(partitionEntry(disk.partitions[i], i, content));
    return content;
}

// A size below 1 counts as 1, which avoids dividing by zero. Used 250 of 1000 gives 0.25; used 5
// of size 0 gives 5, clamped to 1; a negative use gives 0.
double volumeUsedFraction(qint64 used, qint64 partitionSize)
{
    const double total = partitionSize < 1 ? 1.0 : double(partitionSize);
    return std::clamp(double(used) / total, 0.0, 1.0);
}

QWidget *makeVolumeRow(const DiskInfoReport::APFSVolume &volume, qint64 partitionSize, QWidget *parent)
{
    auto *row = new QWidget(parent);
    QHBoxLayout *line = rowLayout(row, 6);
    auto *symbol =
        new SymbolLabel(volume.encrypted ? QStringLiteral("lock.fill") : QStringLiteral("cylinder.split.1x2"), 10,
            theme::secondaryText, row);
    // A fixed width keeps the names aligned whichever of the two symbols a row has.
    symbol->setFixedWidth(14);
    symbol->setAlignment(Qt::AlignCenter);
    line->addWidget(symbol);
    line->addWidget(textLabel(volume.name, 11, row));
    line->addWidget(textLabel(QStringLiteral("· ") + volume.role, 11, row, Tone::secondary));
    line->addStretch(1);
    auto *bar = new QProgressBar(row);
    bar->setRange(0, 1000);
    // The bar counts in thousandths because byte counts would not fit its int range. A fraction of
    // 0.3337 becomes 333.7 and is rounded to 334.
    bar->setValue(int(std::lround(volumeUsedFraction(volume.used, partitionSize) * 1000)));
    bar->setTextVisible(false);
    bar->setFixedSize(80, 6);
    bar->setAccessibleName(volume.name);
    line->addWidget(bar);
    QLabel *used = textLabel(formatFileSize(volume.used), 11, row);
    // With this width fixed, the bars of all rows end at the same place however long the size text
    // is.
    used->setFixedWidth(72);
    used->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(used);
    row->setToolTip(volume.mountPoint ? volume.id + QStringLiteral(" — ") + *volume.mountPoint : volume.id);
    return row;
}

// All rows are built at once, even while closed; the button merely shows or hides their container.
SwapFilesGroup::SwapFilesGroup(const std::vector<DiskInfoReport::SwapFile> &files, QWidget *parent)
    : QWidget(parent), m_toggle(new QToolButton(this)), m_rows(new QWidget(this))
{
    QVBoxLayout *layout = columnLayout(this, 0);
    m_toggle->setText(title(files));
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setArrowType(Qt::RightArrow);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont font = m_toggle->font();
    font.setPixelSize(12);
    m_toggle->setFont(font);
    layout->addWidget(m_toggle, 0, Qt::AlignLeft);

    QVBoxLayout *rows = columnLayout(m_rows, 2);
    rows->setContentsMargins(0, 4, 0, 0);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(11);
    for (const DiskInfoReport::SwapFile &file : files) {
        auto *row = new QWidget(m_rows);
        QHBoxLayout *line = rowLayout(row, 6);
        QLabel *name = textLabel(file.name, 11, row);
        // Replaces the font textLabel() set, so the size of 11 is repeated in the fixed font.
        name->setFont(fixed);
        line->addWidget(name);
        line->addStretch(1);
        line->addWidget(
            textLabel(file.date ? QLocale().toString(file.date->toLocalTime(), QLocale::ShortFormat) : QString(), 10,
                row, Tone::secondary));
        QLabel *size = textLabel(formatFileSize(file.size), 11, row);
        size->setFixedWidth(70);
        size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(size);
        rows->addWidget(row);
    }
    // Needed for the closed start, since toggled() is not emitted until the button's state
    // changes.
    m_rows->hide();
    layout->addWidget(m_rows);
    connect(m_toggle, &QToolButton::toggled, this, [this](bool open) {
        m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_rows->setVisible(open);
    });
}

QString SwapFilesGroup::title(const std::vector<DiskInfoReport::SwapFile> &files)
{
    qint64 total = 0;
    for (const DiskInfoReport::SwapFile &file : files)
        total += file.size;
    // Both values go into one arg() call, so a percent sign in the first could not be taken for a
    // placeholder by the second.
    return Quillbrook::tr("Arquivos de swap (%1, %2)")
        .arg(QLocale().toString(qlonglong(files.size())), formatFileSize(total));
}

// The button's checked state is the only record. Setting it from code opens the rows as well,
// since toggled() is emitted for that too.
bool SwapFilesGroup::isOpen() const
{
    return m_toggle->isChecked();
}

// The cards are children of `parent`; the vector only points to them. Two disks give 2 × 2 + 3 = 7
// cards, and a report without disks gives the last three.
std::vector<DiskInfoCard *> makeReportCards(const DiskInfoReport &report, QWidget *parent)
{
    std::vector<DiskInfoCard *> cards;
    // A card whose list is empty holds its title alone.
    const auto grid = [](const std::vector<DiskInfoReport::Row> &rows) {
        // Null stands for no content, which the next lambda checks. The grid is made without a
        // parent because addContent() supplies one.
        return rows.empty() ? nullptr : makeFieldGrid(rows, nullptr);
    };
    const auto card = [&](const char *symbol, const QString &title, QWidget *content) {
        auto *made = new DiskInfoCard(QLatin1String(symbol), title, parent);
        if (content)
            made->addContent(content);
        cards.push_back(made);
        return made;
    };
    for (const DiskInfoReport::PhysicalDisk &disk : report.disks) {
        card("internaldrive.fill", Quillbrook::tr("Disco físico"), grid(disk.fields));
        card("rectangle.split.3x1.fill", Quillbrook::tr("Partições — %1").arg(disk.scheme),
            makePartitionsContent(disk, nullptr));
    }
    card("externaldrive.fill", Quillbrook::tr("Volume"), grid(report.volumeFields));
    // Kept so that the file list can go below the fields; it is added even when there are no
    // fields.
    DiskInfoCard *swap = card("memorychip", Quillbrook::tr("Swap (memória virtual)"), grid(report.swapFields));
    // Without this test an empty list would show a button counting zero files.
    if (!report.swapFiles.empty())
        swap->addContent(new SwapFilesGroup(report.swapFiles, nullptr));
    card("waveform.path.ecg", Quillbrook::tr("Atividade"), grid(report.activityFields));
    return cards;
}

} // namespace qb
