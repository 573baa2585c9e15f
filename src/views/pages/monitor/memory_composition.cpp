/*
 * Paints the make-up of the memory as one rounded strip and builds the row of names that explains
 * its colours. A new sample is stored and schedules a repaint; the paint step turns it into
 * rectangles and fills each with the colour at the same index. The strip and the legend share one
 * colour list, so the order of parts, colours and names must change together.
 */
#include "views/pages/monitor/memory_composition.h"

#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace qb {

CompositionBar::CompositionBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CompositionBar::setMemory(const MemorySample &memory)
{
    // An unchanged sample costs no repaint.
    if (memory == m_memory)
        return;
    m_memory = memory;
    update();
}

QList<QColor> CompositionBar::colours()
{
    return {monitor::memoryColor(), monitor::orange(), monitor::pink(), theme::withOpacity(monitor::teal(), 0.6f)};
}

QList<QRectF> CompositionBar::segments(const MemorySample &memory, qreal width, qreal height)
{
    const qint64 parts[] = {memory.app, memory.wired, memory.compressed, memory.cached};
    QList<QRectF> rects;
    qreal left = 0;
    for (qint64 part : parts) {
        // A negative part counts as zero, and an unknown total gives every part a share of 0
        // instead of a division by zero. With 4 GB of 16 GB in a bar 200 wide, the share is 0.25
        // and the part 50 wide.
        const qreal share = memory.total > 0 ? qreal(std::max<qint64>(0, part)) / qreal(memory.total) : 0.0;
        const qreal partWidth = width * share;
        rects.append(QRectF(left, 0, partWidth, height));
        // One pixel apart, as the parts are laid side by side.
        left += partWidth + 1;
    }
    return rects;
}

void CompositionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 5, 5);
    // The clip rounds the outer corners of the parts and cuts off whatever the one-pixel gaps push
    // past the right edge.
    painter.setClipPath(shape);
    painter.fillRect(rect(), theme::withOpacity(palette().color(QPalette::WindowText), 0.08f));
    const QList<QColor> fills = colours();
    const QList<QRectF> rects = segments(m_memory, width(), height());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        // Skipped parts keep their index, so the later ones still meet their own colour.
        if (rects[i].width() > 0)
            painter.fillRect(rects[i], fills[i]);
    }
}

QWidget *compositionLegend(QWidget *parent)
{
    auto *legend = new QWidget(parent);
    auto *row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addStretch(1);
    const QStringList names{Quillbrook::tr("Apps"), Quillbrook::tr("Conectada (sistema)"), Quillbrook::tr("Comprimida"),
        Quillbrook::tr("Arquivos em cache")};
    const QList<QColor> fills = CompositionBar::colours();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *entry = new QHBoxLayout;
        entry->setSpacing(4);
        auto *square = new QLabel(legend);
        QPixmap swatch(10, 10);
        // A new pixmap holds undefined pixels; clearing it leaves the corners outside the rounded
        // square see-through.
        swatch.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is handed to the label.
            QPainter painter(&swatch);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fills[i]);
            painter.drawRoundedRect(QRectF(0, 0, 10, 10), 2, 2);
        }
        square->setPixmap(swatch);
        entry->addWidget(square);
        auto *name = new QLabel(names[i], legend);
        name->setFont(analyser::sizedFont(name->font(), 11));
        followPalette(*name, QPalette::WindowText, theme::secondaryText);
        entry->addWidget(name);
        row->addLayout(entry);
    }
    row->addStretch(1);
    return legend;
}

} // namespace qb
