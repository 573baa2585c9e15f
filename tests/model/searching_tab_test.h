#pragma once

#include "model/explorer_model.h"
#include "platform/index/metadata_index.h"
#include "support/scripted_index.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace qb::test {

// Tests of a tab during a search: the folder walk is real; the desktop's metadata index
// is the scripted stand-in, installed as the process's index before each tab is made.
class SearchingTabTest : public ::testing::Test {
protected:
    void SetUp() override { MetadataIndex::setShared(index); }
    void TearDown() override { MetadataIndex::setShared(nullptr); }

    // Types the text and waits until the search it starts has ended.
    void searchFor(ExplorerModel &model, const QString &text)
    {
        model.setSearchText(text);
        ASSERT_TRUE(waitUntil([&] { return model.isSearchActive() && !model.isSearching(); }));
    }

    std::shared_ptr<ScriptedIndex> index = std::make_shared<ScriptedIndex>();
    TestDir dir;
};

} // namespace qb::test
