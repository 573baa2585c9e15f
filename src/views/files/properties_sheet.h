#pragma once

#include "views/adapters/file_context_menu.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;

namespace qb {

class PropertiesSheetModel;

// The properties sheet: a lone item's name, type, application, place, dates and
// attributes, or the count of several items, with the size and contents counted while
// the sheet is open. Shows what its PropertiesSheetModel says; the count starts when
// the sheet is first shown and stops when the sheet (and with it the model) goes. The
// sheet shows at once, and the lone item's rows fill in when its values are read.
class PropertiesSheet final : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 440;

    // `reveal` shows the lone item in its folder ("Mostrar na pasta"); the sheet stays.
    PropertiesSheet(QList<FilePath> urls, RevealItems reveal, QWidget *parent = nullptr);
    ~PropertiesSheet() override;

    PropertiesSheetModel &model() const { return *m_model; }
    // The value shown beside `label` ("Tamanho", "Contém" …); empty when there is no such row.
    QString rowValue(const QString &label) const;
    QPushButton *revealButton() const { return m_reveal; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeGrid();
    void showIcon();
    // The lone item's values arrived: its icon, and the rows they add.
    void showValues();
    void showCounts();
    void fitHeightToRows();

    PropertiesSheetModel *m_model = nullptr;
    QLabel *m_icon = nullptr;
    QWidget *m_grid = nullptr;
    QHash<QString, QLabel *> m_values; // by row label
    QPushButton *m_reveal = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace qb
