#pragma once

#include "monitor/monitor_samples.h"

#include <QList>
#include <QRectF>
#include <QWidget>

namespace qb {

// The bar of what fills the memory: applications, wired, compressed and cached memory
// side by side, each as wide as its share of the total; the rest is the bar's faint
// background. Empty while the total is unknown.
class CompositionBar final : public QWidget {
    Q_OBJECT

public:
    explicit CompositionBar(QWidget *parent = nullptr);

    void setMemory(const MemorySample &memory);
    // The four parts' rectangles in a bar `width` wide, in order; zero-width parts stay.
    static QList<QRectF> segments(const MemorySample &memory, qreal width, qreal height);
    // The parts' colours, in the same order.
    static QList<QColor> colours();

    QSize sizeHint() const override { return {200, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MemorySample m_memory;
};

// The legend under the bar: a small square of each part's colour and its name.
QWidget *compositionLegend(QWidget *parent);

} // namespace qb
