#pragma once

#include "bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>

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

// Notes a paint of any widget inside a widget of class `className` (a page), wherever
// and whenever that widget is built: for timing a page that does not exist yet.
class InsidePaintWatch final : public QObject {
public:
    explicit InsidePaintWatch(const char *className) : m_className(className)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InsidePaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        for (auto *widget = qobject_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
            if (widget->inherits(m_className)) {
                painted = true;
                break;
            }
        }
        return false;
    }

private:
    const char *m_className;
};

// Seconds from `start` to the first frame that paints inside a widget of class
// `className`. Every dirty widget paints in one pass: once one of them has painted and
// the loop returns, the whole frame is drawn.
inline double secondsToPaintInside(const char *className, const std::function<void()> &start)
{
    InsidePaintWatch watch(className);
    QElapsedTimer timer;
    timer.start();
    start();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace qb::bench
