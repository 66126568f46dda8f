#pragma once
// The files the window used last (dumps, saves read and written, images flashed, known-good
// lists), newest first, kept in the settings across runs.

#include <QString>
#include <QStringList>

namespace RecentFiles {

// At most this many are kept.
constexpr int MOST = 10;

// Puts `path` first, dropping an older entry of the same file and the oldest past MOST.
void remember(const QString& path);

// The remembered files that still exist, newest first; the missing ones are forgotten.
QStringList list();

} // namespace RecentFiles
