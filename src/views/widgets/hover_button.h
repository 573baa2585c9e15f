#pragma once

#include <QAbstractButton>

namespace qb {

// A borderless button that shows its symbol over a rounded highlight: the primary
// colour at 0.12 while pressed, at 0.07 under the pointer, nothing otherwise. The
// whole rectangle takes clicks, not only the drawn symbol.
class HoverButton final : public QAbstractButton {
    Q_OBJECT

public:
    // `symbol` names a symbol of the design's icon set, drawn `symbolSize` pixels high
    // in the window's text colour (the secondary text colour when `secondary`).
    HoverButton(const QString &symbol, int symbolSize, QSize frame, QWidget *parent = nullptr, bool secondary = false);

    QSize sizeHint() const override { return m_frame; }
    // The fill's opacity now: 0.12, 0.07 or 0.
    double fillOpacity() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_symbol;
    int m_symbolSize;
    QSize m_frame;
    bool m_secondary;
    bool m_hover = false;
};

} // namespace qb
