/*
 * Brings the compiler's build date into the title's form, and parses that form back so that
 * Japanese and Chinese locales can write it their own way.
 */
#include "build_date.h"

QString formatBuildDate(const char* compilerDate) {
    return QString::fromLatin1(compilerDate).simplified();
}

QString buildDate() {
    return formatBuildDate(__DATE__);
}

QDate parseBuildDate(const QString& date) {
    static const QStringList MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringList parts = date.split(QLatin1Char(' '));
    if (parts.size() != 3)
        return QDate();
    // A month name not in the list gives indexOf -1, so month 0 and an invalid QDate; "Oct" gives
    // 9 + 1 = 10.
    return QDate(parts[2].toInt(), int(MONTHS.indexOf(parts[0])) + 1, parts[1].toInt());
}

QString buildDateIn(const QLocale& locale) {
    const QDate date = parseBuildDate(buildDate());
    const QLocale::Language language = locale.language();
    if (!date.isValid() || (language != QLocale::Japanese && language != QLocale::Chinese))
        return buildDate();
    return locale.toString(date, QLocale::LongFormat);
}
