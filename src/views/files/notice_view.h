#pragma once

#include "views/adapters/browser_content.h"

#include <QWidget>

class QLabel;
class QHBoxLayout;
class QProgressBar;
class QTimer;

namespace qb {

// A centred notice: a large symbol, a title, an optional description and a row of
// buttons; or, while a search runs with nothing found yet, a busy indicator above
// "Pesquisando…"; or, while a folder is being listed, nothing at first and the busy
// indicator once the listing has taken listingBusyDelayMs. Drawn on the text
// background.
class NoticeView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int listingBusyDelayMs = 200;

    explicit NoticeView(QWidget *parent = nullptr);

    void present(const BrowserContent &content);
    const BrowserContent &content() const { return m_content; }

Q_SIGNALS:
    // A button was pressed: its command (command_ids.h).
    void actionTriggered(const QString &command);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int preferredTextWidth = 420;
    void showSymbol();

    BrowserContent m_content;
    QLabel *m_symbol = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QProgressBar *m_progress = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QTimer *m_busyDelay = nullptr;
};

} // namespace qb
