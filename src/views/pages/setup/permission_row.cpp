/*
 * Builds and paints one permission's card, with everything that depends on its status driven by a
 * single table of symbol and colour. The constructor creates the badge labels for all four
 * statuses up front and hides them. setStatus() then shows the matching pair, hands the badge its
 * colour and asks for a repaint. Both paint handlers read what setStatus() stored, so the status
 * has to change through that method for badge and edge to agree.
 */
#include "views/pages/setup/permission_row.h"

#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/setup_colours.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace qb {

namespace {

struct BadgeLook {
    PermissionStatus status;
    const char *symbol;
    PaletteColour colour;
};

// Looks a status up by its value rather than by its place in the table, so the enum's numbering
// does not matter here.
const BadgeLook &badgeLook(PermissionStatus status)
{
    // The symbols must differ from one another, because setStatus() finds the label to show by
    // comparing symbol names. The colours are functions of the palette, so they can be worked out
    // again when the palette changes.
    static const BadgeLook looks[] = {
        {PermissionStatus::granted, "checkmark.circle.fill", setupColours::green},
        {PermissionStatus::denied, "xmark.circle.fill", setupColours::red},
        {PermissionStatus::notAsked, "exclamationmark.circle.fill", setupColours::orange},
        {PermissionStatus::unknown, "clock",
            [](const QPalette &palette) { return theme::withOpacity(palette.color(QPalette::WindowText), 0.65f); }},
    };
    for (const BadgeLook &look : looks) {
        if (look.status == status)
            return look;
    }
    // Reached only by a status without an entry, which then looks like unknown. The index is
    // fixed, so the unknown entry has to stay fourth.
    return looks[3];
}

// The symbol on a faint square of the accent colour.
class SymbolTile final : public QWidget {
public:
    SymbolTile(const QString &symbol, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(30, 30);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The tile has a fixed size and no margins, so the symbol sits centred in the 30 by 30
        // square that paintEvent() fills.
        layout->addWidget(new SymbolLabel(symbol, 18, theme::accent, this), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(theme::accent(palette()), 0.12f));
        painter.drawRoundedRect(rect(), 7, 7);
    }
};

// The status in its colour on a capsule of the same colour, faint.
class BadgeCapsule final : public QWidget {
public:
    using QWidget::QWidget;
    PaletteColour colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Without a colour there is nothing to paint. The row's constructor sets one through
        // setStatus() before it returns.
        if (!colour)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(colour(palette()), 0.12f));
        // Half the height as radius makes the ends full half circles whatever the font: a badge 18
        // high gets a radius of 9.
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    }
};

} // namespace

PermissionRow::PermissionRow(const QString &symbol, const QString &title, const QString &detail, QWidget *parent)
    : QWidget(parent)
{
    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(12, 12, 12, 12);
    card->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new SymbolTile(symbol, this), 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    auto *titleLabel = new QLabel(title, this);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(13);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    // A long title (in some languages, beside the action button) wraps rather than
    // being cut.
    titleLabel->setWordWrap(true);
    titleLine->addWidget(titleLabel);

    auto *badge = new BadgeCapsule(this);
    // The member is a plain QWidget because the capsule's class is known only in this file;
    // setStatus() casts it back.
    m_badge = badge;
    auto *badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(6, 2, 6, 2);
    badgeLayout->setSpacing(3);
    // One symbol and one text per status, each following its colour; only the
    // current status's are shown.
    for (PermissionStatus status :
        {PermissionStatus::granted, PermissionStatus::denied, PermissionStatus::notAsked, PermissionStatus::unknown}) {
        const BadgeLook &look = badgeLook(status);
        auto *symbolLabel = new SymbolLabel(QLatin1String(look.symbol), 11, look.colour, badge);
        // Hidden labels take no room in the layout, so the capsule is only as wide as the pair on
        // show.
        symbolLabel->setVisible(false);
        badgeLayout->addWidget(symbolLabel);
        m_badgeSymbols.append(symbolLabel);
    }
    for (PermissionStatus status :
        {PermissionStatus::granted, PermissionStatus::denied, PermissionStatus::notAsked, PermissionStatus::unknown}) {
        auto *text = new QLabel(label(status), badge);
        QFont badgeFont = text->font();
        badgeFont.setPointSizeF(10);
        badgeFont.setWeight(QFont::DemiBold);
        text->setFont(badgeFont);
        followPalette(*text, QPalette::WindowText, badgeLook(status).colour);
        text->setVisible(false);
        badgeLayout->addWidget(text);
        m_badgeTexts.append(text);
    }
    titleLine->addWidget(badge, 0, Qt::AlignTop);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    texts->addWidget(new CaptionLabel(detail, this, 11));
    row->addLayout(texts, 1);
    row->addSpacing(8);
    m_action = new QHBoxLayout;
    row->addLayout(m_action);
    card->addLayout(row);
    m_extra = new QVBoxLayout;
    card->addLayout(m_extra);
    // Has to come after both badge loops, since it goes through the lists they fill and sets the
    // capsule's colour.
    setStatus(PermissionStatus::unknown);
}

// Shows the symbol and the text that belong to the status and hides the rest. Texts are matched by
// their wording, so label() must give each status a different one. Calling it again with the same
// status changes nothing on show.
void PermissionRow::setStatus(PermissionStatus status)
{
    m_status = status;
    const BadgeLook &look = badgeLook(status);
    for (SymbolLabel *symbolLabel : std::as_const(m_badgeSymbols))
        symbolLabel->setVisible(symbolLabel->symbol() == QLatin1String(look.symbol));
    for (QLabel *text : std::as_const(m_badgeTexts))
        text->setVisible(text->text() == label(status));
    static_cast<BadgeCapsule *>(m_badge)->colour = look.colour;
    update();
}

QString PermissionRow::badgeText() const
{
    return label(m_status);
}

void PermissionRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor edge = m_status == PermissionStatus::granted ? theme::withOpacity(setupColours::green(palette()), 0.5f)
                                                              : theme::withOpacity(primary, 0.08f);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(theme::withOpacity(primary, 0.04f));
    // The half-pixel inset keeps the one-pixel edge inside the widget: in a card of 400 by 80 the
    // outline runs from 0.5 to 399.5 across and from 0.5 to 79.5 down, so its stroke is not cut at
    // the border.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace qb
