#include "views/files/notice_view.h"

#include "items/theme_icons.h"
#include "views/widgets/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qb {

namespace {
constexpr int symbolSize = 48;
}

NoticeView::NoticeView(QWidget *parent) : QWidget(parent)
{
    // It stands for the folder's items while there are none: the keys that act on
    // the folder (Space, the menu key) still need somewhere to go.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(10);
    layout->addStretch();
    m_symbol = new QLabel(this);
    m_symbol->setAlignment(Qt::AlignCenter);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(160);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    m_title->setFont(titleFont);
    m_description = new QLabel(this);
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setWordWrap(true);
    m_description->setMaximumWidth(460);
    // On the text background a label draws in Text unless told otherwise; the colours
    // given to these two are set in WindowText.
    m_title->setForegroundRole(QPalette::WindowText);
    m_description->setForegroundRole(QPalette::WindowText);
    m_buttons = new QHBoxLayout;
    m_buttons->setAlignment(Qt::AlignCenter);
    m_busyDelay = new QTimer(this);
    m_busyDelay->setSingleShot(true);
    m_busyDelay->setInterval(listingBusyDelayMs);
    connect(m_busyDelay, &QTimer::timeout, m_progress, &QWidget::show);
    layout->addWidget(m_symbol, 0, Qt::AlignCenter);
    layout->addWidget(m_progress, 0, Qt::AlignCenter);
    layout->addWidget(m_title, 0, Qt::AlignCenter);
    layout->addWidget(m_description, 0, Qt::AlignCenter);
    layout->addLayout(m_buttons);
    layout->addStretch();
}

void NoticeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Wide enough that a title or description wraps into few lines, not a narrow
    // column, yet never wider than the view: the narrow preview pane shows notices too.
    const QMargins margins = layout()->contentsMargins();
    const int side = std::clamp(width() - margins.left() - margins.right(), 0, preferredTextWidth);
    m_title->setMinimumWidth(side);
    m_description->setMinimumWidth(side);
}

void NoticeView::present(const BrowserContent &content)
{
    const bool stillListing =
        content.kind == BrowserContent::Kind::listing && m_content.kind == BrowserContent::Kind::listing;
    m_content = content;
    const bool searching = content.kind == BrowserContent::Kind::searching;
    // Most folders list faster than the eye: only a listing that lasts shows it.
    if (!stillListing) {
        m_progress->setVisible(searching);
        if (content.kind == BrowserContent::Kind::listing)
            m_busyDelay->start();
        else
            m_busyDelay->stop();
    }
    m_symbol->setVisible(!content.symbol.isEmpty());
    showSymbol();
    m_title->setText(content.title);
    // The running search's text is secondary; a notice's title is not.
    QPalette titlePalette = palette();
    if (searching)
        titlePalette.setColor(QPalette::WindowText, theme::secondaryText(palette()));
    m_title->setPalette(titlePalette);
    QFont titleFont = font();
    titleFont.setBold(!searching);
    if (!searching)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    m_title->setFont(titleFont);
    m_description->setText(content.description);
    m_description->setVisible(!content.description.isEmpty());

    while (QLayoutItem *item = m_buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const NoticeAction &action : content.actions) {
        auto *button = new QPushButton(action.title, this);
        button->setObjectName(action.command);
        button->setDefault(action.prominent);
        button->setAutoDefault(false);
        connect(
            button, &QPushButton::clicked, this, [this, command = action.command] { Q_EMIT actionTriggered(command); });
        m_buttons->addWidget(button);
    }
}

void NoticeView::showSymbol()
{
    if (!m_symbol)
        return; // a palette change while the constructor runs
    QPalette descriptionPalette = palette();
    descriptionPalette.setColor(QPalette::WindowText, theme::secondaryText(palette()));
    m_description->setPalette(descriptionPalette);
    if (!m_content.symbol.isEmpty())
        m_symbol->setPixmap(
            symbolPixmap(m_content.symbol, symbolSize, devicePixelRatioF(), theme::secondaryText(palette())));
}

void NoticeView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange)
        showSymbol();
}

} // namespace qb
