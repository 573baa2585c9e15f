// Times the batch-rename preview of 10,000 selected files as the sheet evaluates it
// on every keystroke: the new names, the repeated-name map and the existence tests,
// against the goal of 100 ms. Each keystroke of a regular expression typed letter by
// letter is one evaluation; the figure is the median keystroke. No standard tool
// previews a batch rename: the figure stands alone.
#include "bench_support.h"

#include "items/file_item.h"
#include "platform/fs/directory_listing.h"
#include "views/adapters/batch_rename_previews.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

using namespace qb;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int count = 10'000;
    const QByteArray folder = bench::scratchFolder("batch-rename-10k");
    bench::generateFlatFolder(folder, count);
    QList<FileItem> items;
    for (const DirectoryEntry &entry : listDirectory(FilePath(folder)).entries) {
        if (std::optional<FileItem> item = FileItem::fromPath(FilePath(folder).child(entry.name)))
            items.append(*item);
    }
    BatchRenameSheetModel model(items);

    // The find pattern and its replacement as the user types them, one key at a time.
    const QString pattern = QStringLiteral("Arquivo (\\d+)");
    const QString replacement = QStringLiteral("Foto $1");
    std::vector<double> keystrokes;
    for (int run = 0; run < bench::runsPerFigure; ++run) {
        BatchRenameRules rules;
        rules.useRegex = true;
        for (qsizetype typed = 1; typed <= pattern.size() + replacement.size(); ++typed) {
            rules.find = pattern.left(typed);
            rules.replace = replacement.left(std::max<qsizetype>(0, typed - pattern.size()));
            keystrokes.push_back(bench::timeOnce([&] { model.setRules(rules); }));
        }
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    const double median = keystrokes[keystrokes.size() / 2];
    const double worst = keystrokes.back();
    if (model.renamableCount() != count)
        std::fprintf(stderr, "%lld of %d items renamable\n", qlonglong(model.renamableCount()), count);

    bench::reportValue("batch-rename-preview-10k", median * 1000, "ms",
        QStringLiteral("per keystroke, median of %1; worst %2 ms; goal 100 ms")
            .arg(keystrokes.size())
            .arg(worst * 1000, 0, 'f', 1));
    return 0;
}
