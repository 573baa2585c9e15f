#pragma once

#include "model/explorer_model.h"
#include "platform/index/metadata_index.h"
#include "support/scripted_index.h"
#include "support/search_workers.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qb::test {

// Tests of a tab during a search: the folder walk is real; the desktop's metadata index
// is the scripted stand-in, installed as the process's index before each tab is made.
class SearchingTabTest : public ::testing::Test {
protected:
    void SetUp() override { MetadataIndex::setShared(index); }
    void TearDown() override { MetadataIndex::setShared(nullptr); }

    // The tab's search paced for tests: it starts and merges within a few milliseconds.
    static constexpr int typingDelay = 5;
    static constexpr int mergeDelay = 2;
    static void useShortDelays(ExplorerModel &model)
    {
        model.setSearchTypingDelay(typingDelay);
        model.setResultsMergeDelay(mergeDelay);
    }

    // Lets the typing and merging delays pass and waits until every search has ended
    // and delivered: after it, no search starts or changes the results unless asked to.
    static void letSearchesSettle()
    {
        letTimePass(2 * std::max(typingDelay, mergeDelay));
        ASSERT_TRUE(waitForSearchWorkers());
        letTimePass(2 * mergeDelay);
    }

    // Types the text into a tab with short delays and waits until the search it
    // starts has ended.
    void searchFor(ExplorerModel &model, const QString &text)
    {
        useShortDelays(model);
        model.setSearchText(text);
        ASSERT_TRUE(waitUntil([&] { return model.isSearchActive() && !model.isSearching(); }));
    }

    std::shared_ptr<ScriptedIndex> index = std::make_shared<ScriptedIndex>();
    TestDir dir;
};

} // namespace qb::test
