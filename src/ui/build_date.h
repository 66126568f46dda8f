#pragma once
// The build date shown in the window title, e.g. "Oct 3 2019".

#include <QString>

// Turns a compiler date ("Oct  3 2019", day padded with a blank) into "Oct 3 2019".
QString formatBuildDate(const char* compilerDate);

// The date this program was built.
QString buildDate();
