/*
 * Installs the program's translation and then Qt's own for the same language. The program's
 * catalogue decides: without it nothing is installed, while a missing Qt catalogue still leaves
 * the result true.
 */
#include "qt_catalogue.h"

#include "catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

bool installCatalogues(QLocale::Language language, const QString& catalogueFolder,
                       const QString& programFolder, QTranslator& own, QTranslator& qt) {
    const QString catalogue = chooseCatalogue(language, catalogueFolder);
    if (catalogue.isEmpty() || !own.load(catalogue))
        return false;
    // Installing does not take ownership, so the caller must keep `own` and `qt` alive for as long
    // as they are in use.
    QCoreApplication::installTranslator(&own);
    const QString qtName = qtCatalogueName(language);
    for (const QString& folder : qtCatalogueFolders(programFolder)) {
        // The first folder that yields the catalogue wins; a language without a catalogue name
        // loads none.
        if (!qtName.isEmpty() && qt.load(qtName, folder)) {
            QCoreApplication::installTranslator(&qt);
            break;
        }
    }
    return true;
}
