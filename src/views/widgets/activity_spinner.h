#pragma once

#include <QWidget>

class QTimer;

namespace qb {

// A small indeterminate activity indicator: a turning arc, `side` pixels square. It
// turns only while shown.
class ActivitySpinner final : public QWidget {
    Q_OBJECT

public:
    explicit ActivitySpinner(int side, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_side;
    int m_angle = 0;
    QTimer *m_timer;
};

} // namespace qb
