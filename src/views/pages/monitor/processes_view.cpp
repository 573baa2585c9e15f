/*
 * Builds the processes page and keeps one chosen pid in step with a table whose rows change at
 * every sample. Samples go from the monitor through takeSample into the table model, then through
 * the filter model, which narrows and sorts them for the view; the footer reads the monitor's
 * totals directly. Code that changes the rows sets m_followingModel meanwhile, so that the view's
 * selection signals do not overwrite m_selection, and then calls showSelectionInTable to mark the
 * chosen row again. Buttons and context menu share requestTerminate and openLocation, and a
 * process is ended only after the question box's finished handler has seen the confirming button
 * clicked.
 */
#include "views/pages/monitor/processes_view.h"

#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "monitor/system_monitor.h"
#include "platform/system/user_name.h"
#include "platform/texts/texts.h"
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/elided_label.h"
#include "views/pages/monitor/monitor_texts.h"
#include "views/pages/monitor/monitor_widgets.h"
#include "views/pages/monitor/process_cell_delegate.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/sheet_chrome.h"
#include "views/widgets/steady_scroll_bar.h"
#include "views/widgets/theme.h"
#include "views/widgets/theme_following.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <unistd.h>

namespace qb {

namespace {

QString currentLoginName()
{
    // The effective uid decides; a uid without a name gives its digits, so 501 becomes "501" and
    // the filter still has a text to compare with.
    const quint32 uid = ::geteuid();
    return userNameForUid(uid).value_or(QString::number(uid));
}

QIcon buttonIcon(const QString &symbol, const QColor &colour)
{
    // primaryScreen() is null while no screen is connected; the icon is then drawn at a ratio of
    // 1.0.
    return QIcon(symbolPixmap(symbol, 16,
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0, colour));
}

// A caption and a figure of the footer, side by side.
QLabel *footerLabel(QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setFont(figureFont(label->font(), 11, bold ? QFont::Bold : QFont::Normal));
    return label;
}

// Shows `text` in a footer figure. The label holds a fixed size that only grows, so that
// figures changing every sample lay the footer out again only when one needs more room.
void setFigure(QLabel &label, const QString &text)
{
    if (text == label.text())
        return;
    label.setText(text);
    // A label that setFixedSize has touched has equal minimum and maximum sizes, a new one does
    // not. This tells the first call from later ones without a flag per label.
    const bool fixed = label.minimumSize() == label.maximumSize();
    const QSize wanted = label.sizeHint();
    // A label fixed at 40×14 grows to 46×14 for a text that wants 46×14, and stays there when the
    // next text wants only 38×14. expandedTo takes the larger of each dimension, so growing in one
    // never shrinks the other.
    if (!fixed || wanted.width() > label.maximumWidth() || wanted.height() > label.maximumHeight())
        label.setFixedSize(fixed ? wanted.expandedTo(label.maximumSize()) : wanted);
}

} // namespace

ProcessesView::ProcessesView(ExplorerModel &model, SystemMonitor &monitor, QWidget *parent)
    : ProcessesView(model, monitor, currentLoginName(), parent)
{
}

// The first fill by takeSample and refreshFooter has to stay at the end: both write to the stack,
// buttons and labels made here, whose pointers are null until then.
ProcessesView::ProcessesView(ExplorerModel &model, SystemMonitor &monitor, const QString &userName, QWidget *parent)
    : QWidget(parent), m_model(model), m_monitor(monitor), m_rows(new ProcessTableModel(this)),
      m_filter(new ProcessFilterModel(userName, this))
{
    m_filter->setSourceModel(m_rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *toolbar = new QWidget(this);
    auto *bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(10);
    // The segments stand in the order of ProcessScope, because their index is cast to it and back:
    // 0 is apps, 1 mine, 2 all. A new scope needs its segment at the same position.
    m_scope = new SegmentedSwitch(
        {{Quillbrook::tr("Apps"), {}}, {Quillbrook::tr("Meus processos"), {}}, {Quillbrook::tr("Todos"), {}}}, toolbar);
    // Agrees with the starting value of the filter's own m_scope, so switch and rows match without
    // a call to setScope.
    m_scope->setCurrent(int(ProcessScope::mine));
    connect(m_scope, &SegmentedSwitch::currentChanged, this, [this](int index) { setScope(ProcessScope(index)); });
    bar->addWidget(m_scope);
    m_search = new QLineEdit(toolbar);
    m_search->setObjectName(QStringLiteral("processSearch"));
    m_search->setPlaceholderText(Quillbrook::tr("Buscar processo ou PID"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(240);
    QAction *magnifier = m_search->addAction(
        buttonIcon(QStringLiteral("magnifyingglass"), theme::secondaryText(palette())), QLineEdit::LeadingPosition);
    // The glass is a button of its own to a screen reader: it names the field it leads to.
    magnifier->setText(m_search->placeholderText());
    connect(magnifier, &QAction::triggered, m_search, [this] { m_search->setFocus(Qt::OtherFocusReason); });
    followHintColour(*m_search);
    connect(m_search, &QLineEdit::textChanged, this, &ProcessesView::setSearch);
    bar->addWidget(m_search);
    bar->addStretch(1);
    m_open = new QPushButton(
        buttonIcon(QStringLiteral("folder"), theme::primaryText(palette())), Quillbrook::tr("Abrir local"), toolbar);
    // The row is looked up at the moment of the click, so the action gets the latest sample's
    // figures and path, and nothing happens when the process is no longer listed. The two buttons
    // below work the same way.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const std::optional<ProcessRow> row = selectedRow())
            openLocation(*row);
    });
    m_terminate = new QPushButton(
        buttonIcon(QStringLiteral("xmark.circle"), theme::primaryText(palette())), Quillbrook::tr("Encerrar"), toolbar);
    connect(m_terminate, &QPushButton::clicked, this, [this] {
        if (const std::optional<ProcessRow> row = selectedRow())
            requestTerminate(*row, false);
    });
    m_force = new QPushButton(
        buttonIcon(QStringLiteral("xmark.octagon.fill"), monitor::red()), Quillbrook::tr("Forçar"), toolbar);
    connect(m_force, &QPushButton::clicked, this, [this] {
        if (const std::optional<ProcessRow> row = selectedRow())
            requestTerminate(*row, true);
    });
    for (QPushButton *button : {m_open, m_terminate, m_force})
        bar->addWidget(button);
    layout->addWidget(toolbar);
    layout->addWidget(analyser::divider(this));

    m_body = new QStackedWidget(this);
    m_waiting = new QWidget(m_body);
    auto *waiting = new QVBoxLayout(m_waiting);
    waiting->addStretch(1);
    waiting->addWidget(new ActivitySpinner(20, m_waiting), 0, Qt::AlignHCenter);
    auto *reading = new QLabel(Quillbrook::tr("Lendo processos…"), m_waiting);
    followPalette(*reading, QPalette::WindowText, theme::secondaryText);
    waiting->addWidget(reading, 0, Qt::AlignHCenter);
    waiting->addStretch(1);
    m_body->addWidget(m_waiting);

    m_table = new QTableView(m_body);
    m_table->setModel(m_filter);
    // Must follow the table's setModel, which hands its own model to both headers and would
    // replace this one.
    m_table->horizontalHeader()->setModel(new ProcessColumnsModel(m_table));
    m_table->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, m_table));
    m_table->setItemDelegate(new ProcessCellDelegate(m_table));
    m_table->setFont(figureFont(m_table->font(), m_table->font().pointSizeF(), QFont::Normal));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are picked whole: Tab leaves the table rather than walking its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setIconSize(QSize(16, 16));
    m_table->verticalHeader()->hide();
    // Read after setFont above, since the row height comes from the table's font: a font 16 pixels
    // high gives rows of 24.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    QHeaderView *header = m_table->horizontalHeader();
    header->setMinimumSectionSize(50);
    header->setHighlightSections(false);
    // One width per Column value, in the enum's order: name 300, processor 70, memory 100, threads
    // 60, pid 60, user 120. The loop runs to ProcessTableModel::columns, so a new column needs an
    // entry here or the loop reads past the array.
    const int widths[] = {300, 70, 100, 60, 60, 120};
    for (int column = 0; column < ProcessTableModel::columns; ++column)
        header->resizeSection(column, widths[column]);
    // The name column takes the width the others leave, so its 300 above gives way as soon as the
    // header is laid out.
    header->setSectionResizeMode(ProcessTableModel::nameColumn, QHeaderView::Stretch);
    m_table->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's present indicator; this call then sets the
    // page's starting order, and has to come second to win.
    m_table->sortByColumn(ProcessTableModel::cpuColumn, Qt::DescendingOrder);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setAccessibleName(Quillbrook::tr("Processos"));
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint &at) {
        QList<qint32> pids;
        const QModelIndex clicked = m_table->indexAt(at);
        // A click on a row gives that row's menu, even if another is selected; a click on the
        // empty area below the rows falls back to the selected process.
        if (clicked.isValid())
            pids.append(clicked.data(ProcessTableModel::pidRole).toInt());
        else if (m_selection)
            pids.append(*m_selection);
        popUpMenu(pids, m_table->viewport()->mapToGlobal(at));
    });
    // The menu key opens the menu of the selected row, wherever the pointer is.
    m_table->installEventFilter(this);
    // The selection model is created by setModel, so this connection has to come after it; giving
    // the table another model would bring a new selection model without the connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ProcessesView::selectionChangedByUser);
    m_body->addWidget(m_table);
    layout->addWidget(m_body, 1);
    layout->addWidget(analyser::divider(this));

    auto *footer = new QWidget(this);
    footer->setBackgroundRole(QPalette::Window);
    footer->setAutoFillBackground(true);
    footer->setFixedHeight(28);
    auto *foot = new QHBoxLayout(footer);
    foot->setContentsMargins(12, 0, 12, 0);
    foot->setSpacing(18);
    const auto pair = [footer, foot](const QString &caption, QLabel *value) {
        auto *both = new QHBoxLayout;
        both->setSpacing(4);
        QLabel *name = footerLabel(footer);
        name->setText(caption);
        both->addWidget(name);
        both->addWidget(value);
        foot->addLayout(both);
    };
    m_cpuValue = footerLabel(footer, true);
    setTextColour(*m_cpuValue, monitor::cpuColor());
    pair(Quillbrook::tr("CPU:"), m_cpuValue);
    m_memoryValue = footerLabel(footer, true);
    setTextColour(*m_memoryValue, monitor::memoryColor());
    pair(Quillbrook::tr("Memória:"), m_memoryValue);
    m_processCount = footerLabel(footer);
    foot->addWidget(m_processCount);
    m_threadCount = footerLabel(footer);
    foot->addWidget(m_threadCount);
    // The note takes whatever the figures leave and ends in "…" when that is too little,
    // so its start is never the part cut off.
    m_note = new ElidedLabel(Qt::ElideRight, footer);
    m_note->setFont(analyser::sizedFont(m_note->font(), 10));
    m_note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_note->setFullText(
        Quillbrook::tr("Caminhos de processos de outros usuários só aparecem com privilégios de administrador."));
    followPalette(*m_note, QPalette::WindowText, analyser::tertiaryText);
    foot->addWidget(m_note, 1);
    layout->addWidget(footer);
    // No focus proxy: Tab would enter the page at it and pass the scope switch by.
    // The keys go the way the work goes: narrow the list, pick a process, act on it.
    QWidget::setTabOrder(m_search, m_table);
    QWidget::setTabOrder(m_table, m_open);
    QWidget::setTabOrder(m_open, m_terminate);
    QWidget::setTabOrder(m_terminate, m_force);

    // Shows what the monitor already holds, rather than leaving the page blank until the next
    // signal.
    takeSample();
    refreshFooter();
    connect(&m_monitor, &SystemMonitor::processesChanged, this, &ProcessesView::takeSample);
    followSamples(m_monitor, this, [this] { refreshFooter(); });
}

ProcessesView::~ProcessesView()
{
    // The questions go with the page, unanswered.
    for (QMessageBox *box : {m_confirmation.data(), m_alert.data()}) {
        // The boxes are children of the page and are deleted in ~QWidget, when m_confirm and the
        // other members are already gone. Without the connection no late finished signal can reach
        // the handler that uses them. A box already closed and deleted reads as null through its
        // QPointer.
        if (box)
            box->disconnect(this);
    }
}

QList<ProcessRow> ProcessesView::rows() const
{
    QList<ProcessRow> shown;
    // Walks the filter's rows, so order and omissions are those on screen, and maps each back to
    // its place in the model: the first row shown may well be the model's eighth.
    for (int row = 0; row < m_filter->rowCount(); ++row)
        shown.append(m_rows->rows()[m_filter->mapToSource(m_filter->index(row, 0)).row()]);
    return shown;
}

// Searches the monitor's list rather than the filter, so a process hidden by scope or search is
// still found. The result is a copy and stays usable after the next sample.
std::optional<ProcessRow> ProcessesView::selectedRow() const
{
    if (!m_selection)
        return std::nullopt;
    for (const ProcessRow &row : m_monitor.processes()) {
        if (row.pid == *m_selection)
            return row;
    }
    return std::nullopt;
}

bool ProcessesView::isWaiting() const
{
    return m_body->currentWidget() == m_waiting;
}

// The pid is kept even when no row has it: the table then shows no selection and the buttons are
// disabled until a sample brings that pid.
void ProcessesView::select(qint32 pid)
{
    m_selection = pid;
    // Clearing the old row is the page's doing, not the user's: the new choice stays.
    m_followingModel = true;
    // Needed because showSelectionInTable returns early for a pid that is not shown, which would
    // leave the old row highlighted.
    m_table->selectionModel()->clearSelection();
    m_followingModel = false;
    showSelectionInTable();
    refreshButtons();
}

void ProcessesView::setScope(ProcessScope scope)
{
    m_scope->setCurrent(int(scope));
    // Narrowing the scope can remove the selected row, and the view then drops its selection. With
    // the flag set the pid is kept: a process chosen under "all" and hidden under "apps" is
    // selected again on the way back. The buttons need no refresh, as selectedRow does not depend
    // on the filter.
    m_followingModel = true;
    m_filter->setScope(scope);
    m_followingModel = false;
    showSelectionInTable();
}

void ProcessesView::setSearch(const QString &search)
{
    // setText emits textChanged, which calls this method again with the same text; the comparison
    // is then false and the recursion ends after one step. Typing arrives with the texts already
    // equal.
    if (m_search->text() != search)
        m_search->setText(search);
    m_followingModel = true;
    m_filter->setSearch(search);
    m_followingModel = false;
    showSelectionInTable();
}

void ProcessesView::takeSample()
{
    const QList<ProcessRow> &processes = m_monitor.processes();
    // Merging the sample removes rows of ended processes, perhaps the selected one; the flag keeps
    // that from counting as the user's deselection.
    m_followingModel = true;
    m_rows->setRows(processes);
    m_followingModel = false;
    // An empty sample (the process list could not be read) waits like no sample at all.
    m_body->setCurrentWidget(processes.isEmpty() ? m_waiting : static_cast<QWidget *>(m_table));
    showSelectionInTable();
    refreshButtons();
}

// Marks the chosen pid's row if it can be seen. Nothing is done without a choice, when the model
// lacks the pid, when the filter hides its row (mapFromSource gives an invalid index) or when the
// row is already selected.
void ProcessesView::showSelectionInTable()
{
    if (!m_selection)
        return;
    const int sourceRow = m_rows->rowOf(*m_selection);
    if (sourceRow < 0)
        return;
    const QModelIndex shown = m_filter->mapFromSource(m_rows->index(sourceRow, 0));
    if (!shown.isValid() || m_table->selectionModel()->isRowSelected(shown.row(), {}))
        return;
    m_followingModel = true;
    // Rows widens the single index to its whole row, and ClearAndSelect drops any other. The
    // view's current index is not moved by select().
    m_table->selectionModel()->select(
        shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows | QItemSelectionModel::Current);
    m_followingModel = false;
}

void ProcessesView::selectionChangedByUser()
{
    if (m_followingModel)
        return;
    // Single selection leaves at most one row here. None means the user has deselected it, and the
    // choice is then forgotten.
    const QModelIndexList chosen = m_table->selectionModel()->selectedRows();
    if (chosen.isEmpty())
        m_selection.reset();
    else
        m_selection = chosen.first().data(ProcessTableModel::pidRole).toInt();
    refreshButtons();
}

void ProcessesView::refreshButtons()
{
    const std::optional<ProcessRow> row = selectedRow();
    // A process whose path is unknown can still be ended, so only this button depends on the path.
    m_open->setEnabled(row && !row->path.isEmpty());
    m_terminate->setEnabled(row.has_value());
    m_force->setEnabled(row.has_value());
}

void ProcessesView::refreshFooter()
{
    const CPUSample &cpu = m_monitor.cpu();
    // The shares are fractions of one: 0.12 for user and 0.05 for system show as "17%". All four
    // figures come from the monitor, so scope and search do not change them.
    setFigure(*m_cpuValue, QString::asprintf("%.0f%%", (cpu.user + cpu.system) * 100));
    setFigure(*m_memoryValue, monitor::memoryUseText(m_monitor.memory()));
    setFigure(*m_processCount, Quillbrook::tr("Processos: %1").arg(m_monitor.processCount()));
    setFigure(*m_threadCount, Quillbrook::tr("Threads: %1").arg(QLocale().toString(m_monitor.threadCount())));
}

QStringList ProcessesView::footerTexts() const
{
    // The note gives its full text, not the shortened one it may be showing.
    return {
        m_cpuValue->text(), m_memoryValue->text(), m_processCount->text(), m_threadCount->text(), m_note->fullText()};
}

bool ProcessesView::eventFilter(QObject *watched, QEvent *event)
{
    // The menu key and Shift+F10 (the window's command sends it the same way) open the
    // menu of the chosen process, wherever the pointer or the current cell is.
    if (watched == m_table && event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        popUpMenuAtSelection();
        // Consuming the event keeps the table from also emitting customContextMenuRequested, which
        // would open a menu at a place of its own. Mouse requests pass on to that signal.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProcessesView::popUpMenuAtSelection()
{
    // The chosen process's menu, under its row, wherever the pointer is; the row is
    // brought into view first.
    QList<qint32> pids;
    // Stays at the viewport's top left corner when the chosen process has no visible row; its menu
    // opens there.
    QPoint at;
    // A page shown a moment ago is placed only once its pending layouts are done; until
    // then its rows' places on screen are not known.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (m_selection) {
        pids.append(*m_selection);
        const int sourceRow = m_rows->rowOf(*m_selection);
        const QModelIndex shown = sourceRow < 0 ? QModelIndex() : m_filter->mapFromSource(m_rows->index(sourceRow, 0));
        if (shown.isValid()) {
            // Scrolling comes first because visualRect is in viewport coordinates, which move with
            // the scroll position.
            m_table->scrollTo(shown);
            at = m_table->visualRect(shown).bottomLeft();
        }
    }
    popUpMenu(pids, m_table->viewport()->mapToGlobal(at));
}

void ProcessesView::popUpMenu(const QList<qint32> &pids, const QPoint &globalPosition)
{
    QMenu *menu = contextMenu(pids, this);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// The menu belongs to `parent`, and it is the caller who shows or deletes it. Pids are looked up
// in the whole sample, so a process the filter hides gets its menu too.
QMenu *ProcessesView::contextMenu(const QList<qint32> &pids, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    if (pids.isEmpty())
        return menu;
    std::optional<ProcessRow> found;
    for (const ProcessRow &row : m_monitor.processes()) {
        if (row.pid == pids.first()) {
            found = row;
            break;
        }
    }
    if (!found)
        return menu;
    // The actions capture this copy by value: samples may replace the list while the menu is open,
    // and the action must still concern the process it was opened for.
    const ProcessRow row = *found;
    connect(menu->addAction(Quillbrook::tr("Encerrar")), &QAction::triggered, this,
        [this, row] { requestTerminate(row, false); });
    connect(menu->addAction(Quillbrook::tr("Forçar encerramento")), &QAction::triggered, this,
        [this, row] { requestTerminate(row, true); });
    // Without a path this ends the menu, where QMenu by default leaves a separator undrawn.
    menu->addSeparator();
    if (!row.path.isEmpty()) {
        connect(menu->addAction(Quillbrook::tr("Abrir local em nova aba")), &QAction::triggered, this,
            [this, row] { openLocation(row); });
        connect(menu->addAction(Quillbrook::tr("Copiar caminho")), &QAction::triggered, this,
            [this, row] { copyPath(row); });
    }
    return menu;
}

void ProcessesView::requestTerminate(const ProcessRow &row, bool force)
{
    // One question at a time: a request made while a box is open is dropped, so m_confirm cannot
    // change under the question being asked.
    if (m_confirmation)
        return;
    m_confirm = std::make_pair(row, force);
    auto *box = new FramedMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(QStringLiteral("Quillbrook"));
    box->setTextFormat(Qt::PlainText);
    box->setText(force ? Quillbrook::tr("Forçar o encerramento?") : Quillbrook::tr("Encerrar processo?"));
    box->setInformativeText(force
            ? Quillbrook::tr("“%1” será fechado imediatamente. Trabalho não salvo será perdido.").arg(row.name)
            : Quillbrook::tr("“%1” será solicitado a fechar (o app pode pedir para salvar).").arg(row.name));
    // This is the object name QMessageBox gives its main text label. Should the lookup find
    // nothing, the heading is merely not bold.
    if (auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    QPushButton *action = box->addButton(
        force ? Quillbrook::tr("Forçar encerramento") : Quillbrook::tr("Encerrar"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box->addButton(Quillbrook::tr("Cancelar"), QMessageBox::RejectRole);
    box->setEscapeButton(cancel);
    // Cancel is both the default and the escape button, so Return and Escape alike leave the
    // process running.
    box->setDefaultButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, action] {
        // Takes the request out and clears it whatever the answer was, so that pendingRequest is
        // empty by the time the action runs.
        const std::optional<std::pair<ProcessRow, bool>> asked = std::exchange(m_confirm, std::nullopt);
        // Cleared by hand because WA_DeleteOnClose deletes the box only later; until then the
        // QPointer would still be set and requestTerminate would refuse a new request.
        m_confirmation = nullptr;
        if (box->clickedButton() == action && asked)
            terminateConfirmed(asked->first, asked->second);
    });
    m_confirmation = box;
    // open() returns at once; the answer arrives through the finished handler.
    box->open();
}

void ProcessesView::terminateConfirmed(const ProcessRow &row, bool force)
{
    // Already empty when the finished handler calls; this matters for a direct call. `row` must
    // not refer into m_confirm, since the reset would end it before terminate reads it.
    m_confirm.reset();
    if (const std::optional<QString> failure = m_monitor.terminate(row, force))
        showError(*failure);
}

void ProcessesView::showError(const QString &message)
{
    // A newer failure replaces the alert on screen. The old box's later deletion does not affect
    // m_alert, which by then points to the new one.
    if (m_alert)
        m_alert->close();
    auto *box = new FramedMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Quillbrook"));
    box->setTextFormat(Qt::PlainText);
    box->setText(Quillbrook::tr("Quillbrook"));
    box->setInformativeText(message);
    box->setEscapeButton(box->addButton(Quillbrook::tr("OK"), QMessageBox::RejectRole));
    m_alert = box;
    box->open();
}

void ProcessesView::openLocation(const ProcessRow &row)
{
    // openInNewTab() gives a callable that may be unset, and calling an empty one would throw; the
    // path is checked as well because the menu and buttons are not the only callers possible.
    if (row.path.isEmpty() || !m_model.openInNewTab())
        return;
    // For "/usr/bin/ssh" the new tab shows "/usr/bin".
    m_model.openInNewTab()(FilePath::fromString(row.path).parent());
}

void ProcessesView::copyPath(const ProcessRow &row)
{
    // With no path nothing is copied, rather than an empty one.
    if (!row.path.isEmpty())
        m_model.copyPaths({FilePath::fromString(row.path)});
}

} // namespace qb
