#pragma once

#include <QToolButton>

namespace qb {

// The square symbol button of the bars: the symbol in a 30 × 28 frame (22 × 18 when
// compact), in the accent colour over an accent fill while selected, with a quiet fill
// under the pointer; drawn at 0.35 opacity while disabled. Give it a QAction
// (setDefaultAction) to share the action's enabled state, tooltip and shortcut.
class ToolButton final : public QToolButton {
    Q_OBJECT

public:
    ToolButton(const QString &symbol, bool compact, QWidget *parent = nullptr);

    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isCompact() const { return m_compact; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The fill drawn now: the accent at 0.15 while selected, else the primary colour at
    // 0.08 under the pointer when enabled, else none (alpha 0).
    QColor fillColour() const;
    // The symbol's colour: the accent while selected, shaded to be seen on the fill.
    QColor glyphColour() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    bool m_compact;
    bool m_selected = false;
};

// A borderless button with a label (a symbol and a text, either may be absent) over a
// rounded highlight: the primary colour at 0.12 while pressed, 0.07 under the pointer.
// With a menu it opens the menu at once. The label may be drawn in the accent colour.
// The chosen segment of a switch is selected: it sits on the selection fill with its
// label in the selection's text colour, so that it reads as chosen apart from the
// focus ring, which may be on another segment.
class LabelButton final : public QToolButton {
    Q_OBJECT

public:
    LabelButton(const QString &symbol, const QString &text, int horizontalPadding, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    const QString &symbol() const { return m_symbol; }
    void setAccent(bool accent);
    bool isAccent() const { return m_accent; }
    void setSecondary(bool secondary);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    double fillOpacity() const;
    // The fill drawn now: the selection fill while selected, else the primary colour at
    // fillOpacity().
    QColor fillColour() const;
    // The label's colour: the selection's text colour while selected, the accent
    // (shaded to be read on the bar), the secondary or the primary text colour.
    QColor labelColour() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    int m_padding;
    bool m_accent = false;
    bool m_secondary = false;
    bool m_selected = false;
};

} // namespace qb
