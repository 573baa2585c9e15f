#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace qb {

class ExplorerModel;
class FilePreview;
class NoticeView;

// The tab's side pane that shows what is selected: with nothing selected a hint, with
// several items their number and summed size, with one item its preview (a folder's
// large icon, or a file's contents through FilePreview) above a block with its icon,
// name, kind, size, dates and place. It only reads the tab's model and follows its
// selection. The file preview lives while exactly one file stays selected and is
// reused as the selection moves from file to file; anything else closes it (and stops
// what it plays), as does the pane's end.
class PreviewPane final : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 220;
    static constexpr int idealWidth = 290;
    static constexpr int maximumWidth = 480;

    explicit PreviewPane(ExplorerModel &model, QWidget *parent = nullptr);
    ~PreviewPane() override;

    // Null unless one file is selected.
    FilePreview *filePreview() const { return m_preview; }
    // Null unless one item is selected.
    QWidget *infoBlock() const { return m_info; }
    NoticeView *notice() const { return m_notice; }
    QLabel *nameLabel() const { return m_name; }
    // The information rows as shown: label and value.
    QList<std::pair<QString, QString>> shownInfoRows() const;

    QSize sizeHint() const override { return {idealWidth, 400}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void showSingle();
    void fitInfoHeight();

    ExplorerModel &m_model;
    QStackedLayout *m_stack = nullptr;
    NoticeView *m_notice = nullptr;
    QWidget *m_single = nullptr;
    QWidget *m_previewArea = nullptr;
    QLabel *m_folderIcon = nullptr;
    FilePreview *m_preview = nullptr;
    QScrollArea *m_infoScroll = nullptr;
    QWidget *m_info = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QGridLayout *m_rows = nullptr;
};

} // namespace qb
