/*
 * Folds the interpreter's error reports, fed in line by line, into one shown line each. A banner
 * starts collecting, the frames and locals after it are swallowed, and the first line of another
 * form ends the report and comes out behind its summary. Only a following line or finish() ends a
 * report, so finish() has to be called after the last line of a run. The full text gathers
 * separately until it is taken.
 */
#include "script_error_lines.h"

#include "dumper_lines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QRegularExpression ERROR_BANNER(QStringLiteral("^AN ERROR HAS OCCUR+ED \\[(.*)\\]$"),
                                      QRegularExpression::DotMatchesEverythingOption);
// Captures the source and its line, which may be negative: `*FUNCTION [main()] 4.nut line [12]`
// gives 4.nut and 12.
const QRegularExpression
    FRAME(QStringLiteral("^\\*FUNCTION \\[.*\\(\\)\\] (.*) line \\[(-?\\d+)\\]$"));
// Headings and locals ("[name] value") of the report.
const QRegularExpression TRACE_LINE(QStringLiteral("^(CALLSTACK|LOCALS|\\[[^\\]]*\\] .*)$"),
                                    QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression
    COMPILE_ERROR(QStringLiteral("^(.*) line = \\((\\d+)\\) column = \\((\\d+)\\) : error (.*)$"),
                  QRegularExpression::DotMatchesEverythingOption);

QString translated(const char* text) {
    return QCoreApplication::translate("MainTab", text);
}

QString errorLine(const QString& script, int line, const QString& raised) {
    // The natives raise the device link's reasons, which read in the user's language.
    const QString message = translatedReason(raised);
    if (script.isEmpty())
        return translated(QT_TRANSLATE_NOOP("MainTab", "Script error: %1")).arg(message);
    // The message is filled in last, so a %1 or %2 inside it stays as it is.
    return translated(QT_TRANSLATE_NOOP("MainTab", "Script error in %1, line %2: %3"))
        .arg(QFileInfo(script).fileName())
        .arg(line)
        .arg(message);
}

} // namespace

QStringList ScriptErrorLines::take(const QString& text) {
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch compile = COMPILE_ERROR.match(trimmed);
    if (compile.hasMatch()) {
        // A compile error is complete in one line, so it is shown at once, after the summary of
        // any report still open. Its column goes only into the kept report.
        QStringList shown = finish();
        keep(trimmed);
        shown << errorLine(compile.captured(1), compile.captured(2).toInt(), compile.captured(4));
        return shown;
    }
    const QRegularExpressionMatch banner = ERROR_BANNER.match(trimmed);
    if (banner.hasMatch()) {
        QStringList shown = finish();
        collecting = true;
        message = banner.captured(1);
        // Cleared so that a report without a script frame does not name the previous error's
        // place.
        script.clear();
        line = 0;
        keep(trimmed);
        return shown;
    }
    if (collecting) {
        const QRegularExpressionMatch frame = FRAME.match(trimmed);
        if (frame.hasMatch() || TRACE_LINE.match(trimmed).hasMatch()) {
            // The innermost frame in a script names the place; natives have no line.
            if (frame.hasMatch() && script.isEmpty() &&
                frame.captured(1) != QLatin1String("NATIVE")) {
                script = frame.captured(1);
                line = frame.captured(2).toInt();
            }
            keep(trimmed);
            return {};
        }
    }
    QStringList shown = finish();
    // Ordinary lines pass on untrimmed; the trimmed copy serves only the matching and the kept
    // report.
    shown << text;
    return shown;
}

QStringList ScriptErrorLines::finish() {
    if (!collecting)
        return {};
    // Clearing the flag makes a second call return nothing, so a report is summed up once.
    collecting = false;
    return {summary()};
}

void ScriptErrorLines::keep(const QString& line) {
    reports += line + QLatin1Char('\n');
}

QString ScriptErrorLines::takeReports() {
    QString taken;
    taken.swap(reports);
    return taken;
}

QString ScriptErrorLines::summary() const {
    return errorLine(script, line, message);
}
