#include "catalogue.h"
#include "data_folder.h"
#include "tab_dialog.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    QTranslator translator;
    const QString catalogue =
        chooseCatalogue(QLocale().language(), dataFolder(QCoreApplication::applicationDirPath()));
    if (!catalogue.isEmpty()) {
        // A catalogue that fails to load leaves the translator empty, which changes no text.
        (void)translator.load(catalogue);
        QCoreApplication::installTranslator(&translator);
    }

    TabDialog window;
    window.show();
    return QApplication::exec();
}
