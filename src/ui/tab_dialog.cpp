#include "tab_dialog.h"

#include "build_date.h"
#include "firmware_update_tab.h"
#include "main_tab.h"
#include "tab_about.h"

#include <QTabWidget>
#include <QVBoxLayout>

TabDialog::TabDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Vexa Driver 3.0 build - ") + buildDate());
    tabWidget = new QTabWidget;
    tabWidget->addTab(new MainTab, tr("FC"));
    tabWidget->addTab(new FirmwareUpdateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));
    tabWidget->setCurrentIndex(0);
    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
}
