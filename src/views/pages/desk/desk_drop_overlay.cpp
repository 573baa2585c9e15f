/*
 * Fades a hint over the whole page that tells where dropped items will go. `setShown` runs a
 * single animation from the present opacity to either end, and the handler of its end hides the
 * widget if `m_shown` says the fade went out. An event filter on the page keeps the overlay at the
 * page's size, and it lets mouse events through to what lies beneath.
 */
#include "views/pages/desk/desk_drop_overlay.h"

#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/widgets/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace qb {

DeskDropOverlay::DeskDropOverlay(QWidget &page)
    : QWidget(&page), m_opacity(new QGraphicsOpacityEffect(this)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade->setDuration(120);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // Hiding waits for the end of the fade, which would otherwise not be seen.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_shown)
            hide();
    });
    page.installEventFilter(this);
    setGeometry(page.rect());
    hide();
}

void DeskDropOverlay::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    m_fade->stop();
    // Starts from the opacity reached so far: a fade in turned back at 0.4 runs from 0.4 to 0
    // without a jump.
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(shown ? 1.0 : 0.0);
    if (shown) {
        setGeometry(parentWidget()->rect());
        // Puts the overlay above siblings that were added or raised since it was last shown.
        raise();
        show();
    }
    m_fade->start();
}

bool DeskDropOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed; false lets the page handle its own resize.
    return false;
}

void DeskDropOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    const QColor accent = theme::accent(colours);

    const QRectF frame = QRectF(rect()).adjusted(10, 10, -10, -10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::withOpacity(accent, 0.08f));
    painter.drawRoundedRect(frame, 14, 14);
    QPen dashes(accent, 2);
    dashes.setDashPattern({4, 3}); // 8 on and 6 off at this width
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // A stroke 2 wide straddles its path, so an inset of 1 keeps its outer edge on the frame, and
    // the radius shrinks with it from 14 to 13.
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 13, 13);

    QFont headline = font();
    headline.setPixelSize(15);
    headline.setWeight(QFont::DemiBold);
    QFont small = font();
    small.setPixelSize(12);
    const QString title = Quillbrook::tr("Solte para adicionar à Mesa de trabalho");
    const QString routes = Quillbrook::tr("Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos");
    const QFontMetrics titleMetrics(headline);
    const QFontMetrics routeMetrics(small);
    const int width = std::max(titleMetrics.horizontalAdvance(title), routeMetrics.horizontalAdvance(routes)) + 32;
    const int height = 16 + 28 + 6 + titleMetrics.height() + 6 + routeMetrics.height() + 16;
    const QRectF card(frame.center().x() - width / 2.0, frame.center().y() - height / 2.0, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::withOpacity(theme::windowBackground(colours), 0.94f));
    painter.drawRoundedRect(card, 12, 12);

    // The accent shaded until it reads on the card.
    const QColor ink = theme::accentText(colours, theme::windowBackground(colours));
    qreal y = card.top() + 16;
    const QPixmap pin = symbolPixmap(QStringLiteral("pin.fill"), 28, devicePixelRatioF(), ink);
    // Half of the pin's 28 pixels, which centres it.
    painter.drawPixmap(QPointF(card.center().x() - 14, y), pin);
    y += 28 + 6;
    painter.setPen(ink);
    painter.setFont(headline);
    painter.drawText(QRectF(card.left(), y, card.width(), titleMetrics.height()), Qt::AlignCenter, title);
    y += titleMetrics.height() + 6;
    painter.setPen(theme::secondaryText(colours));
    painter.setFont(small);
    painter.drawText(QRectF(card.left(), y, card.width(), routeMetrics.height()), Qt::AlignCenter, routes);
}

} // namespace qb
