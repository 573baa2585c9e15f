#pragma once

#include <QWidget>

#include <functional>

namespace qb {

// The rounded field of the address bar's path and search boxes: the control colour
// inside a thin border, drawn in the accent colour and thicker while `highlighted`.
class FramedBox final : public QWidget {
    Q_OBJECT

public:
    explicit FramedBox(QWidget *parent = nullptr);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
};

// A row of crumbs that keeps the last ones: when the row is too narrow for all, the
// leading crumbs are hidden, never the last one.
class CrumbStrip final : public QWidget {
    Q_OBJECT

public:
    explicit CrumbStrip(QWidget *parent = nullptr);
    // Drops every crumb.
    void clear();
    void append(QWidget *crumb);
    const QList<QWidget *> &items() const { return m_items; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QList<QWidget *> m_items;
};

// A plain area whose whole rectangle takes clicks.
class ClickArea final : public QWidget {
    Q_OBJECT

public:
    ClickArea(std::function<void()> clicked, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_clicked;
};

} // namespace qb
