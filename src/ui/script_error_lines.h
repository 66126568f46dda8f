#pragma once
// The interpreter reports a script error as a banner, a call stack and the locals of every
// frame, a line each. The window shows one translated line naming the script, the line and the
// message instead, and keeps the whole report for a file.

#include <QString>
#include <QStringList>

class ScriptErrorLines {
public:
    // What to show for `line` now: the line itself, nothing while a report is collected, or the
    // one line for a report that the next line ended, followed by that line.
    QStringList take(const QString& line);
    // The one line for a report still being collected; empty when none is.
    QStringList finish();

    // The interpreter's reports since the last call, as it printed them; empty when none.
    QString takeReports();

private:
    QString summary() const;
    void keep(const QString& line);

    bool collecting = false;
    QString message;
    QString script;
    int line = 0;
    QString reports;
};
