// Sharing a table's width among its columns: the stretching column first, then the
// others in proportion, and never a scroll while the minimums fit.
#include "views/adapters/column_fit.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace qb;

namespace {

// Name (stretching), date, kind, size.
const QList<ColumnSpan> table = {{180, 300}, {120, 160}, {90, 150}, {70, 90}};

struct FitCase {
    const char *what;
    int available;
    QList<int> widths;
};

class ColumnFitTest : public ::testing::TestWithParam<FitCase> { };

} // namespace

TEST_P(ColumnFitTest, SharesTheWidth)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(fitColumns(table, c.available), c.widths) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Widths, ColumnFitTest,
    ::testing::Values(FitCase{"room to spare goes to the name", 1000, {600, 160, 150, 90}},
        FitCase{"the name shrinks to its minimum first", 580, {180, 160, 150, 90}},
        // 60 short: the others hold 40, 60 and 20 above their minimums.
        FitCase{"then the others give in proportion", 520, {180, 140, 120, 80}},
        FitCase{"a pixel of rounding is not lost", 579, {180, 159, 150, 90}},
        FitCase{"nothing fits: every column at its minimum", 300, {180, 120, 90, 70}}),
    [](const auto &param) { return "case" + std::to_string(param.index); });

TEST(ColumnFit, WhileTheMinimumsFitTheColumnsFillTheWidthExactly)
{
    const int minimums = 180 + 120 + 90 + 70;
    for (int available = minimums; available <= 1200; ++available) {
        const QList<int> widths = fitColumns(table, available);
        ASSERT_EQ(std::accumulate(widths.begin(), widths.end(), 0), available) << available;
        for (int column = 0; column < table.size(); ++column)
            ASSERT_GE(widths.at(column), table.at(column).minimum) << available << " column " << column;
    }
}

TEST(ColumnFit, AnyColumnCanStretchAndAWantedWidthBelowTheMinimumIsRaised)
{
    const QList<ColumnSpan> columns = {{50, 20}, {100, 100}, {60, 80}};
    EXPECT_EQ(fitColumns(columns, 400, 1), (QList<int>{50, 270, 80}));
    EXPECT_EQ(fitColumns(columns, 200, 2), (QList<int>{50, 100, 60}));
}
