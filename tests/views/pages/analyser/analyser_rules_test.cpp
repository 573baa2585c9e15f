// The rules of the analyser page that need no drawing: the fixed formats, the bar
// colours' thresholds, the count column's width, ages and the scanning title.
#include "views/pages/analyser/analyser_style.h"
#include "views/pages/analyser/analyser_texts.h"
#include "views/pages/analyser/breakdown_rows.h"

#include "disk/disk_category.h"
#include "items/theme_icons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPalette>

#include <gtest/gtest.h>

using namespace qb;

// The locales include two that write a decimal comma, so a format that followed the default locale
// would give "12,3" and fail.
TEST(AnalyserRules, FixedFormatsUseAFullStopInEveryLocale)
{
    // A default-constructed QLocale takes the default of that moment. It is put back after the
    // loop, because the default is shared by the whole process and later tests would inherit the
    // last one set.
    const QLocale before;
    for (const QLocale &locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::German),
             QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_EQ(analyser::durationText(12.34), QStringLiteral("12.3"));
        EXPECT_EQ(analyser::shareText(0.1234), QStringLiteral("12.3%"));
        EXPECT_EQ(analyser::shareText(0), QStringLiteral("0.0%"));
        EXPECT_EQ(analyser::percentText(1, 3), QStringLiteral("33%"));
    }
    QLocale::setDefault(before);
    EXPECT_EQ(analyser::percentText(5, 5), QStringLiteral("100%"));
    EXPECT_EQ(analyser::percentText(0, 0), QString()) << "nothing to share: no text";
}

TEST(AnalyserRules, ShareBarsTurnOrangeAndRedOnlyPastTheirThresholds)
{
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(10, 100, 200));
    const QColor accent(10, 100, 200);
    // Both thresholds belong to the lower colour: exactly 0.15 keeps the accent and exactly 0.4
    // stays orange; the next step above changes it.
    const struct {
        double share;
        QColor expected;
    } cases[] = {
        {0.0, accent},
        {0.15, accent},
        {0.1501, analyser::orange()},
        {0.4, analyser::orange()},
        {0.4001, QColor(220, 50, 47)},
        {1.0, QColor(220, 50, 47)},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.share);
        EXPECT_EQ(analyser::shareColour(row.share, palette), row.expected);
    }
    // A share of nothing still shows a sliver.
    EXPECT_EQ(BreakdownDelegate::barWidth(0, 300), 2);
    EXPECT_EQ(BreakdownDelegate::barWidth(0.5, 300), 150);
}

TEST(AnalyserRules, TheFileCountColumnWidensOnlyForCountsThatWouldLoseDigits)
{
    const QFont font = QApplication::font();
    // Measures with the font of size 11 derived from the one passed in, as widths in another size
    // would not compare.
    const QFontMetrics metrics(analyser::sizedFont(font, 11));
    EXPECT_EQ(BreakdownDelegate::countColumnWidth(font, 0), 80);
    EXPECT_EQ(BreakdownDelegate::countColumnWidth(font, 17), 80) << "short counts keep the usual column";
    // Every row of a folder counts at most the folder's files, whichever digits it has.
    for (const qint64 folder : {qint64(999'100), qint64(1'234'567'890)}) {
        // 999,100 and 1,234,567,890 as the folder's count. A smaller count can be the wider text,
        // since digits may differ in width, so 888,888 is tried as a row as well.
        SCOPED_TRACE(folder);
        const int width = BreakdownDelegate::countColumnWidth(font, folder);
        for (const qint64 row : {folder, folder - 1, folder / 10, qint64(888'888)})
            EXPECT_GE(width, metrics.horizontalAdvance(BreakdownDelegate::countLabel(row))) << row;
    }
    EXPECT_GT(BreakdownDelegate::countColumnWidth(font, 1'234'567'890), 80);
}

TEST(AnalyserRules, TheCapacityBarIsRedOnlyAboveNineTenthsUsed)
{
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(10, 100, 200));
    const QColor accent(10, 100, 200);
    // Used is the total less the free bytes: 1000 with 100 free gives exactly 0.9 and keeps the
    // accent, 99 free gives 0.901 and turns red. With 2000 free the result would be -1 and is held
    // at 0.
    const struct {
        qint64 total, free;
        double fraction;
        QColor expected;
    } cases[] = {
        {1000, 100, 0.9, accent}, {1000, 99, 0.901, QColor(220, 50, 47)}, {1000, 1000, 0.0, accent},
        {0, 0, 0.0, accent}, // no capacity: an empty bar
        {1000, 2000, 0.0, accent}, // more free than the whole (a quota): never negative
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.total);
        VolumeInfo volume;
        volume.total = row.total;
        volume.free = row.free;
        // Both free figures are equal, so the expected fraction is the same whichever one is used.
        volume.freeWithPurgeable = row.free;
        EXPECT_DOUBLE_EQ(analyser::usedFraction(volume), row.fraction);
        EXPECT_EQ(analyser::capacityColour(volume, palette), row.expected);
    }
}

TEST(AnalyserRules, TheScanningTitleNamesTheWholeDiskOrTheFolderInQuotes)
{
    // The root has no folder name to quote, so it gets a phrase of its own; other paths show only
    // their last component, spaces included.
    EXPECT_EQ(analyser::scanTarget(FilePath("/")), QStringLiteral("o disco inteiro"));
    EXPECT_EQ(analyser::scanTarget(FilePath("/srv/Fotos antigas")), QStringLiteral("“Fotos antigas”"));
}

TEST(AnalyserRules, EverySymbolOfThePageAndOfTheCategoriesResolves)
{
    // Has to come before the lookups, which depend on the installed themes.
    installIconThemes();
    QStringList symbols{QStringLiteral("chart.pie"), QStringLiteral("chart.pie.fill"), QStringLiteral("scope"),
        QStringLiteral("arrow.clockwise"), QStringLiteral("checkmark.circle.fill"), QStringLiteral("info.circle"),
        QStringLiteral("doc.on.doc"), QStringLiteral("internaldrive.fill"), QStringLiteral("externaldrive.fill")};
    // Taken from the list of categories, so a category added there is checked without touching
    // this test.
    for (DiskCategory category : allDiskCategories)
        symbols.append(symbol(category));
    for (const QString &name : std::as_const(symbols))
        EXPECT_FALSE(symbolThemeName(name).isEmpty()) << name.toStdString();
}
