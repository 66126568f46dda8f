#pragma once
// Qt's own catalogue (file dialogs, context menus, standard buttons) for the language whose
// catalogue of the program is chosen.

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// Base name of Qt's catalogue for `language` ("qt_ja", "qt_zh_CN"); empty for English and for
// languages the program has no catalogue of, so the window never mixes two languages.
QString qtCatalogueName(QLocale::Language language);

// Where Qt's catalogues are looked for, in order: beside the program (a deployed copy), its
// translations folder, then the Qt installation's.
QStringList qtCatalogueFolders(const QString& programFolder);

// Loads and installs the program's catalogue for `language` from `catalogueFolder` into `own`,
// and Qt's for the same language into `qt`. Nothing is installed for QLocale::C or a missing
// catalogue; true when the program's catalogue was installed.
bool installCatalogues(QLocale::Language language, const QString& catalogueFolder,
                       const QString& programFolder, QTranslator& own, QTranslator& qt);
