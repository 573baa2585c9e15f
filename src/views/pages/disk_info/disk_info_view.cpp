/*
 * Builds a fixed-size dialog whose body is a stack of two pages, a loading view and a scroll area
 * of cards, and switches between them to match the state object. Whatever depends on the report is
 * set in showState(), which the constructor runs once and reportChanged runs again. The first show
 * event starts the first load. The refresh button calls reload() on the state directly, and the
 * signal that follows is what brings the loading page back.
 */
#include "views/pages/disk_info/disk_info_view.h"

#include "platform/texts/texts.h"
#include "views/pages/disk_info/disk_info_cards.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qb {

DiskInfoView::DiskInfoView(const FilePath &url, QWidget *parent, DiskInfoSheetState::LoadReport load)
    : QDialog(parent), m_state(new DiskInfoSheetState(url, std::move(load), this))
{
    setFixedSize(sheetWidth, sheetHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_body = new QStackedWidget(this);
    m_loading = makeLoadingView();
    m_body->addWidget(m_loading);
    m_scroll = new QScrollArea(m_body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The page is resized with the viewport, so the cards take the width that is there and only
    // their height has to scroll.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops here so that the keys can scroll the cards; a screen reader names the stop.
    m_scroll->setAccessibleName(Quillbrook::tr("Detalhes do disco"));
    m_body->addWidget(m_scroll);
    layout->addWidget(m_body, 1);

    // Connected and called last: showState() uses the title label, both pages and the scroll area,
    // which all have to exist by then.
    connect(m_state, &DiskInfoSheetState::reportChanged, this, &DiskInfoView::showState);
    showState();
}

DiskInfoView::~DiskInfoView() = default;

QWidget *DiskInfoView::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 16, 16, 16);
    row->addWidget(new SymbolLabel(QStringLiteral("internaldrive"), 20, theme::primaryText, header));
    m_title = new QLabel(header);
    // The title includes the volume's name, which has to appear literally: left to detect the
    // format, QLabel would render a name that looks like markup.
    m_title->setTextFormat(Qt::PlainText);
    QFont font = m_title->font();
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    row->addWidget(m_title);
    row->addStretch(1);
    // Stays enabled while a load runs: another load may be wanted, and the newest wins.
    m_refresh = new HoverButton(QStringLiteral("arrow.clockwise"), 16, QSize(28, 24), header);
    m_refresh->setToolTip(Quillbrook::tr("Atualizar"));
    connect(m_refresh, &QAbstractButton::clicked, m_state, &DiskInfoSheetState::reload);
    row->addWidget(m_refresh);
    m_ok = new QPushButton(Quillbrook::tr("OK"), header);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(m_ok);
    return header;
}

QWidget *DiskInfoView::makeLoadingView()
{
    auto *loading = new QWidget(this);
    auto *column = new QVBoxLayout(loading);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new ActivitySpinner(24, loading), 0, Qt::AlignHCenter);
    auto *label = new QLabel(Quillbrook::tr("Lendo informações do disco…"), loading);
    followPalette(*label, QPalette::WindowText, theme::secondaryText);
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return loading;
}

QString DiskInfoView::title() const
{
    const std::optional<DiskInfoReport> &report = m_state->report();
    return report ? Quillbrook::tr("Detalhes do disco — %1").arg(report->volumeName)
                  : Quillbrook::tr("Detalhes do disco");
}

bool DiskInfoView::isLoading() const
{
    return m_body->currentWidget() == m_loading;
}

// Qt sends a show event each time the dialog is shown again, so m_started limits the automatic
// load to the first one. Later loads come from the refresh button.
void DiskInfoView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_state->reload();
}

void DiskInfoView::showState()
{
    m_title->setText(title());
    setWindowTitle(title());
    // These are plain pointers to widgets owned by the page in the scroll area, so they are
    // dropped before that page is deleted in either branch below.
    m_cards.clear();
    const std::optional<DiskInfoReport> &report = m_state->report();
    if (!report) {
        // The old cards go with the page that held them.
        delete m_scroll->takeWidget();
        m_body->setCurrentWidget(m_loading);
        return;
    }
    // The page has no parent while it is filled; setWidget() below hands it to the scroll area.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(22);
    m_cards = makeReportCards(*report, page);
    for (DiskInfoCard *card : m_cards)
        column->addWidget(card);
    column->addStretch(1);
    // takeWidget() gives up ownership, hence the delete. It returns null when the loading branch
    // has already removed the page, and deleting null does nothing.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
    m_body->setCurrentWidget(m_scroll);
}

} // namespace qb
