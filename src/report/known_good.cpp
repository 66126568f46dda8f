#include "known_good.h"

#include "channel.h"
#include "database.h"
#include "nes_header.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("KnownGood", source);
}

bool takeCrc(const QStringRef& value, KnownGoodRom& rom) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    rom.crc = value.toUInt(&ok, 16);
    rom.hasCrc = ok;
    return ok;
}

bool takeSize(const QStringRef& value, qint64& size) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    size = value.toLongLong(&ok, 10);
    return ok && size >= 0;
}

bool takeInt(const QStringRef& value, int& number) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    number = value.toInt(&ok, 10);
    return ok && number >= 0;
}

// A <rom>, <prgrom> or <chrrom>: Logiqx calls the checksum "crc", the NES 2.0 database "crc32".
bool readRom(const QXmlStreamAttributes& attributes, KnownGoodRom& rom) {
    rom.sha1 = attributes.value(QLatin1String("sha1")).toString().toLower().toLatin1();
    const QStringRef crc = attributes.hasAttribute(QLatin1String("crc32"))
                               ? attributes.value(QLatin1String("crc32"))
                               : attributes.value(QLatin1String("crc"));
    return takeCrc(crc, rom) && takeSize(attributes.value(QLatin1String("size")), rom.size);
}

int mirroringCode(const QStringRef& value) {
    if (value == QLatin1String("H"))
        return MIR_HORIZONTAL;
    if (value == QLatin1String("V"))
        return MIR_VERTICAL;
    if (value == QLatin1String("4"))
        return MIR_4SCREEN;
    return -1; // mapper-controlled and one-screen boards
}

bool readPcb(const QXmlStreamAttributes& attributes, KnownGoodEntry& entry) {
    entry.mirType = mirroringCode(attributes.value(QLatin1String("mirroring")));
    return takeInt(attributes.value(QLatin1String("mapper")), entry.mapper) &&
           takeInt(attributes.value(QLatin1String("submapper")), entry.submapper) &&
           takeInt(attributes.value(QLatin1String("battery")), entry.battery);
}

struct Digest {
    quint32 crc = 0;
    QByteArray sha1;
    qint64 size = 0;
};

Digest digest(const QByteArray& bytes) {
    return {crc32(bytes.constData(), uint32_t(bytes.size())),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(), bytes.size()};
}

// A rom matches when every checksum it gives matches, and it gives at least one.
bool romMatches(const KnownGoodRom& rom, const Digest& d) {
    if (!rom.hasCrc && rom.sha1.isEmpty())
        return false;
    return (rom.size < 0 || rom.size == d.size) && (!rom.hasCrc || rom.crc == d.crc) &&
           (rom.sha1.isEmpty() || rom.sha1 == d.sha1);
}

QString mirroringName(int mirType) {
    switch (mirType) {
    case MIR_VERTICAL:
        return text(QT_TRANSLATE_NOOP("KnownGood", "vertical"));
    case MIR_4SCREEN:
        return text(QT_TRANSLATE_NOOP("KnownGood", "four-screen"));
    default:
        return text(QT_TRANSLATE_NOOP("KnownGood", "horizontal"));
    }
}

} // namespace

KnownGoodList parseKnownGoodList(const QByteArray& xml) {
    KnownGoodList list;
    QXmlStreamReader reader(xml);
    KnownGoodEntry entry;
    bool inGame = false;
    bool valuesOk = true;
    QString lastComment;
    while (!reader.atEnd() && valuesOk) {
        reader.readNext();
        if (reader.isComment()) {
            lastComment = reader.text().toString().trimmed();
        } else if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("game") || name == QLatin1String("machine")) {
                entry = KnownGoodEntry();
                entry.name = attributes.value(QLatin1String("name")).toString();
                // The NES 2.0 database names a game in the comment before it, as a file path.
                if (entry.name.isEmpty())
                    entry.name =
                        lastComment.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
                inGame = true;
            } else if (inGame && name == QLatin1String("rom")) {
                KnownGoodRom rom;
                valuesOk = readRom(attributes, rom);
                entry.roms << rom;
            } else if (inGame && name == QLatin1String("prgrom")) {
                valuesOk = readRom(attributes, entry.prg);
            } else if (inGame && name == QLatin1String("chrrom")) {
                valuesOk = readRom(attributes, entry.chr);
            } else if (inGame && name == QLatin1String("pcb")) {
                valuesOk = readPcb(attributes, entry);
            }
        } else if (reader.isEndElement() && inGame &&
                   (reader.name() == QLatin1String("game") ||
                    reader.name() == QLatin1String("machine"))) {
            list.entries << entry;
            inGame = false;
        }
    }
    if (!valuesOk || reader.hasError()) {
        const QString why = valuesOk ? reader.errorString()
                                     : text(QT_TRANSLATE_NOOP("KnownGood", "a value is not a "
                                                                           "number"));
        list.entries.clear();
        list.error =
            text(QT_TRANSLATE_NOOP("KnownGood", "The known-good list is malformed at line %1: %2"))
                .arg(reader.lineNumber())
                .arg(why);
    } else if (list.entries.isEmpty()) {
        list.error = text(QT_TRANSLATE_NOOP("KnownGood", "The known-good list holds no game."));
    }
    return list;
}

KnownGoodList loadKnownGoodList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        KnownGoodList list;
        list.error = text(QT_TRANSLATE_NOOP("KnownGood", "Cannot read the known-good list %1: %2"))
                         .arg(path, file.errorString());
        return list;
    }
    return parseKnownGoodList(file.readAll());
}

KnownGoodVerdict checkDumpAgainstList(const KnownGoodList& list, const QByteArray& nesFile,
                                      const DumpSettings& settings) {
    KnownGoodVerdict verdict;
    const bool headered = nesFile.size() >= NES_HEADER_BYTES && nesFile.startsWith("NES\x1A");
    const QByteArray rom = headered ? nesFile.mid(NES_HEADER_BYTES) : nesFile;
    const Digest whole = digest(nesFile);
    const Digest bare = digest(rom);
    verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood", "ROM without header: CRC-32 %1, SHA-1 %2"))
                         .arg(bare.crc, 8, 16, QChar('0'))
                         .arg(QString::fromLatin1(bare.sha1));
    verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood", "Whole file: CRC-32 %1, SHA-1 %2"))
                         .arg(whole.crc, 8, 16, QChar('0'))
                         .arg(QString::fromLatin1(whole.sha1));
    Digest prg, chr;
    if (headered) {
        const qint64 prgSize = headerPrgSize(reinterpret_cast<const uint8_t*>(nesFile.constData()));
        const int trainer = (nesFile[6] & 0x04) ? 512 : 0;
        prg = digest(rom.mid(trainer, int(qMax<qint64>(prgSize, 0))));
        chr = digest(rom.mid(trainer + int(qMax<qint64>(prgSize, 0))));
    }
    for (const KnownGoodEntry& entry : list.entries) {
        bool match = false;
        for (const KnownGoodRom& r : entry.roms)
            match = match || romMatches(r, whole) || romMatches(r, bare);
        if (!match && headered && romMatches(entry.prg, prg))
            match = entry.chr.size <= 0 ? chr.size == 0 : romMatches(entry.chr, chr);
        if (match) {
            verdict.found = true;
            verdict.entry = entry;
            break;
        }
    }
    if (!verdict.found) {
        verdict.lines << text(QT_TRANSLATE_NOOP(
            "KnownGood", "Not in the list: a bad dump, or a version the list lacks"));
        return verdict;
    }
    const KnownGoodEntry& entry = verdict.entry;
    verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood", "Known good: %1")).arg(entry.name);
    if (entry.mapper >= 0 && entry.mapper != settings.mapper)
        verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood",
                                                "The list gives mapper %1; the dump used %2."))
                             .arg(entry.mapper)
                             .arg(settings.mapper);
    // Mapper-controlled mirroring is written as horizontal.
    const int used = settings.mirType == MIR_AUTO ? MIR_HORIZONTAL : settings.mirType;
    if (entry.mirType >= 0 && entry.mirType != used)
        verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood",
                                                "The list gives %1 mirroring; the dump used %2."))
                             .arg(mirroringName(entry.mirType), mirroringName(used));
    if (entry.battery >= 0 && (entry.battery != 0) != settings.battery)
        verdict.lines << (entry.battery != 0
                              ? text(QT_TRANSLATE_NOOP("KnownGood", "The list gives a battery; "
                                                                    "the dump has no save RAM."))
                              : text(QT_TRANSLATE_NOOP("KnownGood",
                                                       "The list gives no battery; the dump "
                                                       "has save RAM.")));
    return verdict;
}

bool readLocalFile(const QByteArray& localPath, QByteArray* bytes, QString* error) {
    const int64_t size = localFileSize(localPath.constData());
    if (size >= 0 && size < INT32_MAX) {
        bytes->resize(int(size));
        if (readFileAt(localPath.constData(), bytes->data(), uint32_t(size), 0) == uint32_t(size))
            return true;
    }
    bytes->clear();
    *error =
        text(QT_TRANSLATE_NOOP("KnownGood", "Cannot read %1: %2"))
            .arg(QString::fromUtf8(localPath), QString::fromLocal8Bit(lastFailureReason().c_str()));
    return false;
}

KnownGoodVerdict checkNesFile(const KnownGoodList& list, const QByteArray& localPath,
                              QByteArray* image) {
    QByteArray bytes;
    QString error;
    if (!readLocalFile(localPath, &bytes, &error)) {
        KnownGoodVerdict verdict;
        verdict.lines << error;
        return verdict;
    }
    DumpSettings settings;
    if (bytes.size() >= NES_HEADER_BYTES && bytes.startsWith("NES\x1A")) {
        const auto* header = reinterpret_cast<const uint8_t*>(bytes.constData());
        settings.mapper = headerMapper(header);
        settings.mirType = (header[6] & 0x08)   ? MIR_4SCREEN
                           : (header[6] & 0x01) ? MIR_VERTICAL
                                                : MIR_HORIZONTAL;
        settings.battery = (header[6] & 0x02) != 0;
    }
    if (image != nullptr)
        *image = bytes;
    return checkDumpAgainstList(list, bytes, settings);
}

SubmapperUpdate writeListSubmapper(const QByteArray& localPath, QByteArray image,
                                   const KnownGoodEntry& entry) {
    SubmapperUpdate update;
    if (entry.submapper <= 0 || entry.submapper > 15)
        return update;
    const auto* header = reinterpret_cast<const uint8_t*>(image.constData());
    if (image.size() < NES_HEADER_BYTES || !image.startsWith("NES\x1A") || !isNes2Header(header) ||
        (header[8] >> 4) == entry.submapper)
        return update;
    image[8] = char((image[8] & 0x0F) | (entry.submapper << 4));
    if (saveFileAtomic(localPath.constData(), image.constData(), uint32_t(image.size())) !=
        uint32_t(image.size())) {
        update.ok = false;
        update.line = QCoreApplication::translate("FamicomThread", "Save file error.");
        return update;
    }
    update.line =
        text(QT_TRANSLATE_NOOP("KnownGood", "The header now gives submapper %1, from the list."))
            .arg(entry.submapper);
    return update;
}
