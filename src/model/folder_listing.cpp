#include "model/folder_listing.h"

#include "items/file_item_status.h"
#include "platform/fs/directory_listing.h"
#include "platform/fs/parallel_chunks.h"
#include "platform/texts/text_arena.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

namespace qb {

namespace {

// The address and name of the record of `name` in `folder`, both made in `texts`.
void nameRecord(FileItem &record, TextArena &texts, const FilePath &folder, QByteArrayView name)
{
    const QByteArray &base = folder.bytes();
    const QByteArrayView slash = base.endsWith('/') ? QByteArrayView() : QByteArrayView("/");
    record.url = FilePath(texts.bytes({base, slash, name})).standardized();
    record.name = texts.text(name);
}

} // namespace

FolderListing listFolder(const FilePath &folder, bool showHidden, const RowsReady &rowsReady)
{
    const FolderReading reading = readFolder(folder, showHidden);
    if (reading.error)
        return {{}, reading.error};
    // One record per name, made before the statuses come in: the reading threads fill
    // in what they read, while this thread gives every record its address and name.
    // The texts, which the tab keeps as long as the records, are thus all made on one
    // thread, side by side in a few blocks, rather than spread over the reading
    // threads' heaps, whose free pages the system would not get back.
    const FolderNames &names = reading.names;
    const qsizetype count = qsizetype(names.size());
    QList<FileItem> records(count);
    FileItem *record = records.data();
    std::vector<char> read(names.size(), 0);
    // Reported on this thread, once every record has its texts: the rows share them.
    const auto rowsSoFar = [&](std::span<const size_t> soFar) {
        QList<FileItem> rows;
        rows.reserve(qsizetype(soFar.size()));
        for (size_t i : soFar)
            rows.append(record[i]);
        rowsReady(std::move(rows));
    };
    StatOptions options;
    if (rowsReady)
        options.onProgress = rowsSoFar;
    statEntries(
        reading, options,
        [&](size_t i, const FileStatus &status) {
            setStatusOf(record[i], status);
            read[i] = 1;
        },
        [&] {
            // The texts share a few large blocks rather than taking two heap blocks
            // per entry, which would cost more than the record itself.
            TextArena texts;
            for (qsizetype i = 0; i < count; ++i)
                nameRecord(record[i], texts, folder, names.at(size_t(i)));
        });
    // Entries gone before their status was read are left out.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (!read[size_t(i)])
            continue;
        if (kept != i)
            record[kept] = std::move(record[i]);
        ++kept;
    }
    records.resize(kept);
    return {std::move(records), std::nullopt};
}

bool sameRecords(const QList<FileItem> &listed, const QList<FileItem> &shown)
{
    if (listed.size() != shown.size())
        return false;
    if (listed.constData() == shown.constData())
        return true;
    // A folder listed again after a change usually differs early on; an unchanged one
    // is read to its end, which takes a few milliseconds per 100,000 records on one
    // thread.
    std::atomic<bool> differ{false};
    runInChunks(size_t(listed.size()), 16384, [&](size_t begin, size_t end) {
        constexpr size_t step = 512;
        for (size_t from = begin; from < end; from += step) {
            if (differ.load(std::memory_order_relaxed))
                return;
            const size_t to = std::min(end, from + step);
            if (!std::equal(listed.begin() + qsizetype(from), listed.begin() + qsizetype(to),
                    shown.begin() + qsizetype(from))) {
                differ.store(true, std::memory_order_relaxed);
                return;
            }
        }
    });
    return !differ.load();
}

} // namespace qb
