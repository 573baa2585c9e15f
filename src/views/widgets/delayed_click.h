#pragma once

#include <QObject>

class QTimer;

namespace qb {

// Tells a single click from a double click where both act (a click selects, a double
// click opens or renames): the single click is reported only once the double-click
// interval has passed without a second click, and a double click cancels it.
//
// The widget reports its mouse events: `release()` for every left-button release,
// `doubleClick()` for a double click. The release that ends a double click (press,
// release, double click, release) is not a click of its own.
class DelayedClick final : public QObject {
    Q_OBJECT

public:
    explicit DelayedClick(QObject *parent = nullptr);

    // How long a click waits for a second one: the desktop's double-click interval
    // unless set.
    int delay() const;
    void setDelay(int milliseconds);

    // A left-button release; one that `mayBeClick` (on an item, inside the widget) and
    // does not end a double click starts the wait, and `clicked` follows after the
    // delay. Returns whether it started.
    bool release(bool mayBeClick = true);
    // Cancels a waiting click; the release that follows starts none.
    void doubleClick();
    // Forgets a waiting click, as when the widget starts something else (a rename).
    void cancel();
    bool isWaiting() const;

Q_SIGNALS:
    void clicked();

private:
    QTimer *m_timer;
    bool m_endsDoubleClick = false;
};

} // namespace qb
