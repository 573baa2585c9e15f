/*
 * Feeds sample histories to a plot made by the chart module and moves the plot from one set of
 * points to the next. setValues() pads each history to the window, keeps the result in m_to as the
 * target, takes what the plot shows now as the start in m_from, and either draws the target at
 * once or lets the time line call drawStep() until it is reached. The value axis is handled apart
 * in setTop(), which jumps to its new top without animation. Without a module m_plot stays null,
 * and the targets and the top are still kept.
 */
#include "views/pages/monitor/big_chart.h"

#include "platform/system/feature_module.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/widgets/chart_module.h"
#include "views/widgets/theme.h"

#include <QEasingCurve>
#include <QEvent>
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

// The x value is the place in the padded window, matching the axis that makePlot() lays out from 0
// to windowLength - 1. An empty history gives a line of zeros.
QList<QPointF> numbered(const QList<double> &values)
{
    const QList<double> padded = monitor::paddedWindow(values);
    QList<QPointF> points;
    points.reserve(padded.size());
    for (qsizetype i = 0; i < padded.size(); ++i)
        points.append(QPointF(double(i), padded[i]));
    return points;
}

} // namespace

// Takes a quarter of the top and rounds it up to 1, 2, 5 or 10 times a power of ten. For a top of
// 100 the quarter is 25, the power 10 and the step 50, giving 0, 50 and 100. For 30 the quarter is
// 7.5, which is above 5, so the step stays at 10 and the marks are 0, 10, 20 and 30.
QList<double> valueMarks(double top)
{
    // Written as a negation so that NaN ends up here too; a logarithm of any of these tops would
    // give no usable step.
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
    // Each mark is a product rather than a running sum, so rounding errors do not add up, and the
    // small tolerance keeps a last mark that lands a hair above the top.
    for (int i = 0; double(i) * step <= top * (1 + 1e-9); ++i)
        marks.append(double(i) * step);
    return marks;
}

BigChart::BigChart(const QList<Series> &series, std::optional<double> maxValue, Format format, QWidget *parent)
    : BigChart(featureModuleAs<ChartModule>("charts"), series, maxValue, std::move(format), parent)
{
}

BigChart::BigChart(
    ChartModule *charts, const QList<Series> &series, std::optional<double> maxValue, Format format, QWidget *parent)
    : QWidget(parent), m_series(series), m_maxValue(maxValue), m_format(std::move(format)),
      m_motion(new QTimeLine(motionMs, this))
{
    m_motion->setUpdateInterval(motionFrameMs);
    m_motion->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_motion, &QTimeLine::valueChanged, this, &BigChart::drawStep);
    connect(m_motion, &QTimeLine::finished, this, [this] { drawStep(1); });
    // One target per series from the start: the later loops run over m_to, so its length fixes how
    // many series are drawn.
    for (qsizetype i = 0; i < m_series.size(); ++i)
        m_to.append(numbered({}));
    setFixedHeight(chartHeight);
    if (charts)
        makePlot(*charts);
    else
        setVisible(false);
    // Has to follow makePlot(): setTop() passes marks only to an existing plot and returns early
    // for an unchanged top, so a top set before the plot existed would not be sent again.
    setTop(monitor::chartTop({}, m_maxValue));
}

void BigChart::makePlot(ChartModule &charts)
{
    TimelineLook look;
    for (const Series &line : std::as_const(m_series))
        look.series.append({line.name, line.color, theme::withOpacity(line.color, 0.25f)});
    look.first = 0;
    look.last = monitor::windowLength - 1;
    for (int position : {0, 30, monitor::windowLength - 1})
        look.timeMarks.append({monitor::timeAxisLabel(position), position});
    look.legendText = theme::primaryText(palette());
    look.gridLines = theme::withOpacity(palette().color(QPalette::WindowText), 0.12f);
    look.axisLabels = theme::secondaryText(palette());
    look.background = theme::textBackground(palette());
    m_plot = charts.createTimeline(look, this);
    for (qsizetype i = 0; i < m_to.size(); ++i)
        m_plot->setPoints(int(i), m_to[i]);

    QWidget *view = m_plot->widget();
    view->setFocusPolicy(Qt::NoFocus);
    view->setAccessibleName(m_series.isEmpty() ? QString() : m_series.first().name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void BigChart::setValues(const QList<QList<double>> &values)
{
    const qsizetype count = values.isEmpty() ? 0 : values.first().size();
    // A history still filling the window grows with an animation; a full one just moves.
    const bool animate = m_lastCount >= 0 && count != m_lastCount;
    // The count starts at -1, so the first call draws without motion. Going from 10 to 11 samples
    // then animates, while a full window keeps its count and is drawn directly.
    m_lastCount = count;
    // Stopping does not emit finished, so the plot still holds the points of the last frame when
    // they are read below.
    m_motion->stop();
    // An animation cut short starts the next one from where it stood.
    m_from.clear();
    for (qsizetype i = 0; i < m_to.size(); ++i) {
        if (m_plot)
            m_from.append(m_plot->points(int(i)));
        // A series without a list in `values` gets an empty one here and is drawn as zeros.
        m_to[i] = numbered(values.value(i));
    }
    setTop(monitor::chartTop(values, m_maxValue));
    if (animate && m_plot) {
        // Rewinding can already emit valueChanged and so call drawStep(), which is why the start,
        // the targets and the top are set before it.
        m_motion->setCurrentTime(0);
        m_motion->start();
    } else {
        drawStep(1);
    }
}

void BigChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_plot)
        m_plot->setBackground(theme::textBackground(palette()));
    QWidget::changeEvent(event);
}

// Only y is interpolated, since x is the same place in the window before and after: from 0.2 to
// 0.6 at half way, a point is drawn at 0.4. At progress 1, or when the start has another number of
// points, the target is drawn as it is.
void BigChart::drawStep(qreal progress)
{
    if (!m_plot)
        return;
    for (qsizetype i = 0; i < m_to.size(); ++i) {
        QList<QPointF> points = m_to[i];
        const QList<QPointF> &from = m_from.value(i);
        if (progress < 1 && from.size() == points.size()) {
            for (qsizetype j = 0; j < points.size(); ++j)
                points[j].setY(from[j].y() + (points[j].y() - from[j].y()) * progress);
        }
        m_plot->setPoints(int(i), points);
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
    return m_plot ? m_plot->timeMarks() : QList<std::pair<QString, double>>();
}

QStringList BigChart::valueLabels() const
{
    return m_plot ? m_plot->valueLabels() : QStringList();
}

void BigChart::setTop(double top)
{
    if (top == m_top)
        return;
    m_top = top;
    if (!m_plot)
        return;
    QList<ChartMark> marks;
    QStringList labels;
    for (double mark : valueMarks(top)) {
        QString label = m_format(mark);
        // Labels are the axis' keys: a format that rounds two marks alike keeps the first.
        if (!labels.contains(label)) {
            labels.append(label);
            marks.append({label, mark});
        }
    }
    m_plot->setValueMarks(top, marks);
}

} // namespace qb
