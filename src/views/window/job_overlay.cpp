/*
 * Shows the running file jobs as a stack of cards held to the bottom right corner of a window.
 * JobOverlay::rebuild() matches the cards to the shared job list each time that list changes,
 * keeping the card of a job it already shows. Each card then listens to its own job and redraws
 * through refresh(), which ends by asking the overlay to place itself again, since a card that
 * appears, hides or changes height moves the whole stack. Cards hold their job weakly, so a job
 * may be destroyed before its card.
 */
#include "views/window/job_overlay.h"

#include "operations/file_job.h"
#include "operations/file_operations.h"
#include "platform/texts/texts.h"
#include "views/adapters/job_progress.h"
#include "views/widgets/theme.h"
#include "views/widgets/hover_button.h"
#include "views/widgets/theme_following.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

#include <algorithm>

namespace qb {

namespace {

constexpr int cardWidth = 360;
// Finer than whole percents, so the bar moves between them: a fraction of 0.4567 sets it to 456
// while its range is 0 to 1000.
constexpr int barSteps = 1000;

// A label at nine tenths of the default size, 10 points becoming 9. The secondary colour goes
// through followPalette rather than being set once, so that it keeps up with a change of theme.
QLabel *smallLabel(QWidget *parent, bool secondary)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    if (secondary)
        followPalette(*label, QPalette::WindowText, theme::secondaryText);
    return label;
}

} // namespace

JobCard::JobCard(FileJob &job, QWidget *parent) : QWidget(parent), m_job(&job)
{
    setFixedWidth(cardWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);

    auto *top = new QHBoxLayout;
    m_title = new QLabel(job.title(), this);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    // File names may end up in these texts; as plain text, one containing markup is shown letter
    // for letter.
    m_title->setTextFormat(Qt::PlainText);
    top->addWidget(m_title, 1);
    m_cancel = new HoverButton(QStringLiteral("xmark.circle.fill"), 14, {20, 20}, this, true);
    m_cancel->setToolTip(Quillbrook::tr("Cancelar"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (m_job)
            m_job->cancel();
    });
    top->addWidget(m_cancel);
    column->addLayout(top);

    auto *progress = new QHBoxLayout;
    m_bar = new QProgressBar(this);
    m_bar->setAccessibleName(job.title());
    m_bar->setRange(0, barSteps);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(8);
    progress->addWidget(m_bar, 1);
    m_percent = smallLabel(this, false);
    // A fixed width keeps the bar from changing length as the figure grows from one digit to
    // three.
    m_percent->setFixedWidth(36);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progress->addWidget(m_percent);
    column->addLayout(progress);

    m_status = smallLabel(this, true);
    m_status->setTextFormat(Qt::PlainText);
    column->addWidget(m_status);
    m_name = smallLabel(this, true);
    m_name->setTextFormat(Qt::PlainText);
    column->addWidget(m_name);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 46));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);

    connect(&job, &FileJob::completedBytesChanged, this, &JobCard::refresh);
    connect(&job, &FileJob::currentNameChanged, this, &JobCard::refresh);
    connect(&job, &FileJob::isVisibleChanged, this, &JobCard::refresh);
    connect(&job, &FileJob::titleChanged, this, &JobCard::refresh);
    connect(&job, &FileJob::measuredChanged, this, &JobCard::refresh);
    refresh();
}

// Empty when the job is gone or still preparing, as there is no total yet to take a percent of.
QString JobCard::percentText() const
{
    if (!m_job || m_job->isPreparing())
        return QString();
    const ProgressEstimate::Work work = m_job->work();
    return QStringLiteral("%1%").arg(jobPercent(work.done, work.total));
}

// Reads everything afresh from the job, whichever signal called it, so the order of the signals
// doesn't matter. Once the job is gone the card keeps its last content until rebuild() deletes it.
void JobCard::refresh()
{
    if (!m_job)
        return;
    setVisible(m_job->isVisible());
    // The bar and the percent read the same figure.
    const ProgressEstimate::Work work = m_job->work();
    // A job still preparing has no total to measure against: the bar only says it is busy.
    m_bar->setRange(0, m_job->isPreparing() ? 0 : barSteps);
    m_bar->setValue(int(jobFraction(work.done, work.total) * barSteps));
    m_percent->setText(percentText());
    m_status->setText(m_job->statusText());
    m_name->setVisible(!m_job->currentName().isEmpty());
    // Cut from the job's full name each time, never from the label's own shortened text. The room
    // is the card less its two margins of 12: 360 - 24 = 336. The title below also gives up 26 for
    // the cancel button, 20 wide, and the spacing of 6 before it, leaving 310.
    m_name->setText(m_name->fontMetrics().elidedText(m_job->currentName(), Qt::ElideMiddle, cardWidth - 24));
    m_title->setText(m_title->fontMetrics().elidedText(m_job->title(), Qt::ElideRight, cardWidth - 24 - 26));
    // During construction from rebuild() this already reaches the overlay, whose list doesn't hold
    // the new card yet.
    if (auto *overlay = qobject_cast<JobOverlay *>(parentWidget()))
        overlay->place();
}

// A new height shifts the stack's top left corner, and refresh() leads to place(), which moves it.
void JobCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void JobCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel inwards, so that the outline, one pixel wide and centred on the path, falls on
    // whole pixels and isn't cut at the edges.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(shape, theme::windowBackground(palette()));
    painter.setPen(QPen(theme::withOpacity(theme::primaryText(palette()), 0.1f), 1));
    painter.drawPath(shape);
}

JobOverlay::JobOverlay(QWidget &window) : QWidget(&window), m_window(window)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(8);
    // Ties the overlay to the size its layout asks for; hidden cards take no room in it.
    m_column->setSizeConstraint(QLayout::SetFixedSize);
    m_window.installEventFilter(this);
    connect(&FileOperations::shared(), &FileOperations::jobsChanged, this, &JobOverlay::rebuild);
    rebuild();
}

void JobOverlay::rebuild()
{
    const QList<FileJob *> jobs = FileOperations::shared().jobs();
    QList<JobCard *> cards;
    for (FileJob *job : jobs) {
        JobCard *card = nullptr;
        for (JobCard *existing : std::as_const(m_cards)) {
            if (existing->job() == job)
                card = existing;
        }
        // New cards are made before old ones are deleted below, because a card's constructor calls
        // place(), which walks m_cards.
        cards.append(card ? card : new JobCard(*job, this));
    }
    for (JobCard *card : std::as_const(m_cards)) {
        if (!cards.contains(card))
            delete card;
    }
    m_cards = cards;
    for (JobCard *card : std::as_const(m_cards)) {
        // Taking each card out and adding it again puts the column in the order of the job list,
        // kept cards included.
        m_column->removeWidget(card);
        m_column->addWidget(card);
    }
    place();
}

void JobOverlay::place()
{
    // Asks the jobs, not the widgets: a card inside a hidden overlay reports itself as not
    // visible, so the overlay would never come back.
    const bool anyShown = std::any_of(
        m_cards.cbegin(), m_cards.cend(), [](const JobCard *card) { return card->job() && card->job()->isVisible(); });
    setVisible(anyShown);
    adjustSize();
    move(m_window.width() - width(), m_window.height() - height());
    raise();
}

bool JobOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The window already has its new size when Resize arrives. The event is only observed and goes
    // on to the window.
    if (watched == &m_window && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    return QWidget::eventFilter(watched, event);
}

} // namespace qb
