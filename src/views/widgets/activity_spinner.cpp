/*
 * Draws a faint ring with a stronger arc on it, turned by a timer that runs between showEvent()
 * and hideEvent().
 */
#include "views/widgets/activity_spinner.h"

#include "views/widgets/theme.h"

#include <QPainter>
#include <QTimer>

namespace qb {

ActivitySpinner::ActivitySpinner(int side, QWidget *parent) : QWidget(parent), m_side(side), m_timer(new QTimer(this))
{
    setFixedSize(side, side);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Steps of 30 degrees every 50 ms make a full turn in 12 steps, or 600 ms.
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void ActivitySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = std::max(1.5, m_side / 8.0);
    // Half of the stroke lies outside its path, so the inset keeps it from being cut off at the
    // widget's edges.
    const QRectF circle = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(theme::subtleFill(palette()), pen));
    painter.drawEllipse(circle);
    painter.setPen(QPen(theme::secondaryText(palette()), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise; the minus sign makes the
    // arc turn clockwise.
    painter.drawArc(circle, -m_angle * 16, 100 * 16);
}

void ActivitySpinner::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void ActivitySpinner::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

} // namespace qb
