#include "qt_catalogue.h"

#include <QLibraryInfo>

QString qtCatalogueName(QLocale::Language language) {
    switch (language) {
    case QLocale::Japanese:
        return QStringLiteral("qt_ja");
    case QLocale::Chinese:
        // The program's Chinese is Simplified, whatever the country.
        return QStringLiteral("qt_zh_CN");
    default:
        return QString();
    }
}

QStringList qtCatalogueFolders(const QString& programFolder) {
    return {programFolder, programFolder + QStringLiteral("/translations"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
}
