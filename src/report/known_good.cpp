/*
 * Reads a list of known-good dumps, checks a dump against it and rebuilds a dump's NES header from
 * the entry that matched. The list is parsed from XML or ClrMamePro text into the same entries,
 * through shared value readers, and a parse error leaves no entries behind. The check hashes the
 * file with and without its header, and its PRG and CHR parts, then takes the first entry that
 * fits and compares its settings with the dump's. That entry can go on to the header functions:
 * one builds a corrected image in memory, the other saves it over the file. Throughout, a negative
 * number in an entry means that the list does not give the value.
 */
#include "known_good.h"

#include "channel.h"
#include "database.h"
#include "nes_header.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>

#include <cctype>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("KnownGood", source);
}

// A missing checksum is fine and leaves `hasCrc` as it was. Text that is not hexadecimal, or does
// not fit in 32 bits, returns false, and that rejects the whole list.
bool takeCrc(const QStringRef& value, KnownGoodRom& rom) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    rom.crc = value.toUInt(&ok, 16);
    rom.hasCrc = ok;
    return ok;
}

// An empty value leaves `size` untouched. A negative one is refused, because romMatches() reads a
// negative size as "not given".
bool takeSize(const QStringRef& value, qint64& size) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    size = value.toLongLong(&ok, 10);
    return ok && size >= 0;
}

// Same rules as takeSize(): empty keeps the caller's value, and a negative number is an error so
// that it cannot pass for "not given".
bool takeInt(const QStringRef& value, int& number) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    number = value.toInt(&ok, 10);
    return ok && number >= 0;
}

// A <rom>, <prgrom> or <chrrom>: Logiqx calls the checksum "crc", the NES 2.0 database "crc32".
bool readRom(const QXmlStreamAttributes& attributes, KnownGoodRom& rom) {
    // Lower case, because romMatches() compares this byte for byte with the output of toHex(),
    // which is lower case.
    rom.sha1 = attributes.value(QLatin1String("sha1")).toString().toLower().toLatin1();
    const QStringRef crc = attributes.hasAttribute(QLatin1String("crc32"))
                               ? attributes.value(QLatin1String("crc32"))
                               : attributes.value(QLatin1String("crc"));
    return takeCrc(crc, rom) && takeSize(attributes.value(QLatin1String("size")), rom.size);
}

// A missing or unknown letter gives -1, which the check and the header repair take as "the list
// does not say"; it is not an error.
int mirroringCode(const QStringRef& value) {
    if (value == QLatin1String("H"))
        return MIR_HORIZONTAL;
    if (value == QLatin1String("V"))
        return MIR_VERTICAL;
    if (value == QLatin1String("4"))
        return MIR_4SCREEN;
    if (value == QLatin1String("1"))
        return MIR_AUTO; // one-screen, which only the mapper chooses
    return -1;
}

bool readPcb(const QXmlStreamAttributes& attributes, KnownGoodEntry& entry) {
    entry.mirType = mirroringCode(attributes.value(QLatin1String("mirroring")));
    // The && chain stops at the first bad number; the fields after it stay unread, which does no
    // harm as the whole list is then dropped.
    return takeInt(attributes.value(QLatin1String("mapper")), entry.mapper) &&
           takeInt(attributes.value(QLatin1String("submapper")), entry.submapper) &&
           takeInt(attributes.value(QLatin1String("battery")), entry.battery);
}

// <prgram>, <prgnvram>, <chrram> and <chrnvram> of the NES 2.0 database: a size each.
int* ramField(const QStringRef& name, KnownGoodEntry& entry) {
    if (name == QLatin1String("prgram"))
        return &entry.prgRam;
    if (name == QLatin1String("prgnvram"))
        return &entry.prgNvram;
    if (name == QLatin1String("chrram"))
        return &entry.chrRam;
    if (name == QLatin1String("chrnvram"))
        return &entry.chrNvram;
    // Null tells the parser that the element is none of the memory sizes, and it is passed over.
    return nullptr;
}

// The NES 2.0 database names a game by its file's path, in a comment inside <game>.
QString nameFromPath(const QString& comment) {
    // Cuts at both kinds of slash and keeps the last piece, so "Folder\Sub/Game (U).nes" becomes
    // "Game (U)" once the suffix is chopped.
    QString name =
        comment.trimmed().section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1).trimmed();
    if (name.endsWith(QLatin1String(".nes"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString malformedAt(qint64 line, const QString& why) {
    return text(QT_TRANSLATE_NOOP("KnownGood", "The known-good list is malformed at line %1: %2"))
        .arg(line)
        .arg(why);
}

QString notANumber() {
    return text(QT_TRANSLATE_NOOP("KnownGood", "a value is not a number"));
}

// Both parsers end here. An error discards the entries read before it, so a half-read list is
// never used for a verdict, and a list without entries becomes an error of its own.
void finish(KnownGoodList& list) {
    if (!list.error.isEmpty())
        list.entries.clear();
    else if (list.entries.isEmpty())
        list.error = text(QT_TRANSLATE_NOOP("KnownGood", "The known-good list holds no game."));
}

// Pulls tokens one by one and fills a single `entry` from the elements between a game's start and
// end tags. The loop stops at the end, at an XML error or at the first bad value.
KnownGoodList parseXmlList(const QByteArray& xml) {
    KnownGoodList list;
    QXmlStreamReader reader(xml);
    KnownGoodEntry entry;
    bool inGame = false;
    bool valuesOk = true;
    while (!reader.atEnd() && valuesOk) {
        reader.readNext();
        if (reader.isDTD()) {
            // Entities are how a small file grows into gigabytes; no real list declares one.
            if (!reader.entityDeclarations().isEmpty() ||
                reader.text().contains(QLatin1String("<!ENTITY"))) {
                list.error = text(QT_TRANSLATE_NOOP("KnownGood",
                                                    "The known-good list declares XML entities "
                                                    "(line %1); a list has no use for them, so it "
                                                    "is not read."))
                                 .arg(reader.lineNumber());
                // Can leave without finish(): a DTD comes before the root element, so no entry has
                // been collected yet.
                return list;
            }
        } else if (reader.isComment()) {
            // Only the first comment that yields a name counts, and only if the element had no
            // name attribute of its own.
            if (inGame && entry.name.isEmpty())
                entry.name = nameFromPath(reader.text().toString());
        } else if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("game") || name == QLatin1String("machine")) {
                // Starts from a fresh entry, or fields the new game does not give would keep the
                // values of the game before.
                entry = KnownGoodEntry();
                entry.name = attributes.value(QLatin1String("name")).toString();
                inGame = true;
            } else if (!inGame) {
                // Elements outside a game, such as the root or a list's own header, carry nothing
                // for an entry.
                continue;
            } else if (name == QLatin1String("rom")) {
                KnownGoodRom rom;
                valuesOk = readRom(attributes, rom);
                // Added even when a value was bad; `valuesOk` then ends the loop and finish()
                // clears the entries.
                entry.roms << rom;
            } else if (name == QLatin1String("prgrom")) {
                valuesOk = readRom(attributes, entry.prg);
            } else if (name == QLatin1String("chrrom")) {
                valuesOk = readRom(attributes, entry.chr);
            } else if (name == QLatin1String("pcb")) {
                valuesOk = readPcb(attributes, entry);
            } else if (name == QLatin1String("console")) {
                valuesOk =
                    takeInt(attributes.value(QLatin1String("type")), entry.consoleType) &&
                    takeInt(attributes.value(QLatin1String("region")), entry.timing);
            } else if (int* size = ramField(name, entry)) {
                valuesOk = takeInt(attributes.value(QLatin1String("size")), *size);
            }
        } else if (reader.isEndElement() && inGame &&
                   (reader.name() == QLatin1String("game") ||
                    reader.name() == QLatin1String("machine"))) {
            // Stored at the end tag, when the child elements have all been read. Clearing `inGame`
            // keeps later comments and elements from altering the entry.
            list.entries << entry;
            inGame = false;
        }
    }
    // A bad value is reported before any XML error, with the line the reader had reached. Input
    // cut off in the middle shows up as a reader error, so it is rejected too.
    if (!valuesOk || reader.hasError())
        list.error = malformedAt(reader.lineNumber(), valuesOk ? reader.errorString() : notANumber());
    finish(list);
    return list;
}

// The tokens of a ClrMamePro DAT: parentheses, words and quoted texts, with their line.
class ClrMameProTokens {
public:
    // End is the end of the data, and Bad a quoted text left open on its line. Bad does not move
    // the position, so asking again gives Bad again.
    enum Kind { Open, Close, Word, End, Bad };

    explicit ClrMameProTokens(const QByteArray& data) : data(data) {
        // Skips the three bytes of a UTF-8 byte order mark, which would otherwise become part of
        // the first word.
        if (data.startsWith("\xEF\xBB\xBF"))
            at = 3;
    }

    // Writes `*word` only when it returns Word; for other kinds the caller's old content stays.
    Kind next(QByteArray* word) {
        // The cast is needed because std::isspace is undefined for negative values, which bytes
        // from 0x80 up give where char is signed.
        while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) {
            if (data[at] == '\n')
                ++line;
            ++at;
        }
        if (at >= data.size())
            return End;
        const char c = data[at];
        if (c == '(' || c == ')') {
            ++at;
            return c == '(' ? Open : Close;
        }
        if (c == '"') {
            const int close = data.indexOf('"', at + 1);
            const int newline = data.indexOf('\n', at + 1);
            // A quoted text must close before the next newline. This confines a missing quote to
            // its own line, and it keeps `line` right, since newlines are counted only in the
            // whitespace loop above.
            if (close < 0 || (newline >= 0 && newline < close))
                return Bad;
            *word = data.mid(at + 1, close - at - 1);
            at = close + 1;
            return Word;
        }
        // The first character is neither space, parenthesis nor quote here, so a word has at least
        // one byte and each call moves forward.
        const int begin = at;
        while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at])) &&
               data[at] != '(' && data[at] != ')' && data[at] != '"')
            ++at;
        *word = data.mid(begin, at - begin);
        return Word;
    }

    int line = 1;

private:
    // A reference, not a copy: the bytes must outlive the tokenizer.
    const QByteArray& data;
    int at = 0;
};

// True for a word followed by "(", as in `clrmamepro (`. XML fails at the second token: `<?xml
// version="1.0"?>` gives the words `<?xml` and `version=`. Empty data gives End and also goes to
// the XML parser.
bool startsLikeClrMamePro(const QByteArray& data) {
    ClrMameProTokens tokens(data);
    QByteArray word;
    return tokens.next(&word) == ClrMameProTokens::Word &&
           tokens.next(&word) == ClrMameProTokens::Open;
}

// A recursive parser in which each block reader starts after its "(" and consumes the matching
// ")". The first failure returns false through every level up to parse(), so no reader tries to
// recover.
class ClrMameProParser {
public:
    explicit ClrMameProParser(const QByteArray& data) : tokens(data) {}

    KnownGoodList parse() {
        QByteArray block;
        for (;;) {
            // Between blocks is the only place where the end of the data is a normal finish;
            // inside a block fail() reports it.
            const ClrMameProTokens::Kind kind = tokens.next(&block);
            if (kind == ClrMameProTokens::End)
                break;
            if (kind != ClrMameProTokens::Word) {
                fail(kind, text(QT_TRANSLATE_NOOP("KnownGood", "a block name was expected")));
                break;
            }
            QByteArray unused;
            const ClrMameProTokens::Kind open = tokens.next(&unused);
            if (open != ClrMameProTokens::Open) {
                fail(open, text(QT_TRANSLATE_NOOP("KnownGood", "\"(\" was expected after %1"))
                               .arg(QString::fromUtf8(block)));
                break;
            }
            // Blocks other than games, such as the list's header, are read through and dropped,
            // which keeps the parentheses in step.
            const bool ok = block == "game" || block == "machine" ? readGame() : skipBlock();
            if (!ok)
                break;
        }
        finish(list);
        return list;
    }

private:
    // Reads `key value` pairs up to the block's ")", handing each to `take`; a nested block goes
    // to `nested` with its key.
    template <typename Take, typename Nested> bool readPairs(Take take, Nested nested) {
        // One pair of buffers serves the whole block, and both callbacks get references into it,
        // so they must copy what they keep.
        QByteArray key, value;
        for (;;) {
            const ClrMameProTokens::Kind kind = tokens.next(&key);
            if (kind == ClrMameProTokens::Close)
                return true;
            if (kind != ClrMameProTokens::Word)
                return fail(kind, text(QT_TRANSLATE_NOOP("KnownGood", "a name was expected")));
            const ClrMameProTokens::Kind valueKind = tokens.next(&value);
            // The "(" is consumed by now, so `nested` must read up to and including the matching
            // ")" before it returns true.
            if (valueKind == ClrMameProTokens::Open) {
                if (!nested(key))
                    return false;
            } else if (valueKind == ClrMameProTokens::Word) {
                // A false return from `take` means a bad number, whatever the key was.
                if (!take(key, value))
                    return fail(valueKind, notANumber());
            } else {
                return fail(valueKind, text(QT_TRANSLATE_NOOP("KnownGood", "%1 has no value"))
                                           .arg(QString::fromUtf8(key)));
            }
        }
    }

    bool skipBlock() {
        // Real lists nest two deep; a deeper file is no list and must not exhaust the stack.
        if (++depth > MAX_DEPTH)
            return fail(ClrMameProTokens::Word,
                        text(QT_TRANSLATE_NOOP("KnownGood", "blocks are nested too deeply")));
        const bool ok = readPairs([](const QByteArray&, const QByteArray&) { return true; },
                                  [this](const QByteArray&) { return skipBlock(); });
        // Not reached when the depth check fails, but that failure ends the parse, so the count is
        // not used again. With a limit of 16, the seventeenth skipped block inside another is
        // refused.
        --depth;
        return ok;
    }

    // Takes the name and the rom blocks; other keys are ignored and other blocks skipped. A game
    // may hold several rom blocks, and each becomes its own KnownGoodRom. The entry is stored only
    // if the whole block was read.
    bool readGame() {
        KnownGoodEntry entry;
        const bool ok = readPairs(
            [&entry](const QByteArray& key, const QByteArray& value) {
                if (key == "name")
                    entry.name = QString::fromUtf8(value);
                return true;
            },
            [this, &entry](const QByteArray& key) {
                if (key != "rom")
                    return skipBlock();
                KnownGoodRom rom;
                const bool romOk = readPairs(
                    [&rom](const QByteArray& name, const QByteArray& value) {
                        // Needs a name of its own: QStringRef only points at the string, which
                        // must live until the number is converted.
                        const QString number = QString::fromLatin1(value);
                        if (name == "crc")
                            return takeCrc(QStringRef(&number), rom);
                        if (name == "size")
                            return takeSize(QStringRef(&number), rom.size);
                        if (name == "sha1")
                            rom.sha1 = value.toLower();
                        return true;
                    },
                    [this](const QByteArray&) { return skipBlock(); });
                entry.roms << rom;
                return romOk;
            });
        if (ok)
            list.entries << entry;
        return ok;
    }

    // Returns false in every case, so that callers can write `return fail(...)`. The first error
    // is kept. For Bad and End the token explains the failure better than the caller can, so `why`
    // is used only for the other kinds.
    bool fail(ClrMameProTokens::Kind kind, const QString& why) {
        if (!list.error.isEmpty())
            return false;
        if (kind == ClrMameProTokens::Bad)
            list.error = malformedAt(
                tokens.line, text(QT_TRANSLATE_NOOP("KnownGood", "a quoted text does not end on "
                                                                 "its line")));
        else if (kind == ClrMameProTokens::End)
            list.error = malformedAt(
                tokens.line,
                text(QT_TRANSLATE_NOOP("KnownGood", "the file ends inside a block")));
        else
            list.error = malformedAt(tokens.line, why);
        return false;
    }

    static constexpr int MAX_DEPTH = 16;
    ClrMameProTokens tokens;
    KnownGoodList list;
    int depth = 0;
};

struct Digest {
    quint32 crc = 0;
    QByteArray sha1;
    qint64 size = 0;
};

// The SHA-1 is kept as lower-case hex, the form in which the parsers store the list's checksums.
Digest digest(const QByteArray& bytes) {
    return {crc32(bytes.constData(), uint32_t(bytes.size())),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(), bytes.size()};
}

// A rom matches when every checksum it gives matches, and it gives at least one.
bool romMatches(const KnownGoodRom& rom, const Digest& d) {
    // Size alone proves nothing, so an entry without checksums must not match; this also covers a
    // `prg` or `chr` that the list never filled in.
    if (!rom.hasCrc && rom.sha1.isEmpty())
        return false;
    return (rom.size < 0 || rom.size == d.size) && (!rom.hasCrc || rom.crc == d.crc) &&
           (rom.sha1.isEmpty() || rom.sha1 == d.sha1);
}

// Anything but vertical and four-screen reads as horizontal, MIR_AUTO included, in line with how a
// header stores it.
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

QString sizeText(int bytes) {
    if (bytes < 0)
        return text(QT_TRANSLATE_NOOP("KnownGood", "not given"));
    // Whole KiB only when nothing is lost: 32768 gives "32 KiB", 24592 leaves a remainder of 16
    // and gives "24592 B", and 0 gives "0 KiB".
    if (bytes % 1024 != 0)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 KiB").arg(bytes / 1024);
}

QString numberText(int value) {
    return value < 0 ? text(QT_TRANSLATE_NOOP("KnownGood", "not given")) : QString::number(value);
}

// One line per field that differs between two headers; `before` null for a file without one.
QStringList headerChanges(const uint8_t* before, const uint8_t* after) {
    const NesHeaderFields a = readNesHeader(after);
    NesHeaderFields b;
    QString kindBefore = text(QT_TRANSLATE_NOOP("KnownGood", "none"));
    if (before != nullptr) {
        b = readNesHeader(before);
        kindBefore = isNes2Header(before) ? QStringLiteral("NES 2.0") : QStringLiteral("iNES");
    } else {
        // With no header before, -1 makes the helpers below print "not given" on the left side.
        // `battery` is a bool with no such value, so its row tests `before` instead.
        b.mapper = b.submapper = b.prgSize = b.chrSize = b.ramSize = b.prgRam = b.chrRam =
            b.chrNvram = b.consoleType = b.timing = b.mirType = -1;
    }
    const QString kindAfter = isNes2Header(after) ? QStringLiteral("NES 2.0") : QStringLiteral("iNES");
    const QString none = numberText(-1);
    const auto mirroring = [&none](int code) { return code < 0 ? none : mirroringName(code); };
    const auto yesNo = [](bool value) {
        return value ? text(QT_TRANSLATE_NOOP("KnownGood", "yes"))
                     : text(QT_TRANSLATE_NOOP("KnownGood", "no"));
    };
    // The memory names read the same in every language.
    struct Row {
        QString label;
        QString before, after;
    };
    // `ramSize` is the battery-backed PRG memory, hence its place in the PRG NVRAM row, while
    // `prgRam` is the volatile part.
    const Row rows[] = {
        {text(QT_TRANSLATE_NOOP("KnownGood", "Header")), kindBefore, kindAfter},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Mapper")), numberText(b.mapper), numberText(a.mapper)},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Submapper")), numberText(b.submapper),
         numberText(a.submapper)},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Mirroring")), mirroring(b.mirType),
         mirroring(a.mirType)},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Battery")), before ? yesNo(b.battery) : none,
         yesNo(a.battery)},
        {QStringLiteral("PRG ROM"), sizeText(b.prgSize), sizeText(a.prgSize)},
        {QStringLiteral("CHR ROM"), sizeText(b.chrSize), sizeText(a.chrSize)},
        {QStringLiteral("PRG RAM"), sizeText(b.prgRam), sizeText(a.prgRam)},
        {QStringLiteral("PRG NVRAM"), sizeText(b.ramSize), sizeText(a.ramSize)},
        {QStringLiteral("CHR RAM"), sizeText(b.chrRam), sizeText(a.chrRam)},
        {QStringLiteral("CHR NVRAM"), sizeText(b.chrNvram), sizeText(a.chrNvram)},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Console type")), numberText(b.consoleType),
         numberText(a.consoleType)},
        {text(QT_TRANSLATE_NOOP("KnownGood", "Timing")), numberText(b.timing),
         numberText(a.timing)},
    };
    QStringList lines;
    for (const Row& row : rows) {
        // Compares the texts shown, not the raw values, so a change the reader could not see gives
        // no line.
        if (row.before != row.after)
            lines << QStringLiteral("%1: %2 -> %3").arg(row.label, row.before, row.after);
    }
    return lines;
}

} // namespace

KnownGoodList parseKnownGoodList(const QByteArray& bytes) {
    // Chosen by content: lists are renamed freely, and a .dat may hold either form.
    if (startsLikeClrMamePro(bytes))
        return ClrMameProParser(bytes).parse();
    return parseXmlList(bytes);
}

// A file that cannot be opened gives a list with only an error, the same shape as a list that
// failed to parse, so callers need one test.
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

// The verdict's lines start with both checksum lines, match or not. After a match come the entry's
// name and a line for each setting on which list and dump disagree; those are remarks and do not
// undo `found`.
KnownGoodVerdict checkDumpAgainstList(const KnownGoodList& list, const QByteArray& nesFile,
                                      const DumpSettings& settings) {
    KnownGoodVerdict verdict;
    const bool headered = nesFile.size() >= NES_HEADER_BYTES && nesFile.startsWith("NES\x1A");
    // Without a header the "bare" ROM is the file itself, and both digests come out the same.
    const QByteArray rom = headered ? nesFile.mid(NES_HEADER_BYTES) : nesFile;
    const Digest whole = digest(nesFile);
    const Digest bare = digest(rom);
    // The CRC is padded to eight digits: 0x1A2B prints as 00001a2b.
    verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood", "ROM without header: CRC-32 %1, SHA-1 %2"))
                         .arg(bare.crc, 8, 16, QChar('0'))
                         .arg(QString::fromLatin1(bare.sha1));
    verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood", "Whole file: CRC-32 %1, SHA-1 %2"))
                         .arg(whole.crc, 8, 16, QChar('0'))
                         .arg(QString::fromLatin1(whole.sha1));
    Digest prg, chr;
    if (headered) {
        const qint64 prgSize = headerPrgSize(reinterpret_cast<const uint8_t*>(nesFile.constData()));
        // Bit 2 of header byte 6 announces a 512-byte trainer between header and PRG; counting it
        // as PRG would shift both parts and spoil their checksums.
        const int trainer = (nesFile[6] & 0x04) ? 512 : 0;
        prg = digest(rom.mid(trainer, int(qMax<qint64>(prgSize, 0))));
        // CHR is everything after PRG. With a trainer and 32768 bytes of PRG it starts at 512 +
        // 32768 = 33280 in the headerless data, and it is empty if nothing follows.
        chr = digest(rom.mid(trainer + int(qMax<qint64>(prgSize, 0))));
    }
    for (const KnownGoodEntry& entry : list.entries) {
        bool match = false;
        // Lists differ in whether their checksums cover the header, so each rom is tried against
        // both digests.
        for (const KnownGoodRom& r : entry.roms)
            match = match || romMatches(r, whole) || romMatches(r, bare);
        // Fallback for entries that give PRG and CHR apart. If the entry has no CHR size, or zero,
        // the dump must have no CHR bytes either; otherwise the CHR checksums must match as well.
        if (!match && headered && romMatches(entry.prg, prg))
            match = entry.chr.size <= 0 ? chr.size == 0 : romMatches(entry.chr, chr);
        if (match) {
            verdict.found = true;
            verdict.entry = entry;
            // The first match wins, so among duplicate entries the list's order decides.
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
    // Mapper-controlled mirroring is written as horizontal. Where the mapper sets mirroring
    // the bit means nothing, so only the four-screen wiring is worth a word there.
    const int used = settings.mirType == MIR_AUTO ? MIR_HORIZONTAL : settings.mirType;
    // The list's mapper is preferred, since the dump's own may be the very setting that is wrong.
    const int mapper = entry.mapper >= 0 ? entry.mapper : settings.mapper;
    const bool boardFixes = !mapperSetsMirroring(mapper, qMax(entry.submapper, 0)) ||
                            entry.mirType == MIR_4SCREEN || used == MIR_4SCREEN;
    // Silent when the list gives no mirroring or one-screen. For example, a list with vertical
    // against a dump with horizontal gives a line on a board with fixed wiring, but none where the
    // mapper switches mirroring.
    if (entry.mirType >= 0 && entry.mirType != MIR_AUTO && entry.mirType != used && boardFixes)
        verdict.lines << text(QT_TRANSLATE_NOOP("KnownGood",
                                                "The list gives %1 mirroring; the dump used %2."))
                             .arg(mirroringName(entry.mirType), mirroringName(used));
    // -1 means the list does not say, so there is nothing to compare; other values count as yes or
    // no.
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
    // The upper limit keeps the size within the int that QByteArray::resize() takes.
    if (size >= 0 && size < INT32_MAX) {
        bytes->resize(int(size));
        if (readFileAt(localPath.constData(), bytes->data(), uint32_t(size), 0) == uint32_t(size))
            return true;
    }
    // Drops what a short read left behind, so callers see the whole file or nothing.
    bytes->clear();
    *error =
        text(QT_TRANSLATE_NOOP("KnownGood", "Cannot read %1: %2"))
            .arg(QString::fromUtf8(localPath), QString::fromLocal8Bit(lastFailureReason().c_str()));
    return false;
}

// Checks a file already on disk, taking the settings from its own header. Without a header the
// DumpSettings defaults are used. `image` may be null; otherwise it receives the bytes read, and a
// failed read leaves it untouched.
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
        // The four-screen bit is tested first because it overrides the other: flags 0x09 have both
        // bits set and mean four-screen, not vertical.
        settings.mirType = (header[6] & 0x08)   ? MIR_4SCREEN
                           : (header[6] & 0x01) ? MIR_VERTICAL
                                                : MIR_HORIZONTAL;
        settings.battery = (header[6] & 0x02) != 0;
    }
    if (image != nullptr)
        *image = bytes;
    return checkDumpAgainstList(list, bytes, settings);
}

// Works in memory only and returns the new image with a list of the changes. The ROM bytes are
// carried over as they are; only the header is replaced, or added where there was none.
HeaderRepair repairHeader(const QByteArray& image, const KnownGoodEntry& entry, bool nes2,
                          bool keepSubmapper) {
    HeaderRepair repair;
    if (!entry.givesHeader()) {
        repair.error = text(QT_TRANSLATE_NOOP("KnownGood",
                                              "The list's entry gives no mapper or ROM sizes to "
                                              "write a header from (the NES 2.0 XML database "
                                              "does)."));
        return repair;
    }
    const bool headered = image.size() >= NES_HEADER_BYTES && image.startsWith("NES\x1A");
    // Points into `image`, and may be read only when `headered` is true; a shorter or headerless
    // file has no header there.
    const auto* oldHeader = reinterpret_cast<const uint8_t*>(image.constData());
    const QByteArray rom = headered ? image.mid(NES_HEADER_BYTES) : image;
    NesHeaderFields old;
    if (headered)
        old = readNesHeader(oldHeader);

    NesHeaderFields fields;
    fields.mapper = entry.mapper;
    // The old submapper survives only if the caller asks and the old header is NES 2.0, as iNES
    // has no field for it. Otherwise the list's is used, or 0 if it gives none.
    fields.submapper =
        keepSubmapper && headered && isNes2Header(oldHeader) ? old.submapper : qMax(entry.submapper, 0);
    fields.prgSize = int(entry.prg.size);
    fields.chrSize = int(qMax<qint64>(entry.chr.size, 0));
    // The list comes first, then the old header, and mapper-controlled mirroring when neither says
    // anything.
    fields.mirType = entry.mirType >= 0 ? entry.mirType : headered ? old.mirType : MIR_AUTO;
    fields.battery = entry.battery > 0;
    fields.ramSize = qMax(entry.prgNvram, 0);
    fields.prgRam = qMax(entry.prgRam, 0);
    // Unlike the other memory sizes, a missing one stays -1 instead of becoming 0, so that
    // writeNesHeader() can tell "not given" from "none".
    fields.chrRam = entry.chrRam >= 0 ? entry.chrRam : -1;
    fields.chrNvram = qMax(entry.chrNvram, 0);
    fields.consoleType = qMax(entry.consoleType, 0);
    fields.timing = qMax(entry.timing, 0);
    // Follows the file, not the list: the trainer's 512 bytes are still in `rom`, and the header
    // must go on announcing them.
    fields.trainer = headered && old.trainer;

    // Added up in 64 bits so that two large sizes cannot overflow an int. A trainer, PRG 262144
    // and CHR 131072 need 393728 bytes. A longer file is accepted and keeps its extra bytes.
    const qint64 needed = (fields.trainer ? 512 : 0) + qint64(fields.prgSize) + fields.chrSize;
    if (rom.size() < needed) {
        repair.error = text(QT_TRANSLATE_NOOP("KnownGood",
                                              "The list's sizes (PRG %1, CHR %2) need %3 bytes; "
                                              "the file holds %4."))
                           .arg(fields.prgSize)
                           .arg(fields.chrSize)
                           .arg(needed)
                           .arg(rom.size());
        return repair;
    }
    // The sizes must be whole units with counts below 0xF00, since a top digit of F in a NES 2.0
    // count selects another notation. The mapper number has 12 bits there, hence 4095.
    const bool countable = fields.prgSize % NES_PRG_UNIT == 0 && fields.chrSize % NES_CHR_UNIT == 0 &&
                           fields.prgSize / NES_PRG_UNIT < 0xF00 && fields.chrSize / NES_CHR_UNIT < 0xF00 &&
                           fields.mapper <= 4095;
    if (!countable || (!nes2 && !inesCanHold(fields))) {
        repair.error = (nes2 ? text(QT_TRANSLATE_NOOP("KnownGood",
                                                      "A NES 2.0 header cannot hold the list's "
                                                      "entry (mapper %1, PRG %2, CHR %3)."))
                             : text(QT_TRANSLATE_NOOP("KnownGood",
                                                      "An iNES header cannot hold the list's "
                                                      "entry (mapper %1, PRG %2, CHR %3); use a "
                                                      "NES 2.0 header.")))
                           .arg(fields.mapper)
                           .arg(fields.prgSize)
                           .arg(fields.chrSize);
        return repair;
    }

    uint8_t header[NES_HEADER_BYTES];
    writeNesHeader(header, fields, nes2);
    // `rom` no longer holds the old header, so a headered file keeps its length and a bare one
    // grows by the header's.
    repair.image = QByteArray(reinterpret_cast<const char*>(header), NES_HEADER_BYTES) + rom;
    repair.changes = headerChanges(headered ? oldHeader : nullptr, header);
    repair.ok = true;
    return repair;
}

// Brings the header of a file on disk into line with the list, and touches only files that have a
// NES 2.0 header; for others it returns without lines. `image` must be the file's current content,
// because the whole file is rewritten from it.
ListHeaderUpdate writeListHeader(const QByteArray& localPath, const QByteArray& image,
                                 const KnownGoodEntry& entry, bool keepSubmapper) {
    ListHeaderUpdate update;
    const auto* header = reinterpret_cast<const uint8_t*>(image.constData());
    if (image.size() < NES_HEADER_BYTES || !image.startsWith("NES\x1A") || !isNes2Header(header))
        return update;
    QByteArray fixed = image;
    QStringList changes;
    if (entry.givesHeader()) {
        const HeaderRepair repair = repairHeader(image, entry, true, keepSubmapper);
        if (!repair.ok) {
            update.ok = false;
            update.lines << repair.error;
            return update;
        }
        fixed = repair.image;
        changes = repair.changes;
    } else if (!keepSubmapper && entry.submapper > 0 && entry.submapper <= 15) {
        // Byte 8 holds the submapper in its high four bits and the mapper's top bits in the low
        // four, which must be kept: 0x01 with submapper 3 becomes 0x31. The limit of 15 above
        // makes the number fit.
        fixed[8] = char((fixed[8] & 0x0F) | (entry.submapper << 4));
    }
    // A header that already agrees with the list causes no write and no message.
    if (fixed == image)
        return update;
    if (saveFileAtomic(localPath.constData(), fixed.constData(), uint32_t(fixed.size())) !=
        uint32_t(fixed.size())) {
        update.ok = false;
        // This message belongs to another translation context, so text(), which is tied to
        // "KnownGood", would not find it.
        update.lines << QCoreApplication::translate("FamicomThread", "Save file error.");
        return update;
    }
    if (changes.isEmpty())
        update.lines << text(QT_TRANSLATE_NOOP("KnownGood",
                                               "The header now gives submapper %1, from the list."))
                            .arg(entry.submapper);
    else
        update.lines << text(QT_TRANSLATE_NOOP("KnownGood", "The header now follows the list:"))
                     << changes;
    return update;
}
