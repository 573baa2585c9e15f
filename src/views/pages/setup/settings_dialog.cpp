/*
 * Assembles the three settings panes into tabs of a dialog of fixed size. The panes do their own
 * work; the dialog only passes them what they need from outside: the relaunch action, the update
 * controls and the callback that opens the permissions window.
 */
#include "views/pages/setup/settings_dialog.h"

#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/pages/setup/general_settings_pane.h"
#include "views/pages/setup/permission_settings_pane.h"
#include "views/pages/setup/setup_notices.h"
#include "views/pages/setup/update_settings_pane.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qb {

// A pane scrolls rather than being cut when a translation or a large font makes it
// taller than the window.
static QWidget *scrolling(QWidget *pane)
{
    auto *area = new QScrollArea;
    area->setWidget(pane);
    // The pane takes the width of the view, which it needs because sideways scrolling is off and
    // anything wider could not be reached.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

SettingsDialog::SettingsDialog(UpdateControls &updates, std::function<void()> openPermissions, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(Quillbrook::tr("Configurações"));
    setFixedSize(fixedWidth, fixedHeight);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);

    // The panes are made without a parent; each scroll area takes its pane over, and the tab
    // widget then takes the area.
    m_general = new GeneralSettingsPane([this] { relaunchOrSay(this); });
    m_updates = new UpdateSettingsPane(updates);
    m_permissions = new PermissionSettingsPane(std::move(openPermissions));
    const QColor symbolColour = palette().color(QPalette::WindowText);
    const auto icon = [&](const char *symbol) {
        return QIcon(symbolPixmap(QLatin1String(symbol), 16, devicePixelRatioF(), symbolColour));
    };
    m_tabs->addTab(scrolling(m_general), icon("gearshape"), Quillbrook::tr("Geral"));
    m_tabs->addTab(scrolling(m_updates), icon("arrow.down.circle"), Quillbrook::tr("Atualizações"));
    m_tabs->addTab(scrolling(m_permissions), icon("lock.shield"), Quillbrook::tr("Permissões"));
}

} // namespace qb
