#pragma once

#include "items/file_item.h"
#include "views/adapters/preview_content.h"

#include <QWidget>

#include <optional>

class QStackedLayout;

namespace qb {

class MediaPlayerView;

// The contents of one file, as the preview pane and the Quick Look window show it: an
// image (decoded off the main thread at about the size shown), the beginning of a text
// file (never the whole of a large one), a PDF document where the build has Qt's PDF
// module, a player for sound and video that starts at once, or else the file's large
// icon. Showing another file replaces the contents; showing the same file again
// changes nothing. close() (and the widget's end) stops playback.
class FilePreview final : public QWidget {
    Q_OBJECT

public:
    // How much of a text file is read.
    static constexpr qint64 textLimitBytes = 64 * 1024;
    // The longest side an image is decoded at.
    static constexpr int imagePixelLimit = 2048;

    explicit FilePreview(QWidget *parent = nullptr);
    ~FilePreview() override;

    void showItem(const FileItem &item);
    // Stops playback and shows nothing.
    void close();

    const std::optional<FilePath> &shownPath() const { return m_path; }
    PreviewKind kind() const { return m_kind; }
    // The widget showing the contents now; null after close().
    QWidget *content() const { return m_content; }
    // Whether the contents finished loading (an image or a text read in the background).
    bool isReady() const { return m_ready; }
    // Whether PDF documents are shown (the PDF module is there and loads).
    static bool showsPdf();

Q_SIGNALS:
    // An image or a text arrived (or failed) after showItem.
    void ready();

private:
    void setContent(QWidget *content);
    void showIcon(const FileItem &item);
    void showImage(const FileItem &item);
    void showText(const FileItem &item);
    bool showPdf(const FileItem &item);
    void showPlayer(const FileItem &item, bool video);

    std::optional<FilePath> m_path;
    PreviewKind m_kind = PreviewKind::icon;
    QWidget *m_content = nullptr;
    QStackedLayout *m_stack = nullptr;
    bool m_ready = false;
    quint64 m_generation = 0;
};

} // namespace qb
