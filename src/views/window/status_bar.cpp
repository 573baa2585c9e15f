/*
 * Mirrors the explorer model in one row of labels, dividers, a spinner and mode buttons. The
 * constructor builds the row, then ties groups of model signals to four show methods, each of
 * which reads the model afresh and updates its own widgets. No model state is cached here, so
 * these methods may run in any order and any number of times. Control flows back through the mode
 * buttons, which write the view mode to the model.
 */
#include "views/window/status_bar.h"

#include "model/explorer_model.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/status_texts.h"
#include "views/widgets/theme.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/tool_button.h"
#include "views/widgets/theme_following.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace qb {

namespace {

QFrame *verticalDivider(QWidget &parent)
{
    auto *line = new QFrame(&parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(12);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace

StatusBar::StatusBar(ExplorerModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFixedHeight(26);
    // A smaller type in the secondary colour for everything the bar says.
    QFont small = font();
    // The floor of 7 keeps small fonts readable: 10 points become 8.5, while 8 would become 6.8
    // and is held at 7. It also covers a font sized in pixels, whose pointSizeF() is -1.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() * 0.85));
    setFont(small);
    followPalette(*this, QPalette::WindowText, theme::secondaryText);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    m_count = new QLabel(this);
    row->addWidget(m_count);
    m_searchDivider = verticalDivider(*this);
    row->addWidget(m_searchDivider);
    m_spinner = new ActivitySpinner(10, this);
    row->addWidget(m_spinner);
    m_progress = new QLabel(this);
    row->addWidget(m_progress);
    m_selectionDivider = verticalDivider(*this);
    row->addWidget(m_selectionDivider);
    m_selection = new QLabel(this);
    row->addWidget(m_selection);
    // The stretch takes the spare width, so the labels stay at the left and the mode buttons at
    // the right edge.
    row->addStretch(1);
    for (size_t i = 0; i < modeButtons.size(); ++i) {
        const ViewMode mode = modeButtons[i];
        auto *button = new ToolButton(commandBar::viewModeSymbol(mode), true, this);
        button->setToolTip(title(mode));
        // A click changes the model alone. The button's selected look is set by showMode, which
        // runs on viewModeChanged.
        connect(button, &QAbstractButton::clicked, &m_model, [this, mode] { m_model.setViewMode(mode); });
        row->addWidget(button);
        m_modes[i] = button;
    }

    // The loop variable has one type for the whole braced list, so signals grouped like this must
    // share a signature.
    for (auto signal : {&ExplorerModel::displayedItemsChanged, &ExplorerModel::isSearchActiveChanged})
        connect(&m_model, signal, this, &StatusBar::showCounts);
    for (auto signal : {&ExplorerModel::isSearchingChanged, &ExplorerModel::currentURLChanged})
        connect(&m_model, signal, this, &StatusBar::showSearching);
    // The selected records change with the selection and with the listing they come from.
    for (auto signal : {&ExplorerModel::selectionChanged, &ExplorerModel::itemsChanged,
             &ExplorerModel::searchResultsChanged, &ExplorerModel::isSearchActiveChanged})
        connect(&m_model, signal, this, &StatusBar::showSelection);
    connect(&m_model, &ExplorerModel::viewModeChanged, this, &StatusBar::showMode);
    // The signals report later changes only, so the first state is read here, once all the widgets
    // exist.
    showCounts();
    showSearching();
    showSelection();
    showMode();
}

ToolButton *StatusBar::modeButton(ViewMode mode) const
{
    // m_modes is filled in the order of modeButtons, so one index serves both: extraLargeIcons is
    // found at 2 and its button is m_modes[2]. A mode without a button gives null.
    for (size_t i = 0; i < modeButtons.size(); ++i) {
        if (modeButtons[i] == mode)
            return m_modes[i];
    }
    return nullptr;
}

void StatusBar::showCounts()
{
    m_count->setText(status::itemCountText(m_model));
}

void StatusBar::showSearching()
{
    const bool searching = m_model.isSearching();
    m_searchDivider->setVisible(searching);
    m_spinner->setVisible(searching);
    m_progress->setVisible(searching);
    // The text is set even while the label is hidden, and again when the folder changes, so a
    // running search names the current folder.
    m_progress->setText(status::searchProgressText(m_model.folderName(m_model.currentURL())));
}

void StatusBar::showSelection()
{
    const bool any = !m_model.selection().isEmpty();
    m_selectionDivider->setVisible(any);
    m_selection->setVisible(any);
    // With nothing selected the label is hidden and keeps its last text, which is replaced before
    // it matters again.
    if (any)
        m_selection->setText(status::selectionText(m_model));
}

void StatusBar::showMode()
{
    // Every button is set, not just the new one, so the previous mode loses its mark. A mode
    // outside modeButtons leaves none marked.
    for (size_t i = 0; i < modeButtons.size(); ++i)
        m_modes[i]->setSelected(m_model.viewMode() == modeButtons[i]);
}

} // namespace qb
