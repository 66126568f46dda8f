#pragma once
// Where the mapper scripts and the catalogues live: beside the executable in the build tree and
// on Windows, in ../share/vexa3 once installed under a prefix such as /usr.

#include <QString>

// `programFolder` when it holds a `mapper` folder, else its ../share/vexa3 when that exists,
// else `programFolder`, so a missing script is reported where it was looked for first.
QString dataFolder(const QString& programFolder);
