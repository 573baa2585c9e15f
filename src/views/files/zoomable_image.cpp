/*
 * Shows one image through a stack of three pages: busy indicator, scrolled canvas, failure notice.
 * The constructor starts the decoding, and loaded() picks the page from its result. From then on
 * layOut() turns the zoom and the widget's size into a displayed size and hands it to the canvas,
 * again after each zoom change or resize. The canvas reads the image from its owner when it
 * paints, and reports double clicks and pinches through the owner's signals; a pinch changes no
 * zoom here, so whoever listens has to call setZoom().
 */
#include "views/files/zoomable_image.h"

#include "items/theme_icons.h"
#include "platform/texts/texts.h"
#include "views/adapters/viewer_zoom.h"
#include "thumbnails/image_decoding.h"

#include <QLabel>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qb {

// The image at its displayed size, centred in a frame at least as large as the space.
class ImageCanvas final : public QWidget {
public:
    explicit ImageCanvas(ZoomableImage &owner) : QWidget(nullptr), m_owner(owner) { }

    // A new size drops the scaled copy, and the next paint that needs one makes it. The repaint is
    // asked for even at an unchanged size.
    void setDisplayedSize(QSize size)
    {
        if (size != m_displayed) {
            m_displayed = size;
            m_scaled = {};
        }
        update();
    }
    QSize displayedSize() const { return m_displayed; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const QImage &image = m_owner.image();
        if (image.isNull() || m_displayed.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect target(
            QPoint((width() - m_displayed.width()) / 2, (height() - m_displayed.height()) / 2), m_displayed);
        const qreal ratio = devicePixelRatioF();
        // The copy is made in device pixels to stay sharp: 800 by 600 at a ratio of 2 needs 1600
        // by 1200. A changed ratio alters this size too, so the copy is then made again.
        const QSize devicePixels = (QSizeF(m_displayed) * ratio).toSize();
        if (devicePixels.width() < image.width()) {
            // Shrunk: scaled once per size, so that a huge photo is not resampled on
            // every paint.
            if (m_scaled.size() != devicePixels)
                m_scaled = image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(target, m_scaled);
            return;
        }
        // Enlarged: only the part that shows is resampled.
        const QRect exposed = event->rect().intersected(target);
        // Image pixels per point of the target. An image 1000 wide shown 2000 wide gives 0.5, so
        // an exposed part starting 400 points into the target is read from pixel 200.
        const double scaleX = double(image.width()) / target.width();
        const double scaleY = double(image.height()) / target.height();
        const QRectF source((exposed.x() - target.x()) * scaleX, (exposed.y() - target.y()) * scaleY,
            exposed.width() * scaleX, exposed.height() * scaleY);
        painter.drawImage(QRectF(exposed), image, source);
    }

    void mouseDoubleClickEvent(QMouseEvent *) override { Q_EMIT m_owner.doubleClicked(); }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::NativeGesture) {
            auto *gesture = static_cast<QNativeGestureEvent *>(event);
            switch (gesture->gestureType()) {
            case Qt::BeginNativeGesture:
                m_pinch = 1;
                return true;
            case Qt::ZoomNativeGesture:
                // Each event carries only its own step, so the steps multiply: two of 0.1 give
                // 1.21. The begin event has to reset the product, or a pinch would start from the
                // last one's total.
                m_pinch *= 1 + gesture->value();
                Q_EMIT m_owner.pinchChanged(m_pinch);
                return true;
            case Qt::EndNativeGesture:
                Q_EMIT m_owner.pinchEnded();
                return true;
            default:
                break;
            }
        }
        // Everything else must reach the base class, which hands out the paint and mouse events
        // handled above.
        return QWidget::event(event);
    }

private:
    ZoomableImage &m_owner;
    QSize m_displayed;
    // Null until a shrunk image is first painted. It is checked by size alone, which relies on the
    // image staying the same once loaded.
    QImage m_scaled;
    double m_pinch = 1;
};

namespace {

// A scroll area that scrolls only when told to: at a fitted zoom the wheel does nothing.
class ImageScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Set by layOut() along with the scroll bar policies, so that wheel and bars agree.
    bool scrolls = false;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (scrolls)
            QScrollArea::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace

// The order in which the pages join the stack matters: loaded() selects them by number, 1 for the
// image and 2 for the failure. The first one added, the busy page, shows until then.
ZoomableImage::ZoomableImage(const FilePath &path, double zoom, QWidget *parent)
    : QWidget(parent), m_path(path), m_zoom(zoom)
{
    m_stack = new QStackedLayout(this);

    auto *loading = new QWidget(this);
    auto *loadingLayout = new QVBoxLayout(loading);
    auto *busy = new QProgressBar(loading);
    // An empty range turns the bar into a busy indicator without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setAccessibleName(Quillbrook::tr("Carregando imagem"));
    busy->setFixedWidth(160);
    loadingLayout->addStretch();
    loadingLayout->addWidget(busy, 0, Qt::AlignCenter);
    loadingLayout->addStretch();
    m_stack->addWidget(loading);

    auto *scroll = new ImageScrollArea(this);
    m_scroll = scroll;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignCenter);
    // layOut() sizes the canvas itself; a resizable widget would be given its size by the scroll
    // area.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_canvas = new ImageCanvas(*this);
    m_scroll->setWidget(m_canvas);
    // This has to follow setWidget(), which switches the background filling on.
    m_canvas->setAutoFillBackground(false);
    m_stack->addWidget(m_scroll);

    auto *failed = new QWidget(this);
    auto *failedLayout = new QVBoxLayout(failed);
    failedLayout->setSpacing(10);
    m_failureIcon = new QLabel(failed);
    m_failureIcon->setAlignment(Qt::AlignCenter);
    auto *failureText = new QLabel(Quillbrook::tr("Não foi possível abrir esta imagem"), failed);
    failureText->setAlignment(Qt::AlignCenter);
    failureText->setWordWrap(true);
    QFont titleFont = failureText->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    failureText->setFont(titleFont);
    failedLayout->addStretch();
    failedLayout->addWidget(m_failureIcon);
    failedLayout->addWidget(failureText);
    failedLayout->addStretch();
    m_stack->addWidget(failed);

    // Started last, when the pages and labels that loaded() uses exist.
    decodeWholeImageAsync(m_path, this, [this](const QImage &image) { loaded(image); });
}

void ZoomableImage::loaded(const QImage &image)
{
    m_image = image;
    if (m_image.isNull()) {
        m_state = State::failed;
        m_failureIcon->setPixmap(symbolPixmap(QStringLiteral("photo.badge.exclamationmark"), 64, devicePixelRatioF(),
            palette().color(QPalette::WindowText)));
        m_stack->setCurrentIndex(2);
    } else {
        // The state is set before layOut(), which does nothing in any other state. The signal
        // comes last, so its receivers find the state and the displayed size settled.
        m_state = State::shown;
        m_stack->setCurrentIndex(1);
        layOut();
    }
    Q_EMIT finishedLoading();
}

// A zoom set while loading is only stored; loaded() applies it through layOut().
void ZoomableImage::setZoom(double zoom)
{
    m_zoom = zoom;
    layOut();
}

QSize ZoomableImage::displayedSize() const
{
    return m_canvas->displayedSize();
}

void ZoomableImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ZoomableImage::layOut()
{
    if (m_state != State::shown)
        return;
    auto *scroll = static_cast<ImageScrollArea *>(m_scroll);
    const bool scrolls = viewer_zoom::isScrollable(m_zoom);
    scroll->scrolls = scrolls;
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_scroll->setHorizontalScrollBarPolicy(policy);
    m_scroll->setVerticalScrollBarPolicy(policy);
    // The widget's own size, not the viewport's: scroll bars that come and go would otherwise
    // change the size the image is fitted to.
    const QSize space = size();
    const QSize shown = viewer_zoom::displayedImageSize(m_image.deviceIndependentSize(), space, m_zoom).toSize();
    m_canvas->setDisplayedSize(shown);
    // The canvas covers at least the viewport, so the image is centred and the space around it
    // still takes double clicks and pinches. An image of 300 by 200 in a viewport of 800 by 600
    // gets a canvas of 800 by 600 and is drawn at 250, 200.
    m_canvas->resize(shown.expandedTo(m_scroll->viewport()->size()));
}

} // namespace qb
