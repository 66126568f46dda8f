#include "tab_about.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString WEB_ADDRESS = QStringLiteral("https://vexa3.example.org");
const QString SUPPORT_ADDRESS = QStringLiteral("support@vexa3.example.org");

QLabel* addLabel(const QString& text, QGroupBox* box, QVBoxLayout* layout) {
    auto* label = new QLabel(text, box);
    layout->addWidget(label);
    return label;
}

} // namespace

TabAbout::TabAbout(QWidget* parent) : QWidget(parent) {
    auto* mainLayout = new QVBoxLayout(this);
    setWindowTitle(tr("About"));
    auto* box = new QGroupBox(tr("Korvel Cartridge Driver/Dumper"), this);
    auto* boxLayout = new QVBoxLayout(box);

    const QString credits =
        tr("* Squirrel 3.1 stable - Copyright (c) 2003-2016 Alberto Demichelis, "
           "released under the MIT License\n"
           "  Squirrel programming language by Alberto Demichelis\n\n") +
        tr("* Qt ") + QStringLiteral(QT_VERSION_STR) +
        tr(" Copyright (C) The Qt Company Ltd. and other contributors, used under the "
           "GNU LGPL version 3\n"
           "  published by The Qt Company");
    addLabel(credits, box, boxLayout)->setObjectName(QStringLiteral("credits"));
    addLabel(tr("Vexa Cartridge Dumper"), box, boxLayout);
    addLabel(tr("Made by the vexa3 project. Free software, provided without any warranty."), box,
             boxLayout);
    for (const QString& link :
         {tr("Web site: ") + QStringLiteral("<a href=\"%1\">%1</a>").arg(WEB_ADDRESS),
          tr("Email: ") + QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(SUPPORT_ADDRESS)}) {
        QLabel* label = addLabel(link, box, boxLayout);
        label->setObjectName(QStringLiteral("link"));
        label->setOpenExternalLinks(true);
    }
    addLabel(tr("This program and device, called set, enables to:\n- make game backups from owned "
                "cartridges and play them on PC,\n- transfer game saves between cartridge and "
                "PC,\n- test written by yourself games directly on console \n  (rewritable "
                "cartridge required).\n"),
             box, boxLayout);
    mainLayout->addWidget(box);
}
