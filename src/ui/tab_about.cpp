/*
 * Builds a page of stacked labels once, in the constructor, and keeps no state of its own
 * afterwards. The two static functions look on disk for the documents shipped with the program.
 * The constructor turns what they find into file links and falls back to plain text where a
 * document is absent, so a missing file never leaves a dead link.
 */
#include "tab_about.h"

#include "build_date.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The box owns the label; the caller gets it back only to set a name or a text format.
QLabel* addLabel(const QString& text, QGroupBox* box, QVBoxLayout* layout) {
    auto* label = new QLabel(text, box);
    layout->addWidget(label);
    return label;
}

// Both texts go into one arg() call on purpose. A space in the path is encoded as %20, and a
// second, chained arg() would take that for a place marker.
QString linkTo(const QString& path, const QString& shown) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), shown.toHtmlEscaped());
}

} // namespace

QStringList TabAbout::documentCandidates(const QString& programFolder, const QString& name) {
    return {programFolder + QLatin1Char('/') + name,
            programFolder + QStringLiteral("/../share/doc/vexa3/") + name,
            QStringLiteral("/usr/share/doc/vexa3/") + name,
            QStringLiteral(VEXA_SOURCE_DIR "/") + name};
}

QString TabAbout::findDocument(const QString& programFolder, const QString& name) {
    // The order of the candidates decides: a copy beside the program hides an installed one. A
    // folder with the right name is passed over, and the returned path has its links and ".."
    // parts resolved.
    for (const QString& path : documentCandidates(programFolder, name)) {
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return QString();
}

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

    addLabel(tr("Version %1, built %2").arg(QStringLiteral(VEXA_VERSION), buildDateIn(QLocale())),
             box, boxLayout)
        ->setObjectName(QStringLiteral("version"));

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString licenceFile = findDocument(programFolder, QStringLiteral("LICENSE"));
    const QString readme = findDocument(programFolder, QStringLiteral("README.md"));
    const QString licence = tr("Copyright (c) 2026 The vexa3 developers, released under the "
                               "MIT licence");
    // From here on the text is HTML, so the parts that do not pass through linkTo() are escaped
    // here.
    QString notes = licenceFile.isEmpty() ? licence.toHtmlEscaped() : linkTo(licenceFile, licence);
    notes += QStringLiteral("<br>") + tr("Documentation: ").toHtmlEscaped() +
             (readme.isEmpty() ? tr("README.md beside the program (not found)").toHtmlEscaped()
                               : linkTo(readme, readme));
    QLabel* links = addLabel(notes, box, boxLayout);
    links->setObjectName(QStringLiteral("link"));
    links->setTextFormat(Qt::RichText);
    // The label then opens a clicked link itself, with no slot needed.
    links->setOpenExternalLinks(true);

    addLabel(tr("This program and device, called set, enables to:\n- make game backups from owned "
                "cartridges and play them on PC,\n- transfer game saves between cartridge and "
                "PC,\n- test written by yourself games directly on console \n  (rewritable "
                "cartridge required).\n"),
             box, boxLayout);
    // The texts stay together at the top of a tall window.
    boxLayout->addStretch();
    mainLayout->addWidget(box);
}
