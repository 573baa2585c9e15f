/*
 * Shows a stored yes-or-no answer about disk access and offers three buttons around it. The answer
 * is probed before the widgets are built, kept in one flag and put on screen by showStatus(),
 * which reads that flag and does not probe. recheck() refreshes the flag first and then shows it,
 * so the two symbols and the text cannot disagree.
 */
#include "views/pages/setup/permission_settings_pane.h"

#include "model/permissions_manager.h"
#include "platform/texts/texts.h"
#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/setup_colours.h"
#include "views/pages/setup/setup_notices.h"
#include "views/widgets/theme_following.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace qb {

PermissionSettingsPane::PermissionSettingsPane(std::function<void()> openAssistant, QWidget *parent)
    : QWidget(parent), m_fullDiskAccess(PermissionsManager::hasFullDiskAccess())
{
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto *status = new QWidget(this);
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(6);
    // Both symbols are made once and share one place in the row; showStatus() leaves exactly one
    // of them visible. Each gets its colour as a function of the palette.
    m_grantedSymbol = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), 16, setupColours::green, status);
    m_deniedSymbol = new SymbolLabel(QStringLiteral("xmark.circle.fill"), 16, setupColours::orange, status);
    m_statusText = new QLabel(status);
    statusLayout->addWidget(m_grantedSymbol);
    statusLayout->addWidget(m_deniedSymbol);
    statusLayout->addWidget(m_statusText);
    statusLayout->addStretch(1);
    form->addRow(Quillbrook::tr("Acesso Total ao Disco"), status);

    form->addRow(new CaptionLabel(Quillbrook::tr("Necessário para ver a Lixeira, pastas protegidas do sistema e para o "
                                                 "Uso do disco contar tudo. Depois de ativar, feche e abra o "
                                                 "Quillbrook."),
        this));

    auto *buttons = new QWidget(this);
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_assistant = new QPushButton(Quillbrook::tr("Abrir o assistente de permissões…"), buttons);
    m_assistant->setDefault(true);
    // The callback is moved into the connection, which keeps it as long as the button lives. An
    // empty one makes the click do nothing, where calling it would throw.
    connect(m_assistant, &QPushButton::clicked, this, [openAssistant = std::move(openAssistant)] {
        if (openAssistant)
            openAssistant();
    });
    m_trashFolder = new QPushButton(Quillbrook::tr("Mostrar a pasta da Lixeira"), buttons);
    connect(m_trashFolder, &QPushButton::clicked, this, [this] { showTrashFolder(this); });
    m_recheck = new QPushButton(Quillbrook::tr("Verificar de novo"), buttons);
    connect(m_recheck, &QPushButton::clicked, this, &PermissionSettingsPane::recheck);
    buttonsLayout->addWidget(m_assistant);
    buttonsLayout->addWidget(m_trashFolder);
    buttonsLayout->addWidget(m_recheck);
    buttonsLayout->addStretch(1);
    form->addRow(buttons);
    // Needs the symbols and the text label to exist, so it closes the constructor.
    showStatus();
}

void PermissionSettingsPane::recheck()
{
    // The probe runs inside the click, so the new answer is on screen when the handler returns.
    m_fullDiskAccess = PermissionsManager::hasFullDiskAccess();
    showStatus();
}

void PermissionSettingsPane::showStatus()
{
    m_grantedSymbol->setVisible(m_fullDiskAccess);
    m_deniedSymbol->setVisible(!m_fullDiskAccess);
    m_statusText->setText(m_fullDiskAccess ? Quillbrook::tr("Ativado") : Quillbrook::tr("Desativado"));
}

} // namespace qb
