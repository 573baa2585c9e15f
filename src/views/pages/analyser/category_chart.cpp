/*
 * Builds the whole widget once, in the constructor: the categories are filtered and sorted into
 * entries, their sum becomes the total, and ring and legend are both made from that same list, so
 * their order and colours agree. The total is laid over the ring in a shared grid cell, which lets
 * it stand alone when no chart module is given. Nothing updates the contents afterwards, so other
 * figures need a new widget. legendLines reads the texts back from the legend's layout, and so
 * depends on the columns the constructor filled.
 */
#include "views/pages/analyser/category_chart.h"

#include "platform/system/feature_module.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/elided_label.h"
#include "views/widgets/chart_module.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {

QLabel *label(const QString &text, qreal points, QFont::Weight weight, QWidget *parent)
{
    auto *made = new QLabel(text, parent);
    made->setFont(analyser::sizedFont(made->font(), points, weight));
    return made;
}

} // namespace

QList<CategoryChart::Entry> CategoryChart::entriesOf(const std::map<DiskCategory, qint64> &categories)
{
    QList<Entry> entries;
    for (const auto &[category, bytes] : categories) {
        if (bytes > 0)
            entries.append({category, bytes});
    }
    // A stable sort is what keeps equal sizes in the map's order; a plain sort could swap them.
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.second > b.second; });
    return entries;
}

// The module lookup may yield null, which the other constructor accepts.
CategoryChart::CategoryChart(const std::map<DiskCategory, qint64> &categories, QWidget *parent)
    : CategoryChart(featureModuleAs<ChartModule>("charts"), categories, parent)
{
}

CategoryChart::CategoryChart(ChartModule *charts, const std::map<DiskCategory, qint64> &categories, QWidget *parent)
    : QWidget(parent), m_entries(entriesOf(categories))
{
    // Must precede the labels below, which read the total for the centre text and for each
    // percentage.
    for (const Entry &entry : std::as_const(m_entries))
        m_total += entry.second;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto *heading = new QLabel(Quillbrook::tr("Por tipo"), this);
    heading->setFont(analyser::headlineFont(heading->font()));
    layout->addWidget(heading);

    // The total sits in the ring's hole, over the chart.
    auto *ring = new QWidget(this);
    // A grid lets two widgets share cell 0, 0; the centre text is created after the ring and
    // therefore lies on top of it.
    auto *overlay = new QGridLayout(ring);
    overlay->setContentsMargins(0, 0, 0, 0);
    if (charts) {
        QList<RingSlice> slices;
        for (const Entry &entry : std::as_const(m_entries))
            slices.append({title(entry.first), double(entry.second), color(entry.first)});
        // The gap between sectors is the page's own background.
        m_ring = charts->createRing(slices, 0.6, theme::textBackground(palette()), ring);
        m_ring->setFixedHeight(170);
        m_ring->setStyleSheet(QStringLiteral("background: transparent"));
        m_ring->setFocusPolicy(Qt::NoFocus);
        m_ring->setAccessibleName(Quillbrook::tr("Gráfico por tipo"));
        overlay->addWidget(m_ring, 0, 0);
    }
    auto *centre = new QWidget(ring);
    // Lets the mouse reach the ring underneath, which this widget partly covers.
    centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(0);
    m_totalLabel = label(formatFileSize(m_total), 15, QFont::DemiBold, centre);
    m_totalLabel->setAlignment(Qt::AlignCenter);
    QLabel *caption = label(Quillbrook::tr("no total"), font().pointSizeF() * 0.85, QFont::Normal, centre);
    caption->setAlignment(Qt::AlignCenter);
    followPalette(*caption, QPalette::WindowText, theme::secondaryText);
    centreLayout->addStretch();
    centreLayout->addWidget(m_totalLabel);
    centreLayout->addWidget(caption);
    centreLayout->addStretch();
    overlay->addWidget(centre, 0, 0, Qt::AlignCenter);
    layout->addWidget(ring);

    m_legend = new QGridLayout;
    m_legend->setHorizontalSpacing(8);
    m_legend->setVerticalSpacing(4);
    // Fixed minimums for the symbol and percentage columns keep the rows aligned, while column 1
    // takes all the spare width. Column 2 holds no widget.
    m_legend->setColumnMinimumWidth(0, 18);
    m_legend->setColumnStretch(1, 1);
    m_legend->setColumnMinimumWidth(4, 36);
    int row = 0;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QColor tint = color(entry.first);
        // The tint callback ignores the palette it is handed, so a category keeps the colour of
        // its ring sector when the theme changes.
        m_legend->addWidget(new SymbolLabel(
                                symbol(entry.first), 14, [tint](const QPalette &) { return tint; }, this),
            row, 0, Qt::AlignCenter);
        // The pane may be narrower than a long title: the title gives way, with an
        // ellipsis, not the sizes and shares beside it.
        auto *name = new ElidedLabel(Qt::ElideRight, this);
        name->setFont(analyser::sizedFont(name->font(), 12, QFont::Normal));
        name->setFullText(title(entry.first));
        m_legend->addWidget(name, row, 1);
        QLabel *size = label(formatFileSize(entry.second), 12, QFont::Medium, this);
        size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_legend->addWidget(size, row, 3);
        // Each percentage is rounded on its own, so the column need not add up to 100: three equal
        // categories read 33% each.
        QLabel *share = label(analyser::percentText(entry.second, m_total), 11, QFont::Normal, this);
        share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        followPalette(*share, QPalette::WindowText, theme::secondaryText);
        m_legend->addWidget(share, row, 4);
        ++row;
    }
    layout->addLayout(m_legend);
}

QStringList CategoryChart::legendLines() const
{
    QStringList lines;
    for (int row = 0; row < m_legend->rowCount(); ++row) {
        QStringList cells;
        // These are the columns the constructor gives text to; the symbol in column 0 is left out.
        // Moving a legend column means changing this list too.
        for (int column : {1, 3, 4}) {
            QLayoutItem *item = m_legend->itemAtPosition(row, column);
            if (!item)
                continue;
            // The elided title must be asked for its full text. The cast in the other branch holds
            // only because columns 3 and 4 contain nothing but the QLabels made in the
            // constructor.
            if (auto *name = qobject_cast<ElidedLabel *>(item->widget()))
                cells.append(name->fullText());
            else
                cells.append(static_cast<QLabel *>(item->widget())->text());
        }
        if (!cells.isEmpty())
            lines.append(cells.join(u'|'));
    }
    return lines;
}

} // namespace qb
