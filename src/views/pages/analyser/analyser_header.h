#pragma once

#include "disk/volume_info.h"

#include <QList>
#include <QWidget>

class QFileDialog;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTimer;

namespace qb {

class DiskUsageModel;
class ExplorerModel;
class HoverButton;
class LabelButton;
class VolumeCard;

// The top of the analyser page: the title, the "Analisar…" menu (home, the tab's
// folder, each whole volume, a chosen folder: every choice analyses anew), the age of
// a finished analysis with "Analisar novamente", and a card per mounted volume.
class AnalyserHeader final : public QWidget {
    Q_OBJECT

public:
    AnalyserHeader(DiskUsageModel &usage, ExplorerModel &model, QWidget *parent = nullptr);

    LabelButton *analyseButton() const { return m_analyse; }
    QMenu *analyseMenu() const { return m_menu; }
    QLabel *ageLabel() const { return m_age; }
    HoverButton *rescanButton() const { return m_rescan; }
    const QList<VolumeCard *> &cards() const { return m_cards; }
    // The folder dialog of "Escolher pasta…" while it is open.
    QFileDialog *folderDialog() const { return m_folderDialog; }

    // Fills the analyse menu with the choices of the moment (it does so itself each
    // time it opens).
    void fillMenu();
    // "Escolher pasta…": a dialog for folders only, starting at the analysed folder,
    // whose button reads "Analisar"; the folder chosen is analysed.
    void chooseFolder();

Q_SIGNALS:
    void detailsRequested(const qb::VolumeInfo &volume);

private:
    void rebuildCards();
    void refreshAge();

    DiskUsageModel &m_usage;
    ExplorerModel &m_model;
    LabelButton *m_analyse;
    QMenu *m_menu;
    QLabel *m_age;
    HoverButton *m_rescan;
    QTimer *m_ageTimer;
    QHBoxLayout *m_cardRow;
    QList<VolumeCard *> m_cards;
    QFileDialog *m_folderDialog = nullptr;
};

} // namespace qb
