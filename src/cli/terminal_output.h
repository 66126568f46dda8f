#pragma once
// Where vexa3-cli writes: log lines on standard output as they come, errors on standard
// error, and on a terminal a progress line on standard error that is redrawn in place and
// taken away before any other line is written.

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <cstdio>

// " 42%  110592 / 262160 bytes  512.0 KiB/s  0:03 left". The rate counts the bytes moved since
// `startedAt` (the first report) in `elapsedMs`; rate and time left show once measurable.
QString progressText(int64_t done, int64_t total, int64_t startedAt, int64_t elapsedMs);

class TerminalOutput final {
public:
    // `showProgress`: draw the progress line (only sensible when standard error is a terminal).
    explicit TerminalOutput(bool showProgress);

    // One log entry: "\r\n" and "\n" split it into lines, the rule line "<hr><br>" is an
    // empty line.
    void logLine(const QString& text);
    void errorLine(const QString& text);
    void progress(int64_t done, int64_t total);
    // Takes the progress line away; the next report starts a new measurement.
    void endProgress();
    // Draws `text` where the progress line goes, when there is one.
    void statusLine(const QString& text);
    bool showsProgress() const { return showProgress; }

private:
    void eraseProgress();
    void drawProgress();

    bool showProgress;
    bool drawn = false;
    int64_t done = 0;
    int64_t total = 0;
    int64_t startedAt = 0;
    QElapsedTimer clock; // since the first report of the current measurement
    QElapsedTimer sinceDrawn;
};

// Whether standard error is a terminal that can show the progress line (on Windows, a console
// that takes the escape sequence clearing the line).
bool standardErrorIsTerminal();

// Writes `text` to stdout or stderr and flushes: UTF-8 into a file or pipe; on a Windows
// console as wide characters, which it shows whatever its code page.
void writeText(std::FILE* stream, const QString& text);

// Plain lines of a log entry, as the window's log shows it.
QStringList plainLines(const QString& text);
