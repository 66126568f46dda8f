#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString KEY = QStringLiteral("recent/files");

void store(const QStringList& files) {
    QSettings().setValue(KEY, files);
}

} // namespace

namespace RecentFiles {

void remember(const QString& path) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = QSettings().value(KEY).toStringList();
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files.mid(0, MOST));
}

QStringList list() {
    const QStringList stored = QSettings().value(KEY).toStringList();
    QStringList present;
    for (const QString& file : stored) {
        if (QFileInfo(file).isFile() && !present.contains(file))
            present << file;
    }
    present = present.mid(0, MOST);
    if (present != stored)
        store(present);
    return present;
}

} // namespace RecentFiles
