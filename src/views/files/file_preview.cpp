/*
 * Shows one file at a time in a stack of content widgets. showItem first calls close(), then picks
 * a builder by the file's kind, and each builder passes its widget to setContent. Images and text
 * are read on the thread pool, so their widgets stand empty until the result is delivered on the
 * main thread. close() raises m_generation, and a background result or a PDF failure that carries
 * an older number is dropped. An image that cannot be decoded and a PDF that cannot be opened end
 * as the plain icon.
 */
#include "views/files/file_preview.h"

#include "platform/fs/file_reading.h"
#include "platform/system/feature_module.h"
#include "views/files/file_icon.h"
#include "views/files/media_player_view.h"
#include "views/files/pdf_module.h"
#include "thumbnails/thumbnail_generator.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QThreadPool>

namespace qb {

namespace {

constexpr int iconSide = 128;

// An image fitted into the widget, centred, never enlarged.
class FittedImage final : public QWidget {
public:
    explicit FittedImage(QWidget *parent) : QWidget(parent) { }
    void setImage(const QImage &image)
    {
        m_image = image;
        update();
    }
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        const QRect space = rect().adjusted(12, 12, -12, -12);
        // Dividing by the screen's ratio gives one image pixel per device pixel. A 2048 by 1024
        // image whose own ratio is 1 asks for 1024 by 512 on a screen of ratio 2; in a widget of
        // 524 by 524 the margins leave 500 by 500, so it is drawn at 500 by 250.
        QSizeF shown = m_image.deviceIndependentSize() / devicePixelRatioF();
        if (shown.width() > space.width() || shown.height() > space.height())
            shown.scale(space.size(), Qt::KeepAspectRatio);
        const QRectF target(space.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

// Runs `work` on the thread pool and hands its result to `done` on the main thread,
// unless the preview is gone or shows something else by then.
template <typename Result>
void inBackground(FilePreview *preview, const quint64 *generation, std::function<Result()> work,
    std::function<void(const Result &)> done)
{
    QPointer<FilePreview> guard(preview);
    const quint64 asked = *generation;
    // `work` runs off the main thread and must not touch widgets; its result is queued to the
    // application object's thread, where `done` may use them.
    QThreadPool::globalInstance()->start([guard, generation, asked, work = std::move(work), done = std::move(done)] {
        Result result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, asked, done, result] {
                // The guard must be tested first, since `generation` points into the preview. If
                // file A was asked for at generation 1 and file B raised it to 2, A's result no
                // longer matches and is dropped.
                if (guard && *generation == asked)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

FilePreview::FilePreview(QWidget *parent) : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
}

FilePreview::~FilePreview()
{
    close();
}

bool FilePreview::showsPdf()
{
    return featureModuleAs<PdfModule>("pdf") != nullptr;
}

void FilePreview::showItem(const FileItem &item)
{
    if (m_path == item.url && m_content)
        return;
    // close() comes before the new path is stored because it clears m_path.
    close();
    m_path = item.url;
    m_kind = item.isDirectory ? PreviewKind::icon : previewKindOf(item.url);
    switch (m_kind) {
    case PreviewKind::image:
        showImage(item);
        break;
    case PreviewKind::text:
        showText(item);
        break;
    case PreviewKind::pdf:
        if (!showPdf(item)) {
            // Keeps kind() in agreement with the icon on screen.
            m_kind = PreviewKind::icon;
            showIcon(item);
        }
        break;
    case PreviewKind::video:
        showPlayer(item, true);
        break;
    case PreviewKind::audio:
        showPlayer(item, false);
        break;
    case PreviewKind::icon:
        showIcon(item);
        break;
    }
}

void FilePreview::close()
{
    ++m_generation;
    // deleteLater waits for the event loop, so playback is stopped here first.
    if (auto *player = qobject_cast<MediaPlayerView *>(m_content))
        player->stop();
    if (m_content) {
        m_stack->removeWidget(m_content);
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_path.reset();
    m_ready = false;
}

// Call it only after close(): m_content is overwritten, and an earlier widget would stay in the
// stack.
void FilePreview::setContent(QWidget *content)
{
    // The list (or the Quick Look window) keeps the keys: the preview is for looking.
    content->setFocusPolicy(Qt::NoFocus);
    m_content = content;
    m_stack->addWidget(content);
    m_stack->setCurrentWidget(content);
}

void FilePreview::showIcon(const FileItem &item)
{
    auto *label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(fileIconPixmap(item, iconSide, devicePixelRatioF()));
    setContent(label);
    m_ready = true;
}

void FilePreview::showImage(const FileItem &item)
{
    auto *image = new FittedImage(this);
    setContent(image);
    const FilePath path = item.url;
    const int pixels = int(imagePixelLimit);
    QPointer<FittedImage> target(image);
    const FileItem shown = item;
    inBackground<QImage>(
        this, &m_generation, [path, pixels] { return decodedImageThumbnail(path, pixels, viewerImageLimits); },
        [this, target, shown](const QImage &decoded) {
            if (decoded.isNull()) {
                // Not an image after all (or unreadable): the icon then.
                close();
                // close() cleared the path, so it is set again; showItem for the same file then
                // finds it shown and does not decode it once more.
                m_path = shown.url;
                m_kind = PreviewKind::icon;
                showIcon(shown);
            } else if (target) {
                target->setImage(decoded);
            }
            m_ready = true;
            Q_EMIT ready();
        });
}

void FilePreview::showText(const FileItem &item)
{
    auto *text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->document()->setDocumentMargin(12);
    setContent(text);
    const FilePath path = item.url;
    QPointer<QPlainTextEdit> target(text);
    inBackground<std::optional<TextHead>>(
        this, &m_generation, [path] { return readTextHead(path, textLimitBytes); },
        [this, target](const std::optional<TextHead> &head) {
            // Without a text head the page stays empty, and the preview still counts as ready.
            if (target && head)
                target->setPlainText(head->text);
            m_ready = true;
            Q_EMIT ready();
        });
}

// Each failure returns before setContent, so showItem can put the icon into an empty stack.
bool FilePreview::showPdf(const FileItem &item)
{
    auto *module = featureModuleAs<PdfModule>("pdf");
    if (!module)
        return false;
    UniqueFd fd = openRegularFileForReading(item.url);
    if (!fd)
        return false;
    // A document that turns out broken while it loads shows the icon instead, unless the
    // preview moved on by then.
    const FileItem shown = item;
    QPointer<FilePreview> guard(this);
    const quint64 asked = m_generation;
    QWidget *view = module->createView(fd.release(), this, [guard, asked, shown] {
        if (!guard || guard->m_generation != asked)
            return;
        // close() only schedules the view's deletion, so the view itself may be what makes this
        // call.
        guard->close();
        guard->m_path = shown.url;
        guard->m_kind = PreviewKind::icon;
        guard->showIcon(shown);
    });
    if (!view)
        return false;
    setContent(view);
    m_ready = true;
    return true;
}

void FilePreview::showPlayer(const FileItem &item, bool video)
{
    if (video) {
        setContent(new MediaPlayerView(item.url, MediaPlayerView::Kind::video, this));
    } else {
        // A sound: its icon above the controls.
        auto *sound = new MediaPlayerView(item.url, MediaPlayerView::Kind::audio, this);
        auto *icon = new QLabel(sound);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(fileIconPixmap(item, iconSide, devicePixelRatioF()));
        // The cast relies on the player's layout being a QBoxLayout; index 1 puts the icon after
        // the layout's first entry.
        static_cast<QBoxLayout *>(sound->layout())->insertWidget(1, icon);
        setContent(sound);
    }
    // Ready here means that the player is in place; ready() is not emitted.
    m_ready = true;
}

} // namespace qb
