#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTimeLine;

namespace qb {

class ChartModule;
class TimelinePlot;

// A pane's chart of the last 90 seconds, drawn by the chart module: per series an area
// at 0.25 over a line of width 2, zeros in front of a young history, the time axis
// marked "88 s", "43 s" and "agora", the value axis on the right from 0 to the given
// top, or to 1.15 × the largest value (at least 1). Each sample (and each frame of its
// animation) replaces every series' points in one call; changes are animated only while
// a history still fills the window, over 0.3 s at a modest frame rate, since the whole
// chart is drawn again on every frame. Without the module the chart stays hidden and
// takes no room: the pane's figures move up in its place.
class BigChart final : public QWidget {
    Q_OBJECT

public:
    struct Series {
        QString name;
        QColor color;
    };
    using Format = std::function<QString(double)>;

    BigChart(const QList<Series> &series, std::optional<double> maxValue, Format format, QWidget *parent = nullptr);
    // Drawn by `charts` rather than the module loaded on first use; none draws nothing.
    BigChart(ChartModule *charts, const QList<Series> &series, std::optional<double> maxValue, Format format,
        QWidget *parent = nullptr);

    // One list of values per series, oldest first.
    void setValues(const QList<QList<double>> &values);

    double top() const { return m_top; }
    // The points of series `index`: the padded window, where an animation ends.
    QList<QPointF> points(int index) const;
    bool isMoving() const;
    // The time axis' labels with their positions, and the value axis' labels, as the
    // chart holds them (none without a chart).
    QList<std::pair<QString, double>> timeMarks() const;
    QStringList valueLabels() const;
    // The chart, or null when the chart module is missing.
    TimelinePlot *plot() const { return m_plot; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void makePlot(ChartModule &charts);
    void setTop(double top);
    // Draws every series `progress` of the way from where it was to its new points.
    void drawStep(qreal progress);

    QList<Series> m_series;
    std::optional<double> m_maxValue;
    Format m_format;
    TimelinePlot *m_plot = nullptr;
    double m_top = 0;
    qsizetype m_lastCount = -1;
    QTimeLine *m_motion;
    QList<QList<QPointF>> m_from;
    QList<QList<QPointF>> m_to;
};

// The marks of a value axis from 0 to `top`: steps of 1, 2 or 5 times a power of ten,
// about four of them.
QList<double> valueMarks(double top);

} // namespace qb
