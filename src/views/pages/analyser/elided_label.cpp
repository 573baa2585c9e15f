/*
 * Keeps the whole text apart from the displayed one and shortens it afresh from the whole on each
 * new text or resize, so widening the label brings letters back.
 */
#include "views/pages/analyser/elided_label.h"

namespace qb {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent) : QLabel(parent), m_mode(mode)
{
    // Ignoring the width hint keeps the shortened text from steering the layout that decides its
    // room.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for about six characters; at an average of 7 pixels that is 42.
    return {fontMetrics().averageCharWidth() * 6, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    const int room = contentsRect().width();
    // Without any width yet, the full text stands in until a resize arrives.
    setText(room > 0 ? fontMetrics().elidedText(m_fullText, m_mode, room) : m_fullText);
}

} // namespace qb
