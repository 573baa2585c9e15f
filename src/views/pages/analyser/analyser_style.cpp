/*
 * Derives the analyser's fonts, its faint text colour and its divider line from the font, palette
 * or parent passed in, keeping no state.
 */
#include "views/pages/analyser/analyser_style.h"

#include <QFrame>
#include <QPalette>

namespace qb::analyser {

QFont sizedFont(QFont base, qreal points, QFont::Weight weight)
{
    base.setPointSizeF(points);
    base.setWeight(weight);
    return base;
}

QFont headlineFont(QFont base)
{
    // Needs a base sized in points, since pointSizeF gives -1 for a pixel-sized font; 10 points
    // become 11.5.
    return sizedFont(base, base.pointSizeF() * 1.15, QFont::DemiBold);
}

QColor tertiaryText(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(0.55f);
    return colour;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace qb::analyser
