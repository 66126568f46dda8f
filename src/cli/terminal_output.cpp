/*
 * Writes log lines to standard output and errors to standard error, while keeping one progress
 * line redrawn in place on standard error. Each log or error line first erases the progress line
 * and then draws it again below, so the two never share a row. The drawn flag tells whether there
 * is something to erase.
 */
#include "terminal_output.h"

#include "rate_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int64_t REDRAW_MS = 100;
const QString RULE_LINE = QStringLiteral("<hr><br>");

} // namespace

QStringList plainLines(const QString& text) {
    if (text == RULE_LINE)
        return {QString()};
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain.split(QLatin1Char('\n'));
}

QString progressText(int64_t done, int64_t total, int64_t startedAt, int64_t elapsedMs) {
    if (total <= 0)
        return QString();
    if (done > total)
        done = total;
    // The division rounds down, so 999 of 1000 shows 99% and 100% appears only when done reaches
    // total.
    QString text =
        QStringLiteral("%1%  %2 / %3 bytes").arg(done * 100 / total, 3).arg(done).arg(total);
    if (elapsedMs > 0 && done > startedAt) {
        text += QStringLiteral("  ") +
                rateAndTimeLeft(done, total, startedAt, elapsedMs,
                                QCoreApplication::translate("CommandLine", "%1 left"));
    }
    return text;
}

TerminalOutput::TerminalOutput(bool showProgress) : showProgress(showProgress) {}

void TerminalOutput::logLine(const QString& text) {
    eraseProgress();
    QString lines;
    for (const QString& line : plainLines(text))
        lines += line + QLatin1Char('\n');
    writeText(stdout, lines);
    drawProgress();
}

void TerminalOutput::errorLine(const QString& text) {
    eraseProgress();
    writeText(stderr, text + QLatin1Char('\n'));
    drawProgress();
}

void TerminalOutput::progress(int64_t doneNow, int64_t totalNow) {
    if (!showProgress)
        return;
    // The first report after endProgress() starts the clock and keeps its count; the rate stays
    // out until done passes that count.
    if (!clock.isValid()) {
        clock.start();
        startedAt = doneNow;
    }
    done = doneNow;
    total = totalNow;
    // A report with done equal to total skips the wait, so the final figure is drawn.
    if (drawn && sinceDrawn.isValid() && sinceDrawn.elapsed() < REDRAW_MS && done < total)
        return;
    drawProgress();
}

void TerminalOutput::endProgress() {
    eraseProgress();
    // A zero total keeps later log lines from drawing the finished progress again.
    done = 0;
    total = 0;
    clock.invalidate();
}

void TerminalOutput::statusLine(const QString& text) {
    if (!showProgress)
        return;
    // The next log line erases this text and does not bring it back.
    writeText(stderr, QStringLiteral("\r\033[K") + text);
    drawn = true;
}

void TerminalOutput::eraseProgress() {
    if (!drawn)
        return;
    writeText(stderr, QStringLiteral("\r\033[K"));
    drawn = false;
}

void TerminalOutput::drawProgress() {
    if (!showProgress || total <= 0)
        return;
    writeText(stderr,
              QStringLiteral("\r\033[K") + progressText(done, total, startedAt, clock.elapsed()));
    drawn = true;
    sinceDrawn.start();
}
