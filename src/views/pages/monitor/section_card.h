#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>

class QPainter;

namespace qb {

// Draws `values` (0 to 1, oldest first) in `rect` as a sparkline: the window of the last
// 60 samples, zeros in front of a young history, a line over a fading area.
void paintSparkline(QPainter &painter, const QRectF &rect, const QList<double> &values, const QColor &colour);

// One section of the performance page: symbol, title and headline figure, a sparkline
// of the last 90 seconds and a one-line detail. The whole card is the button that
// selects its section; a selected card is tinted with its colour. The cards of a column
// are one exclusive choice, like radio buttons: the selected one is checked for screen
// readers, Tab stops at it and the arrow keys choose another.
class SectionCard final : public QAbstractButton {
    Q_OBJECT

public:
    SectionCard(const QString &title, const QString &symbol, const QColor &colour, QWidget *parent = nullptr);

    void setFigures(const QString &value, const QString &detail, const QList<double> &history);
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }

    const QString &title() const { return m_title; }
    const QString &value() const { return m_value; }
    const QString &detail() const { return m_detail; }
    const QList<double> &history() const { return m_history; }
    // The fill and edge drawn now: the card's colour at 0.12 and 0.7 (width 1.5) while
    // selected, else the page's background and the primary colour at 0.08 (width 1).
    QColor fillColour() const;
    QColor edgeColour() const;
    qreal edgeWidth() const { return isSelected() ? 1.5 : 1.0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_symbol;
    QColor m_colour;
    QString m_value;
    QString m_detail;
    QList<double> m_history;
};

} // namespace qb
