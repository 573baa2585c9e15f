#pragma once

#include "views/pages/disk_info/disk_info_sheet_state.h"

#include <QDialog>

#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace qb {

class DiskInfoCard;

// The disk-details sheet of a volume: its disks with their partitions and volumes, the
// volume itself, swap and the disks' activity, read-only but for "Atualizar", which
// loads the report again, and "OK" (Return, or Escape), which closes it. The report
// starts loading when the sheet is first shown; until a load returns, a progress
// indicator stands in for the cards.
class DiskInfoView final : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 680;
    static constexpr int sheetHeight = 720;

    // `load` stands in for the loader of the running system (DiskInfoSheetState).
    explicit DiskInfoView(const FilePath &url, QWidget *parent = nullptr, DiskInfoSheetState::LoadReport load = {});
    ~DiskInfoView() override;

    DiskInfoSheetState &state() const { return *m_state; }
    // "Detalhes do disco", followed by the volume's name once a report is there.
    QString title() const;
    // Whether the progress indicator shows in place of the cards.
    bool isLoading() const;
    // The cards shown now, top to bottom; none while loading.
    const std::vector<DiskInfoCard *> &cards() const { return m_cards; }
    QAbstractButton *refreshButton() const { return m_refresh; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeLoadingView();
    void showState();

    DiskInfoSheetState *m_state;
    QLabel *m_title = nullptr;
    QAbstractButton *m_refresh = nullptr;
    QPushButton *m_ok = nullptr;
    QStackedWidget *m_body = nullptr;
    QWidget *m_loading = nullptr;
    QScrollArea *m_scroll = nullptr;
    std::vector<DiskInfoCard *> m_cards;
    bool m_started = false;
};

} // namespace qb
