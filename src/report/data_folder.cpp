/*
 * Picks the data folder by testing which folders exist on disk, and strips the ".." from the
 * installed path.
 */
#include "data_folder.h"

#include <QDir>
#include <QFileInfo>

QString dataFolder(const QString& programFolder) {
    if (QFileInfo(programFolder + QStringLiteral("/mapper")).isDir())
        return programFolder;
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/vexa3"));
    if (QFileInfo(installed).isDir())
        return installed;
    return programFolder;
}
