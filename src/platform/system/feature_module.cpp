/*
 * Finds plug-in modules on disk, loads them on demand and remembers the outcome by name.
 * featureModule answers from its table when it can; otherwise load tries each folder of
 * moduleFolders in turn, and those folders depend on where the running executable really lies.
 */
#include "platform/system/feature_module.h"

#include "platform/log/platform_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace qb {

namespace {

QString runningProgram()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).canonicalFilePath();
}

QStringList moduleFolders()
{
    const QString program = runningProgram();
    QStringList folders;
    folders.append(QFileInfo(program).dir().filePath(QStringLiteral(QB_MODULE_RELATIVE_DIR)));
    // The build tree's folder serves only programs that lie in that tree themselves: an
    // installed program never loads code from where a build once was.
    const QString buildTree = QDir(QStringLiteral(QB_BUILD_TREE)).canonicalPath();
    // The added slash keeps a sibling folder out: with a tree at /src/build, /src/build2/app does
    // not match. An empty path must be ruled out first, because the prefix would then be "/" and
    // fit every absolute path.
    if (!buildTree.isEmpty() && program.startsWith(buildTree + QLatin1Char('/')))
        folders.append(QStringLiteral(QB_BUILD_MODULE_DIR));
    return folders;
}

QObject *load(const char *name)
{
    const QString file = QStringLiteral("quillbrook_%1.so").arg(QLatin1String(name));
    for (const QString &folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // Destroying the loader does not unload the library, so the instance outlives this scope.
        QPluginLoader loader(path);
        if (QObject *instance = loader.instance())
            return instance;
        // A file that exists but fails to load does not end the search; the next folder is still
        // tried.
        qCWarning(platformLog) << "module" << path << "does not load:" << loader.errorString();
    }
    qCWarning(platformLog) << "module" << file << "not found";
    return nullptr;
}

} // namespace

QObject *featureModule(const char *name)
{
    static QHash<QByteArray, QObject *> loaded;
    const QByteArray key(name);
    const auto found = loaded.constFind(key);
    if (found != loaded.cend())
        return *found;
    QObject *instance = load(name);
    // A null result is stored too, so a missing module is searched for and logged once, and one
    // installed later is not noticed until a restart.
    loaded.insert(key, instance);
    return instance;
}

} // namespace qb
