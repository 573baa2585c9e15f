// What the window's widgets show that needs no widget: a job's percent, the tab's
// confirmation texts and its strip icon.
#include "model/explorer_model.h"
#include "support/test_dir.h"
#include "views/adapters/job_progress.h"
#include "views/adapters/tab_badge.h"
#include "views/adapters/tab_texts.h"
#include "support/listing_wait.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qb;

// Checks what the window's plain functions return for known state. Counts go through jobPercent
// and jobFraction, sets of paths through the two confirmation messages, and an ExplorerModel is
// switched from folder to home to monitor while tabBadge is read after each switch. The tests
// share no state, and only the last one needs a folder on disk.
TEST(JobProgress, PercentIsCutFromIntegersAndStaysWithinTheBar)
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    struct Row {
        qint64 completed, total;
        int percent;
        double fraction;
    };
    const Row rows[] = {
        {29, 100, 29, 0.29}, // 0.29 * 100 in doubles is 28.999…
        {57, 100, 57, 0.57},
        {999, 1000, 99, 0.999}, // cut, not rounded
        {1, 3, 33, 1.0 / 3},
        {0, 0, 0, 0}, // an empty job: empty bar
        {5, 0, 0, 0},
        {150, 100, 100, 1}, // the file grew: the bar stays full
        {-1, 100, 0, 0},
        {top - 1, top, 99, 1}, // no overflow near the top of 64 bits
        {top / 2, top, 49, 0.5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.completed << " of " << row.total);
        EXPECT_EQ(jobPercent(row.completed, row.total), row.percent);
        // The fraction is a double, so it gets a tolerance while the percent must match exactly.
        // For top - 1 of top the fraction is 1 within that tolerance, yet the percent is still 99.
        EXPECT_NEAR(jobFraction(row.completed, row.total), row.fraction, 1e-9);
    }
}

TEST(TabTexts, OneItemIsNamedSeveralAreCounted)
{
    // Nothing here creates these files: the expected text needs only the last part of the path,
    // without /tmp/pasta, or the count of the set.
    const QSet<FilePath> one{FilePath("/tmp/pasta/Relatório final.pdf")};
    const QSet<FilePath> three{FilePath("/a"), FilePath("/b"), FilePath("/c")};
    EXPECT_EQ(deletePermanentlyMessage(one),
        QStringLiteral("“Relatório final.pdf” será apagado para sempre. Não dá para desfazer."));
    EXPECT_EQ(
        deletePermanentlyMessage(three), QStringLiteral("3 itens serão apagados para sempre. Não dá para desfazer."));
    EXPECT_EQ(moveToTrashMessage(one), QStringLiteral("“Relatório final.pdf” vai para a Lixeira."));
    EXPECT_EQ(moveToTrashMessage(three), QStringLiteral("3 itens vão para a Lixeira."));
}

TEST(TabBadge, PagesFolderAndSearchHaveTheirSymbolAndColour)
{
    test::TestDir dir;
    dir.createFile("nota.txt", "x");
    ExplorerModel tab(dir.path());
    EXPECT_TRUE(qb::test::waitForListing(tab));
    EXPECT_EQ(tabBadge(tab), (TabBadge{QStringLiteral("folder.fill"), TabBadge::Colour::folderYellow}));
    tab.setShowHome(true);
    EXPECT_EQ(tabBadge(tab), (TabBadge{QStringLiteral("rectangle.3.group.fill"), TabBadge::Colour::accent}));
    // Home goes off before the monitor goes on, so the last badge is due to the monitor alone.
    tab.setShowHome(false);
    tab.setShowMonitor(true);
    EXPECT_EQ(tabBadge(tab), (TabBadge{QStringLiteral("gauge.with.dots.needle.67percent"), TabBadge::Colour::accent}));
}
