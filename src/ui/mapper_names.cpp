/*
 * Makes the mapper list's labels out of the scripts on disk. The folder scan takes the .nut files
 * whose names are plain mapper numbers, reads one line from each and has it parsed for a board
 * name; the resulting map feeds the label function. A script that cannot be opened or whose line
 * does not fit adds nothing, so its mapper shows as a bare number.
 */
#include "mapper_names.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int LAST_MAPPER = 255;
// Enough for any first line; a script is not read past it.
constexpr qint64 FIRST_LINE_LIMIT = 512;

} // namespace

QString boardNameFromHeader(const QString& firstLine, int number) {
    static const QRegularExpression header(
        QStringLiteral("^//\\s*Mapper\\s+(\\d+)\\s*,\\s*([^:]+):"));
    const QRegularExpressionMatch match = header.match(firstLine);
    // The number must agree with the caller's, so a header carried over from another script does
    // not misname this mapper.
    if (!match.hasMatch() || match.captured(1).toInt() != number)
        return QString();
    // "MMC3 (TxROM)" is shown as "MMC3": the list stays narrow.
    QString name = match.captured(2);
    const int bracket = name.indexOf(QLatin1Char('('));
    if (bracket > 0)
        name.truncate(bracket);
    return name.simplified();
}

QMap<int, QString> mapperBoardNames(const QString& folder) {
    QMap<int, QString> names;
    const QDir dir(folder);
    static const QRegularExpression scriptName(QStringLiteral("^(\\d{1,3})\\.nut$"));
    for (const QString& file : dir.entryList({QStringLiteral("*.nut")}, QDir::Files)) {
        const QRegularExpressionMatch match = scriptName.match(file);
        if (!match.hasMatch())
            continue;
        const int number = match.captured(1).toInt();
        // Leading zeros are refused: 004.nut parses as 4, but "4" differs from "004", so only
        // 4.nut can name mapper 4. Numbers from 256 to 999 fit the pattern and fail the limit.
        if (number > LAST_MAPPER || QString::number(number) != match.captured(1))
            continue;
        QFile script(dir.filePath(file));
        if (!script.open(QIODevice::ReadOnly))
            continue;
        const QString name = boardNameFromHeader(
            QString::fromUtf8(script.readLine(FIRST_LINE_LIMIT)).trimmed(), number);
        if (!name.isEmpty())
            names.insert(number, name);
    }
    return names;
}

QString mapperListLabel(int number, const QMap<int, QString>& names) {
    const QString name = names.value(number);
    return name.isEmpty() ? QString::number(number)
                          : QString::number(number) + QLatin1Char(' ') + name;
}
