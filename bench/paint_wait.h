#pragma once

#include "bench_support.h"

#include <QCoreApplication>
#include <QWidget>

namespace qb::bench {

// Runs the event loop until `widget` has painted (the paint included). For the
// benchmarks of the views only: it needs Qt Widgets.
inline void waitForPaint(QWidget *widget)
{
    PaintWatch watch;
    widget->installEventFilter(&watch);
    widget->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    widget->removeEventFilter(&watch);
}

} // namespace qb::bench
