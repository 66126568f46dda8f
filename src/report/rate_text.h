#pragma once
// The rate and time left that the window's bar and the terminal's progress line show.

#include <QString>

// "1.5 MiB/s  0:42 left": `done` of `total` bytes, where `startedAt` bytes were done `elapsedMs`
// ago (both positive). `leftText` is the caller's translated "%1 left".
QString rateAndTimeLeft(qint64 done, qint64 total, qint64 startedAt, qint64 elapsedMs,
                        const QString& leftText);
