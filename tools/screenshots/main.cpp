// Shows Quillbrook's windows on the fixture folders of scripts/screenshots.sh and
// saves one PNG per named scene. Run on a real X server (Xvfb): the pictures are what
// the screen shows.
//   quillbrook_scenes fixtures <folder>                  makes the fixture folders
//   quillbrook_scenes scenes <folder> <output> [group…]  saves the scenes (of some groups)
#include "scene_groups.h"
#include "scene_support.h"

#include "items/theme_icons.h"
#include "platform/texts/translations.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace qb;

namespace {

struct SceneGroup {
    const char *name;
    bool (*take)(const QString &root, const QString &output);
    // Whether the dark run of scripts/screenshots.sh takes the group too: the languages
    // are about texts, which the palette leaves as they are, at twice the time.
    bool dark = true;
};

const SceneGroup sceneGroups[] = {
    {"files", scenes::takeFileViewScenes},
    {"sheets", scenes::takeSheetScenes},
    {"window", scenes::takeWindowScenes},
    {"bars", scenes::takeBarScenes},
    {"video", scenes::takeVideoScenes},
    {"layout", scenes::takeLayoutScenes},
    {"desk", scenes::takeDeskScenes},
    {"analyser", scenes::takeAnalyserScenes},
    {"diskinfo", scenes::takeDiskInfoScenes},
    {"monitor", scenes::takeMonitorScenes},
    {"updater", scenes::takeUpdaterScenes},
    {"setup", scenes::takeSetupScenes},
    {"languages", scenes::takeLanguageScenes, false},
};

int takeScenes(const QString &root, const QString &output, const QStringList &wanted)
{
    QDir().mkpath(output);
    const bool dark = qEnvironmentVariable("QB_SCENE_PALETTE") == QLatin1String("dark");
    bool ok = true;
    for (const SceneGroup &group : sceneGroups) {
        if (dark && !group.dark)
            continue;
        if (wanted.isEmpty() || wanted.contains(QLatin1String(group.name)))
            ok = group.take(root, output) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook"));
    installTranslations();
    installIconThemes();
    // The dark run of scripts/screenshots.sh: Fusion with a dark palette, from the start.
    if (qEnvironmentVariable("QB_SCENE_PALETTE") == QLatin1String("dark")) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(scenes::darkPalette());
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == "fixtures")
        return scenes::makeFixtures(arguments.at(2));
    if (arguments.size() >= 4 && arguments.at(1) == "scenes")
        return takeScenes(arguments.at(2), arguments.at(3), arguments.mid(4));
    std::fputs("usage: quillbrook_scenes fixtures <folder> | scenes <folder> <output> [group...]\n", stderr);
    return 2;
}
