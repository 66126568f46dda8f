#pragma once
// Known-good lists of cartridge dumps and the lookup of a dump in them, without any widget.
// Two XML formats are read: the DAT files of ROM-preservation groups (<game name> with
// <rom name size crc sha1>, headered or headerless) and the NES 2.0 XML database (<game> with
// <prgrom>, <chrrom>, <rom> and <pcb mapper submapper mirroring battery>).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

struct KnownGoodRom {
    qint64 size = -1;
    bool hasCrc = false;
    quint32 crc = 0;
    QByteArray sha1; // lower-case hex, empty when not given
};

struct KnownGoodEntry {
    QString name;
    QVector<KnownGoodRom> roms; // any one of them matching is a match
    KnownGoodRom prg, chr;      // NES 2.0 database: the two areas apart
    int mapper = -1;            // -1: the entry does not say
    int submapper = -1;
    int mirType = -1; // a MirroringCode
    int battery = -1;
};

struct KnownGoodList {
    QVector<KnownGoodEntry> entries;
    QString error; // translated, with the line number; empty when the list was read
};

// Parses a whole list. Never throws; a malformed file gives an empty list and `error`.
KnownGoodList parseKnownGoodList(const QByteArray& xml);
KnownGoodList loadKnownGoodList(const QString& path);

// What a dump (a whole .nes file) is in a list, and the settings it was made with.
struct KnownGoodVerdict {
    bool found = false;
    KnownGoodEntry entry;
    QStringList lines; // translated log lines
};

struct DumpSettings {
    int mapper = 0;
    int mirType = 3;
    bool battery = false;
};

KnownGoodVerdict checkDumpAgainstList(const KnownGoodList& list, const QByteArray& nesFile,
                                      const DumpSettings& settings);

// A whole local file; `localPath` is its name as the device link takes it (UTF-8, or the bytes
// of a name that is not valid text). On failure `error` says why, translated.
bool readLocalFile(const QByteArray& localPath, QByteArray* bytes, QString* error);

// Reads a .nes file and checks it; the settings come from its header. `image` receives the
// file as read, for writeListSubmapper.
KnownGoodVerdict checkNesFile(const KnownGoodList& list, const QByteArray& localPath,
                              QByteArray* image = nullptr);

// After a match: puts the entry's submapper into the NES 2.0 header of `image`, the dump as read
// from `localPath`, replacing that file only once the new one is complete. An iNES header, an entry
// without a submapper or one the header already gives leave the file alone (empty `line`).
struct SubmapperUpdate {
    bool ok = true;
    QString line; // translated, what was done or why it failed
};
SubmapperUpdate writeListSubmapper(const QByteArray& localPath, QByteArray image,
                                   const KnownGoodEntry& entry);
