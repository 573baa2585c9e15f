#pragma once

#include "operations/file_job.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace qb {

class HoverButton;

// One running copy or move: its title, a bar with the whole percent, the status line,
// the name being copied and a cancel button. Empty (hidden) until the job turns
// visible, half a second after it started.
class JobCard final : public QWidget {
    Q_OBJECT

public:
    explicit JobCard(FileJob &job, QWidget *parent = nullptr);

    FileJob *job() const { return m_job; }
    QString percentText() const;
    QProgressBar *bar() const { return m_bar; }
    HoverButton *cancelButton() const { return m_cancel; }
    QLabel *nameLabel() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    QPointer<FileJob> m_job;
    QLabel *m_title = nullptr;
    HoverButton *m_cancel = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_percent = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_name = nullptr;
};

// The cards of every running job of the process, stacked upwards from the bottom
// right corner of its window, the oldest job on top. It covers only its cards, so
// clicks elsewhere, and everywhere while no card shows, reach the window below.
class JobOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit JobOverlay(QWidget &window);

    QList<JobCard *> cards() const { return m_cards; }
    // Sizes itself to the cards that show and keeps to the window's bottom right
    // corner; hidden while none shows.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();

    QWidget &m_window;
    QVBoxLayout *m_column = nullptr;
    QList<JobCard *> m_cards;
};

} // namespace qb
