/*
 * Sets up a label as small, wrapped, dimmed plain text that keeps following the palette.
 */
#include "views/pages/setup/caption_label.h"

#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

namespace qb {

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent, qreal pointSize) : QLabel(text, parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    QFont small = font();
    // A size of 0 or less means 0.85 of the inherited font, so 10 points become 8.5.
    small.setPointSizeF(pointSize > 0 ? pointSize : small.pointSizeF() * 0.85);
    setFont(small);
    followPalette(*this, QPalette::WindowText,
        [](const QPalette &palette) { return theme::withOpacity(palette.color(QPalette::WindowText), 0.65f); });
}

} // namespace qb
