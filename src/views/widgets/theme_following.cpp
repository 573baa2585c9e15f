#include "views/widgets/theme_following.h"

#include "items/theme_icons.h"
#include "views/widgets/theme.h"

#include <QApplication>
#include <QEvent>

namespace qb {

namespace {

class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget &widget, QPalette::ColorRole role, PaletteColour colour)
        : QObject(&widget), m_role(role), m_colour(std::move(colour))
    {
        if (role == QPalette::WindowText)
            widget.setForegroundRole(QPalette::WindowText);
        apply(widget);
        widget.installEventFilter(this);
        // A widget whose palette has a role of its own may hear of nothing when the
        // application's palette changes: the application itself is watched too.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            apply(*static_cast<QWidget *>(parent()));
        else if (watched == parent() && event->type() == QEvent::PaletteChange)
            apply(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    // From the application's palette, not the widget's own: once a role of it was set,
    // Qt stops handing the widget the roles it inherited, and a colour computed from
    // them would stay the old palette's.
    void apply(QWidget &widget) const
    {
        QPalette wanted = QApplication::palette(&widget);
        wanted.setColor(m_role, m_colour(wanted));
        // Setting the palette sends another change: it stops here.
        if (widget.palette() == wanted && widget.testAttribute(Qt::WA_SetPalette))
            return;
        widget.setPalette(wanted);
    }

    QPalette::ColorRole m_role;
    PaletteColour m_colour;
};

} // namespace

void followPalette(QWidget &widget, QPalette::ColorRole role, PaletteColour colour)
{
    new PaletteFollower(widget, role, std::move(colour));
}

void setTextColour(QWidget &widget, const QColor &colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, colour);
    widget.setPalette(colours);
    widget.setForegroundRole(QPalette::WindowText);
}

void followHintColour(QLineEdit &field)
{
    followPalette(field, QPalette::PlaceholderText, theme::secondaryText);
}

SymbolLabel::SymbolLabel(const QString &symbol, int side, PaletteColour colour, QWidget *parent)
    : QLabel(parent), m_symbol(symbol), m_side(side), m_colour(std::move(colour))
{
    refresh();
}

void SymbolLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange)
        refresh();
}

void SymbolLabel::refresh()
{
    setPixmap(symbolPixmap(m_symbol, m_side, devicePixelRatioF(), m_colour(palette())));
}

} // namespace qb
