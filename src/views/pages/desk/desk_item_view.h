#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QWidget>

class QPainter;

namespace qb {

// The system font at `pixels` with `weight`.
QFont deskFont(const QFont &base, int pixels, QFont::Weight weight = QFont::Normal);
// One line of `text` in `area` (vertically centred), elided by `mode`, in `colour`.
void paintLine(QPainter &painter, const QRect &area, const QString &text, const QFont &font, const QColor &colour,
    Qt::TextElideMode mode = Qt::ElideRight, Qt::Alignment alignment = Qt::AlignLeft);

// The desk's small round remove control: the symbol "xmark.circle.fill" at 15 pixels
// in the secondary colour. `help` (already translated) is its tooltip and accessible
// name; a click emits clicked().
class RemoveButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit RemoveButton(const QString &help, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {17, 17}; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// What every desk card, row and tile shares: it tracks the pointer over its whole
// rectangle (empty space included), draws its rounded background from that hover
// state and a focus frame while focused, and reports clicks, double clicks and the
// Return and Space keys; screen readers see a button (deskItemAccessible). It never
// changes a store: its owner connects the signals.
class DeskItemView : public QWidget {
    Q_OBJECT

public:
    explicit DeskItemView(QWidget *parent = nullptr);
    bool isHovered() const { return m_hover; }
    // As the pointer entering or leaving would.
    void setHovered(bool hover);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    // Return, Enter or Space while focused, or a screen reader's press.
    void activated();
    void hoverChanged(bool hover);

protected:
    struct Background {
        qreal radius = 10;
        qreal fill = 0; // primary colour's opacity when not hovered
        qreal hoverFill = 0.06;
        bool border = false; // a 1-pixel line of the primary colour at 0.06 inside the edge
    };
    void setBackground(const Background &background);
    // Runs after the hover state changed, to show or hide the view's own controls.
    virtual void hoverChangedEvent(bool hover);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Background m_background;
    bool m_hover = false;
};

} // namespace qb
