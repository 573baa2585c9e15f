#include "views/pages/monitor/big_chart.h"

#include "views/pages/monitor/monitor_texts.h"
#include "views/widgets/theme.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTimeLine>
#include <QVBoxLayout>

#include <cmath>

namespace qb {

namespace {

constexpr int chartHeight = 240;
constexpr int motionMs = 300;
// Each frame draws the whole chart again, and large fills wake the painter's helper
// threads: a frame every 60 ms (five for the 0.3 s) costs a third of the display's rate.
constexpr int motionFrameMs = 60;

QList<QPointF> numbered(const QList<double> &values)
{
    const QList<double> padded = monitor::paddedWindow(values);
    QList<QPointF> points;
    points.reserve(padded.size());
    for (qsizetype i = 0; i < padded.size(); ++i)
        points.append(QPointF(double(i), padded[i]));
    return points;
}

void clearCategories(QCategoryAxis &axis)
{
    for (const QString &label : axis.categoriesLabels())
        axis.remove(label);
}

} // namespace

QList<double> valueMarks(double top)
{
    if (!(top > 0) || !std::isfinite(top))
        return {0};
    const double rough = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    QList<double> marks;
    for (int i = 0; double(i) * step <= top * (1 + 1e-9); ++i)
        marks.append(double(i) * step);
    return marks;
}

BigChart::BigChart(const QList<Series> &series, std::optional<double> maxValue, Format format, QWidget *parent)
    : QWidget(parent), m_series(series), m_maxValue(maxValue), m_format(std::move(format)), m_chart(new QChart),
      m_timeAxis(new QCategoryAxis), m_valueAxis(new QCategoryAxis), m_motion(new QTimeLine(motionMs, this))
{
    m_motion->setUpdateInterval(motionFrameMs);
    m_motion->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_motion, &QTimeLine::valueChanged, this, &BigChart::drawStep);
    connect(m_motion, &QTimeLine::finished, this, [this] { drawStep(1); });
    m_chart->setBackgroundVisible(false);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->legend()->setLabelColor(theme::primaryText(palette()));
    m_chart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_chart->addAxis(m_valueAxis, Qt::AlignRight);

    const QColor gridColour = theme::withOpacity(palette().color(QPalette::WindowText), 0.12f);
    const QColor labelColour = theme::secondaryText(palette());
    for (QCategoryAxis *axis : {m_timeAxis, m_valueAxis}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setGridLineColor(gridColour);
        axis->setLinePen(Qt::NoPen);
        axis->setLabelsColor(labelColour);
        QFont small = axis->labelsFont();
        small.setPointSizeF(9);
        axis->setLabelsFont(small);
    }
    m_timeAxis->setRange(0, monitor::windowLength - 1);
    // The first mark sits on the window's first point: its category starts just before.
    m_timeAxis->setStartValue(-0.5);
    for (int position : {0, 30, monitor::windowLength - 1})
        m_timeAxis->append(monitor::timeAxisLabel(position), position);
    // The first mark's label is centred on the plot's left edge, and the chart drops a
    // label that reaches past its own edge. A time axis leaves no room for it, a value
    // axis does: an empty one on the left, as wide as a label, makes that room.
    auto *room = new QCategoryAxis;
    room->append(monitor::timeAxisLabel(0), 1);
    room->setLabelsFont(m_timeAxis->labelsFont());
    room->setLabelsColor(Qt::transparent);
    room->setLineVisible(false);
    room->setGridLineVisible(false);
    m_chart->addAxis(room, Qt::AlignLeft);

    const QList<QPointF> empty = numbered({});
    for (const Series &line : std::as_const(m_series)) {
        auto *edge = new QLineSeries(this);
        edge->replace(empty);
        auto *area = new QAreaSeries(edge);
        area->setName(line.name);
        area->setPen(Qt::NoPen);
        area->setBrush(theme::withOpacity(line.color, 0.25f));
        m_chart->addSeries(area);
        area->attachAxis(m_timeAxis);
        area->attachAxis(m_valueAxis);
        // The legend names each series once, by its line.
        for (QLegendMarker *marker : m_chart->legend()->markers(area))
            marker->setVisible(false);

        auto *drawn = new QLineSeries;
        drawn->setName(line.name);
        drawn->setPen(QPen(line.color, 2));
        drawn->replace(empty);
        m_chart->addSeries(drawn);
        drawn->attachAxis(m_timeAxis);
        drawn->attachAxis(m_valueAxis);
        m_lines.append(drawn);
        m_areaEdges.append(edge);
        m_to.append(empty);
    }

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    // The chart fills its own area in the page's colour and is opaque, so that a frame
    // repaints the chart alone, not the page and panes behind it too.
    m_view->viewport()->setAutoFillBackground(false);
    m_view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_view->setBackgroundBrush(theme::textBackground(palette()));
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setAccessibleName(m_series.isEmpty() ? QString() : m_series.first().name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedHeight(chartHeight);
    setTop(monitor::chartTop({}, m_maxValue));
    // The chart makes its grid lines when it lays itself out, after any change of size
    // or marks: they are put in their caches just before they are drawn.
    m_view->viewport()->installEventFilter(this);
}

void BigChart::setValues(const QList<QList<double>> &values)
{
    const qsizetype count = values.isEmpty() ? 0 : values.first().size();
    // A history still filling the window grows with an animation; a full one just moves.
    const bool animate = m_lastCount >= 0 && count != m_lastCount;
    m_lastCount = count;
    m_motion->stop();
    // An animation cut short starts the next one from where it stood.
    m_from.clear();
    for (QLineSeries *line : std::as_const(m_lines))
        m_from.append(line->points());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        m_to[i] = numbered(values.value(i));
    setTop(monitor::chartTop(values, m_maxValue));
    if (animate) {
        m_motion->setCurrentTime(0);
        m_motion->start();
    } else {
        drawStep(1);
    }
}

void BigChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_view)
        m_view->setBackgroundBrush(theme::textBackground(palette()));
    QWidget::changeEvent(event);
}

bool BigChart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_view && watched == m_view->viewport())
        cacheGridLines();
    return QWidget::eventFilter(watched, event);
}

void BigChart::cacheGridLines()
{
    // Grid lines stay put while the series move: each is drawn once into a pixmap of
    // its own, which a frame copies, rather than drawn again through the rasterizer.
    if (QGraphicsScene *scene = m_chart->scene()) {
        for (QGraphicsItem *item : scene->items()) {
            if (item->type() == QGraphicsLineItem::Type && item->cacheMode() != QGraphicsItem::DeviceCoordinateCache)
                item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
    }
}

void BigChart::drawStep(qreal progress)
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QList<QPointF> points = m_to[i];
        const QList<QPointF> &from = m_from.value(i);
        if (progress < 1 && from.size() == points.size()) {
            for (qsizetype j = 0; j < points.size(); ++j)
                points[j].setY(from[j].y() + (points[j].y() - from[j].y()) * progress);
        }
        m_areaEdges[i]->replace(points);
        m_lines[i]->replace(points);
    }
}

QList<QPointF> BigChart::points(int index) const
{
    return m_to.value(index);
}

bool BigChart::isMoving() const
{
    return m_motion->state() == QTimeLine::Running;
}

QList<std::pair<QString, double>> BigChart::timeMarks() const
{
    QList<std::pair<QString, double>> marks;
    for (const QString &label : m_timeAxis->categoriesLabels())
        marks.append({label, m_timeAxis->endValue(label)});
    return marks;
}

QStringList BigChart::valueLabels() const
{
    return m_valueAxis->categoriesLabels();
}

void BigChart::setTop(double top)
{
    if (top == m_top)
        return;
    m_top = top;
    clearCategories(*m_valueAxis);
    m_valueAxis->setRange(0, top);
    m_valueAxis->setStartValue(-top / 1000);
    for (double mark : valueMarks(top)) {
        QString label = m_format(mark);
        // Labels are the axis' keys: a format that rounds two marks alike keeps the first.
        if (!m_valueAxis->categoriesLabels().contains(label))
            m_valueAxis->append(label, mark);
    }
}

} // namespace qb
