#pragma once

#include "bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace qb::bench {

// Notes a paint of any widget inside the widgets `inside` accepts (a page, say),
// wherever and whenever that widget is built: for timing a page that does not exist yet.
class InsidePaintWatch final : public QObject {
public:
    explicit InsidePaintWatch(std::function<bool(const QWidget *)> inside) : m_inside(std::move(inside))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    // Inside a widget of class `className`.
    explicit InsidePaintWatch(const char *className)
        : InsidePaintWatch([className](const QWidget *widget) { return widget->inherits(className); })
    {
    }
    ~InsidePaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        for (auto *widget = qobject_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
            if (m_inside(widget)) {
                painted = true;
                break;
            }
        }
        return false;
    }

private:
    std::function<bool(const QWidget *)> m_inside;
};

// Asks `widget` and everything inside it to paint again, then runs the event loop until
// that frame is drawn (a paint of the widget or of a widget inside it). Qt paints nothing
// of a container its opaque children cover wholly, not even the children, when only
// the container is updated: each widget is asked. For the benchmarks of the views only:
// it needs Qt Widgets.
inline void waitForPaint(QWidget *widget)
{
    InsidePaintWatch watch([widget](const QWidget *painted) { return painted == widget; });
    widget->update();
    for (QWidget *inside : widget->findChildren<QWidget *>())
        inside->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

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
