/*
 * Turns the callback style of FileOperations into calls a test can make in sequence. A helper
 * starts its request on the shared service, then waitUntil turns the event loop until the callback
 * has filled a local optional or the service has no child objects left. A timeout is recorded as a
 * test failure and a default value is returned, so the calling test goes on to its own checks.
 */
#include "operations_helpers.h"

#include "platform/fs/files_changed.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qb::test {

TransferResult runTransfer(const QList<FilePath> &paths, const FilePath &folder, bool move,
    std::optional<ConflictChoice> answer, QStringList *askedNames)
{
    FileOperations &operations = FileOperations::shared();
    // A fresh id per call, so the loop below answers this transfer's question and leaves one of
    // another owner alone.
    const QUuid owner = QUuid::createUuid();
    std::optional<TransferResult> result;
    operations.transfer(paths, folder, move, owner, nullptr, [&](const TransferResult &done) { result = done; });
    const bool ended = waitUntil(
        [&] {
            if (operations.hasConflict() && operations.conflict()->ownerId == owner) {
                const ConflictRequest request = *operations.conflict();
                if (askedNames)
                    *askedNames = request.names;
                EXPECT_TRUE(answer) << "unexpected question: " << qPrintable(request.message());
                // With no answer given, cancelling still lets the transfer end instead of running
                // into the timeout.
                request.resolve(answer.value_or(ConflictChoice::cancel));
            }
            return result.has_value();
        },
        30000);
    EXPECT_TRUE(ended) << "the transfer did not end";
    return result.value_or(TransferResult{});
}

UndoOutcome runUndo()
{
    std::optional<UndoOutcome> outcome;
    FileOperations::shared().undo(nullptr, [&](const UndoOutcome &done) { outcome = done; });
    EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 30000)) << "the undo did not end";
    return outcome.value_or(UndoOutcome{});
}

int filesChangedDuring(const std::function<void()> &work)
{
    // Listening starts before the work, and the count is read after settling, so late notices are
    // included.
    QSignalSpy spy(&FilesChanged::instance(), &FilesChanged::filesChanged);
    work();
    EXPECT_TRUE(waitForFileOperations());
    return int(spy.count());
}

bool waitForFileOperations(int timeoutMs)
{
    const FileOperations &operations = FileOperations::shared();
    processReadyEvents(); // a request a queued call would make
    const auto settled = [&] {
        processReadyEvents(); // a finished task is deleted later
        return operations.children().isEmpty();
    };
    if (!waitUntil(settled, timeoutMs)) {
        for (const QObject *child : operations.children())
            ADD_FAILURE() << "still in flight: " << child->metaObject()->className();
        return false;
    }
    // The last child may have queued something as it went; this delivers it before the caller
    // looks.
    processReadyEvents();
    return true;
}

} // namespace qb::test
