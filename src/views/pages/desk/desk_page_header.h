#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace qb {

class LabelButton;

// The top of the desk: the greeting and the clock line, drawn again at the start of
// every minute; the switch between the scrolling and the tabbed layout; "Nova seção".
class DeskPageHeader final : public QWidget {
    Q_OBJECT

public:
    explicit DeskPageHeader(QWidget *parent = nullptr);

    // The moment the header shows; by default the clock's. Tests set a fixed one.
    void setClock(std::function<QDateTime()> clock);
    // Draws the greeting and the clock line for the clock's moment now.
    void redraw();

    void setTabsMode(bool tabs);
    LabelButton &scrollButton() const { return *m_scroll; }
    LabelButton &tabsButton() const { return *m_tabs; }
    LabelButton &newSectionButton() const { return *m_newSection; }
    QLabel &greetingLabel() const { return *m_greeting; }
    QLabel &dateLabel() const { return *m_date; }
    QLabel &timeLabel() const { return *m_time; }

Q_SIGNALS:
    // The user chose a layout.
    void tabsModeChosen(bool tabs);
    void newSectionClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scheduleNextMinute();

    std::function<QDateTime()> m_clock;
    QLabel *m_greeting;
    QLabel *m_date;
    QLabel *m_time;
    LabelButton *m_scroll;
    LabelButton *m_tabs;
    LabelButton *m_newSection;
    QTimer *m_minute;
};

} // namespace qb
