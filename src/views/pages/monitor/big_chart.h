#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QTimeLine;

namespace qb {

// A pane's chart of the last 90 seconds (Qt Charts): per series an area at 0.25 over a
// line of width 2, zeros in front of a young history, the time axis marked "88 s",
// "43 s" and "agora", the value axis on the right from 0 to the given top, or to
// 1.15 × the largest value (at least 1). Each sample (and each frame of its animation)
// replaces every series' points in one call; changes are animated only while a history
// still fills the window, over 0.3 s at a modest frame rate, since the whole chart is
// drawn again on every frame.
class BigChart final : public QWidget {
    Q_OBJECT

public:
    struct Series {
        QString name;
        QColor color;
    };
    using Format = std::function<QString(double)>;

    BigChart(const QList<Series> &series, std::optional<double> maxValue, Format format, QWidget *parent = nullptr);

    // One list of values per series, oldest first.
    void setValues(const QList<QList<double>> &values);

    double top() const { return m_top; }
    // The points of series `index`: the padded window, where an animation ends.
    QList<QPointF> points(int index) const;
    bool isMoving() const;
    // The time axis' labels with their positions, and the value axis' labels.
    QList<std::pair<QString, double>> timeMarks() const;
    QStringList valueLabels() const;
    QChart *chart() const { return m_chart; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTop(double top);
    void cacheGridLines();
    // Draws every series `progress` of the way from where it was to its new points.
    void drawStep(qreal progress);

    QList<Series> m_series;
    std::optional<double> m_maxValue;
    Format m_format;
    QChart *m_chart;
    QChartView *m_view = nullptr;
    QList<QLineSeries *> m_lines;
    QList<QLineSeries *> m_areaEdges;
    QCategoryAxis *m_timeAxis;
    QCategoryAxis *m_valueAxis;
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
