/*
 * Words a transfer's progress as an average rate and the time the rest would take at that rate.
 */
#include "rate_text.h"

namespace {

QString duration(qint64 seconds) {
    const QChar zero(QLatin1Char('0'));
    // 3725 seconds give 1:02:05, and 65 seconds give 1:05.
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
}

QString rateText(double bytesPerSecond) {
    if (bytesPerSecond >= 1024.0 * 1024.0)
        return QStringLiteral("%1 MiB/s").arg(bytesPerSecond / (1024.0 * 1024.0), 0, 'f', 1);
    if (bytesPerSecond >= 1024.0)
        return QStringLiteral("%1 KiB/s").arg(bytesPerSecond / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 B/s").arg(bytesPerSecond, 0, 'f', 0);
}

} // namespace

QString rateAndTimeLeft(qint64 done, qint64 total, qint64 startedAt, qint64 elapsedMs,
                        const QString& leftText) {
    // Bytes done before the measurement are left out of the rate. With done 3000, startedAt 1000
    // and 2000 ms the rate is 1000 bytes/s, so a total of 8000 leaves 5 seconds.
    const double rate = double(done - startedAt) * 1000.0 / double(elapsedMs);
    const qint64 left = qint64(double(total - done) / rate + 0.5);
    return rateText(rate) + QStringLiteral("  ") + leftText.arg(duration(left));
}
