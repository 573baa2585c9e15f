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

// The volumes' capacities are asked on a worker: until the model has them (the root
// volume at least, which every machine has).
inline bool waitForVolumes(const DiskUsageModel &usage)
{
    return waitUntil([&] { return !usage.volumes().isEmpty(); });
}

// An analysis model of `root` whose scan has run to its end, with its volumes.
inline std::unique_ptr<DiskUsageModel> analysed(const FilePath &root)
{
    auto usage = std::make_unique<DiskUsageModel>(root);
    EXPECT_TRUE(waitForVolumes(*usage));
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
// that folder shows it at once, without scanning; returned once its volumes came.
inline std::unique_ptr<DiskUsageModel> storedAnalysis(DiskSnapshot snapshot)
{
    if (!snapshot.date.isValid())
        snapshot.date = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(writeSnapshot(snapshot, snapshotPath(snapshot.tree.p)));
    auto usage = std::make_unique<DiskUsageModel>(snapshot.tree.p);
    EXPECT_TRUE(usage->result());
    EXPECT_TRUE(waitForVolumes(*usage));
    return usage;
}

} // namespace qb::test
