/*
 * Wraps a symbol's name and a colour function in an icon engine, so that making an icon draws
 * nothing. When it is shown, paint() turns the rectangle into device pixels and pixmap() renders
 * the symbol, asking for the colour each time.
 */
#include "views/widgets/symbol_icon.h"

#include "items/theme_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace qb {

namespace {

class SymbolIconEngine final : public QIconEngine {
public:
    SymbolIconEngine(QString symbol, std::function<QColor()> colour)
        : m_symbol(std::move(symbol)), m_colour(std::move(colour))
    {
    }

    QIconEngine *clone() const override { return new SymbolIconEngine(m_symbol, m_colour); }
    QString key() const override { return QStringLiteral("qb.symbol"); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The symbol is asked for by a single side, so the shorter one decides: 24 by 16 gives 16
        // by 16.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // `size` counts the screen's pixels: QIcon sets the pixmap's device pixel ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        // The ratio is 1.0 because `side` is already in the screen's pixels; the real one would
        // scale it twice.
        const QPixmap normal = symbolPixmap(m_symbol, side, 1.0, m_colour());
        if (mode != QIcon::Disabled && mode != QIcon::Selected)
            return normal;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // At a ratio of 2 a rectangle of 16 by 16 asks for 32 by 32 pixels, and setting the ratio
        // afterwards makes them cover 16 by 16 again.
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

private:
    QString m_symbol;
    std::function<QColor()> m_colour;
};

} // namespace

QIcon symbolIcon(const QString &symbol, std::function<QColor()> colour)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(symbol, std::move(colour)));
}

} // namespace qb
