#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <utility>

class QWidget;

namespace qb {

// A label of a chart's axis and the value it marks.
using ChartMark = std::pair<QString, double>;

// How a timeline looks, all decided by the page that shows it.
struct TimelineLook {
    struct Series {
        QString name;
        QColor color; // the line's
        QColor fill; // the area's under it
    };
    QList<Series> series;
    // The positions of the window's first and last points, and the marks along them.
    double first = 0;
    double last = 0;
    QList<ChartMark> timeMarks;
    QColor legendText;
    QColor gridLines;
    QColor axisLabels;
    qreal axisLabelPoints = 9;
    QColor background;
};

// A chart of a few series over a window of samples, made by the chart module: per
// series a filled area under a line of width 2, a time axis below, a value axis on the
// right and a legend on top. It lives as long as its widget.
class TimelinePlot {
public:
    virtual ~TimelinePlot() = default;

    virtual QWidget *widget() = 0;
    // Replaces the points of series `index`, its area's and its line's, in one call.
    virtual void setPoints(int index, const QList<QPointF> &points) = 0;
    // What the line of series `index` draws now.
    virtual QList<QPointF> points(int index) const = 0;
    // The value axis from 0 to `top` with these marks, in place of the ones before.
    virtual void setValueMarks(double top, const QList<ChartMark> &marks) = 0;
    // The axes' labels as the chart holds them: the time axis' with the positions where
    // their categories end, and the value axis'.
    virtual QList<ChartMark> timeMarks() const = 0;
    virtual QStringList valueLabels() const = 0;
    // The colour the chart fills its area with.
    virtual void setBackground(const QColor &color) = 0;
};

// A slice of a ring chart.
struct RingSlice {
    QString title;
    double value = 0;
    QColor color;
};

// What the chart module (src/modules/charts) offers the pages; loaded through
// featureModule("charts") when the first chart is shown, so that Qt Charts and the
// OpenGL libraries behind it load only then.
class ChartModule {
public:
    virtual ~ChartModule() = default;

    virtual TimelinePlot *createTimeline(const TimelineLook &look, QWidget *parent) = 0;
    // A ring of `slices` in their order, its hole `hole` of its radius, the slices
    // parted by lines of `border` colour; it fills the widget returned, which has no
    // frame.
    virtual QWidget *createRing(const QList<RingSlice> &slices, double hole, const QColor &border, QWidget *parent) = 0;
};

} // namespace qb

#define QB_CHART_MODULE_IID "org.quillbrook.ChartModule/1"
Q_DECLARE_INTERFACE(qb::ChartModule, QB_CHART_MODULE_IID)
