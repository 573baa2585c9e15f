#include "views/widgets/steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace qb {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
}

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    const Look now = look();
    if (change == SliderOrientationChange || now.atMinimum != m_drawn.atMinimum || now.atMaximum != m_drawn.atMaximum) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Only the handle moved or changed size: the groove around both places is drawn
    // again (with a margin for the handle's outline and shadow), not the whole bar,
    // whose tall fills would wake the painter's helper threads.
    if (now.handle != m_drawn.handle)
        update(now.handle.united(m_drawn.handle).adjusted(-2, -2, 2, 2));
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_drawn = look();
    QScrollBar::paintEvent(event);
}

} // namespace qb
