#include "build_date.h"

QString formatBuildDate(const char* compilerDate) {
    return QString::fromLatin1(compilerDate).simplified();
}

QString buildDate() {
    return formatBuildDate(__DATE__);
}
