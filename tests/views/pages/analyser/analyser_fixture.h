#pragma once

#include "disk/disk_snapshot.h"
#include "disk/disk_usage_model.h"
#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace qb::test {

// Lets every scan and snapshot write end and delivers what they hand back.
inline void settleAnalysis()
{
    for (int round = 0; round < 2; ++round) {
        DiskUsageModel::waitForBackgroundWork();
        QCoreApplication::sendPostedEvents();
    }
}

// An analysis model of `root` whose scan has run to its end.
inline std::unique_ptr<DiskUsageModel> analysed(const FilePath &root)
{
    auto usage = std::make_unique<DiskUsageModel>(root);
    usage->open(root, false);
    EXPECT_TRUE(waitUntil([&] { return usage->state() != DiskUsageModel::State::scanning; }, 30000));
    settleAnalysis();
    EXPECT_TRUE(usage->result());
    return usage;
}

// A snapshot node, for analyses made up to the byte.
inline DiskSnapshot::Node snapshotNode(
    const FilePath &path, bool folder, qint64 size, qint64 files, std::vector<DiskSnapshot::Node> children = {})
{
    DiskSnapshot::Node node;
    node.p = path;
    node.d = folder;
    node.s = size;
    node.f = files;
    node.c = std::move(children);
    return node;
}

// Stores `snapshot` as the analysis of its tree's folder, so that a model made for
// that folder shows it at once, without scanning.
inline std::unique_ptr<DiskUsageModel> storedAnalysis(DiskSnapshot snapshot)
{
    if (!snapshot.date.isValid())
        snapshot.date = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(writeSnapshot(snapshot, snapshotPath(snapshot.tree.p)));
    auto usage = std::make_unique<DiskUsageModel>(snapshot.tree.p);
    EXPECT_TRUE(usage->result());
    return usage;
}

} // namespace qb::test
