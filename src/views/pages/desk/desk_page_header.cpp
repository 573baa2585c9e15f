/*
 * Builds the strip at the top of the desk and keeps its greeting, date and time in step with the
 * clock. A redraw takes the moment from the clock function and fills the three labels; while the
 * header is shown, a single-shot timer redraws and then arms itself again, and hiding the header
 * stops it. Clicks on the layout buttons and on the new-section button leave as signals, and the
 * stored layout comes back in through setTabsMode.
 */
#include "views/pages/desk/desk_page_header.h"

#include "platform/texts/texts.h"
#include "views/pages/desk/desk_greeting.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace qb {

DeskPageHeader::DeskPageHeader(QWidget *parent)
    : QWidget(parent), m_clock([] { return QDateTime::currentDateTime(); }), m_greeting(new QLabel(this)),
      m_date(new QLabel(this)), m_time(new QLabel(this)),
      m_scroll(new LabelButton(QStringLiteral("list.bullet.below.rectangle"), Quillbrook::tr("Rolagem"), 8, this)),
      m_tabs(new LabelButton(QStringLiteral("rectangle.split.3x1"), Quillbrook::tr("Abas"), 8, this)),
      m_newSection(
          new LabelButton(QStringLiteral("plus.rectangle.on.rectangle"), Quillbrook::tr("Nova seção"), 8, this)),
      m_minute(new QTimer(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *words = new QVBoxLayout;
    words->setSpacing(4);
    QFont large = font();
    large.setPixelSize(26);
    large.setWeight(QFont::DemiBold);
    m_greeting->setFont(large);
    m_greeting->setTextFormat(Qt::PlainText);
    m_greeting->setObjectName(QStringLiteral("deskGreeting"));
    words->addWidget(m_greeting);

    auto *clockLine = new QHBoxLayout;
    clockLine->setSpacing(8);
    auto *dot = new QLabel(Quillbrook::tr("·"), this);
    QFont digits = font();
    digits.setStyleHint(QFont::Monospace);
    digits.setFamilies({QStringLiteral("monospace")});
    m_time->setFont(digits);
    for (QLabel *label : {m_date, dot, m_time}) {
        label->setTextFormat(Qt::PlainText);
        followPalette(*label, QPalette::WindowText, theme::secondaryText);
        clockLine->addWidget(label);
    }
    clockLine->addStretch(1);
    words->addLayout(clockLine);
    layout->addLayout(words);
    layout->addStretch(1);

    const QString layoutHelp = Quillbrook::tr("Ver todas as seções numa rolagem ou uma seção por aba");
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // The exclusive group unchecks one button when the other is checked, and both changes reach
    // setSelected through toggled, so the two looks cannot drift apart.
    for (LabelButton *button : {m_scroll, m_tabs}) {
        button->setCheckable(true);
        button->setToolTip(layoutHelp);
        button->setAccessibleName(button->text());
        group->addButton(button);
        layout->addWidget(button, 0, Qt::AlignBottom);
        connect(button, &QAbstractButton::toggled, button, [button](bool on) { button->setSelected(on); });
    }
    // Checked after toggled is connected, as the button would otherwise be checked without its
    // selected look.
    m_scroll->setChecked(true);
    // Connected to clicked and not to toggled: setTabsMode checks a button from code, and that
    // must not be reported as a choice of the user's.
    connect(m_scroll, &QAbstractButton::clicked, this, [this] { Q_EMIT tabsModeChosen(false); });
    connect(m_tabs, &QAbstractButton::clicked, this, [this] { Q_EMIT tabsModeChosen(true); });

    m_newSection->setToolTip(Quillbrook::tr("Crie uma seção sua e arraste arquivos, pastas e apps para ela"));
    m_newSection->setAccessibleName(m_newSection->text());
    layout->addSpacing(8);
    layout->addWidget(m_newSection, 0, Qt::AlignBottom);
    connect(m_newSection, &QAbstractButton::clicked, this, &DeskPageHeader::newSectionClicked);

    // Single-shot, because the wait is worked out anew for each minute.
    m_minute->setSingleShot(true);
    connect(m_minute, &QTimer::timeout, this, [this] {
        redraw();
        scheduleNextMinute();
    });
    redraw();
}

void DeskPageHeader::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
    redraw();
}

void DeskPageHeader::redraw()
{
    // One reading of the clock serves the three labels, so they agree even when midnight passes
    // during the redraw.
    const QDateTime now = m_clock();
    const QLocale locale;
    m_greeting->setText(greetingText(now.time(), currentGreetingName()));
    m_date->setText(clockDateText(now.date(), locale));
    m_time->setText(clockTimeText(now.time(), locale));
}

void DeskPageHeader::setTabsMode(bool tabs)
{
    (tabs ? m_tabs : m_scroll)->setChecked(true);
}

// At 10:15:42.300 the minute is 42 * 1000 + 300 = 42300 ms old, so the timer waits 17700 ms.
// Exactly on the minute it waits the full 60000, so the wait is never zero. The system's clock is
// read here even when setClock has put another in m_clock.
void DeskPageHeader::scheduleNextMinute()
{
    // To the start of the next minute of the wall clock, so that the time shown never
    // lags the system's by up to a minute.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 intoMinute = now.time().second() * 1000 + now.time().msec();
    m_minute->start(int(60'000 - intoMinute));
}

void DeskPageHeader::showEvent(QShowEvent *event)
{
    // The timer was stopped while the header was hidden, so the labels may be old by now.
    redraw();
    scheduleNextMinute();
    QWidget::showEvent(event);
}

void DeskPageHeader::hideEvent(QHideEvent *event)
{
    m_minute->stop();
    QWidget::hideEvent(event);
}

} // namespace qb
