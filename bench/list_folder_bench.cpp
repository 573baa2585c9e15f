// Lists a folder of 100,000 entries into FileItems and sorts them by name, beside
// `ls -l` on the same folder.
#include "bench_support.h"

#include "model/items/file_item.h"
#include "platform/directory_listing.h"
#include "platform/name_collation.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace qb;

static void generate(const QByteArray &folder, int count)
{
    if (listDirectory(FilePath(folder)).entries.size() == size_t(count))
        return;
    const char *extensions[] = {".txt", ".jpg", ".pdf", ".mp4", ".cpp", ""};
    for (int i = 0; i < count; ++i) {
        const QByteArray name = folder + "/Arquivo " + QByteArray::number(i) + extensions[i % 6];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int count = 100'000;
    const QByteArray folder = bench::scratchFolder("list-100k");
    generate(folder, count);

    size_t listed = 0;
    const double ours = bench::bestSeconds(3, [&] {
        const DirectoryListing listing = listDirectory(FilePath(folder));
        std::vector<FileItem> items;
        items.reserve(listing.entries.size());
        for (const DirectoryEntry &entry : listing.entries)
            items.push_back(FileItem::fromStatus(FilePath(folder).child(entry.name), entry.status));
        std::vector<std::pair<QCollatorSortKey, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            keys.emplace_back(nameSortKey(items[i].name), i);
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
        listed = items.size();
    });
    if (listed != size_t(count))
        std::fprintf(stderr, "listed %zu of %d entries\n", listed, count);

    const double ls = bench::bestToolSeconds(3, QStringLiteral("ls"), {QStringLiteral("-l"), QString::fromLocal8Bit(folder)});
    bench::report("list-and-sort-100k", ours, "ls -l", ls);
    return 0;
}
