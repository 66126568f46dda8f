#pragma once
// Which translation catalogue the program loads, from the system language.

#include <QLocale>
#include <QString>

// The one candidate for `language` in `folder` (vexa3_jpn.qm, vexa3_chs.qm or vexa3_en.qm);
// empty for the C locale, where no language was chosen and the source texts stand as they are
// (scripts compare them word for word).
QString catalogueCandidate(QLocale::Language language, const QString& folder);

// The candidate when it exists, otherwise an empty text: no other catalogue is a fallback.
QString chooseCatalogue(QLocale::Language language, const QString& folder);

// The language the programs speak: the system's, but none (QLocale::C, the source texts) when
// the POSIX locale variables name the C or POSIX locale (LC_ALL, else LC_MESSAGES, else LANG).
// That holds on every platform, so that scripts and tests read the same texts from a Windows
// build under Wine, whose system language is never C.
QLocale::Language interfaceLanguage();
