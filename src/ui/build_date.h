#pragma once
// The build date shown in the window title, e.g. "Oct 3 2019".

#include <QDate>
#include <QLocale>
#include <QString>

// Turns a compiler date ("Oct  3 2019", day padded with a blank) into "Oct 3 2019".
QString formatBuildDate(const char* compilerDate);

// The date this program was built.
QString buildDate();

// A date as formatBuildDate gives it ("Oct 3 2019"); invalid when it has another form.
QDate parseBuildDate(const QString& date);

// The build date as the interface language writes it: in Japanese and Chinese, the way those
// write dates; elsewhere as in the title.
QString buildDateIn(const QLocale& locale);
