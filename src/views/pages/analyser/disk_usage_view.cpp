/*
 * Builds the page's widgets once, then swaps only what depends on the analysis. Signals from the
 * model drive it: chooseBody picks one of three stacked bodies, and rebuildResult replaces the
 * notice and the right pane's content. Both lists feed one shared selection, and a trash request
 * from a key, the bar or a menu goes through requestTrash, whose dialog calls performTrash only
 * for its destructive button. The pending question lives in m_confirmation and m_confirmTrash,
 * which are set and cleared together.
 */
#include "views/pages/analyser/disk_usage_view.h"

#include "disk/disk_info_target.h"
#include "disk/disk_usage_model.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/texts.h"
#include "views/adapters/file_context_menu.h"
#include "views/pages/analyser/analyser_header.h"
#include "views/pages/analyser/analyser_selection.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/category_chart.h"
#include "views/pages/analyser/folder_breakdown.h"
#include "views/pages/analyser/item_actions.h"
#include "views/pages/analyser/largest_files_list.h"
#include "views/pages/analyser/scan_status.h"
#include "views/pages/analyser/selection_bar.h"
#include "views/pages/analyser/unread_notice.h"
#include "views/widgets/sheet_chrome.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"
#include "views/widgets/tool_button.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qb {

namespace {

// The right pane starts at 360 and can be dragged between 300 and 520. With the handle of 1, the
// two minimums need a splitter at least 721 wide.
constexpr int leftPaneMinimum = 420;
constexpr int rightPaneMinimum = 300;
constexpr int rightPaneIdeal = 360;
constexpr int rightPaneMaximum = 520;

} // namespace

// The selection is made in the initializer list because makeResultArea hands it to the breakdown
// and the selection bar. The trash action is wired after the bodies, since m_selectionBar exists
// only once makeResultArea has run.
DiskUsageView::DiskUsageView(ExplorerModel &model, DiskUsageModel &usage, QWidget *parent)
    : QWidget(parent), m_model(model), m_usage(usage), m_selection(new AnalyserSelection(this))
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new AnalyserHeader(m_usage, m_model, this);
    connect(m_header, &AnalyserHeader::detailsRequested, this, [this](const VolumeInfo &volume) {
        // The fresh UUID makes two requests for the same volume two different targets.
        m_model.setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), volume.url});
    });
    layout->addWidget(m_header);
    layout->addWidget(analyser::divider(this));
    // The stack comes before its pages, which all take it as their parent.
    m_body = new QStackedWidget(this);
    m_empty = makeEmptyState();
    m_scanning = new ScanningView(m_usage, m_body);
    m_result = makeResultArea();
    m_body->addWidget(m_empty);
    m_body->addWidget(m_scanning);
    m_body->addWidget(m_result);
    layout->addWidget(m_body, 1);
    // Arriving on the page by keyboard lands on its first control.
    setFocusProxy(m_header->analyseButton());

    m_trashAction = new QAction(Quillbrook::tr("Mover para a Lixeira"), this);
    m_trashAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The shortcut works only while the focus is on the page or a widget inside it, and only
    // because the action is also added to the page below.
    m_trashAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_trashAction, &QAction::triggered, this, [this] { requestTrash(); });
    addAction(m_trashAction);
    // The bar's button goes through the action rather than calling requestTrash, so the action's
    // enabled state governs both ways in.
    connect(m_selectionBar, &SelectionBar::trashRequested, m_trashAction, &QAction::trigger);
    connect(
        m_selection, &AnalyserSelection::changed, this, [this] { m_trashAction->setEnabled(!m_selection->isEmpty()); });
    // The selection starts empty and has sent no change yet, so the first state is set by hand.
    m_trashAction->setEnabled(false);

    // Either signal can change the body: a repeated scan alters the state while the old result
    // stays, and a result can come or go. On resultChanged this slot runs before rebuildResult, in
    // the order of connection.
    for (auto signal : {&DiskUsageModel::stateChanged, &DiskUsageModel::resultChanged})
        connect(&m_usage, signal, this, &DiskUsageView::chooseBody);
    connect(&m_usage, &DiskUsageModel::resultChanged, this, &DiskUsageView::rebuildResult);
    connect(&m_usage, &DiskUsageModel::scanErrorChanged, this, &DiskUsageView::showScanError);
    connect(&m_model, &ExplorerModel::pageChanged, this, [this] {
        if (m_model.page() != ExplorerModel::Page::diskUsage)
            forgetPageState();
    });
    // Signals only tell of later changes. The analysis may already hold a result or be running
    // when the page is made, so both are read once here.
    rebuildResult();
    chooseBody();
}

// The box is a child of the page and dies in the base destructor, after this class's members are
// gone. Cutting the connection first keeps its finished handler from reaching them.
DiskUsageView::~DiskUsageView()
{
    // The question goes with the page, unanswered.
    if (m_confirmation)
        m_confirmation->disconnect(this);
}

QWidget *DiskUsageView::makeEmptyState()
{
    auto *empty = new QWidget(m_body);
    auto *layout = new QVBoxLayout(empty);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(
        new SymbolLabel(QStringLiteral("chart.pie"), 48, theme::secondaryText, empty), 0, Qt::AlignHCenter);
    auto *title = new QLabel(Quillbrook::tr("Descubra o que ocupa espaço"), empty);
    // The title scales with the system font: a default of 10 points asks for 14.
    title->setFont(analyser::sizedFont(title->font(), title->font().pointSizeF() * 1.4, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto *description = new QLabel(Quillbrook::tr("Escolha um disco acima ou uma pasta em “Analisar…”."), empty);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    followPalette(*description, QPalette::WindowText, theme::secondaryText);
    layout->addWidget(description);
    m_emptyButton = new QPushButton(Quillbrook::tr("Analisar a pasta pessoal"), empty);
    m_emptyButton->setDefault(true);
    connect(m_emptyButton, &QPushButton::clicked, this, [this] { m_usage.open(homeFolder(), true); });
    layout->addSpacing(6);
    layout->addWidget(m_emptyButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    return empty;
}

// Lays out the parts that survive every new result. The right scroll area stays empty and the left
// layout holds only the breakdown until rebuildResult fills them in.
QWidget *DiskUsageView::makeResultArea()
{
    auto *area = new QWidget(m_body);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_refresh = new RefreshBar(m_usage, area);
    layout->addWidget(m_refresh);

    m_panes = new QSplitter(Qt::Horizontal, area);
    m_panes->setChildrenCollapsible(false);
    m_panes->setHandleWidth(1);
    auto *left = new QWidget(m_panes);
    left->setMinimumWidth(leftPaneMinimum);
    m_leftLayout = new QVBoxLayout(left);
    m_leftLayout->setContentsMargins(0, 0, 0, 0);
    m_leftLayout->setSpacing(0);
    m_breakdown = new FolderBreakdown(m_usage, m_model, *m_selection, left);
    m_leftLayout->addWidget(m_breakdown, 1);
    m_rightScroll = new QScrollArea(m_panes);
    m_rightScroll->setFrameShape(QFrame::NoFrame);
    m_rightScroll->setWidgetResizable(true);
    m_rightScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rightScroll->setMinimumWidth(rightPaneMinimum);
    m_rightScroll->setMaximumWidth(rightPaneMaximum);
    m_panes->addWidget(left);
    m_panes->addWidget(m_rightScroll);
    // With factors 1 and 0, extra width from a larger window goes to the breakdown, while the
    // right pane keeps the width the user gave it.
    m_panes->setStretchFactor(0, 1);
    m_panes->setStretchFactor(1, 0);
    // These are 620 and 360. The splitter treats them as proportions when its real width differs,
    // within the limits set above.
    m_panes->setSizes({leftPaneMinimum + 200, rightPaneIdeal});
    layout->addWidget(m_panes, 1);

    m_selectionBar = new SelectionBar(*m_selection, area);
    layout->addWidget(m_selectionBar);

    connect(m_breakdown, &FolderBreakdown::selectRequested, this, &DiskUsageView::select);
    connect(m_breakdown, &FolderBreakdown::trashRequested, this, [this](const FilePath &url) { requestTrash(url); });
    connect(m_selectionBar, &SelectionBar::openRequested, this, &DiskUsageView::openSelected);
    connect(m_selectionBar, &SelectionBar::revealRequested, this, &DiskUsageView::revealSelection);
    connect(m_selectionBar, &SelectionBar::clearRequested, m_selection, &AnalyserSelection::clear);
    return area;
}

// This and the next three getters are defined here because converting a QPointer needs the
// complete type, which the header only declares. Each pointer turns null by itself when its widget
// is destroyed.
CategoryChart *DiskUsageView::chart() const
{
    return m_chart;
}

LargestFiles *DiskUsageView::largestFiles() const
{
    return m_largest;
}

UnreadNotice *DiskUsageView::notice() const
{
    return m_notice;
}

QLabel *DiskUsageView::footer() const
{
    return m_footer;
}

DiskUsageView::Body DiskUsageView::body() const
{
    if (m_body->currentWidget() == m_result)
        return Body::result;
    return m_body->currentWidget() == m_scanning ? Body::scanning : Body::empty;
}

bool DiskUsageView::showsRefreshBar() const
{
    // isHidden tells only whether the bar itself was hidden, so the answer also holds while the
    // whole page is off screen, where isVisible would be false.
    return body() == Body::result && !m_refresh->isHidden();
}

// A result outranks the state. Scanning with an old result keeps that result under the refresh
// bar, scanning without one shows the scanning view, and neither gives the empty state.
void DiskUsageView::chooseBody()
{
    const bool scanning = m_usage.state() == DiskUsageModel::State::scanning;
    // Read before the switch, because afterwards the current widget is already the new body.
    const bool hadFocus = m_body->currentWidget() && m_body->currentWidget()->isAncestorOf(focusWidget());
    if (m_usage.result()) {
        m_refresh->setVisible(scanning);
        m_body->setCurrentWidget(m_result);
    } else {
        m_body->setCurrentWidget(scanning ? m_scanning : m_empty);
    }
    // The control the keys were on may just have gone out of sight.
    if (hadFocus && !m_body->currentWidget()->isAncestorOf(focusWidget()))
        m_header->analyseButton()->setFocus(Qt::OtherFocusReason);
}

// Replaces what was built for the previous result. Old widgets are hidden at once but deleted
// later, so a handler still running in one of them ends on a live object.
void DiskUsageView::rebuildResult()
{
    if (m_notice) {
        m_notice->hide();
        m_notice->deleteLater();
    }
    // takeWidget hands the old content over. Left in place, it would be deleted on the spot by the
    // setWidget call below.
    if (QWidget *old = m_rightScroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    const std::optional<ScanResult> &result = m_usage.result();
    // Without a result the right pane stays empty and no notice is shown.
    if (!result)
        return;
    if (result->unreadable >= 1) {
        m_notice = new UnreadNotice(result->unreadable, result->unreadablePaths, m_leftLayout->parentWidget());
        // Index 0 puts the notice above the breakdown, which keeps the stretch and so gives up the
        // height.
        m_leftLayout->insertWidget(0, m_notice);
    }
    auto *content = new QWidget;
    content->setBackgroundRole(QPalette::Base);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(20);
    m_chart = new CategoryChart(result->categories, content);
    column->addWidget(m_chart);
    m_largest = new LargestFiles(result->largestFiles, m_model, *m_selection, content);
    connect(m_largest, &LargestFiles::selectRequested, this, &DiskUsageView::select);
    connect(m_largest, &LargestFiles::trashRequested, this, [this](const FilePath &url) { requestTrash(url); });
    column->addWidget(m_largest);
    m_footer = new QLabel(Quillbrook::tr("Análise em %1 s. Tamanhos = espaço ocupado no disco.")
                              .arg(analyser::durationText(result->duration)),
        content);
    m_footer->setWordWrap(true);
    m_footer->setFont(analyser::sizedFont(m_footer->font(), m_footer->font().pointSizeF() * 0.85));
    followPalette(*m_footer, QPalette::WindowText, analyser::tertiaryText);
    column->addWidget(m_footer);
    // The scroll area stretches the content to its own height, and this takes up the surplus so
    // the sections stay at the top.
    column->addStretch();
    // Set last, once the layout is in place, as QScrollArea requires. It also takes ownership of
    // the content, which was made without a parent.
    m_rightScroll->setWidget(content);
}

void DiskUsageView::showScanError()
{
    // An empty text means the error was cleared and raises no alert. The alert belongs to the
    // whole tab, so nothing is raised while it shows another page.
    if (!m_usage.scanError().isEmpty() && m_model.page() == ExplorerModel::Page::diskUsage)
        m_model.setAlertMessage(m_usage.scanError());
}

void DiskUsageView::select(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers)
{
    m_selection->select(url, size, modifiers);
}

// The selection decides which items are meant. While one question is open, further requests are
// dropped before m_confirmTrash is touched, so the open question keeps its own set.
void DiskUsageView::requestTrash(const std::optional<FilePath> &url)
{
    const std::optional<QSet<FilePath>> urls = m_selection->trashRequest(url);
    if (!urls || m_confirmation)
        return;
    m_confirmTrash = urls;
    auto *box = new FramedMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QStringLiteral("Quillbrook"));
    box->setText(Quillbrook::tr("Mover para a Lixeira?"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(m_selection->trashMessage(*urls));
    // This is the object name Qt gives the message box's main label. If it is not found, the
    // heading just keeps its normal font.
    if (auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    QPushButton *action = box->addButton(AnalyserSelection::trashButtonText(*urls), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole);
    box->setEscapeButton(cancel);
    // Cancel answers both Return and Esc, so moving the items takes a deliberate choice of the
    // other button.
    box->setDefaultButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, action] {
        // The set is moved into a local because performTrash resets m_confirmTrash while it still
        // holds a reference to the set it was given.
        const std::optional<QSet<FilePath>> asked = std::exchange(m_confirmTrash, std::nullopt);
        m_confirmation = nullptr;
        // The clicked button is compared, not the result code, which is opaque for buttons added
        // by text. Closing the box any other way moves nothing.
        if (box->clickedButton() == action && asked)
            performTrash(*asked);
    });
    m_confirmation = box;
    // open returns at once, so the answer arrives only through finished.
    box->open();
}

void DiskUsageView::performTrash(const QSet<FilePath> &urls)
{
    m_confirmTrash.reset();
    // The move may end after the page is gone, hence the guarded pointer. Without failures to
    // report, no alert is set.
    m_selection->performTrash(urls, m_usage, [self = QPointer(this)](const std::optional<QString> &failures) {
        if (self && failures)
            self->m_model.setAlertMessage(*failures);
    });
}

void DiskUsageView::openSelected()
{
    if (const std::optional<FilePath> single = m_selection->single())
        openAnalysedItem(m_model, *single);
}

void DiskUsageView::revealSelection()
{
    const QList<FilePath> items = m_selection->items().keys();
    revealInTab(m_model, items);
}

// The order matters: the box is disconnected before it is closed, since closing emits finished and
// would run the answer handler. That handler would have emptied m_confirmTrash, so it is done here
// instead.
void DiskUsageView::forgetPageState()
{
    m_selection->clear();
    if (m_confirmation) {
        QMessageBox *box = m_confirmation;
        m_confirmation = nullptr;
        box->disconnect(this);
        box->close();
    }
    m_confirmTrash.reset();
}

bool DiskUsageView::handlesKey(const QKeyEvent &key) const
{
    // Keys on the numeric pad carry their own modifier, which is masked out so its Delete counts
    // too. Ctrl+Delete still has a modifier left, is refused here and stays free for
    // m_trashAction.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_Escape)
        return true;
    return (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) && !m_selection->isEmpty();
}

bool DiskUsageView::event(QEvent *event)
{
    // Before any shortcut of the window may take them.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(*static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which then reaches
        // keyPressEvent, instead of matching it against shortcuts.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Uses the same test as event, so a key claimed there is also acted on here. An ignored event
// travels on to the parent widget.
void DiskUsageView::keyPressEvent(QKeyEvent *event)
{
    if (!handlesKey(*event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        m_selection->clear();
    else
        requestTrash();
    event->accept();
}

} // namespace qb
