/*
 * Chooses the translation file from the interface language, with an empty path meaning that the
 * source texts are used.
 */
#include "catalogue.h"

#include <QFileInfo>

QString catalogueCandidate(QLocale::Language language, const QString& folder) {
    switch (language) {
    case QLocale::Japanese:
        return folder + QStringLiteral("/vexa3_jpn.qm");
    case QLocale::Chinese:
        return folder + QStringLiteral("/vexa3_chs.qm");
    case QLocale::C:
        return QString();
    default:
        return folder + QStringLiteral("/vexa3_en.qm");
    }
}

QString chooseCatalogue(QLocale::Language language, const QString& folder) {
    const QString candidate = catalogueCandidate(language, folder);
    return !candidate.isEmpty() && QFileInfo::exists(candidate) ? candidate : QString();
}

QLocale::Language interfaceLanguage() {
    // The first non-empty variable decides alone: with LC_ALL=ja_JP and LANG=C the loop stops at
    // LC_ALL and the system language is returned.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        // The prefix test covers names such as C.UTF-8.
        if (value == "C" || value == "POSIX" || value.startsWith("C."))
            return QLocale::C;
        break;
    }
    return QLocale().language();
}
