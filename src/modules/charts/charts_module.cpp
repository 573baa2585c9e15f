// The charts of the monitor's panes and of the analyser's category ring, built as a
// plug-in module of its own: Qt Charts and the OpenGL libraries it pulls in are loaded
// only when the first chart is shown, not at every start.
#include "views/widgets/chart_module.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>

namespace qb {

namespace {

// A chart without background, margins or animations of its own: the page around it
// draws the rest.
void makePlain(QChart &chart)
{
    chart.setBackgroundVisible(false);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setMargins(QMargins(0, 0, 0, 0));
    chart.setBackgroundRoundness(0);
}

void clearCategories(QCategoryAxis &axis)
{
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
}

struct TimelineParts {
    QChart *chart = nullptr;
    QCategoryAxis *timeAxis = nullptr;
    QCategoryAxis *valueAxis = nullptr;
    QList<QLineSeries *> lines;
    QList<QLineSeries *> areaEdges;
};

TimelineParts buildTimeline(const TimelineLook &look)
{
    TimelineParts parts;
    parts.chart = new QChart;
    parts.timeAxis = new QCategoryAxis;
    parts.valueAxis = new QCategoryAxis;
    QChart &chart = *parts.chart;
    makePlain(chart);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->setAlignment(Qt::AlignTop);
    chart.legend()->setLabelColor(look.legendText);
    chart.addAxis(parts.timeAxis, Qt::AlignBottom);
    chart.addAxis(parts.valueAxis, Qt::AlignRight);

    for (QCategoryAxis *axis : {parts.timeAxis, parts.valueAxis}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setGridLineColor(look.gridLines);
        axis->setLinePen(Qt::NoPen);
        axis->setLabelsColor(look.axisLabels);
        QFont small = axis->labelsFont();
        small.setPointSizeF(look.axisLabelPoints);
        axis->setLabelsFont(small);
    }
    parts.timeAxis->setRange(look.first, look.last);
    // The first mark sits on the window's first point: its category starts just before.
    parts.timeAxis->setStartValue(look.first - 0.5);
    for (const auto &[label, position] : look.timeMarks)
        parts.timeAxis->append(label, position);
    // The first mark's label is centred on the plot's left edge, and the chart drops a
    // label that reaches past its own edge. A time axis leaves no room for it, a value
    // axis does: an empty one on the left, as wide as a label, makes that room.
    if (!look.timeMarks.isEmpty()) {
        auto *room = new QCategoryAxis;
        room->append(look.timeMarks.first().first, 1);
        room->setLabelsFont(parts.timeAxis->labelsFont());
        room->setLabelsColor(Qt::transparent);
        room->setLineVisible(false);
        room->setGridLineVisible(false);
        chart.addAxis(room, Qt::AlignLeft);
    }

    for (const TimelineLook::Series &line : look.series) {
        auto *edge = new QLineSeries;
        auto *area = new QAreaSeries(edge);
        area->setName(line.name);
        area->setPen(Qt::NoPen);
        area->setBrush(line.fill);
        chart.addSeries(area);
        area->attachAxis(parts.timeAxis);
        area->attachAxis(parts.valueAxis);
        // The legend names each series once, by its line.
        for (QLegendMarker *marker : chart.legend()->markers(area))
            marker->setVisible(false);

        auto *drawn = new QLineSeries;
        drawn->setName(line.name);
        drawn->setPen(QPen(line.color, 2));
        chart.addSeries(drawn);
        drawn->attachAxis(parts.timeAxis);
        drawn->attachAxis(parts.valueAxis);
        parts.lines.append(drawn);
        parts.areaEdges.append(edge);
    }
    return parts;
}

class TimelineView final : public QChartView, public TimelinePlot {
public:
    TimelineView(const TimelineParts &parts, const TimelineLook &look, QWidget *parent)
        : QChartView(parts.chart, parent), m_parts(parts)
    {
        for (QLineSeries *edge : std::as_const(m_parts.areaEdges))
            edge->setParent(this);
        setRenderHint(QPainter::Antialiasing);
        setFrameShape(QFrame::NoFrame);
        // The chart fills its own area in the page's colour and is opaque, so that a
        // frame repaints the chart alone, not the page and panes behind it too.
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        setBackgroundBrush(look.background);
    }

    QWidget *widget() override { return this; }

    void setPoints(int index, const QList<QPointF> &points) override
    {
        if (index < 0 || index >= m_parts.lines.size())
            return;
        m_parts.areaEdges[index]->replace(points);
        m_parts.lines[index]->replace(points);
    }

    QList<QPointF> points(int index) const override
    {
        if (index < 0 || index >= m_parts.lines.size())
            return {};
        return m_parts.lines[index]->points();
    }

    void setValueMarks(double top, const QList<ChartMark> &marks) override
    {
        QCategoryAxis &axis = *m_parts.valueAxis;
        clearCategories(axis);
        axis.setRange(0, top);
        axis.setStartValue(-top / 1000);
        for (const auto &[label, value] : marks)
            axis.append(label, value);
    }

    QList<ChartMark> timeMarks() const override
    {
        QList<ChartMark> marks;
        for (const QString &label : m_parts.timeAxis->categoriesLabels())
            marks.append({label, m_parts.timeAxis->endValue(label)});
        return marks;
    }

    QStringList valueLabels() const override { return m_parts.valueAxis->categoriesLabels(); }

    void setBackground(const QColor &color) override { setBackgroundBrush(color); }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // The chart makes its grid lines when it lays itself out, after any change of
        // size or marks: they are put in their caches just before they are drawn.
        if (event->type() == QEvent::Paint)
            cacheGridLines();
        return QChartView::viewportEvent(event);
    }

private:
    void cacheGridLines()
    {
        // Grid lines stay put while the series move: each is drawn once into a pixmap
        // of its own, which a frame copies, rather than drawn again through the
        // rasterizer.
        if (QGraphicsScene *scene = m_parts.chart->scene()) {
            for (QGraphicsItem *item : scene->items()) {
                if (item->type() == QGraphicsLineItem::Type
                    && item->cacheMode() != QGraphicsItem::DeviceCoordinateCache)
                    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
            }
        }
    }

    TimelineParts m_parts;
};

class ChartsModulePlugin final : public QObject, public ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QB_CHART_MODULE_IID)
    Q_INTERFACES(qb::ChartModule)

public:
    TimelinePlot *createTimeline(const TimelineLook &look, QWidget *parent) override
    {
        return new TimelineView(buildTimeline(look), look, parent);
    }

    QWidget *createRing(const QList<RingSlice> &slices, double hole, const QColor &border, QWidget *parent) override
    {
        auto *series = new QPieSeries;
        series->setHoleSize(hole);
        series->setPieSize(1.0);
        for (const RingSlice &entry : slices) {
            QPieSlice *slice = series->append(entry.title, entry.value);
            slice->setColor(entry.color);
            slice->setBorderColor(border);
            slice->setBorderWidth(1);
        }
        auto *chart = new QChart;
        chart->addSeries(series);
        chart->legend()->hide();
        makePlain(*chart);
        auto *view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    }
};

} // namespace

} // namespace qb

#include "charts_module.moc"
