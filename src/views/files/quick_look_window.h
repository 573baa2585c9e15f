#pragma once

#include "platform/fs/file_path.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;

namespace qb {

class ExplorerModel;
class FilePreview;
class ReturnPath;
struct FileItem;

// The tab's Quick Look panel: a small window bound to the tab's quickLookURL, shown
// while it is set, on the item it names: its contents (FilePreview), name and kind;
// hiding or closing it stops what it plays. Left and Right (and Up and Down) page through the tab's
// quickLookURLs and write the item shown back; Space, Escape or closing the window
// clear quickLookURL, and the window it was opened from takes the keys again.
// An item the tab has not listed (a search result gone, an address given) is read on a
// worker, as its mount may not answer: the window shows it once read, closes when it
// cannot be read, and drops the answer when the tab has moved to another item meanwhile.
class QuickLookWindow final : public QWidget {
    Q_OBJECT

public:
    explicit QuickLookWindow(ExplorerModel &model, QWidget *parent = nullptr);
    ~QuickLookWindow() override;

    FilePreview &preview() const { return *m_preview; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void follow();
    void takeReadItem(quint64 question, const FilePath &url, const std::optional<FileItem> &item);
    void showItem(const FileItem &item);
    void page(int step);

    ExplorerModel &m_model;
    FilePreview *m_preview = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_kind = nullptr;
    quint64 m_question = 0; // the newest item followed; answers for older ones are dropped
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
