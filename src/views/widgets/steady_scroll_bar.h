#pragma once

#include <QRect>
#include <QScrollBar>

namespace qb {

// A scroll bar drawn again only where what it shows changes: around its handle when the
// handle moves or changes size, whole when it reaches or leaves either end. A view sets
// its bars' range and steps each time it lays its rows out, and a plain bar repaints
// whole for every such call; a list that grows by a row now and then among hundreds
// mostly keeps its handle to the pixel.
class SteadyScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        friend bool operator==(const Look &, const Look &) = default;
    };
    Look look() const;

    Look m_drawn;
};

} // namespace qb
