#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

// The settings' "Geral" tab: the interface language with its relaunch notice, the
// browser settings the next tabs and windows read, and the desk's recent files.
// Stored settings are written as soon as they are picked and shown anew whenever their
// key changes; the language picked, the notice and "Limpo" live as long as the pane.
class GeneralSettingsPane final : public QWidget {
    Q_OBJECT

public:
    // `relaunch` is what "Reabrir agora" does.
    explicit GeneralSettingsPane(std::function<void()> relaunch, QWidget *parent = nullptr);

    // Stores the choice (empty: automatic) and shows the relaunch notice.
    void selectLanguage(const QString &code);
    // Switches recent files on (a new query, or a rebuild of the one held) or off.
    void setShowRecents(bool on);
    // Forgets the recent files and says "Limpo".
    void clearRecentHistory();

    QComboBox *languagePicker() const { return m_language; }
    QWidget *relaunchNotice() const { return m_relaunchNotice; }
    QComboBox *startPagePicker() const { return m_startPage; }
    QComboBox *viewModePicker() const { return m_viewMode; }
    QCheckBox *showHiddenToggle() const { return m_showHidden; }
    QCheckBox *openMediaToggle() const { return m_openMedia; }
    QCheckBox *confirmTrashToggle() const { return m_confirmTrash; }
    QCheckBox *showRecentsToggle() const { return m_showRecents; }
    QPushButton *clearRecentsButton() const { return m_clearRecents; }
    QWidget *clearedLabel() const { return m_cleared; }

private:
    void showStoredSettings();

    QComboBox *m_language;
    QWidget *m_relaunchNotice;
    QComboBox *m_startPage;
    QComboBox *m_viewMode;
    QCheckBox *m_showHidden;
    QCheckBox *m_openMedia;
    QCheckBox *m_confirmTrash;
    QCheckBox *m_showRecents;
    QPushButton *m_clearRecents;
    QWidget *m_cleared;
};

} // namespace qb
