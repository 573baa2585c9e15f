/*
 * Checks that theme lookups yield icons that really draw something, in the colour asked for.
 * Symbol names are mapped to theme names and rendered to a pixmap whose pixels are counted, while
 * file icons go through IconCache. Each test calls installIconThemes before its first lookup.
 */
#include "items/icon_cache.h"
#include "items/theme_icons.h"
#include "support/test_dir.h"

#include <QIcon>

#include <gtest/gtest.h>

using namespace qb;

// Tests run without a desktop session, as a bare machine does: the theme is hicolor
// and Breeze (installed by scripts/install-deps.sh) must serve every icon.
TEST(ThemeIcons, AMachineWithoutADesktopSessionStillHasSymbolsAndFileIcons)
{
    installIconThemes();
    for (const char *symbol : {"exclamationmark.triangle", "folder", "folder.fill", "lock.fill", "magnifyingglass",
             "play.circle.fill", "trash"}) {
        const QString name = symbolThemeName(QLatin1String(symbol));
        EXPECT_FALSE(name.isEmpty()) << symbol;
        EXPECT_TRUE(QIcon::hasThemeIcon(name)) << symbol;
        const QImage image = symbolPixmap(QLatin1String(symbol), 32, 1.0, Qt::red).toImage();
        // A theme can know a name and still render an empty picture, so more than 40 pixels must
        // have some opacity.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y).alpha() > 0;
        }
        EXPECT_GT(drawn, 40) << symbol << " drew next to nothing";
    }
    qb::test::TestDir dir;
    // The made-up extension "xyzzy" checks that a file of no known type still gets an icon.
    for (const QByteArray &name : {QByteArray("notes.txt"), QByteArray("photo.jpg"), QByteArray("no-type.xyzzy")})
        EXPECT_FALSE(IconCache::themeIcon(dir.createFile(name)).isNull()) << name.constData();
    EXPECT_FALSE(IconCache::themeIcon(dir.createDir("folder")).isNull());
}

TEST(ThemeIcons, AOneColourGlyphTakesTheColourAskedFor)
{
    installIconThemes();
    const QImage image = symbolPixmap(QStringLiteral("folder.fill"), 48, 1.0, QColor(252, 199, 69)).toImage();
    int tinted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only opaque pixels are compared, since the colour of partly transparent edges can
            // shift by rounding when it is multiplied by alpha.
            if (pixel.alpha() == 255) {
                EXPECT_EQ(pixel.rgb(), QColor(252, 199, 69).rgb());
                ++tinted;
            }
        }
    }
    // Without this count an image with no opaque pixel would pass, as the loop would compare
    // nothing.
    EXPECT_GT(tinted, 100);
}
