#include "views/pages/monitor/big_chart.h"

#include "views/pages/monitor/monitor_texts.h"
#include "views/widgets/theme.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QVBoxLayout>

#include <cmath>

namespace qb {

namespace {

constexpr int chartHeight = 240;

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
      m_timeAxis(new QCategoryAxis), m_valueAxis(new QCategoryAxis)
{
    m_chart->setBackgroundVisible(false);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    m_chart->setAnimationDuration(300);
    m_chart->setAnimationEasingCurve(QEasingCurve::InOutQuad);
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
    }

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setStyleSheet(QStringLiteral("background: transparent"));
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setAccessibleName(m_series.isEmpty() ? QString() : m_series.first().name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFixedHeight(chartHeight);
    setTop(monitor::chartTop({}, m_maxValue));
}

void BigChart::setValues(const QList<QList<double>> &values)
{
    const qsizetype count = values.isEmpty() ? 0 : values.first().size();
    // A history still filling the window grows with an animation; a full one just moves.
    const bool animate = m_lastCount >= 0 && count != m_lastCount;
    m_chart->setAnimationOptions(animate ? QChart::SeriesAnimations : QChart::NoAnimation);
    m_lastCount = count;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QList<QPointF> points = numbered(values.value(i));
        m_areaEdges[i]->replace(points);
        m_lines[i]->replace(points);
    }
    setTop(monitor::chartTop(values, m_maxValue));
}

QList<QPointF> BigChart::points(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines[index]->points() : QList<QPointF>();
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
