/*
 * Keeps the recent list as one string list in QSettings and rewrites it whole when it changes.
 * Both entry points load it through the same decoder, which drops entries it cannot read, and hold
 * nothing in memory between calls.
 */
#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

const QString KEY = QStringLiteral("recent/files");
// Stored as "KIND:PATH", KIND one of these.
const char* const KIND_NAMES[] = {"rom", "save", "list"};

// The kind's number indexes KIND_NAMES, so that array and the Kind enum must keep the same order.
QString encode(const RecentFiles::Entry& entry) {
    return QLatin1String(KIND_NAMES[int(entry.kind)]) + QLatin1Char(':') + entry.path;
}

bool decode(const QString& stored, RecentFiles::Entry* entry) {
    // Only the first colon separates: "rom:C:/a.nes" gives the kind rom and the path C:/a.nes.
    const int colon = int(stored.indexOf(QLatin1Char(':')));
    for (int kind = 0; kind < 3; ++kind) {
        if (stored.leftRef(colon) == QLatin1String(KIND_NAMES[kind])) {
            *entry = {stored.mid(colon + 1), RecentFiles::Kind(kind)};
            return !entry->path.isEmpty();
        }
    }
    return false;
}

QVector<RecentFiles::Entry> stored() {
    QVector<RecentFiles::Entry> entries;
    for (const QString& text : QSettings().value(KEY).toStringList()) {
        RecentFiles::Entry entry;
        if (decode(text, &entry))
            entries << entry;
    }
    return entries;
}

void store(const QVector<RecentFiles::Entry>& entries) {
    QStringList texts;
    for (const RecentFiles::Entry& entry : entries)
        texts << encode(entry);
    QSettings().setValue(KEY, texts);
}

} // namespace

namespace RecentFiles {

void remember(const QString& path, Kind kind) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QVector<Entry> entries;
    entries << Entry{absolute, kind};
    for (const Entry& entry : stored()) {
        // Paths are compared without the kind, so a file used again in another way replaces its
        // old entry. The new entry counts towards MOST, which leaves room for nine old ones.
        if (entry.path != absolute && entries.size() < MOST)
            entries << entry;
    }
    store(entries);
}

QVector<Entry> list() {
    const QVector<Entry> all = stored();
    QVector<Entry> present;
    for (const Entry& entry : all) {
        if (QFileInfo(entry.path).isFile() && present.size() < MOST)
            present << entry;
    }
    // Written back only when something was dropped, so showing an unchanged list does not touch
    // the settings.
    if (present != all)
        store(present);
    return present;
}

} // namespace RecentFiles
