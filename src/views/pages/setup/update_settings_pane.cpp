/*
 * Builds the tab's column of check box, caption and button and ties it to the updater in both
 * directions. What the user does goes straight to setAutomaticInstall() or checkNow(), and
 * changed() brings the controls back in line through showState(). The pane keeps no copy of that
 * state but reads it afresh from the updater each time.
 */
#include "views/pages/setup/update_settings_pane.h"

#include "platform/texts/texts.h"
#include "views/pages/setup/caption_label.h"
#include "views/pages/setup/update_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qb {

UpdateSettingsPane::UpdateSettingsPane(UpdateControls &updates, QWidget *parent) : QWidget(parent), m_updates(updates)
{
    auto *layout = new QVBoxLayout(this);
    m_automatic = new QCheckBox(Quillbrook::tr("Instalar atualizações automaticamente"), this);
    connect(m_automatic, &QCheckBox::toggled, &m_updates, &UpdateControls::setAutomaticInstall);
    layout->addWidget(m_automatic);
    m_caption = new CaptionLabel(QString(), this);
    layout->addWidget(m_caption);
    m_check = new QPushButton(Quillbrook::tr("Verificar atualizações agora"), this);
    connect(m_check, &QPushButton::clicked, &m_updates, &UpdateControls::checkNow);
    layout->addWidget(m_check, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The first fill is asked for here, since changed() tells only of later changes.
    showState();
    connect(&m_updates, &UpdateControls::changed, this, &UpdateSettingsPane::showState);
}

void UpdateSettingsPane::showState()
{
    const bool hasFeed = m_updates.hasFeed();
    m_caption->setText(hasFeed ? Quillbrook::tr("O Quillbrook procura versões novas ao abrir e a cada hora. Quando "
                                                "há, aparece um aviso com as novidades.")
                               : Quillbrook::tr("Esta versão do Quillbrook não procura atualizações."));
    {
        // setChecked() emits toggled() when the value differs, which would hand the updater's own
        // value back to it through setAutomaticInstall().
        const QSignalBlocker blocker(m_automatic);
        m_automatic->setChecked(m_updates.automaticInstall());
    }
    m_automatic->setEnabled(hasFeed);
    m_check->setEnabled(hasFeed && m_updates.canCheckNow());
}

} // namespace qb
