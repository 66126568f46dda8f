#pragma once
// Board names for the mapper list, read from the first line of each shipped script
// ("// Mapper 4, MMC3 (TxROM): ..." names mapper 4 "MMC3").

#include <QMap>
#include <QString>

// The name a script's first line gives its mapper `number`; empty when the line has another form
// or names another number.
QString boardNameFromHeader(const QString& firstLine, int number);

// Mapper number to board name for every N.nut (N 0-255) in `folder` whose first line names it.
QMap<int, QString> mapperBoardNames(const QString& folder);

// A row of the mapper list: "4 MMC3", or the bare number when no script names the board.
QString mapperListLabel(int number, const QMap<int, QString>& names);
