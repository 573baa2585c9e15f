/*
 * Shows a title above a wrapped description, both centred in an otherwise empty page.
 */
#include "views/pages/placeholder_page.h"

#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qb {

PlaceholderPage::PlaceholderPage(const QString &title, const QString &description, QWidget *parent)
    : QWidget(parent), m_title(title)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // This stretch and the one added last split the spare height evenly, which keeps the texts in
    // the vertical middle.
    layout->addStretch();
    auto *heading = new QLabel(title, this);
    QFont font = heading->font();
    // Scaled from the inherited size, so a 10 point font gives a 14 point heading.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto *text = new QLabel(description, this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    followPalette(*text, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(text);
    layout->addStretch();
}

} // namespace qb
