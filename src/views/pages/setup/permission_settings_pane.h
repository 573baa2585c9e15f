#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace qb {

class SymbolLabel;

// The settings' "Permissões" tab: whether Quillbrook can reach the protected folders
// (probed when the pane is made and on "Verificar de novo", never by itself), with the
// way to the permissions assistant and to the trash's folder.
class PermissionSettingsPane final : public QWidget {
    Q_OBJECT

public:
    PermissionSettingsPane(std::function<void()> openAssistant, QWidget *parent = nullptr);

    bool fullDiskAccess() const { return m_fullDiskAccess; }
    // Probes again and shows the answer.
    void recheck();

    QLabel *statusText() const { return m_statusText; }
    QPushButton *assistantButton() const { return m_assistant; }
    QPushButton *trashFolderButton() const { return m_trashFolder; }
    QPushButton *recheckButton() const { return m_recheck; }

private:
    void showStatus();

    bool m_fullDiskAccess = false;
    SymbolLabel *m_grantedSymbol;
    SymbolLabel *m_deniedSymbol;
    QLabel *m_statusText;
    QPushButton *m_assistant;
    QPushButton *m_trashFolder;
    QPushButton *m_recheck;
};

} // namespace qb
