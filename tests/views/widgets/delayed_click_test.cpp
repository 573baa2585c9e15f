// A single click acts only once a double click can no longer follow, and a double
// click (press, release, double click, release, as widgets receive it) acts only as
// one: its releases never turn into a late single click.
#include "support/wait.h"
#include "views/widgets/delayed_click.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

using namespace qb;
using qb::test::letTimePass;

namespace {

constexpr int delay = 40;

struct Sequence {
    const char *name;
    // r: a release on the item; o: a release where there is nothing to click;
    // d: a double click; x: the widget cancels; w: the delay passes.
    const char *steps;
    int clicks;
};

void PrintTo(const Sequence &sequence, std::ostream *out)
{
    *out << sequence.name << " \"" << sequence.steps << '"';
}

class DelayedClickTest : public ::testing::TestWithParam<Sequence> { };

TEST_P(DelayedClickTest, ClicksFollowTheSequence)
{
    DelayedClick click;
    click.setDelay(delay);
    QSignalSpy clicked(&click, &DelayedClick::clicked);
    for (const char *step = GetParam().steps; *step; ++step) {
        switch (*step) {
        case 'r':
            click.release(true);
            break;
        case 'o':
            click.release(false);
            break;
        case 'd':
            click.doubleClick();
            break;
        case 'x':
            click.cancel();
            break;
        case 'w':
            letTimePass(delay);
            break;
        }
    }
    letTimePass(delay);
    EXPECT_EQ(clicked.size(), GetParam().clicks);
    EXPECT_FALSE(click.isWaiting());
}

INSTANTIATE_TEST_SUITE_P(Sequences, DelayedClickTest,
    ::testing::Values(Sequence{"singleClick", "r", 1},
        // The first release waits; the double click cancels it; the release that
        // ends the double click starts nothing.
        Sequence{"doubleClick", "rdr", 0}, Sequence{"doubleClickThenClick", "rdrwr", 1},
        // A double click whose last release fell outside does not swallow the next click.
        Sequence{"doubleClickEndingOutside", "rdor", 1}, Sequence{"releaseOutside", "o", 0},
        Sequence{"cancelled", "rx", 0}, Sequence{"twoSlowClicks", "rwr", 2},
        // Two releases within the delay without a double click between them (the
        // pointer moved away) still act once: the wait starts again.
        Sequence{"quickReleasesWithoutDoubleClick", "rr", 1}),
    [](const ::testing::TestParamInfo<Sequence> &sequence) { return std::string(sequence.param.name); });

TEST(DelayedClick, NothingActsBeforeTheDelay)
{
    DelayedClick click;
    click.setDelay(10'000);
    QSignalSpy clicked(&click, &DelayedClick::clicked);
    EXPECT_TRUE(click.release());
    qb::test::processReadyEvents();
    EXPECT_TRUE(click.isWaiting());
    EXPECT_EQ(clicked.size(), 0);
    click.doubleClick();
    EXPECT_FALSE(click.isWaiting());
    EXPECT_FALSE(click.release()) << "the release that ends the double click";
    EXPECT_TRUE(click.release()) << "the next one is a click again";
}

} // namespace
