#include "catalogue.h"
#include "data_folder.h"
#include "qt_catalogue.h"
#include "tab_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    // Where QSettings keeps the folders the file dialogs last used.
    QCoreApplication::setOrganizationName(QStringLiteral("vexa3"));
    QCoreApplication::setApplicationName(QStringLiteral("vexa3"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vexa3.ico")));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);

    QTranslator translator;
    QTranslator qtTranslator;
    installCatalogues(interfaceLanguage(), dataFolder(QCoreApplication::applicationDirPath()),
                      QCoreApplication::applicationDirPath(), translator, qtTranslator);

    TabDialog window;
    window.show();
    const int status = QApplication::exec();
    // The user stopped a run that nothing can interrupt: end without joining its thread.
    if (window.runAbandoned())
        std::_Exit(status);
    return status;
}
