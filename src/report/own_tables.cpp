/*
 * Keeps the cartridge tables read from files and adds to the user's own one what a matched dump
 * teaches. Loading fills a fresh pair of tables, hands their addresses to the lookups and then
 * stores the pair in a static, which must keep it alive for as long as lookups use it. Learning
 * turns a dump and its list entry into a LearnedCartridge, writes that as table rows, and loads
 * everything again from disk so that the lookups see it.
 */
#include "own_tables.h"

#include "channel.h"
#include "database.h"
#include "nes_header.h"
#include "table_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("CartridgeTables", source);
}

const char ROM_FILE[] = "rom_table.tsv";
const char RELEASE_FILE[] = "release_table.tsv";

// One generation of tables, held together because the lookups are given pointers to own and extra.
// The folder is remembered so that learnCartridge can reload the same set.
struct LoadedTables {
    CartridgeTables own;
    CartridgeTables extra;
    QString folder;
};

// Holds null until loadCartridgeTables has run once, so a caller has to test it before reading the
// folder.
std::unique_ptr<LoadedTables>& loaded() {
    static std::unique_ptr<LoadedTables> tables;
    return tables;
}

// Reads one table file into `add`; a missing file is no problem.
void readTable(const QString& path, QStringList* problems,
               void (CartridgeTables::*add)(const std::string&, const std::string&,
                                            std::vector<TableProblem>*),
               CartridgeTables& tables) {
    // The pointer to member in add lets the ROM and the release file share the opening and error
    // handling here.
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << text(QT_TRANSLATE_NOOP("CartridgeTables", "%1: cannot read: %2"))
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    std::vector<TableProblem> found;
    (tables.*add)(std::string(bytes.constData(), std::size_t(bytes.size())),
                  QDir::toNativeSeparators(path).toStdString(), &found);
    for (const TableProblem& problem : found)
        *problems << text(QT_TRANSLATE_NOOP("CartridgeTables", "%1:%2: %3; the row is skipped"))
                         .arg(QString::fromStdString(problem.file))
                         .arg(problem.line)
                         .arg(QString::fromStdString(problem.message));
}

void readFolder(const QString& folder, CartridgeTables& tables, QStringList* problems) {
    const QDir dir(folder);
    readTable(dir.filePath(QLatin1String(ROM_FILE)), problems, &CartridgeTables::addRomTable,
              tables);
    readTable(dir.filePath(QLatin1String(RELEASE_FILE)), problems,
              &CartridgeTables::addReleaseTable, tables);
}

// A text the tables accept: no control characters (tabs and line ends would break the row),
// nothing outside the Basic Multilingual Plane, at most `length` characters.
QString tableText(const QString& value, int length) {
    QString out;
    for (const QChar c : value) {
        const ushort code = c.unicode();
        // Characters are replaced one for one, so a tab becomes one question mark and a surrogate
        // pair becomes two.
        out += (code < 0x20 || (code >= 0x7F && code <= 0x9F) || c.isSurrogate()) ? QChar('?') : c;
    }
    // Cutting comes before trimming, so a blank left at the cut end goes as well. A text with
    // nothing left becomes "?", which keeps the column from being empty.
    out = out.left(length).trimmed();
    return out.isEmpty() ? QStringLiteral("?") : out;
}

const char* ramNote(int ramSize) {
    switch (ramSize) {
    case 0:
        return "-";
    case 2048:
        return "SRAM 2KB";
    case 4096:
        return "SRAM 4KB";
    case 8192:
        return "SRAM 8KB";
    case 16384:
        return "SRAM 16KB";
    case 32768:
        return "SRAM 32KB";
    default:
        return "??";
    }
}

// The file's lines but its header and those whose column `column` holds `key`, then `row`.
QByteArray replaceRow(const QByteArray& old, const char* header, int column, const QByteArray& key,
                      const QByteArray& row) {
    // The given header takes the place of the old first line, whatever that held, which is why the
    // loop starts at 1. Empty old content yields just the header and the new row.
    QByteArray out = QByteArray(header) + '\n';
    const QList<QByteArray> lines = old.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Without this a file with Windows line ends would keep a carriage return in its last
        // column, and the comparison below could miss a match there.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Upper-casing both sides makes 1a2b and 1A2B the same key. A row too short to have the
        // column gives an empty value, so it is kept unless the key is empty too.
        if (line.split('\t').value(column).toUpper() == key.toUpper())
            continue;
        out += line + '\n';
    }
    // The new row goes last, so a replaced row moves to the end of the file.
    return out + row + '\n';
}

bool saveTable(const QString& path, const QByteArray& bytes) {
    const QByteArray local = QFile::encodeName(path);
    return saveFileAtomic(local.constData(), bytes.constData(), uint32_t(bytes.size())) ==
           uint32_t(bytes.size());
}

QByteArray readAllOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString ownTableFolder() {
    // GenericDataLocation adds no organisation or application name, so the path does not depend on
    // what the running program calls itself.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("vexa3"));
}

QString databaseFolder(const QString& option, const QString& setting) {
    if (!option.isEmpty())
        return option;
    // A variable that is set but empty counts as not given and falls through to the setting.
    const QString environment = qEnvironmentVariable(DATABASE_ENVIRONMENT);
    return environment.isEmpty() ? setting : environment;
}

QStringList loadCartridgeTables(const QString& folder) {
    auto tables = std::make_unique<LoadedTables>();
    QStringList problems;
    readFolder(ownTableFolder(), tables->own, &problems);
    tables->folder = folder;
    if (!folder.isEmpty()) {
        // A folder that is not there costs only a message: the user's own table is still put to
        // use, and the folder name stays stored for the next reload.
        if (!QFileInfo(folder).isDir())
            problems << text(QT_TRANSLATE_NOOP("CartridgeTables",
                                               "The database folder %1 does not exist."))
                            .arg(QDir::toNativeSeparators(folder));
        else
            readFolder(folder, tables->extra, &problems);
    }
    // The new addresses must be handed over before the assignment below destroys the old pair.
    // Moving the unique_ptr does not move the tables themselves, so these pointers stay valid.
    useCartridgeTables(&tables->own, &tables->extra);
    loaded() = std::move(tables); // the old tables go only once nothing points into them
    return problems;
}

// Sizes and checksums come from the dump's bytes, while the entry overrides mapper, mirroring and
// save size where it gives them. Without a header the sizes stay 0, and learnCartridge then
// refuses the result.
LearnedCartridge learnedFromDump(const QByteArray& nesFile, const KnownGoodEntry& entry,
                                 uint32_t idCrc, int mirType, int ramSize) {
    LearnedCartridge cartridge;
    cartridge.idCrc = idCrc;
    cartridge.title = entry.name;
    const bool headered = nesFile.size() >= NES_HEADER_BYTES && nesFile.startsWith("NES\x1A");
    if (headered) {
        const auto* header = reinterpret_cast<const uint8_t*>(nesFile.constData());
        // A trainer sits between the header and PRG and shifts both areas. With one, and 32768
        // bytes of PRG, CHR starts at 16 + 512 + 32768 = 33296.
        const int trainer = (header[6] & 0x04) ? 512 : 0;
        cartridge.mapper = headerMapper(header);
        // A negative size is raised to 0, because mid() takes a length of -1 as everything up to
        // the end of the file.
        cartridge.prgSize = int(qMax<int64_t>(headerPrgSize(header), 0));
        cartridge.chrSize = int(qMax<int64_t>(headerChrSize(header), 0));
        const QByteArray prg = nesFile.mid(NES_HEADER_BYTES + trainer, cartridge.prgSize);
        const QByteArray chr =
            nesFile.mid(NES_HEADER_BYTES + trainer + cartridge.prgSize, cartridge.chrSize);
        cartridge.prgCrc = crc32(prg.constData(), uint32_t(prg.size()));
        cartridge.chrCrc = crc32(chr.constData(), uint32_t(chr.size()));
    }
    // The list knows the board better than the settings a dump was tried with.
    if (entry.mapper >= 0)
        cartridge.mapper = entry.mapper;
    cartridge.mirType = entry.mirType >= 0 ? entry.mirType : mirType;
    // An entry that says 0 is an answer and overrides ramSize; only a negative value falls back to
    // the setting.
    cartridge.ramSize = entry.prgNvram >= 0 ? entry.prgNvram : ramSize;
    return cartridge;
}

QString learnCartridge(const LearnedCartridge& cartridge, bool* ok) {
    if (ok != nullptr)
        *ok = false;
    if (cartridge.mapper < 0 || cartridge.mapper > 255 || cartridge.prgSize <= 0)
        return text(QT_TRANSLATE_NOOP("CartridgeTables",
                                      "Not added to your own table: the tables hold mappers 0 "
                                      "to 255 only."));
    const QString folder = ownTableFolder();
    if (!QDir().mkpath(folder))
        return text(QT_TRANSLATE_NOOP("CartridgeTables", "Cannot make the folder %1."))
            .arg(QDir::toNativeSeparators(folder));
    const QString title = tableText(cartridge.title, 83);
    // The entry below gets a bare pointer into this string, so the string must live until
    // romTableLine has made the row.
    const std::u16string title16 = title.toStdU16String();
    const int mirType = cartridge.mirType == 2 ? MIR_AUTO : cartridge.mirType;
    const RomEntry rom{title16.c_str(),     mirType,          cartridge.ramSize > 0 ? 1 : 0,
                       cartridge.prgCrc,    uint32_t(cartridge.prgSize), cartridge.chrCrc,
                       uint32_t(cartridge.chrSize), cartridge.idCrc, cartridge.mapper};
    const QString romPath = QDir(folder).filePath(QLatin1String(ROM_FILE));
    const QByteArray romRow = QByteArray::fromStdString(romTableLine(rom));
    // The key is cut from the finished row, not formatted apart, so it is spelled just as the
    // column that replaceRow compares. Columns count from 0.
    const QByteArray key = QByteArray::fromStdString(romTableLine(rom)).split('\t').value(7);
    bool saved = saveTable(romPath, replaceRow(readAllOf(romPath), ROM_TABLE_HEADER, 7, key, romRow));
    // The save's size has its place only in the release table; its other texts are unknown.
    if (saved && cartridge.ramSize > 0) {
        const std::u16string unknown = u"?";
        const std::u16string titleEn = title.left(77).toStdU16String();
        const std::u16string titleJp = title.left(42).toStdU16String();
        const std::string note = ramNote(cartridge.ramSize);
        // The notes are plain ASCII, so widening each char by itself is a correct conversion to
        // UTF-16.
        const std::u16string note16(note.begin(), note.end());
        // Sizes go into the release row in KiB, where the ROM row has bytes: 32768 bytes of PRG
        // become 32.
        const ReleaseEntry release{titleEn.c_str(), unknown.c_str(), unknown.c_str(),
                                   titleJp.c_str(), mirType, cartridge.prgCrc,
                                   cartridge.prgSize / 1024, cartridge.chrCrc,
                                   cartridge.chrSize / 1024, cartridge.mapper, note16.c_str()};
        const QString releasePath = QDir(folder).filePath(QLatin1String(RELEASE_FILE));
        const QByteArray releaseRow = QByteArray::fromStdString(releaseTableLine(release));
        saved = saveTable(releasePath, replaceRow(readAllOf(releasePath), RELEASE_TABLE_HEADER, 5,
                                                  releaseRow.split('\t').value(5), releaseRow));
    }
    // A failed release save ends here too, with the new ROM row already on disk but the tables of
    // this process not reloaded.
    if (!saved)
        return text(QT_TRANSLATE_NOOP("CartridgeTables", "Cannot write your own table in %1: %2"))
            .arg(QDir::toNativeSeparators(folder),
                 QString::fromLocal8Bit(lastFailureReason().c_str()));
    // This process finds it too, from now on.
    loadCartridgeTables(loaded() ? loaded()->folder : QString());
    if (ok != nullptr)
        *ok = true;
    return text(QT_TRANSLATE_NOOP("CartridgeTables",
                                  "Added to your own table (%1): Info will know this cartridge."))
        .arg(QDir::toNativeSeparators(folder));
}
