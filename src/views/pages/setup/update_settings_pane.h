#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qb {

class UpdateControls;

// The settings' "Atualizações" tab over the updater: automatic installation and a check
// the user starts. A build without an update feed shows the controls disabled and says
// so in place of the caption.
class UpdateSettingsPane final : public QWidget {
    Q_OBJECT

public:
    explicit UpdateSettingsPane(UpdateControls &updates, QWidget *parent = nullptr);

    QCheckBox *automaticToggle() const { return m_automatic; }
    QLabel *caption() const { return m_caption; }
    QPushButton *checkButton() const { return m_check; }

private:
    void showState();

    UpdateControls &m_updates;
    QCheckBox *m_automatic;
    QLabel *m_caption;
    QPushButton *m_check;
};

} // namespace qb
