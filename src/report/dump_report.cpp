/*
 * Writes a plain-text record beside a finished dump. saveDumpReport reads the dump back from disk,
 * adds what the dumper says of itself, has dumpReportText format everything and stores the result
 * under the name from dumpReportPath. The digests therefore describe the saved file, not a buffer
 * in memory. The report's own labels are fixed English, while the messages returned to the caller
 * are translated. readsTaken and rereadBanks condense per-bank read counts and need neither file
 * nor device.
 */
#include "dump_report.h"

#include "channel.h"
#include "database.h"
#include "known_good.h"
#include "nes_header.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace {

QString hex32(uint32_t value) {
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

QString sizeValue(int bytes) {
    if (bytes == 0)
        return QStringLiteral("none");
    // Sizes that are not whole KiB stay in bytes: 128 gives "128 B", 5120 gives "5 KiB".
    return bytes % 1024 ? QStringLiteral("%1 B").arg(bytes)
                        : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

QString mirroringValue(int mirType) {
    switch (mirType) {
    case MIR_VERTICAL:
        return QStringLiteral("vertical");
    case MIR_HORIZONTAL:
        return QStringLiteral("horizontal");
    case MIR_4SCREEN:
        return QStringLiteral("four-screen");
    // Automatic mirroring lands here, as does any code not listed above.
    default:
        return QStringLiteral("set by the mapper");
    }
}

void addDigests(QStringList& lines, const QString& what, const QByteArray& bytes) {
    lines << QStringLiteral("%1 crc32: %2").arg(what, hex32(crc32(bytes.constData(), uint32_t(bytes.size()))));
    const struct {
        const char* name;
        QCryptographicHash::Algorithm algorithm;
    } hashes[] = {{"md5", QCryptographicHash::Md5},
                  {"sha1", QCryptographicHash::Sha1},
                  {"sha256", QCryptographicHash::Sha256}};
    for (const auto& hash : hashes)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(what, QLatin1String(hash.name),
                          QString::fromLatin1(QCryptographicHash::hash(bytes, hash.algorithm).toHex()));
}

} // namespace

QString dumpReportText(const DumpReport& report, const QByteArray& nesFile) {
    QStringList lines;
    // The time is converted to UTC, so the text does not depend on the machine's time zone.
    lines << QStringLiteral("program: %1").arg(report.program)
          << QStringLiteral("date: %1").arg(report.finished.toUTC().toString(Qt::ISODate))
          << QStringLiteral("dumper: %1").arg(report.dumper)
          << QStringLiteral("dumper information: %1")
                 .arg(QString::fromLatin1(report.dumperInfo.toHex(' ')))
          << QStringLiteral("mapper script: %1").arg(report.script)
          << QStringLiteral("mapper: %1").arg(report.mapper);
    if (report.nes2Header)
        lines << QStringLiteral("submapper: %1").arg(report.submapper);
    lines << QStringLiteral("prg size: %1").arg(sizeValue(report.prgSize))
          << QStringLiteral("chr size: %1").arg(sizeValue(report.chrSize))
          << QStringLiteral("mirroring: %1").arg(mirroringValue(report.mirType))
          << QStringLiteral("save ram: %1").arg(sizeValue(report.ramSize))
          << QStringLiteral("header: %1").arg(report.nes2Header ? QStringLiteral("NES 2.0")
                                                                : QStringLiteral("iNES"))
          << QStringLiteral("old adapter: %1").arg(report.oldAdapter ? "yes" : "no")
          << QStringLiteral("verify: %1").arg(report.verify ? "yes" : "no");
    lines << QStringLiteral("file size: %1").arg(nesFile.size());
    addDigests(lines, QStringLiteral("file"), nesFile);
    // The length is checked as well as the signature, because header bytes are read below. A file
    // that fails either test counts as bare ROM: its "file" and "rom" digests are equal and the
    // PRG and CHR lines are left out.
    const bool headered = nesFile.size() >= NES_HEADER_BYTES && nesFile.startsWith("NES\x1A");
    const QByteArray rom = headered ? nesFile.mid(NES_HEADER_BYTES) : nesFile;
    addDigests(lines, QStringLiteral("rom"), rom);
    if (headered) {
        const auto* header = reinterpret_cast<const uint8_t*>(nesFile.constData());
        // In the iNES format bit 2 of byte 6 announces a 512-byte trainer between header and PRG.
        // The "rom" digests include it; the PRG checksum skips it.
        const int trainer = (header[6] & 0x04) ? 512 : 0;
        // The header's size is limited to the bytes present: a claim of 32768 with 24576 bytes of
        // ROM gives 24576 and an empty CHR. CHR is simply all that follows PRG, so 40960 bytes
        // with 32768 of PRG and no trainer leave 8192.
        const int prgSize = int(qBound<int64_t>(0, headerPrgSize(header), rom.size()));
        const QByteArray prg = rom.mid(trainer, prgSize);
        const QByteArray chr = rom.mid(trainer + prgSize);
        lines << QStringLiteral("prg crc32: %1").arg(hex32(crc32(prg.constData(), uint32_t(prg.size()))))
              << QStringLiteral("chr crc32: %1").arg(hex32(crc32(chr.constData(), uint32_t(chr.size()))));
    }
    // Without a list name no verdict is written, so "not in the list" appears only when a list is
    // named.
    if (!report.list.isEmpty()) {
        lines << QStringLiteral("known-good list: %1").arg(report.list)
              << QStringLiteral("list verdict: %1")
                     .arg(report.listFound ? QStringLiteral("known good")
                                           : QStringLiteral("not in the list"));
        if (report.listFound)
            lines << QStringLiteral("list name: %1").arg(report.listName);
    }
    lines << QStringLiteral("reads: %1").arg(report.passes);
    if (!report.rereadBanks.isEmpty())
        lines << QStringLiteral("banks read again: %1")
                     .arg(report.rereadBanks.join(QStringLiteral("; ")));
    if (!report.bankPicture.isEmpty())
        lines << QStringLiteral("banks: %1").arg(report.bankPicture);
    const double seconds = report.elapsedMs / 1000.0;
    lines << QStringLiteral("elapsed: %1 s").arg(seconds, 0, 'f', 1);
    // The test avoids a division by zero. The rate counts the ROM without its header: 40960 bytes
    // in 8000 ms give 5.0 KiB/s.
    if (report.elapsedMs > 0)
        lines << QStringLiteral("rate: %1 KiB/s").arg(double(rom.size()) / 1024.0 / seconds, 0, 'f', 1);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray dumpReportPath(const QByteArray& nesPath) {
    // Both separators count, and the dot must come after the first character of the file name. So
    // "dir.v2/game" becomes "dir.v2/game.txt" and ".nes" becomes ".nes.txt", while "a/game.nes"
    // becomes "a/game.txt".
    const int slash = qMax(nesPath.lastIndexOf('/'), nesPath.lastIndexOf('\\'));
    const int dot = nesPath.lastIndexOf('.');
    const QByteArray path = (dot > slash + 1 ? nesPath.left(dot) : nesPath) + ".txt";
    // A dump itself named "game.txt" gets "game.txt.txt"; otherwise the report would overwrite the
    // dump.
    return path == nesPath ? path + ".txt" : path;
}

// The report is taken by value because the dumper fields are filled in here. *ok is cleared first,
// so each early return counts as a failure and the returned text is then the error message.
QString saveDumpReport(DumpReport report, const QByteArray& nesPath, bool* ok) {
    *ok = false;
    QByteArray image;
    QString error;
    if (!readLocalFile(nesPath, &image, &error))
        return error;
    report.dumper = QString::fromLocal8Bit(dumperVolumeName().c_str());
    DeviceInfo info{};
    // Only a complete answer replaces dumperInfo; after a short one the caller's value stays and
    // the report is still written.
    if (readResponse(RESPONSE_DEVICE_INFO_OFFSET, info.bytes, sizeof info.bytes) ==
        sizeof info.bytes)
        report.dumperInfo = QByteArray(reinterpret_cast<const char*>(info.bytes), sizeof info.bytes);
    const QByteArray text = dumpReportText(report, image).toUtf8();
    const QByteArray path = dumpReportPath(nesPath);
    if (saveFileAtomic(path.constData(), text.constData(), uint32_t(text.size())) !=
        uint32_t(text.size()))
        return QCoreApplication::translate("DumpReport", "The report %1 could not be written: %2")
            .arg(QFile::decodeName(path), QString::fromLocal8Bit(lastFailureReason().c_str()));
    *ok = true;
    return QCoreApplication::translate("DumpReport", "Report: %1").arg(QFile::decodeName(path));
}

// Gives the highest count of any bank in either area, or 0 when both lists are empty.
int readsTaken(const std::vector<int>& prgBankReads, const std::vector<int>& chrBankReads) {
    int most = 0;
    for (const std::vector<int>* area : {&prgBankReads, &chrBankReads})
        for (int reads : *area)
            most = std::max(most, reads);
    return most;
}

QStringList rereadBanks(const std::vector<int>& prgBankReads,
                        const std::vector<int>& chrBankReads) {
    const struct {
        const char* name;
        const std::vector<int>& reads;
    } areas[] = {{"PRG", prgBankReads}, {"CHR", chrBankReads}};
    QStringList found;
    const int most = readsTaken(prgBankReads, chrBankReads);
    // In the order the reads settled them, as the log told it.
    for (int read = 3; read <= most; ++read) {
        for (const auto& area : areas) {
            QStringList banks;
            for (size_t bank = 0; bank < area.reads.size(); ++bank)
                if (area.reads[bank] == read)
                    banks << QString::number(bank);
            if (!banks.isEmpty())
                found << QStringLiteral("%1 %2 (read %3)")
                             .arg(QLatin1String(area.name), banks.join(QStringLiteral(", ")))
                             .arg(read);
        }
    }
    return found;
}
