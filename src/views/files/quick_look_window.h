#pragma once

#include <QWidget>

class QLabel;

namespace qb {

class ExplorerModel;
class FilePreview;

// The tab's Quick Look panel: a small window bound to the tab's quickLookURL, shown
// while it is set, on the item it names: its contents (FilePreview), name and kind;
// hiding or closing it stops what it plays. Left and Right (and Up and Down) page through the tab's
// quickLookURLs and write the item shown back; Space, Escape or closing the window
// clear quickLookURL, and the window it was opened from takes the keys again.
class QuickLookWindow final : public QWidget {
    Q_OBJECT

public:
    explicit QuickLookWindow(ExplorerModel &model, QWidget *parent = nullptr);

    FilePreview &preview() const { return *m_preview; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void follow();
    void page(int step);

    ExplorerModel &m_model;
    FilePreview *m_preview = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_kind = nullptr;
};

} // namespace qb
