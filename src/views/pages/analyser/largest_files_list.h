#pragma once

#include "disk/scan_result.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>
#include <QWidget>

class QPushButton;

namespace qb {

class AnalyserList;
class AnalyserSelection;
class ExplorerModel;

// The rows of the largest-files list: the first `shown` files of the result.
class LargestFilesRows final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit LargestFilesRows(QList<LargeFile> files, QObject *parent = nullptr);

    void setShown(qsizetype shown);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const LargeFile &file(const QModelIndex &index) const { return m_files.at(index.row()); }

private:
    QList<LargeFile> m_files;
    qsizetype m_shown = 0;
};

// Paints a largest-file row: icon, name over its folder, size; the selection's fill.
class LargeFileDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    LargeFileDelegate(const AnalyserSelection &selection, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const AnalyserSelection &m_selection;
};

// The largest files of the analysis: 15 rows, up to 100 after "Mostrar mais", the
// button shown only when there are more than 15. A double click (or Return) opens
// the file's folder in a new tab, a click (or Space) reports it to the selection.
class LargestFiles final : public QWidget {
    Q_OBJECT

public:
    static constexpr qsizetype firstRows = 15;
    static constexpr qsizetype mostRows = 100;

    LargestFiles(
        QList<LargeFile> files, ExplorerModel &model, const AnalyserSelection &selection, QWidget *parent = nullptr);

    bool showAll() const { return m_showAll; }
    void setShowAll(bool all);
    AnalyserList *list() const { return m_list; }
    LargestFilesRows &rows() const { return *m_rows; }
    // Null when there are 15 files or fewer.
    QPushButton *moreButton() const { return m_more; }

Q_SIGNALS:
    void selectRequested(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers);
    void trashRequested(const FilePath &url);

private:
    ExplorerModel &m_model;
    LargestFilesRows *m_rows;
    AnalyserList *m_list;
    QPushButton *m_more = nullptr;
    qsizetype m_fileCount;
    bool m_showAll = false;
};

} // namespace qb
