/*
 * Shows a tab's images and videos over the whole tab and opens and closes that view with the
 * model's viewer URL. Buttons, keys and the filmstrip do not change the display themselves: they
 * call MediaViewerState or ExplorerModel, whose signals lead back to showFile(), refresh() and
 * showZoom(). showFile() replaces the media widget, refresh() updates the position, side buttons
 * and filmstrip, and showZoom() passes the zoom on to the image. MediaViewerOverlay creates a
 * viewer when a URL appears and, when it is cleared, returns the focus before letting the viewer
 * go.
 */
#include "views/files/media_viewer.h"

#include "items/media_types.h"
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/media_viewer_state.h"
#include "views/adapters/viewer_zoom.h"
#include "views/files/filmstrip_view.h"
#include "views/files/media_player_view.h"
#include "views/files/zoomable_image.h"
#include "views/widgets/accessible_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <span>

namespace qb {

namespace {

constexpr int fadeMs = 150;

// The selectors match the viewerButton property set in addToolbarButton(). A focused button trades
// padding for its border (2 + 3 = 5 and 2 + 6 = 8 px), so it keeps its size when the focus moves.
const QString viewerStyle = QStringLiteral(
    "QToolButton[viewerButton=\"true\"] { color: white; background: rgba(255, 255, 255, 25); border: none;"
    " border-radius: 5px; padding: 5px 8px; }"
    "QToolButton[viewerButton=\"true\"]:pressed { background: rgba(255, 255, 255, 64); }"
    "QToolButton[viewerButton=\"true\"]:focus { border: 2px solid white; padding: 3px 6px; }"
    "QLabel { color: white; }");

// A one-line label that cuts its text in the middle.
class MiddleElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;
    // The text is kept here and not given to QLabel, so the accessible name carries it in full for
    // screen readers, and updateGeometry() makes the layout ask for the new size hint.
    void setFullText(const QString &text)
    {
        m_full = text;
        setAccessibleName(text);
        setToolTip(QString());
        updateGeometry();
        update();
    }
    // The small minimum width lets the toolbar squeeze a long name, which paintEvent() then
    // elides, instead of widening the window.
    QSize minimumSizeHint() const override { return {40, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(m_full) + 2, QLabel::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(
            rect(), Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(m_full, Qt::ElideMiddle, width()));
    }

private:
    QString m_full;
};

// The previous or next button: the symbol on a dark disc; a hidden one keeps its place.
class ChevronButton final : public QAbstractButton {
public:
    ChevronButton(const QString &symbol, QWidget *parent) : QAbstractButton(parent), m_symbol(symbol)
    {
        setFixedSize(44, 64);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Disabled means there is nothing to page to: nothing is painted, but the widget stays where
    // it is.
    void paintEvent(QPaintEvent *) override
    {
        if (!isEnabled())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 89));
        painter.drawEllipse(QRectF(0, 10, 44, 44));
        const int side = 22;
        // Centres the 22 px symbol at (11, 21) in the 44 by 64 button, on the same centre (22, 32)
        // as the disc.
        painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0),
            symbolPixmap(m_symbol, side, devicePixelRatioF(), Qt::white));
    }

private:
    QString m_symbol;
};

// The media and the two buttons over its sides.
class MediaArea final : public QWidget {
public:
    using QWidget::QWidget;
    // These fields are filled in by MediaViewer. No layout manages them, so layOut() has to be
    // called after a change that comes without a resize.
    QWidget *media = nullptr;
    int mediaPadding = 0;
    QWidget *previous = nullptr;
    QWidget *next = nullptr;

    void layOut()
    {
        if (media)
            media->setGeometry(rect().adjusted(mediaPadding, mediaPadding, -mediaPadding, -mediaPadding));
        // 64 and 44 here are the fixed size of ChevronButton. In an area of 800 by 600 both
        // buttons sit at y = 268 and the next one at x = 740.
        const int top = (height() - 64) / 2;
        if (previous) {
            previous->move(16, top);
            // A newly created media widget is stacked above its older siblings, so the buttons are
            // raised again on each layout.
            previous->raise();
        }
        if (next) {
            next->move(width() - 16 - 44, top);
            next->raise();
        }
    }

protected:
    void resizeEvent(QResizeEvent *) override { layOut(); }
};

// Black at 0.35 behind the toolbar and the filmstrip.
class ShadedBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 89)); }
};

// Keeps the order of the displayed rows, so the filmstrip runs in the same order as the tab.
QList<FileItem> mediaItems(const ExplorerModel &model)
{
    QList<FileItem> items;
    for (const FileItem &item : model.displayedRows()) {
        if (isImageOrVideoFile(item))
            items.append(item);
    }
    return items;
}

} // namespace

MediaViewer::MediaViewer(ExplorerModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    // Comes before makeToolbar(), which connects buttons to it.
    m_state = new MediaViewerState(model, this);
    setFocusPolicy(Qt::StrongFocus);
    // The backdrop is translucent, so what lies behind must still be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setStyleSheet(viewerStyle);
    // Set before the children are made, which then inherit white text.
    QPalette light = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        light.setColor(role, Qt::white);
    setPalette(light);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolbar());

    auto *area = new MediaArea(this);
    m_mediaArea = area;
    m_previous = new ChevronButton(QStringLiteral("chevron.left"), area);
    m_next = new ChevronButton(QStringLiteral("chevron.right"), area);
    // Drawn as symbols only: screen readers need their words.
    m_previous->setAccessibleName(Quillbrook::tr("Item anterior"));
    m_next->setAccessibleName(Quillbrook::tr("Próximo item"));
    area->previous = m_previous;
    area->next = m_next;
    connect(m_previous, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { step(1); });
    layout->addWidget(area, 1);

    m_filmstrip = new FilmstripView(this);
    connect(
        m_filmstrip, &FilmstripView::fileClicked, this, [this](const FilePath &path) { m_model.setViewerURL(path); });
    layout->addWidget(m_filmstrip);

    // The new media is in place before refresh() moves the filmstrip, and this is the one case
    // that asks for an animated move.
    connect(m_state, &MediaViewerState::urlChanged, this, [this] {
        showFile();
        refresh(true);
    });
    connect(m_state, &MediaViewerState::zoomChanged, this, &MediaViewer::showZoom);
    connect(m_state, &MediaViewerState::showFilmstripChanged, this, [this] { refresh(false); });
    // The rows can change while the file shown stays the same: position, neighbours and filmstrip
    // are brought up to date without rebuilding the media, so a video plays on.
    connect(&m_model, &ExplorerModel::displayedItemsChanged, this, [this] { refresh(false); });
    // The connections above report later changes only, so the starting file is shown by hand. This
    // needs the toolbar, area and filmstrip to exist already.
    showFile();
    refresh(false);
}

MediaViewer::~MediaViewer() = default;

// Also fills m_name, m_position, m_zoomText and m_zoomGroup, which showFile() and refresh() use
// without a null check. Widgets appear in the order in which they are added to the row.
QWidget *MediaViewer::makeToolbar()
{
    auto *toolbar = new ShadedBar(this);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);

    QToolButton *back = addToolbarButton(toolbar, QStringLiteral("chevron.left"),
        Quillbrook::tr("Fechar o visualizador (Esc)"), Quillbrook::tr("Voltar"));
    connect(back, &QToolButton::clicked, this, [this] { m_model.closeViewer(); });

    auto *name = new MiddleElidedLabel(toolbar);
    m_name = name;
    QFont headline = m_name->font();
    headline.setBold(true);
    m_name->setFont(headline);
    row->addWidget(m_name, 1);

    m_position = new QLabel(toolbar);
    QPalette dim = m_position->palette();
    dim.setColor(QPalette::WindowText, QColor(255, 255, 255, 153));
    m_position->setPalette(dim);
    // The viewer's style sheet turns labels white and wins over a palette, so the dimmer tone (153
    // of 255, or 0.6) has to be in the label's own sheet too.
    m_position->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 153);"));
    row->addWidget(m_position);
    row->addStretch(0);

    QToolButton *zoomOut =
        addToolbarButton(toolbar, QStringLiteral("minus.magnifyingglass"), Quillbrook::tr("Diminuir zoom (−)"));
    connect(zoomOut, &QToolButton::clicked, m_state, &MediaViewerState::zoomOut);
    m_zoomText = new QToolButton(toolbar);
    m_zoomText->setAutoRaise(true);
    m_zoomText->setFocusPolicy(Qt::NoFocus);
    // A fixed width keeps the neighbouring buttons from shifting as the percentage gains or loses
    // a digit.
    m_zoomText->setFixedWidth(48);
    m_zoomText->setToolTip(Quillbrook::tr("Ajustar à janela (0)"));
    m_zoomText->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; background: transparent; }"));
    connect(m_zoomText, &QToolButton::clicked, m_state, &MediaViewerState::resetZoom);
    row->addWidget(m_zoomText);
    QToolButton *zoomIn =
        addToolbarButton(toolbar, QStringLiteral("plus.magnifyingglass"), Quillbrook::tr("Aumentar zoom (+)"));
    connect(zoomIn, &QToolButton::clicked, m_state, &MediaViewerState::zoomIn);
    auto *divider = new QFrame(toolbar);
    divider->setFixedSize(1, 18);
    divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 77);"));
    row->addWidget(divider);
    // Hidden as a group by showFile() while a video is shown.
    m_zoomGroup = {zoomOut, m_zoomText, zoomIn, divider};

    QToolButton *filmstrip =
        addToolbarButton(toolbar, QStringLiteral("photo.stack"), Quillbrook::tr("Mostrar ou ocultar miniaturas"));
    connect(filmstrip, &QToolButton::clicked, this, [this] { m_state->setShowFilmstrip(!m_state->showFilmstrip()); });
    QToolButton *properties = addToolbarButton(toolbar, QStringLiteral("info.circle"), Quillbrook::tr("Propriedades"));
    // The file is looked up at the click, since the toolbar outlives the file it was built for.
    connect(properties, &QToolButton::clicked, this, [this] {
        if (const std::optional<FilePath> shown = m_state->url())
            m_model.showProperties({*shown});
    });
    QToolButton *open =
        addToolbarButton(toolbar, QStringLiteral("arrow.up.forward.app"), Quillbrook::tr("Abrir no app padrão"));
    connect(open, &QToolButton::clicked, this, [this] {
        if (const std::optional<FilePath> shown = m_state->url()) {
            // The span of one points at this local, which lives until openFiles() returns.
            const FilePath file = *shown;
            m_model.openFiles(std::span(&file, 1));
        }
    });
    QToolButton *trash =
        addToolbarButton(toolbar, QStringLiteral("trash"), Quillbrook::tr("Excluir (vai para a Lixeira)"));
    connect(trash, &QToolButton::clicked, m_state, &MediaViewerState::trashShown);
    return toolbar;
}

// Appends a button to the toolbar's row, which must already have its QHBoxLayout. With a title the
// text stands beside the icon and names the button for screen readers; without one the name is
// derived from the tooltip.
QToolButton *MediaViewer::addToolbarButton(
    QWidget *toolbar, const QString &symbol, const QString &tip, const QString &title)
{
    auto *button = new QToolButton(toolbar);
    button->setProperty("viewerButton", true);
    // The key by which toolbarButton() finds the button again.
    button->setProperty("symbol", symbol);
    // Reachable with Tab, but a click does not take the focus, so the viewer goes on receiving its
    // keys.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(tip);
    button->setAccessibleName(title.isEmpty() ? toolTipWords(tip) : title);
    button->setIcon(QIcon(symbolPixmap(symbol, 16, devicePixelRatioF(), Qt::white)));
    button->setIconSize({16, 16});
    if (!title.isEmpty()) {
        button->setText(title);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    static_cast<QHBoxLayout *>(toolbar->layout())->addWidget(button);
    return button;
}

// Searches all tool buttons under the viewer, a video's controls included; those without the
// property do not match a symbol name. Returns null when none matches.
QToolButton *MediaViewer::toolbarButton(const QString &symbol) const
{
    for (QToolButton *button : findChildren<QToolButton *>()) {
        if (button->property("symbol").toString() == symbol)
            return button;
    }
    return nullptr;
}

// Replaces the media widget with one for the state's current file. With no file the area is left
// empty and the toolbar keeps its last contents.
void MediaViewer::showFile()
{
    auto *area = static_cast<MediaArea *>(m_mediaArea);
    // The old widget is deleted at once, so a playing video is stopped before the next file is
    // opened. m_media is cleared before the deletion starts, so it never points to a widget being
    // destroyed.
    delete std::exchange(m_media, nullptr);
    area->media = nullptr;
    const std::optional<FilePath> shown = m_state->url();
    if (!shown)
        return;
    const bool video = isVideoFile(*shown);
    if (video) {
        m_media = new MediaPlayerView(*shown, MediaPlayerView::Kind::video, area);
        area->mediaPadding = 20;
    } else {
        auto *image = new ZoomableImage(*shown, m_state->zoom(), area);
        connect(image, &ZoomableImage::doubleClicked, m_state, &MediaViewerState::toggleZoom);
        connect(image, &ZoomableImage::pinchChanged, m_state, &MediaViewerState::pinchChanged);
        connect(image, &ZoomableImage::pinchEnded, m_state, &MediaViewerState::pinchEnded);
        m_media = image;
        area->mediaPadding = 0;
    }
    area->media = m_media;
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_media->show();
    // The area itself has not been resized, so no resize event would place the new widget.
    area->layOut();
    for (QWidget *widget : m_zoomGroup)
        widget->setVisible(!video);
    static_cast<MiddleElidedLabel *>(m_name)->setFullText(shown->lastComponent());
    showZoom();
}

// Brings everything but the media and the zoom in line with the state. It can be called at any
// time after construction.
void MediaViewer::refresh(bool animateFilmstrip)
{
    m_position->setText(m_state->positionText());
    m_previous->setEnabled(m_state->hasPrevious());
    m_next->setEnabled(m_state->hasNext());
    m_previous->update();
    m_next->update();
    const bool present = m_state->filmstripPresent();
    m_filmstrip->setVisible(present);
    // A hidden strip is not filled; showFilmstripChanged brings the call back here when it is
    // wanted. isVisible() is also false until the viewer itself is on screen, so the first filling
    // is not animated.
    if (present)
        m_filmstrip->setFiles(mediaItems(m_model), m_state->url(), animateFilmstrip && m_filmstrip->isVisible());
}

void MediaViewer::showZoom()
{
    m_zoomText->setText(viewer_zoom::percentText(m_state->zoom()));
    // The cast gives null for a video or when no media is shown, and then only the toolbar text
    // changes.
    if (auto *image = qobject_cast<ZoomableImage *>(m_media))
        image->setZoom(m_state->zoom());
}

// Takes -1 or 1. The media is not swapped here: that happens when the state reports urlChanged.
void MediaViewer::step(int delta)
{
    if (!m_state->step(delta))
        QApplication::beep();
}

void MediaViewer::paintEvent(QPaintEvent *)
{
    // 240 of 255 is about 94 % opaque, so a trace of the tab shows through.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 240));
}

// Key events arrive accepted, so a plain return keeps a handled key from the parent. Unknown keys
// go to QWidget, which ignores them and so passes them on.
void MediaViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)
        || (event->key() == Qt::Key_Period && (event->modifiers() & Qt::ControlModifier))) {
        m_model.closeViewer();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        step(-1);
        return;
    case Qt::Key_Right:
        step(1);
        return;
    default:
        break;
    }
    // Compares the typed text and not the key code, so "+" works wherever the keyboard layout puts
    // it, the keypad included.
    const QString text = event->text();
    if (text == QLatin1String("+") || text == QLatin1String("=")) {
        m_state->zoomIn();
    } else if (text == QLatin1String("-")) {
        m_state->zoomOut();
    } else if (text == QLatin1String("0")) {
        m_state->resetZoom();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Takes the focus so that the keys work straight away. The delayed refresh is bound to this object
// and is dropped if the viewer is deleted first.
void MediaViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    // Once laid out, the filmstrip can centre the shown file's cell.
    QTimer::singleShot(0, this, [this] { refresh(false); });
}

// Builds a ring of the viewer itself and its visible, enabled Tab stops, and moves one place along
// it. Returning true in every case tells Qt the move is done, so the focus is not passed on to the
// tab behind.
bool MediaViewer::focusNextPrevChild(bool next)
{
    QList<QWidget *> stops{this};
    // The focus chain is circular and runs through the whole window, so the walk ends on coming
    // back to the viewer, and widgets outside it are skipped.
    for (QWidget *widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()
            && widget->isEnabled())
            stops.append(widget);
    }
    // A focus widget that is not in the list gives -1, which is raised to 0 and so counts as the
    // viewer itself.
    const qsizetype at = std::max<qsizetype>(0, stops.indexOf(QApplication::focusWidget()));
    const qsizetype count = stops.size();
    // Going back adds count - 1 to avoid a negative remainder: with 4 stops, back from 0 gives 3 %
    // 4 = 3, and forward from 3 gives 4 % 4 = 0.
    stops.at((at + (next ? 1 : count - 1)) % count)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The host owns the overlay. The closing follow() covers a model whose viewer URL is already set.
MediaViewerOverlay::MediaViewerOverlay(ExplorerModel &model, QWidget &host)
    : QObject(&host), m_model(model), m_host(host)
{
    host.installEventFilter(this);
    connect(&m_model, &ExplorerModel::viewerURLChanged, this, &MediaViewerOverlay::follow);
    follow();
}

// The viewer is in no layout of the host, so its size is copied here. The event is not consumed
// and the host still handles it.
bool MediaViewerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_host && event->type() == QEvent::Resize && m_viewer)
        m_viewer->setGeometry(m_host.rect());
    return QObject::eventFilter(watched, event);
}

// Acts when the URL and the viewer disagree: URL without viewer opens one, viewer without URL
// closes it. Going from one file to another does nothing here, as the open viewer follows its own
// state.
void MediaViewerOverlay::follow()
{
    // The effect and the animation belong to the widget, and so does the connection, so deleting
    // the widget midway also cancels `then`.
    const auto fade = [](QWidget *widget, qreal from, qreal to, std::function<void()> then) {
        auto *effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(from);
        widget->setGraphicsEffect(effect);
        auto *animation = new QPropertyAnimation(effect, "opacity", widget);
        animation->setDuration(fadeMs);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setStartValue(from);
        animation->setEndValue(to);
        QObject::connect(animation, &QPropertyAnimation::finished, widget, std::move(then));
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    };
    if (m_model.viewerURL() && !m_viewer) {
        // Noted before the viewer exists, because showing it moves the focus.
        m_returnFocus = QApplication::focusWidget();
        m_viewer = new MediaViewer(m_model, &m_host);
        // Sized before it is shown, so it covers the host from the first frame.
        m_viewer->setGeometry(m_host.rect());
        m_viewer->show();
        m_viewer->raise();
        m_viewer->setFocus(Qt::OtherFocusReason);
        // A video plays in a surface of its own that an opacity effect would break.
        if (!isVideoFile(*m_model.viewerURL())) {
            QPointer<MediaViewer> viewer = m_viewer;
            // The effect is removed once the fade ends: a viewer opened on an image can later page
            // to a video.
            fade(m_viewer, 0, 1, [viewer] {
                if (viewer)
                    viewer->setGraphicsEffect(nullptr);
            });
        }
    } else if (!m_model.viewerURL() && m_viewer) {
        MediaViewer *leaving = m_viewer;
        // Cleared before the fade, so viewer() reports null at once and a URL set meanwhile opens
        // a new viewer beside the leaving one.
        m_viewer = nullptr;
        // Before the leaving viewer lets go of the focus, which would pass it on to
        // whatever follows it in the chain.
        if (leaving->isAncestorOf(QApplication::focusWidget()) || leaving->hasFocus()) {
            // The earlier widget may have been deleted, which empties the QPointer, or hidden; the
            // host then takes the focus.
            QWidget *back = m_returnFocus && m_returnFocus->isVisible() ? m_returnFocus.data() : &m_host;
            back->setFocus(Qt::OtherFocusReason);
        }
        // Playback stops at once; the picture fades.
        if (auto *player = qobject_cast<MediaPlayerView *>(leaving->mediaView())) {
            player->stop();
            // Deletion waits for the event loop, since this call may come from a click on one of
            // the viewer's own buttons.
            leaving->deleteLater();
        } else {
            // The fading viewer must not react to further keys or clicks.
            leaving->setEnabled(false);
            fade(leaving, 1, 0, [leaving] { leaving->deleteLater(); });
        }
    }
}

} // namespace qb
