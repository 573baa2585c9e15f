/*
 * Turns symbol names into theme icons and tinted pixmaps that suit the desktop's theme and a light
 * or dark palette. installIconThemes sets the search paths and the fallback theme, empties the
 * pixmap cache and resolves the whole symbol table; it also installs an event filter that calls it
 * again when palette or theme changes. symbolPixmap takes a resolved name, draws the icon centred
 * in a square and tints it if it is a one-colour glyph. Names and pixmaps sit in one shared state
 * without locks, so callers must stay on the GUI thread.
 */
#include "items/theme_icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <array>

namespace qb {

namespace {

// One symbol and the theme names that can stand for it. Slots a row leaves out are filled with
// nullptr, which ends the loop in candidatesOf; a row using all four would end with the array
// itself.
struct SymbolRow {
    const char *symbol;
    std::array<const char *, 4> names; // in order of preference, nullptr-terminated
};

// The symbols the views draw, from the design's icon reference (its §2): the standard
// name first, then the fallbacks.
constexpr SymbolRow symbolTable[] = {
    {"arrow.clockwise", {"view-refresh"}},
    {"arrow.down.circle", {"folder-download", "go-down"}},
    {"arrow.left", {"go-previous", "arrow-left"}},
    {"arrow.right", {"go-next", "arrow-right"}},
    {"arrow.up", {"go-up", "arrow-up"}},
    {"arrow.up.arrow.down", {"view-sort", "view-sort-ascending"}},
    {"character.cursor.ibeam", {"edit-rename", "document-edit", "insert-text"}},
    {"chart.pie.fill", {"office-chart-pie", "office-chart-ring"}},
    {"chevron.right", {"go-next"}},
    {"desktopcomputer", {"computer"}},
    {"doc", {"folder-documents", "text-x-generic", "x-office-document"}},
    {"doc.on.clipboard", {"edit-paste"}},
    {"doc.on.doc", {"edit-copy", "document-multiple"}},
    {"doc.text", {"document-new", "text-x-generic"}},
    {"ellipsis", {"view-more-horizontal", "view-more", "application-menu"}},
    {"ellipsis.circle", {"view-more-horizontal", "view-more", "application-menu"}},
    {"exclamationmark.triangle", {"dialog-warning", "emblem-important"}},
    {"externaldrive.fill", {"drive-removable-media", "drive-harddisk-usb", "drive-harddisk"}},
    {"film", {"folder-videos", "video-x-generic", "camera-video"}},
    {"folder", {"folder"}},
    {"folder.badge.plus", {"folder-new"}},
    {"folder.fill", {"folder"}},
    {"gauge.with.dots.needle.67percent", {"speedometer", "power-profile-performance", "utilities-system-monitor"}},
    {"house.fill", {"user-home", "go-home"}},
    {"internaldrive.fill", {"drive-harddisk"}},
    {"line.3.horizontal.decrease.circle", {"view-filter", "filter"}},
    {"list.bullet", {"view-list-details", "view-list-bullet", "view-list"}},
    {"lock.fill", {"changes-prevent", "object-locked", "system-lock-screen"}},
    {"magnifyingglass", {"edit-find", "system-search"}},
    {"menubar.dock.rectangle", {"user-desktop", "desktop", "computer"}},
    {"music.note", {"folder-music", "audio-x-generic", "emblem-music"}},
    {"photo", {"folder-pictures", "image-x-generic", "camera-photo"}},
    {"pin", {"view-pin", "window-pin", "pin"}},
    {"pin.fill", {"view-pin", "window-pin", "pin"}},
    {"pin.slash.fill", {"window-unpin"}},
    {"play.circle.fill", {"media-playback-start"}},
    {"plus", {"list-add", "tab-new"}},
    {"plus.circle.fill", {"list-add", "document-new"}},
    {"rectangle.3.group.fill", {"view-dual", "dashboard-show", "view-grid"}},
    {"rectangle.grid.1x2", {"view-preview", "folder-pictures", "image-x-generic"}},
    {"scissors", {"edit-cut"}},
    {"server.rack", {"network-server", "network-workgroup", "folder-remote"}},
    {"sidebar.right", {"sidebar-show-right", "view-split-left-right", "view-right-new"}},
    {"square.grid.2x2", {"view-grid", "view-list-icons"}},
    {"square.grid.3x3", {"view-app-grid", "view-grid"}},
    {"square.stack.3d.up.fill", {"dialog-layers", "edit-select-all", "document-multiple"}},
    {"trash", {"user-trash", "edit-delete"}},
    {"trash.fill", {"user-trash"}},
    {"trash.slash", {"trash-empty", "user-trash"}},
    {"xmark", {"window-close", "edit-clear"}},
    {"xmark.circle.fill", {"window-close", "dialog-cancel", "process-stop"}},
    // The disk-usage analyser and its file categories.
    {"app.fill", {"application-x-executable", "applications-other"}},
    {"archivebox.fill", {"package-x-generic", "application-x-archive"}},
    {"chart.pie", {"office-chart-pie", "office-chart-ring"}},
    {"checkmark.circle.fill", {"emblem-default", "emblem-ok", "checkmark"}},
    {"clock.arrow.circlepath", {"edit-clear-history", "edit-clear-all"}},
    {"doc.text.fill", {"folder-documents", "text-x-generic", "x-office-document"}},
    {"film.fill", {"folder-videos", "video-x-generic", "camera-video"}},
    {"hammer.fill", {"tools", "applications-engineering", "applications-development"}},
    {"photo.fill", {"folder-pictures", "image-x-generic", "camera-photo"}},
    {"questionmark.folder.fill", {"question", "dialog-question", "unknown"}},
    {"scope", {"crosshairs", "find-location"}},
    // The media viewer, its filmstrip and the preview pane.
    {"arrow.up.forward.app", {"document-open", "system-run"}},
    {"chevron.left", {"go-previous"}},
    {"eye", {"view-reveal", "view-visible", "visibility"}},
    {"info.circle", {"help-about", "dialog-information", "document-properties"}},
    {"minus.magnifyingglass", {"zoom-out"}},
    {"pause.fill", {"media-playback-pause"}},
    {"photo.badge.exclamationmark", {"image-missing"}},
    {"photo.stack", {"view-preview", "view-grid", "folder-pictures"}},
    {"play.fill", {"media-playback-start"}},
    {"plus.magnifyingglass", {"zoom-in"}},
    {"square.stack.3d.up", {"dialog-layers", "edit-select-all", "document-multiple"}},
    {"arrow.up.left.and.arrow.down.right", {"view-fullscreen"}},
    // The desk page.
    {"clock.fill", {"document-open-recent"}},
    {"line.3.horizontal", {"list-drag-handle", "drag-handle", "open-menu"}},
    {"list.bullet.below.rectangle", {"view-continuous", "view-pages-continuous"}},
    {"plus.rectangle.on.rectangle", {"tab-new", "list-add"}},
    {"rectangle.split.3x1", {"view-paged", "view-file-columns"}},
    {"square.grid.3x3.fill", {"view-app-grid", "applications-other"}},
    {"star.fill", {"starred", "emblem-favorite"}},
    // The disk-details sheet.
    {"cylinder.split.1x2", {"drive-harddisk", "drive-partition"}},
    {"internaldrive", {"drive-harddisk"}},
    {"memorychip", {"media-flash-memory-stick", "media-flash"}},
    {"rectangle.split.3x1.fill", {"drive-multipartition", "drive-multidisk", "drive-harddisk"}},
    {"waveform.path.ecg", {"office-chart-line", "view-statistics"}},
    // The system monitor.
    {"cpu", {"cpu", "computer"}},
    {"exclamationmark.triangle.fill", {"dialog-warning", "emblem-important"}},
    {"gearshape", {"emblem-system", "preferences-system", "configure"}},
    {"list.bullet.rectangle", {"view-process-all", "view-list", "view-list-details"}},
    {"network", {"network-wired", "network-workgroup", "preferences-system-network"}},
    {"xmark.circle", {"application-exit", "process-stop"}},
    {"xmark.octagon.fill", {"process-stop", "dialog-cancel"}},
    // The settings, About and permissions windows.
    {"clock", {"clock", "preferences-system-time", "alarm"}},
    {"envelope", {"mail-unread", "mail-message", "mail-message-new"}},
    {"exclamationmark.circle.fill", {"emblem-important", "dialog-warning"}},
    {"externaldrive.fill.badge.checkmark", {"drive-harddisk", "drive-removable-media"}},
    {"lock.shield", {"security-high", "preferences-system-privacy"}},
    {"person.crop.square", {"avatar-default", "user-identity"}},
    {"terminal.fill", {"utilities-terminal"}},
};

// Breeze's -symbolic links for these names point at unrelated glyphs: Breeze (and
// themes inheriting it) is asked for them plain.
constexpr const char *breezePlainOnly[] = {"user-desktop", "folder-documents", "network-wired", "view-continuous"};

// What the last installation left behind. The names in `resolved` and the images in `pixmaps` hold
// only for the themes they were made with, so both are rebuilt when installIconThemes runs.
struct ThemeState {
    QString fallbackTheme = QStringLiteral("breeze");
    QHash<QString, QString> resolved; // symbol → theme name
    bool resolvedAll = false;
    QHash<QString, QPixmap> pixmaps; // by symbol, colour, size and ratio
};

ThemeState &state()
{
    static ThemeState instance;
    return instance;
}

// A linear scan that serves the assertion in symbolThemeName; drawing finds its names in
// ThemeState::resolved instead.
const SymbolRow *rowOf(const QString &symbol)
{
    for (const SymbolRow &row : symbolTable) {
        if (symbol == QLatin1String(row.symbol))
            return &row;
    }
    return nullptr;
}

// Lists the names to try for a row, best first. Each name comes as its -symbolic form and then
// plain, so the plain form of a preferred name still beats the symbolic form of the next one:
// "go-previous-symbolic", "go-previous", "arrow-left-symbolic", "arrow-left".
QStringList candidatesOf(const SymbolRow &row, bool askingBreeze)
{
    QStringList candidates;
    for (const char *name : row.names) {
        if (!name)
            break;
        const QString plain = QLatin1String(name);
        // With Breeze asked, the row of "doc" starts with plain "folder-documents", followed by
        // "text-x-generic-symbolic" and "text-x-generic": only the listed name loses its symbolic
        // form.
        const bool plainOnly = askingBreeze
            && std::any_of(std::begin(breezePlainOnly), std::end(breezePlainOnly),
                [&](const char *alias) { return plain == QLatin1String(alias); });
        if (!plainOnly)
            candidates.append(plain + QLatin1String("-symbolic"));
        candidates.append(plain);
    }
    return candidates;
}

// Qt keeps each theme it read with the fallback of that moment among its parents:
// setting the search paths again drops them, so the new fallback counts.
void useFallbackTheme(const QString &name)
{
    QIcon::setFallbackThemeName(name);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
}

// The answer depends on the theme and fallback set at the time of the call, which is why
// resolveAll can run it twice over the same names with different results. Empty when no name is
// present.
QString firstPresent(const QStringList &names)
{
    for (const QString &name : names) {
        if (QIcon::hasThemeIcon(name))
            return name;
    }
    return {};
}

// Two passes over the whole table: the user's theme alone (hicolor as its fallback),
// then with Breeze behind it for what is left, so that a name only Breeze has never
// hides one the user's theme has.
void resolveAll()
{
    ThemeState &theme = state();
    // The second pass skips symbols that already have an entry, so names left from an earlier
    // theme would otherwise survive.
    theme.resolved.clear();
    useFallbackTheme(QStringLiteral("hicolor"));
    for (const SymbolRow &row : symbolTable) {
        const QString name = firstPresent(candidatesOf(row, false));
        // A miss is not stored here, since the missing entry is what tells the second pass to try
        // the symbol again.
        if (!name.isEmpty())
            theme.resolved.insert(QLatin1String(row.symbol), name);
    }
    // This fallback stays in force after the function returns. symbolPixmap and themeIcon rely on
    // it: a name found only in Breeze could not be loaded with hicolor still set.
    useFallbackTheme(theme.fallbackTheme);
    for (const SymbolRow &row : symbolTable) {
        // An empty result is stored as well, so after this pass every symbol of the table has an
        // entry, and an empty name means that no theme has an icon for it.
        if (!theme.resolved.contains(QLatin1String(row.symbol)))
            theme.resolved.insert(QLatin1String(row.symbol), firstPresent(candidatesOf(row, true)));
    }
    theme.resolvedAll = true;
}

// Whether every visible pixel has one colour: a glyph, not a picture. Faint edge
// pixels are skipped, their colour being mostly rounding.
bool isOneColour(const QImage &image)
{
    // Undoes premultiplied alpha, which scales the colour channels: white at alpha 128 is stored
    // there as about 128 per channel and would look like a different colour from opaque white.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    std::optional<QRgb> seen;
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            // Pixels with alpha 95 or less are ignored. An image with no pixel above that reaches
            // the end and counts as one colour.
            if (qAlpha(line[x]) < 96)
                continue;
            if (!seen) {
                seen = line[x];
                continue;
            }
            // Each pixel is compared with the first visible one, not with its neighbour, so a slow
            // gradient cannot pass step by step. With a first red of 100, 124 is still near and
            // 125 is not.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
            if (!near(qRed(line[x]), qRed(*seen)) || !near(qGreen(line[x]), qGreen(*seen))
                || !near(qBlue(line[x]), qBlue(*seen)))
                return false;
        }
    }
    return true;
}

// Lightness runs from 0 to 255, so a window background of 127 is dark and one of 128 is light.
bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// Installs the themes again when the application's palette or the desktop's icon
// theme changes: the fallback's light or dark variant follows the palette, and the
// symbols are resolved anew. The application's own change arrives before the widgets'
// changes, so they repaint with the new icons.
class ThemeFollower final : public QObject {
public:
    using QObject::QObject;

    // Installed on the application object, the filter sees events bound for other objects too, so
    // both tests also check the receiver. It returns false each time, letting the event go on to
    // that receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool paletteChanged = event->type() == QEvent::ApplicationPaletteChange && watched == qGuiApp;
        // isWindowType is true for a QWindow and not for a widget, so a theme change passed on to
        // widgets does not reinstall the themes. Each QWindow that gets the event does cause one
        // installation.
        const bool themeChanged = event->type() == QEvent::ThemeChange && watched->isWindowType();
        if (paletteChanged || themeChanged)
            installIconThemes(isDarkPalette(QGuiApplication::palette()));
        return false;
    }
};

// Can be called any number of times: one follower exists per application object. Before the
// application is created it does nothing, and a later installIconThemes call makes up for it.
void followThemeChanges()
{
    // The application owns the follower as its child. The QPointer turns null when that child is
    // deleted with it, so a new application object would get its own follower.
    static QPointer<QObject> follower;
    if (follower || !qGuiApp)
        return;
    follower = new ThemeFollower(qGuiApp);
    qGuiApp->installEventFilter(follower);
}

} // namespace

// Safe to repeat, as ThemeFollower does: paths already listed are not added again, and the names
// and pixmaps of the previous call are replaced.
void installIconThemes(bool darkPalette)
{
    followThemeChanges();
    // Starts from the paths Qt already has and appends after them, so the existing entries keep
    // their precedence.
    QStringList paths = QIcon::themeSearchPaths();
    const auto addPath = [&](const QString &path) {
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    };
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is not an absolute path, so each of them leads to
    // the default below the home folder.
    addPath(QDir::isAbsolutePath(dataHome) ? dataHome + QLatin1String("/icons")
                                           : QDir::homePath() + QLatin1String("/.local/share/icons"));
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // Empty parts are skipped, as "/a::/b" would otherwise yield the path "/icons". With the
    // default value this adds "/usr/local/share/icons" and then "/usr/share/icons".
    for (const QString &dir : dataDirs.split(u':', Qt::SkipEmptyParts))
        addPath(dir + QLatin1String("/icons"));
    addPath(QDir::homePath() + QLatin1String("/.icons"));
    QIcon::setThemeSearchPaths(paths);
    // Without a desktop session Qt names no theme at all, and then finds no icon.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));

    ThemeState &theme = state();
    // Has to be set before resolveAll, which reads it for its second pass.
    theme.fallbackTheme = darkPalette ? QStringLiteral("breeze-dark") : QStringLiteral("breeze");
    useFallbackTheme(theme.fallbackTheme);
    // The cache key names no theme, so a pixmap drawn from the former theme would be found again
    // and returned.
    theme.pixmaps.clear();
    resolveAll();
}

// Gives the theme's name for a symbol, or an empty string when no theme has one. In a build
// without assertions an unknown symbol gives an empty string too.
QString symbolThemeName(const QString &symbol)
{
    Q_ASSERT_X(rowOf(symbol), "symbolThemeName", "a symbol missing from the table");
    ThemeState &theme = state();
    // Covers a call made before installIconThemes: the table is then resolved against the current
    // search paths with "breeze" as the fallback.
    if (!theme.resolvedAll)
        resolveAll();
    return theme.resolved.value(symbol);
}

// Draws a symbol as a square of `size` logical pixels. A symbol without an icon gives a
// transparent square of the same size, so the layout around it does not shift.
QPixmap symbolPixmap(const QString &symbol, int size, qreal devicePixelRatio, const QColor &colour)
{
    ThemeState &theme = state();
    // Holds everything that changes the pixels, such as "trash|#ff202020|16|1.5". Each new
    // combination adds an entry that stays until installIconThemes clears the cache.
    const QString key = symbol + u'|' + colour.name(QColor::HexArgb) + u'|' + QString::number(size) + u'|'
        + QString::number(devicePixelRatio);
    if (const auto found = theme.pixmaps.constFind(key); found != theme.pixmaps.cend())
        return *found;

    const QString name = symbolThemeName(symbol);
    // The image is measured in device pixels: size 16 at ratio 1.5 gives 24 by 24.
    const int pixels = qRound(size * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!name.isEmpty()) {
        // Asked for in device pixels with a ratio of 1.0, because `pixels` already includes the
        // screen's ratio and must not be multiplied by it twice.
        const QPixmap drawn = QIcon::fromTheme(name).pixmap(QSize(pixels, pixels), 1.0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The icon can come back smaller than asked or not square. It is scaled to touch the
        // square's edges and centred: 16 by 8 in a square of 32 becomes 32 by 16, drawn at (0, 8).
        const QSize fitted = drawn.size().scaled(pixels, pixels, Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(QPoint((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2), fitted), drawn);
        if (isOneColour(image)) {
            // SourceIn replaces the colour but keeps the glyph's alpha as a mask, so smooth edges
            // stay smooth and the background stays transparent. Icons of several colours skip this
            // and keep their own.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), colour);
        }
    }
    // A copy: the drawn image keeps the painter's engine (a few kilobytes) as long as
    // its pixels live, and these pixmaps live as long as the process.
    QPixmap pixmap = QPixmap::fromImage(image.copy());
    // Makes the 24 pixels of the example count as 16 logical ones when painted; without it the
    // symbol would appear enlarged by the ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    theme.pixmaps.insert(key, pixmap);
    return pixmap;
}

// Tries the names exactly as given, without -symbolic forms, and returns a null icon when none is
// present. The current fallback theme takes part from the first name on, so an earlier name found
// only there wins over a later one in the user's theme.
QIcon themeIcon(const QStringList &names)
{
    const QString name = firstPresent(names);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

} // namespace qb
