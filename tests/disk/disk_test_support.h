#pragma once

#include "disk/disk_snapshot.h"
#include "disk/disk_usage_model.h"

#include "support/test_dir.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace qb::test {

// Lets every scan and snapshot write started so far end, and delivers what they hand
// back to the main thread (which may start a snapshot write: hence twice).
inline void settleDiskUsage()
{
    for (int round = 0; round < 2; ++round) {
        DiskUsageModel::waitForBackgroundWork();
        QCoreApplication::sendPostedEvents();
    }
}

// Waits until `model` has ended its scan, whatever the outcome.
inline bool waitForScanEnd(const DiskUsageModel &model)
{
    const bool ended = waitUntil([&] { return model.state() != DiskUsageModel::State::scanning; }, 30000);
    settleDiskUsage();
    return ended;
}

// The bytes of the snapshot stored for `folder`; empty when there is none.
inline QByteArray storedSnapshot(const FilePath &folder)
{
    settleDiskUsage();
    QFile file(QFile::decodeName(snapshotPath(folder).bytes()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tree that keeps a scan busy for a while: `folders` empty files of 600 each below
// `name`, so that a scan reports progress on the way (every 500 files).
inline FilePath makeWideTree(const TestDir &dir, const QByteArray &name, int folders)
{
    const FilePath root = dir.createDir(name);
    for (int i = 0; i < folders; ++i) {
        const QByteArray folder = name + "/d" + QByteArray::number(i);
        dir.createDir(folder);
        for (int j = 0; j < 600; ++j)
            dir.createFile(folder + "/f" + QByteArray::number(j));
    }
    return root;
}

// A small tree to analyse: two folders and a file, 40 KiB of data in all.
inline FilePath makeAnalysedTree(const TestDir &dir, const QByteArray &name)
{
    const FilePath root = dir.createDir(name);
    dir.createDir(name + "/docs");
    dir.createFile(name + "/docs/report.txt", QByteArray(16384, 'r'));
    dir.createDir(name + "/code");
    dir.createFile(name + "/code/main.c", QByteArray(16384, 'c'));
    dir.createFile(name + "/photo.jpg", QByteArray(8192, 'p'));
    return root;
}

} // namespace qb::test
