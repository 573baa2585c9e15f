#pragma once

#include "items/file_item.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QWidget;

namespace qb {

class BatchRenameSheetModel;
class ExplorerModel;

// The batch-rename sheet: the rules form, the preview of every item with its problem,
// and the rename button, which hands the renamable items to the tab in one undoable
// step and closes the sheet. Every edit of a field sets the rules of its
// BatchRenameSheetModel, so the previews, the status and the button follow each key.
class BatchRenameSheet final : public QDialog {
    Q_OBJECT

public:
    BatchRenameSheet(ExplorerModel &model, QList<FileItem> items, QWidget *parent = nullptr);
    ~BatchRenameSheet() override;

    BatchRenameSheetModel &sheetModel() const { return *m_sheet; }
    // The fields, for tests and screenshots.
    QCheckBox *numberingToggle() const { return m_numbering; }
    QLineEdit *findField() const { return m_find; }
    QLineEdit *replaceField() const { return m_replace; }
    QCheckBox *regexToggle() const { return m_regex; }
    QLineEdit *baseNameField() const { return m_baseName; }
    QSpinBox *startStepper() const { return m_start; }
    QSpinBox *digitsStepper() const { return m_digits; }
    QLineEdit *prefixField() const { return m_prefix; }
    QLineEdit *suffixField() const { return m_suffix; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *renameButton() const { return m_rename; }
    QListView *previewList() const { return m_list; }

private:
    QWidget *makeRulesForm();
    // Reads the fields into rules and evaluates the previews.
    void rulesEdited();
    void showEvaluation();
    void commit();

    ExplorerModel &m_model;
    BatchRenameSheetModel *m_sheet = nullptr;
    QWidget *m_form = nullptr;
    QCheckBox *m_numbering = nullptr;
    QWidget *m_numberingRows = nullptr;
    QWidget *m_findRows = nullptr;
    QLineEdit *m_baseName = nullptr;
    QSpinBox *m_start = nullptr;
    QSpinBox *m_digits = nullptr;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_regex = nullptr;
    QCheckBox *m_caseSensitive = nullptr;
    QButtonGroup *m_target = nullptr;
    QLineEdit *m_prefix = nullptr;
    QLineEdit *m_suffix = nullptr;
    QComboBox *m_caseMode = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_rename = nullptr;
};

} // namespace qb
