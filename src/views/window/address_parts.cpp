/*
 * Supplies the parts of the address bar: a rounded frame that can be highlighted, a strip that
 * shows as many trailing crumbs as fit, and an empty area that reports clicks. The strip has no
 * layout; fit() places the crumbs after each append and each resize.
 */
#include "views/window/address_parts.h"

#include "views/widgets/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>
#include <vector>

namespace qb {

FramedBox::FramedBox(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(28);
}

void FramedBox::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void FramedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = m_highlighted ? 1.5 : 1.0;
    // A pen is centred on its path, so the path is inset by half the border to keep the stroke
    // inside the widget: 0.75 for a border of 1.5.
    const QRectF area = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(area, 5, 5);
    painter.fillPath(shape, theme::controlBackground(palette()));
    painter.setPen(QPen(m_highlighted ? theme::accent(palette()) : theme::subtleFill(palette()), border));
    painter.drawPath(shape);
}

CrumbStrip::CrumbStrip(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CrumbStrip::clear()
{
    // Later, not now: the crumb clicked may be what asked for the new ones.
    for (QWidget *item : std::as_const(m_items)) {
        // Hidden at once, since the old crumb remains a child of the strip until it is deleted.
        item->hide();
        item->deleteLater();
    }
    m_items.clear();
    updateGeometry();
}

void CrumbStrip::append(QWidget *crumb)
{
    crumb->setParent(this);
    m_items.append(crumb);
    updateGeometry();
    fit();
}

QSize CrumbStrip::sizeHint() const
{
    // Hidden crumbs count too: the strip keeps asking for the width of the whole path and can show
    // them again when there is room.
    int width = 0;
    int height = 0;
    for (const QWidget *item : m_items) {
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize CrumbStrip::minimumSizeHint() const
{
    // Lets the layout squeeze the strip down to its last crumb; fit() hides the others.
    return m_items.isEmpty() ? QSize(0, 0) : QSize(m_items.last()->sizeHint().width(), sizeHint().height());
}

void CrumbStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit();
}

void CrumbStrip::fit()
{
    // From the last crumb backwards, as many as the width holds. The strip places its
    // crumbs itself: with a layout of its own, showing a crumb would lay out the bar
    // at once and resize the strip in the middle of this.
    std::vector<bool> shown(size_t(m_items.size()), false);
    // In a width of 200, crumbs of 80, 90 and 70 leave 130, then 40, and the 80 no longer fits:
    // the last two show, at x = 0 and 90.
    int room = width();
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        const int needed = m_items[i]->sizeHint().width();
        // The last crumb is shown even when it is too wide. Stopping at the first misfit keeps the
        // crumbs shown an unbroken end of the path.
        if (needed > room && i != m_items.size() - 1)
            break;
        shown[size_t(i)] = true;
        room -= needed;
    }
    int x = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QWidget *item = m_items[i];
        if (shown[size_t(i)]) {
            const int itemWidth = item->sizeHint().width();
            item->setGeometry(x, 0, itemWidth, height());
            x += itemWidth;
        }
        item->setVisible(shown[size_t(i)]);
    }
}

ClickArea::ClickArea(std::function<void()> clicked, QWidget *parent) : QWidget(parent), m_clicked(std::move(clicked))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ClickArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_clicked)
        m_clicked();
    // Accepted for every button, so that a press does not travel on to the parent.
    event->accept();
}

} // namespace qb
