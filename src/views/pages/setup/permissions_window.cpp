/*
 * Lays out the permission cards and the footer, then keeps them in step with the manager. Clicks
 * only ask the manager to act; its change signals lead to showState(), which reads the whole state
 * again and sets every badge, button and help box from it. Any of those changes can alter the
 * height, so showState() ends in fitToContent(), which layout requests also reach through event().
 * Showing the window starts the manager's monitoring, and hiding it stops that and records the
 * onboarding as done.
 */
#include "views/pages/setup/permissions_window.h"

#include "model/permissions_manager.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/permission_row.h"
#include "views/pages/setup/program_icon.h"
#include "views/pages/setup/setup_notices.h"
#include "views/widgets/activity_spinner.h"
#include "views/widgets/theme.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

namespace {

// The disk-access help: a faint accent box under the row.
class HelpBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(theme::accent(palette()), 0.08f));
        painter.drawRoundedRect(rect(), 6, 6);
    }
};

// Drops the sizes `layout` and the layouts nested in it keep from the last measure.
void forgetMeasures(QLayout &layout)
{
    // The loop ends at the first null item, which is how a layout marks its end. Only nested
    // layouts are followed, not the layouts of child widgets, so showState() calls this once for
    // each widget that has a layout.
    layout.invalidate();
    for (int i = 0; QLayoutItem *item = layout.itemAt(i); ++i) {
        if (QLayout *nested = item->layout())
            forgetMeasures(*nested);
    }
}

QPushButton *rowButton(const QString &text, PermissionRow *row)
{
    auto *button = new QPushButton(text, row);
    // Push buttons in a dialog are auto-default and would take over the Enter key when focused.
    // Turning that off leaves Enter to the primary button.
    button->setAutoDefault(false);
    row->actionArea()->addWidget(button, 0, Qt::AlignTop);
    return button;
}

} // namespace

// The manager is held by reference and must outlive the window. The order matters in places: the
// cards exist before their buttons and help box are put into them, and showState() runs last
// because it touches nearly every member.
PermissionsWindow::PermissionsWindow(PermissionsManager &permissions, QWidget *parent)
    : QDialog(parent), m_permissions(permissions)
{
    setWindowTitle(Quillbrook::tr("Permissões do Quillbrook"));
    setFixedWidth(fixedWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(programIconLabel(64, this), 0, Qt::AlignTop);
    auto *headerTexts = new QVBoxLayout;
    headerTexts->setSpacing(4);
    auto *title = new QLabel(Quillbrook::tr("Bem-vindo ao Quillbrook"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    headerTexts->addWidget(title);
    headerTexts->addWidget(new CaptionLabel(Quillbrook::tr("Para funcionar como um gerenciador de arquivos completo, o "
                                                           "Quillbrook precisa de algumas permissões do sistema. Você "
                                                           "pode mudar tudo depois em Configurações → Permissões."),
        this, 12));
    header->addLayout(headerTexts, 1);
    layout->addLayout(header);

    auto *rows = new QVBoxLayout;
    rows->setSpacing(10);
    m_disk =
        new PermissionRow(QStringLiteral("externaldrive.fill.badge.checkmark"), Quillbrook::tr("Acesso Total ao Disco"),
            Quillbrook::tr("Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por "
                           "pasta."),
            this);
    m_fileManager =
        new PermissionRow(QStringLiteral("trash.fill"), Quillbrook::tr("Controlar o gerenciador de arquivos"),
            Quillbrook::tr("Usado para “Esvaziar Lixeira” em todos os discos."), this);
    m_terminal = new PermissionRow(QStringLiteral("terminal.fill"), Quillbrook::tr("Controlar o Terminal"),
        Quillbrook::tr("Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado."), this);
    for (PermissionRow *row : {m_disk, m_fileManager, m_terminal})
        rows->addWidget(row);
    layout->addLayout(rows);

    m_diskAction = rowButton(Quillbrook::tr("Mostrar a pasta da Lixeira"), m_disk);
    connect(m_diskAction, &QPushButton::clicked, this, [this] {
        // Set before the folder is opened and whatever comes of that, since showState() shows the
        // help box only once this flag is on.
        m_permissions.setOpenedDiskSettings(true);
        showTrashFolder(this);
    });
    m_fileManagerAction = rowButton(Quillbrook::tr("Permitir"), m_fileManager);
    connect(m_fileManagerAction, &QPushButton::clicked, this, [this] { m_permissions.requestFinder(); });
    m_terminalAction = rowButton(Quillbrook::tr("Permitir"), m_terminal);
    connect(m_terminalAction, &QPushButton::clicked, this, [this] { m_permissions.requestTerminal(); });

    m_diskHelp = new HelpBox(m_disk);
    auto *help = new QVBoxLayout(m_diskHelp);
    help->setContentsMargins(8, 8, 8, 8);
    help->setSpacing(6);
    auto *instruction = new QLabel(m_diskHelp);
    instruction->setTextFormat(Qt::MarkdownText);
    instruction->setWordWrap(true);
    instruction->setText(Quillbrook::tr("Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura "
                                        "e escrita. Corrija as permissões dela e reabra o Quillbrook."));
    QFont small = instruction->font();
    small.setPointSizeF(11);
    instruction->setFont(small);
    help->addWidget(instruction);
    auto *relaunch = new QPushButton(Quillbrook::tr("Já corrigi — reabrir o Quillbrook"), m_diskHelp);
    relaunch->setAutoDefault(false);
    connect(relaunch, &QPushButton::clicked, this, [this] { relaunchOrSay(this); });
    help->addWidget(relaunch, 0, Qt::AlignLeft);
    m_disk->extraArea()->addWidget(m_diskHelp);

    auto *footer = new QHBoxLayout;
    m_skip = new QPushButton(Quillbrook::tr("Pular por enquanto"), this);
    m_skip->setAutoDefault(false);
    connect(m_skip, &QPushButton::clicked, this, &PermissionsWindow::finish);
    footer->addWidget(m_skip);
    m_neverShow = new QCheckBox(Quillbrook::tr("Não mostrar de novo"), this);
    m_neverShow->setToolTip(Quillbrook::tr("Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o "
                                           "Acesso Total ao Disco"));
    // The stored value is restored before the signal is connected, so opening the window does not
    // write the setting back. A setting not stored yet counts as off.
    m_neverShow->setChecked(UserDefaults::shared().boolean(neverShowKey).value_or(false));
    connect(m_neverShow, &QCheckBox::toggled, this, [](bool on) { UserDefaults::shared().setBool(neverShowKey, on); });
    footer->addWidget(m_neverShow);
    footer->addStretch(1);
    m_spinner = new ActivitySpinner(16, this);
    footer->addWidget(m_spinner);
    m_primary = new QPushButton(this);
    m_primary->setDefault(true);
    // The meaning of the click is decided when it happens, from the manager's state, and not from
    // the button's text. With everything granted it finishes; otherwise it requests what is
    // missing and the window stays open.
    connect(m_primary, &QPushButton::clicked, this, [this] {
        if (m_permissions.allGranted())
            finish();
        else
            m_permissions.requestAllMissing();
    });
    footer->addWidget(m_primary);
    layout->addLayout(footer);

    // The signals can share one list because they have the same type; a signal with other
    // arguments would need its own connection. Each leads to a full refresh, so the order in which
    // they arrive does not matter.
    for (auto signal : {&PermissionsManager::fullDiskAccessChanged, &PermissionsManager::finderChanged,
             &PermissionsManager::terminalChanged, &PermissionsManager::requestingChanged,
             &PermissionsManager::openedDiskSettingsChanged})
        connect(&m_permissions, signal, this, &PermissionsWindow::showState);
    showState();
}

// Works from the manager's current values alone and remembers nothing between calls, so it can run
// at any time after construction.
void PermissionsWindow::showState()
{
    const PermissionsManager &manager = m_permissions;
    const bool requesting = manager.requesting();
    m_disk->setStatus(manager.fullDiskAccess());
    m_fileManager->setStatus(manager.finder());
    m_terminal->setStatus(manager.terminal());

    const bool diskGranted = manager.fullDiskAccess() == PermissionStatus::granted;
    m_diskAction->setVisible(!diskGranted);
    // The help needs both conditions, so it disappears by itself once access is granted, even
    // though the flag stays on.
    m_diskHelp->setVisible(!diskGranted && manager.openedDiskSettings());
    // Linux asks no one for automation: only a status not known yet offers a request,
    // and a refusal has no settings page to send the user to.
    const auto showRequest = [requesting](QPushButton *button, PermissionStatus status) {
        button->setVisible(status == PermissionStatus::notAsked || status == PermissionStatus::unknown);
        button->setEnabled(!requesting);
    };
    showRequest(m_fileManagerAction, manager.finder());
    showRequest(m_terminalAction, manager.terminal());

    m_spinner->setVisible(requesting);
    const bool allGranted = manager.allGranted();
    m_primary->setText(allGranted ? Quillbrook::tr("Concluir") : Quillbrook::tr("Permitir tudo"));
    // A running request blocks a second one but not finishing: with everything granted the button
    // stays enabled even while requesting is true, and with something missing it is enabled only
    // when no request runs.
    m_primary->setEnabled(allGranted || !requesting);
    // A badge or block shown inside a card changes the card's height for a width, but
    // Qt keeps the old one until the card itself reports a change: each card with a
    // layout reports it here, before the window measures.
    for (QWidget *card : findChildren<QWidget *>()) {
        if (QLayout *inner = card->layout()) {
            forgetMeasures(*inner);
            card->updateGeometry();
        }
    }
    fitToContent();
}

// A layout without height-for-width answers -1, and the dialog's own hint then gives the height.
// The width is the fixed one in both cases.
QSize PermissionsWindow::sizeHint() const
{
    const int height = heightForWidth(fixedWidth);
    return {fixedWidth, height >= 0 ? height : QDialog::sizeHint().height()};
}

QSize PermissionsWindow::minimumSizeHint() const
{
    return sizeHint();
}

bool PermissionsWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // A row's block shown or hidden, or a text or font changed, asks for a new layout:
    // the window follows its content then.
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

void PermissionsWindow::fitToContent()
{
    // Wrapped texts are only as tall as the width they get, so the height is the
    // layout's for the fixed width, with every style metric of the shown window.
    ensurePolished();
    QSize wanted = sizeHint();
    // The minimum goes first because it also limits resize(): with an old minimum of 700 and a
    // wanted height of 600, resizing first would stop at 700 and the window would not shrink.
    setMinimumSize(wanted);
    if (size() != wanted)
        resize(wanted);
    // Nested cards with wrapped texts beside a button can still come out short of the
    // estimate; laid out for real, the window grows until no wrapped text is cut.
    for (int round = 0; round < 8 && isVisible(); ++round) {
        // Finds the largest shortfall among the visible wrapped labels. If one needs 48 pixels and
        // has 32, the window grows by 16. The layout may give only part of that to the label, so
        // the next round measures again. It stops when nothing is missing, after eight rounds at
        // most, and does not run while the window is hidden, when labels have no real sizes yet.
        int missing = 0;
        for (const QLabel *label : findChildren<QLabel *>()) {
            if (label->isVisible() && label->wordWrap())
                missing = std::max(missing, label->heightForWidth(label->width()) - label->height());
        }
        if (missing <= 0)
            break;
        wanted.rheight() += missing;
        setMinimumSize(wanted);
        resize(wanted);
    }
}

void PermissionsWindow::finish()
{
    // Closing a visible window also records this through hideEvent(), but closing one that is not
    // visible sends no hide event, so it is written here as well.
    UserDefaults::shared().setBool(onboardingDoneKey, true);
    close();
}

void PermissionsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Paired with stopMonitoring() in teardown(). A spontaneous show, such as restoring a
    // minimized window, comes here too, without a teardown before it.
    m_permissions.startMonitoring();
}

void PermissionsWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A window minimized by the desktop is still open.
    if (!event->spontaneous())
        teardown();
}

// Runs on every hide the program itself causes, so skipping, finishing and closing by the title
// bar all end here. Writing the same value twice is harmless.
void PermissionsWindow::teardown()
{
    m_permissions.stopMonitoring();
    UserDefaults::shared().setBool(onboardingDoneKey, true);
}

} // namespace qb
