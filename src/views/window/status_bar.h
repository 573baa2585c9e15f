#pragma once

#include "items/view_mode.h"

#include <QWidget>

#include <array>

class QLabel;

namespace qb {

class ActivitySpinner;
class ExplorerModel;
class ToolButton;

// The thin bar under a tab's content: how many items the tab shows (and whether a
// search reached its result cap), that a search is still running and where, how many
// items are selected and their size, and buttons that switch the view mode (details,
// large icons, extra-large icons). It reads the model on every change.
class StatusBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::array<ViewMode, 3> modeButtons = {
        ViewMode::details, ViewMode::largeIcons, ViewMode::extraLargeIcons};

    explicit StatusBar(ExplorerModel &model, QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    // Shown while the engine runs: the divider, the spinner and this text.
    QLabel *progressLabel() const { return m_progress; }
    // Shown while something is selected, after its divider.
    QLabel *selectionLabel() const { return m_selection; }
    ToolButton *modeButton(ViewMode mode) const;

private:
    void showCounts();
    void showSearching();
    void showSelection();
    void showMode();

    ExplorerModel &m_model;
    QLabel *m_count = nullptr;
    QWidget *m_searchDivider = nullptr;
    ActivitySpinner *m_spinner = nullptr;
    QLabel *m_progress = nullptr;
    QWidget *m_selectionDivider = nullptr;
    QLabel *m_selection = nullptr;
    std::array<ToolButton *, 3> m_modes{};
};

} // namespace qb
