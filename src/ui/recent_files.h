#pragma once
// The files the window used last (dumps, saves read and written, images flashed, known-good
// lists), newest first, kept in the settings across runs.

#include <QString>
#include <QVector>

namespace RecentFiles {

// At most this many are kept.
constexpr int MOST = 10;

// What a file was used as, and so what choosing it again does: a ROM image is flashed, a save
// written to the cartridge, a list chosen. Lists are told apart by their content, not by their
// names, so the use is kept with the file.
enum class Kind { Rom, Save, List };

struct Entry {
    QString path;
    Kind kind;
    bool operator==(const Entry& other) const { return path == other.path && kind == other.kind; }
};

// Puts `path` first, dropping an older entry of the same file and the oldest past MOST.
void remember(const QString& path, Kind kind);

// The remembered files that still exist, newest first; the missing ones are forgotten.
QVector<Entry> list();

} // namespace RecentFiles
