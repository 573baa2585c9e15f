/*
 * Posts a change notice from the main thread and from a worker, and checks that observers hear it
 * later, through the main event loop.
 */
#include "platform/fs/files_changed.h"

#include "support/wait.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using qb::FilesChanged;

TEST(FilesChanged, ObserversAreCalledLaterNeverInsideThePoster)
{
    int calls = 0;
    const auto connection = QObject::connect(&FilesChanged::instance(), &FilesChanged::filesChanged, [&] { ++calls; });
    FilesChanged::post();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(qb::test::waitUntil([&] { return calls == 1; }));
    // Runs whatever is still queued, so a second delivery of the one post would show.
    qb::test::processReadyEvents();
    EXPECT_EQ(calls, 1);
    QObject::disconnect(connection);
}

TEST(FilesChanged, APostFromAWorkerArrivesOnTheMainThread)
{
    QThread *observedOn = nullptr;
    // Without a context object the lambda runs on the emitting thread, which is what it records.
    const auto connection = QObject::connect(
        &FilesChanged::instance(), &FilesChanged::filesChanged, [&] { observedOn = QThread::currentThread(); });
    std::thread worker([] { FilesChanged::post(); });
    worker.join();
    ASSERT_TRUE(qb::test::waitUntil([&] { return observedOn != nullptr; }));
    EXPECT_EQ(observedOn, QCoreApplication::instance()->thread());
    QObject::disconnect(connection);
}
