#pragma once
// Known-good lists of cartridge dumps and the lookup of a dump in them, without any widget.
// Three forms are read, told apart by their content: XML DAT files of ROM-preservation groups
// (<game name> with <rom name size crc sha1>, headered or headerless), the same as ClrMamePro
// DATs (game ( name "..." rom ( size N crc X sha1 Y ) )), and the NES 2.0 XML database (<game>
// named by the comment inside it, with <prgrom>, <chrrom>, <rom>, <pcb>, <console> and the RAM
// elements).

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
    int mirType = -1; // a MirroringCode; MIR_AUTO for one-screen and mapper-set mirroring
    int battery = -1;
    // NES 2.0 database only, in bytes; -1 when the entry does not say.
    int prgRam = -1, prgNvram = -1, chrRam = -1, chrNvram = -1;
    int consoleType = -1;
    int timing = -1; // the database's console region: 0 NTSC, 1 PAL, 2 both, 3 Dendy

    // True when the entry says enough to write a header: the mapper and the two ROM sizes.
    bool givesHeader() const { return mapper >= 0 && prg.size >= 0; }
};

struct KnownGoodList {
    QVector<KnownGoodEntry> entries;
    QString error; // translated, with the line number; empty when the list was read
};

// Parses a whole list. Never throws; a malformed file gives an empty list and `error`. A list
// that declares XML entities is refused before any of them is expanded, and nothing outside
// the file is ever fetched.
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

// The file `image` (a .nes, or a bare ROM without header) with the header a matched entry
// gives, the ROM bytes kept. NES 2.0 unless `nes2` is false, which is refused when an iNES
// header cannot hold the entry. `keepSubmapper`: the submapper of `image`'s header stays.
struct HeaderRepair {
    bool ok = false;
    QByteArray image;
    QStringList changes; // translated, one per header field that changed: "Mapper: 4 -> 1"
    QString error;       // translated, when !ok
};
HeaderRepair repairHeader(const QByteArray& image, const KnownGoodEntry& entry, bool nes2,
                          bool keepSubmapper = false);

// After a match: when the dump (`image`, as read from `localPath`) has a NES 2.0 header, gives
// it the list's header (its fields, or only the submapper when the entry gives no more),
// replacing that file only once the new one is complete. An iNES header, or one that already
// agrees, leaves the file alone (no lines).
struct ListHeaderUpdate {
    bool ok = true;
    QStringList lines; // translated, what was done or why it failed
};
ListHeaderUpdate writeListHeader(const QByteArray& localPath, const QByteArray& image,
                                 const KnownGoodEntry& entry, bool keepSubmapper = false);
