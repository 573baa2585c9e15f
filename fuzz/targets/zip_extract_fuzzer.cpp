// A ZIP archive someone sent, extracted as the tab extracts it. Besides surviving it,
// the extraction must keep every entry inside its folder: after each input the folders
// around it are checked to hold exactly what they held before, and the run aborts if
// they do not.
#include "support/fuzz_support.h"

#include "platform/archives/archive_extractor.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace {

// scratch/zip/guard/{archive.zip, out}: out is where entries go; guard and zip are the
// two folders above it, which must never gain an entry.
struct Layout {
    qb::FilePath zip;
    qb::FilePath guard;
    qb::FilePath archive;
    qb::FilePath out;
};

const Layout &layout()
{
    static const Layout paths = [] {
        Layout made;
        made.zip = qb::fuzz::scratchFolder().child(QByteArrayLiteral("zip"));
        made.guard = made.zip.child(QByteArrayLiteral("guard"));
        made.archive = made.guard.child(QByteArrayLiteral("archive.zip"));
        made.out = made.guard.child(QByteArrayLiteral("out"));
        qb::fuzz::makeFolder(made.zip);
        qb::fuzz::makeFolder(made.guard);
        qb::fuzz::makeFolder(made.out);
        return made;
    }();
    return paths;
}

void expectNames(const qb::FilePath &folder, const std::vector<QByteArray> &expected)
{
    const std::vector<QByteArray> names = qb::fuzz::folderNames(folder);
    if (names == expected)
        return;
    std::fprintf(stderr, "An entry was written outside the extraction folder, into %s:\n", folder.c_str());
    for (const QByteArray &name : names)
        std::fprintf(stderr, "  %s\n", name.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qb::fuzz::setUp();
    layout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Layout &paths = layout();
    qb::fuzz::writeFile(paths.archive, qb::fuzz::inputBytes(data, size));
    // Refusing the input is a fine outcome: what matters is what it left behind.
    static_cast<void>(qb::extractArchive(paths.archive, paths.out));

    expectNames(paths.guard, {QByteArrayLiteral("archive.zip"), QByteArrayLiteral("out")});
    expectNames(paths.zip, {QByteArrayLiteral("guard")});
    expectNames(qb::fuzz::scratchFolder(), {QByteArrayLiteral("zip")});
    // An entry named "." may have given the folder itself another mode.
    ::chmod(paths.out.c_str(), 0700);
    qb::fuzz::emptyFolder(paths.out);
    return 0;
}
