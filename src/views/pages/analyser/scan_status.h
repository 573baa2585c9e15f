#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace qb {

class DiskUsageModel;
class ElidedLabel;

// What the page shows while a first scan runs: a large spinner, "Analisando <target>…",
// the files and bytes counted so far, the folder being read and "Cancelar".
class ScanningView final : public QWidget {
    Q_OBJECT

public:
    explicit ScanningView(DiskUsageModel &usage, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *counts() const { return m_counts; }
    ElidedLabel *currentPath() const { return m_path; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void refresh();

    DiskUsageModel &m_usage;
    QLabel *m_title;
    QLabel *m_counts;
    ElidedLabel *m_path;
    QPushButton *m_cancel;
};

// The strip over a shown result while it is analysed again: a small spinner, the
// counts so far and "Parar".
class RefreshBar final : public QWidget {
    Q_OBJECT

public:
    explicit RefreshBar(DiskUsageModel &usage, QWidget *parent = nullptr);

    QLabel *text() const { return m_text; }
    QPushButton *stopButton() const { return m_stop; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DiskUsageModel &m_usage;
    QLabel *m_text;
    QPushButton *m_stop;
};

// "<files> arquivos — <bytes>" of the scan's progress.
QString progressCounts(const DiskUsageModel &usage);

} // namespace qb
