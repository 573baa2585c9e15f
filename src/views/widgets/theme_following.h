#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <functional>

// Widgets whose colours are computed from the palette (secondary text, the error red,
// tinted symbols) compute them again when the palette changes, so that a switch from
// a light to a dark desktop theme shows at once and not after a restart.
namespace qb {

using PaletteColour = std::function<QColor(const QPalette &)>;

// Sets `role` of `widget`'s palette to `colour` of the palette it inherits, now and
// after every palette change it receives. A widget followed for WindowText draws its
// text in WindowText wherever it sits (see setTextColour).
void followPalette(QWidget &widget, QPalette::ColorRole role, PaletteColour colour);

// Draws `widget`'s text in `colour`. A widget draws its text in its foreground role,
// which, unless set, follows the background role it inherits: on a page filled with
// the Base colour that is Text, where a colour put in WindowText alone never shows.
void setTextColour(QWidget &widget, const QColor &colour);

// Draws the hint of an empty field in the secondary text colour, which reads in every
// palette: dark palettes may leave the hint colour at a light theme's grey.
void followHintColour(QLineEdit &field);

// A label that shows one symbol, `side` pixels high, in `colour` of its palette; drawn
// again in the new colour and from the new icon theme when either changes.
class SymbolLabel final : public QLabel {
    Q_OBJECT

public:
    SymbolLabel(const QString &symbol, int side, PaletteColour colour, QWidget *parent = nullptr);

    const QString &symbol() const { return m_symbol; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QString m_symbol;
    int m_side;
    PaletteColour m_colour;
};

} // namespace qb
