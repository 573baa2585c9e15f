// A scroll bar is drawn again when its handle moves, changes size or reaches an end,
// and not for a range or step that leaves it as it was.
#include "support/wait.h"
#include "views/widgets/steady_scroll_bar.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

using namespace qb;
using qb::test::waitUntil;

namespace {

class PaintCount final : public QObject {
public:
    int paints = 0;
    QRect painted; // the area of every paint since the count was last cleared

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted |= static_cast<QPaintEvent *>(event)->rect();
        }
        return false;
    }
};

} // namespace

TEST(SteadyScrollBar, RepaintsOnlyWhenItsLookChanges)
{
    SteadyScrollBar bar(Qt::Vertical);
    bar.setRange(0, 2000);
    bar.setPageStep(30);
    bar.resize(bar.sizeHint().width(), 400);
    bar.show();
    PaintCount count;
    bar.installEventFilter(&count);
    ASSERT_TRUE(waitUntil([&] { return count.paints > 0; }));

    const struct {
        const char *change;
        std::function<void()> apply;
        bool repaints;
        bool whole;
    } cases[] = {
        {"the same steps again", [&] { bar.setPageStep(30), bar.setSingleStep(1), bar.setRange(0, 2000); }, false,
            false},
        {"one more row among thousands", [&] { bar.setRange(0, 2001); }, false, false},
        {"a move off the start", [&] { bar.setValue(1000); }, true, true},
        {"a move in the middle", [&] { bar.setValue(1200); }, true, false},
        {"a range ten times smaller", [&] { bar.setRange(0, 200); }, true, true},
        {"back to the start", [&] { bar.setValue(0); }, true, true},
        {"nothing left to scroll", [&] { bar.setRange(0, 0); }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        QApplication::processEvents();
        count.paints = 0;
        count.painted = {};
        c.apply();
        if (c.repaints) {
            EXPECT_TRUE(waitUntil([&] { return count.paints > 0; }));
            // The arrows at either end show whether the bar can go further that way.
            EXPECT_EQ(count.painted == bar.rect(), c.whole);
        } else {
            waitUntil([&] { return count.paints > 0; }, 200);
            EXPECT_EQ(count.paints, 0);
        }
    }
}
