// Which paths a relaunched copy may ask to eject: only the exact root of a volume that
// can be taken out, and never "/" or the mounts the user's home or the program live on.
#include "platform/desktop/mounted_volumes.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(VolumeEject, OnlyTheExactRootOfARemovableVolumeThatHoldsNeitherHomeNorProgram)
{
    const std::vector<MountedVolume> volumes{
        {FilePath("/"), QStringLiteral("Computador"), false, false},
        {FilePath("/media/ana/PENDRIVE"), QStringLiteral("PENDRIVE"), true, false},
        {FilePath("/media/ana/Fotos"), QStringLiteral("Fotos"), true, false},
        {FilePath("/mnt/dados"), QStringLiteral("dados"), false, false},
    };
    const QList<FilePath> kept{FilePath("/"), FilePath("/media/ana/Fotos")};
    struct Row {
        const char *path;
        bool ejectable;
    };
    const Row rows[] = {
        {"/media/ana/PENDRIVE", true},
        {"/media/ana/PENDRIVE/pasta", false}, // inside a volume, not its root
        {"/media/ana", false},
        {"/", false},
        {"/media/ana/Fotos", false}, // holds the home folder or the program
        {"/mnt/dados", false}, // fixed disk
        {"/media/ana/OUTRO", false}, // not mounted
        {"", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(mayEjectVolume(FilePath(QByteArray(row.path)), volumes, kept), row.ejectable);
    }
    // "/" is refused even when nothing names it as kept.
    EXPECT_FALSE(mayEjectVolume(FilePath("/"), {{FilePath("/"), {}, true, false}}, {}));
}
