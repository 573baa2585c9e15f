/*
 * Supplies the building blocks of the monitor's pages: an exclusive row of buttons, tiles with a
 * caption and a figure, a grid that wraps those tiles, and a pane's heading. The tiles and the
 * heading are built once and then updated in place at each sample, touching a label only when its
 * text differs. The grid picks its column count from its width and the widest caption, then fixes
 * its own height to match, so a change to a tile's margins or fonts also changes the wrapping.
 */
#include "views/pages/monitor/monitor_widgets.h"

#include "items/theme_icons.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

// The least width of a column, in pixels; a longer caption widens it.
constexpr int tileMinimumColumn = 140;
constexpr int tileSpacing = 10;

} // namespace

QFont figureFont(QFont base, qreal points, QFont::Weight weight)
{
    // The desktop's sans fonts draw their digits at one width by default; asking for the
    // tabular figures explicitly needs a newer Qt than the one we build against.
    return analyser::sizedFont(std::move(base), points, weight);
}

SegmentedSwitch::SegmentedSwitch(const QList<Item> &items, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const Item &item : items) {
        // The chosen side sits on the selection fill, readable in either theme and apart
        // from the keyboard's ring.
        auto *button = new LabelButton(item.symbol, item.title, 8, this);
        button->setCheckable(true);
        // The group is still empty for the first button only, which is how that one gets the Tab
        // stop.
        button->setAccessibleName(item.title);
        // Until a button is chosen, the first stands for the switch.
        button->setFocusPolicy(m_group->buttons().isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
        // The selected look follows the checked state, however the button came to be checked.
        connect(button, &QAbstractButton::toggled, button, [button](bool on) { button->setSelected(on); });
        // The id is the number of buttons added before, so ids run 0, 1, 2 in the order of the
        // items. current(), setCurrent() and button() rely on this.
        m_group->addButton(button, int(m_group->buttons().size()));
        layout->addWidget(button);
    }
    m_group->setExclusive(true);
    // idClicked reports clicks but not setChecked(), so setCurrent() announces nothing and an
    // owner can follow a stored choice without setting off another change.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedSwitch::currentChanged);
    // Tab stops once, at the chosen side, whichever side had the keys last; the arrow
    // keys choose another.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A new choice toggles two buttons, one off and one on; only the one switched on moves the
        // Tab stop.
        if (!checked)
            return;
        for (QAbstractButton *button : m_group->buttons())
            button->setFocusPolicy(button == m_group->button(id) ? Qt::StrongFocus : Qt::ClickFocus);
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int SegmentedSwitch::current() const
{
    // -1 while no button is chosen.
    return m_group->checkedId();
}

void SegmentedSwitch::setCurrent(int index)
{
    // An index without a button leaves the choice as it was.
    if (QAbstractButton *chosen = m_group->button(index))
        chosen->setChecked(true);
}

QAbstractButton *SegmentedSwitch::button(int index) const
{
    return m_group->button(index);
}

StatTile::StatTile(const QString &label, QWidget *parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_value(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    m_label->setFont(analyser::sizedFont(m_label->font(), 11));
    followPalette(*m_label, QPalette::WindowText, theme::secondaryText);
    m_value->setFont(figureFont(m_value->font(), 18, QFont::DemiBold));
    layout->addWidget(m_label);
    layout->addWidget(m_value);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A dash stands in until the first figure arrives.
    setValue(QStringLiteral("—"));
}

void StatTile::setValue(const QString &value, const QColor &colour)
{
    if (value != m_value->text())
        m_value->setText(value);
    // An invalid colour means the theme's primary text colour, worked out in applyColour().
    if (colour != m_colour) {
        m_colour = colour;
        applyColour();
    }
}

QString StatTile::label() const
{
    return m_label->text();
}

QString StatTile::value() const
{
    return m_value->text();
}

int StatTile::captionWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    // Uses the width the caption asks for, not the one it has now, so the grid can choose columns
    // in which no caption is cut. The figure's width is not counted.
    return m_label->sizeHint().width() + margins.left() + margins.right();
}

void StatTile::applyColour()
{
    setTextColour(*m_value, m_colour.isValid() ? m_colour : theme::primaryText(palette()));
}

void StatTile::changeEvent(QEvent *event)
{
    // Only the primary text colour depends on the palette; a colour given by the caller stays
    // through a change of theme.
    if (event->type() == QEvent::PaletteChange && !m_colour.isValid())
        applyColour();
    QWidget::changeEvent(event);
}

void StatTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, theme::withOpacity(palette().color(QPalette::WindowText), 0.04f));
}

TileGrid::TileGrid(QWidget *parent) : QWidget(parent), m_layout(new QGridLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setHorizontalSpacing(tileSpacing);
    m_layout->setVerticalSpacing(tileSpacing);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

StatTile *TileGrid::addTile(const QString &label)
{
    auto *tile = new StatTile(label, this);
    m_tiles.append(tile);
    // At least one column, since arrange() divides by the count. The next resize picks the number
    // that really fits.
    arrange(std::max(1, m_columns));
    return tile;
}

int TileGrid::columnsFor(int width) const
{
    int column = tileMinimumColumn;
    for (const StatTile *tile : m_tiles)
        column = std::max(column, tile->captionWidth());
    // A row of n columns has n - 1 gaps, so one gap is added to the width before dividing. At 620
    // wide with columns of 140, 630 / 150 gives 4. A grid narrower than one column still gets 1.
    const int fitting = std::max(1, (width + tileSpacing) / (column + tileSpacing));
    const int tiles = int(m_tiles.size());
    // With room to spare the count may exceed the number of tiles; the empty columns then take
    // their share of the width and the tiles do not stretch across it.
    if (tiles <= fitting)
        return fitting;
    // Tiles that must wrap share their rows evenly (six in 3 + 3, not 5 + 1), so no
    // tile stands alone on a row of its own.
    const int rows = (tiles + fitting - 1) / fitting;
    // Both divisions round up: six tiles where five fit need (6 + 4) / 5 = 2 rows, hence (6 + 1) /
    // 2 = 3 columns. The result never exceeds what fits.
    return (tiles + rows - 1) / rows;
}

int TileGrid::heightForWidth(int width) const
{
    return heightForColumns(columnsFor(width));
}

int TileGrid::heightForColumns(int columns) const
{
    if (m_tiles.isEmpty())
        return 0;
    const int rows = int((m_tiles.size() + columns - 1) / columns);
    // The first tile's height stands for every row, as all tiles share the same fonts and margins.
    // Six tiles in 3 columns take two tile heights and one gap of 10.
    return rows * m_tiles.first()->sizeHint().height() + (rows - 1) * tileSpacing;
}

void TileGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int columns = columnsFor(width());
    // arrange() fixes the height and so can cause another resize; that one finds the same column
    // count and ends here.
    if (columns != m_columns)
        arrange(columns);
}

void TileGrid::arrange(int columns)
{
    m_columns = columns;
    // This takes the tiles out of the layout only; they remain children of the grid and are placed
    // again below.
    for (StatTile *tile : std::as_const(m_tiles))
        m_layout->removeWidget(tile);
    // A grid layout keeps its column count after its items are gone, so columns left from a wider
    // arrangement would go on taking space unless their stretch is cleared.
    for (int column = 0; column < m_layout->columnCount(); ++column)
        m_layout->setColumnStretch(column, 0);
    // Fills row by row: with 3 columns, the tile at index 4 goes to row 1, column 1.
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_layout->addWidget(m_tiles[i], int(i / columns), int(i % columns));
    for (int column = 0; column < columns; ++column)
        m_layout->setColumnStretch(column, 1);
    setFixedHeight(heightForColumns(columns));
}

DetailHeader::DetailHeader(const QString &title, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title, this)), m_subtitle(new QLabel(this)), m_value(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title->setFont(analyser::sizedFont(m_title->font(), 20, QFont::DemiBold));
    m_subtitle->setFont(analyser::sizedFont(m_subtitle->font(), 12));
    m_subtitle->setWordWrap(true);
    followPalette(*m_subtitle, QPalette::WindowText, theme::secondaryText);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    // The texts take all the spare width, so a long subtitle wraps beside the figure instead of
    // pushing it aside.
    layout->addLayout(texts, 1);
    m_value->setFont(figureFont(m_value->font(), 30, QFont::Bold));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The section's colour is set once here and, unlike the subtitle's, does not follow the
    // palette.
    setTextColour(*m_value, colour);
    layout->addWidget(m_value, 0, Qt::AlignTop);
}

void DetailHeader::setSubtitle(const QString &subtitle)
{
    // Unchanged text is not set again, which spares the label an update at every sample.
    if (subtitle != m_subtitle->text())
        m_subtitle->setText(subtitle);
}

void DetailHeader::setValue(const QString &value)
{
    if (value != m_value->text())
        m_value->setText(value);
}

QString DetailHeader::title() const
{
    return m_title->text();
}

QString DetailHeader::subtitle() const
{
    return m_subtitle->text();
}

QString DetailHeader::value() const
{
    return m_value->text();
}

} // namespace qb
