#pragma once

#include <QString>

// The groups of scenes of scripts/screenshots.sh. Each saves its pictures as
// <output>/<scene>.png from the fixture folders under `root`, and returns false when
// one could not be taken. A new area adds its group here and in main.cpp's list.
namespace qb::scenes {

int makeFixtures(const QString &root);

bool takeFileViewScenes(const QString &root, const QString &output);
bool takeSheetScenes(const QString &root, const QString &output);
bool takeWindowScenes(const QString &root, const QString &output);
bool takeBarScenes(const QString &root, const QString &output);
bool takeVideoScenes(const QString &root, const QString &output);
bool takeLayoutScenes(const QString &root, const QString &output);
bool takeDeskScenes(const QString &root, const QString &output);
bool takeAnalyserScenes(const QString &root, const QString &output);
bool takeDiskInfoScenes(const QString &root, const QString &output);
bool takeMonitorScenes(const QString &root, const QString &output);
bool takeUpdaterScenes(const QString &root, const QString &output);
bool takeSetupScenes(const QString &root, const QString &output);
bool takeLanguageScenes(const QString &root, const QString &output);

} // namespace qb::scenes
