#pragma once

#include <QListView>

namespace qb {

class DelayedClick;

// The analyser's lists (the folder breakdown, the largest files): rows painted by
// their delegate, the page's selection drawn by it too, and clicks told apart. A
// single click is reported only once the time for a second click has passed, so a
// double click never also acts as a single click. From the keyboard, Space is the
// click (Ctrl+Space the Ctrl-click) and Return the double click.
class AnalyserList final : public QListView {
    Q_OBJECT

public:
    explicit AnalyserList(QWidget *parent = nullptr);

    // How long a single click waits for a second one; the desktop's double-click
    // interval unless set.
    int clickDelay() const;
    void setClickDelay(int milliseconds);

    // Every row at its full height, without a scroll bar: for a list that lives inside
    // a scrolled pane.
    void setFitsRows(bool fits);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Asks for the new height after the rows changed.
    void updateFit();

Q_SIGNALS:
    void clicked(const QModelIndex &index, Qt::KeyboardModifiers modifiers);
    void doubleClicked(const QModelIndex &index);
    void menuRequested(const QModelIndex &index, const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    DelayedClick *m_pendingClick;
    QPersistentModelIndex m_pendingIndex;
    Qt::KeyboardModifiers m_pendingModifiers;
    bool m_fitsRows = false;
};

} // namespace qb
