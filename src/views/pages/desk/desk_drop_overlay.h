#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace qb {

// What the desk shows while files are dragged over its background: a dashed accent
// frame inside the page and, in its middle, where each kind of item will go. It takes no
// clicks or drops and fades in and out over 120 ms.
class DeskDropOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit DeskDropOverlay(QWidget &page);

    // Fades in (true) or out (false).
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = false;
    QGraphicsOpacityEffect *m_opacity;
    QPropertyAnimation *m_fade;
};

} // namespace qb
