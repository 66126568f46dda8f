// Known-good lists in both formats, the lookup of a dump in them, and the header kinds a dump
// is written with.

#include "database.h"
#include "known_good.h"
#include "nes_header.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// A small dump: iNES header, 16 KiB PRG, 8 KiB CHR, vertical mirroring, mapper 0.
QByteArray sampleDump() {
    QByteArray image(16, 0);
    image.replace(0, 4, "NES\x1A");
    // Byte 4 counts PRG in 16 KiB units and byte 5 counts CHR in 8 KiB units, so 1 and 1 announce
    // the 24576 bytes appended below.
    image[4] = 1;
    image[5] = 1;
    image[6] = 0x01;
    // i * 7 alone would repeat every 256 bytes; i / 251 shifts the pattern as it goes on. Byte 0
    // is 0, while byte 256 is 1792 + 1, which leaves 1.
    for (int i = 0; i < 16384 + 8192; ++i)
        image += char((i * 7 + i / 251) & 0xFF);
    return image;
}

// Gives eight lower-case digits. QString::number drops leading zeros, so 0xabc has to be padded to
// 00000abc to match the form in the verdict lines.
QString crcOf(const QByteArray& bytes) {
    return QString::number(crc32(bytes.constData(), uint32_t(bytes.size())), 16)
        .rightJustified(8, QLatin1Char('0'));
}

QString sha1Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

// Most tests here build a list as text around the checksums of one small dump, parse it, and look
// the dump up in the result. Because the checksums are computed and not written out, the sample
// can change without new constants in the lists. Parsing errors are checked before the lookup, so
// a broken list shows its own message. The last pair of slots tests the header writer and needs no
// list.
class KnownGoodTest : public QObject {
    Q_OBJECT

private slots:
    void lookUp_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("verdict"); // the lines after the two checksum lines
        const QByteArray dump = sampleDump();
        const QByteArray rom = dump.mid(16);
        // %1 is the name and fills two places, %2 the size, %3 the CRC and %4 the SHA-1. A chained
        // arg() call fills the lowest number still left, so the order of the calls below matters.
        const QString logiqx = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<datafile>\n<header><name>Test</name></header>\n"
            "<game name=\"Other\"><rom name=\"o.nes\" size=\"5\" crc=\"01234567\"/></game>\n"
            "<game name=\"%1\">\n<description>%1</description>\n"
            "<rom name=\"g.nes\" size=\"%2\" crc=\"%3\" sha1=\"%4\"/>\n</game>\n</datafile>\n");
        // Lists the 24576 bytes after the header. The CRC is put in upper case to show that the
        // case of the digits does not matter.
        QTest::newRow("DAT, headerless entry")
            << logiqx.arg("Sample (World)").arg(rom.size()).arg(crcOf(rom).toUpper(), sha1Of(rom))
            << QStringList{"Known good: Sample (World)"};
        // Lists the whole file, 24592 bytes with its header, so the lookup has to try the dump in
        // both forms.
        QTest::newRow("DAT, headered entry")
            << logiqx.arg("Sample (Headered)").arg(dump.size()).arg(crcOf(dump), sha1Of(dump))
            << QStringList{"Known good: Sample (Headered)"};
        // The size is right and both checksums are wrong: size alone must not make a match.
        QTest::newRow("DAT, one byte off")
            << logiqx.arg("Sample").arg(rom.size()).arg("deadbeef", sha1Of("x"))
            << QStringList{"Not in the list: a bad dump, or a version the list lacks"};
        // This format gives PRG, CHR and the whole ROM their own checksums, and adds the board's
        // settings: %5 is the mapper, %6 the mirroring and %7 the battery flag.
        const QString nes2 = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<nes20db date=\"2024-01-01\">\n<game>\n"
            "<!-- Games\\Licensed\\Sample Game (Japan).nes -->\n"
            "<prgrom size=\"16384\" crc32=\"%1\" sha1=\"%2\"/>\n"
            "<chrrom size=\"8192\" crc32=\"%3\"/>\n<rom size=\"24576\" crc32=\"%4\"/>\n"
            "<pcb mapper=\"%5\" submapper=\"0\" mirroring=\"%6\" battery=\"%7\"/>\n"
            "</game>\n</nes20db>\n");
        const QByteArray prg = rom.left(16384);
        const QByteArray chr = rom.mid(16384);
        QTest::newRow("NES 2.0 database, settings agree")
            << nes2.arg(crcOf(prg), sha1Of(prg), crcOf(chr), crcOf(rom), "0", "V", "0")
            << QStringList{"Known good: Sample Game (Japan)"};
        // The whole-ROM checksum is not the sample's, so the match has to come from PRG and CHR.
        // Settings that differ add remarks but do not undo the match.
        QTest::newRow("NES 2.0 database, settings differ")
            << nes2.arg(crcOf(prg), sha1Of(prg), crcOf(chr), "00000000", "66", "H", "1")
            << QStringList{"Known good: Sample Game (Japan)",
                           "The list gives mapper 66; the dump used 0.",
                           "The list gives horizontal mirroring; the dump used vertical.",
                           "The list gives a battery; the dump has no save RAM."};
        // PRG matches and CHR does not, which must count as not found and not as a partial match.
        QTest::newRow("NES 2.0 database, other CHR")
            << nes2.arg(crcOf(prg), sha1Of(prg), "12345678", "00000000", "0", "V", "0")
            << QStringList{"Not in the list: a bad dump, or a version the list lacks"};
    }

    void lookUp() {
        QFETCH(QString, xml);
        QFETCH(QStringList, verdict);
        const KnownGoodList list = parseKnownGoodList(xml.toUtf8());
        QCOMPARE(list.error, QString());
        // Mapper and battery stay at their defaults, which the remarks in the differing row report
        // as mapper 0 and no save RAM.
        DumpSettings settings;
        settings.mirType = MIR_VERTICAL;
        const QByteArray dump = sampleDump();
        const KnownGoodVerdict result = checkDumpAgainstList(list, dump, settings);
        // The first two lines carry the dump's checksums whatever the list holds, so the verdict
        // starts at the third.
        QCOMPARE(result.lines.mid(2), verdict);
        QCOMPARE(result.lines.at(0), "ROM without header: CRC-32 " + crcOf(dump.mid(16)) +
                                         ", SHA-1 " + sha1Of(dump.mid(16)));
        // The flag must agree with the text, also where remarks follow the first line.
        QCOMPARE(result.found, verdict.first().startsWith("Known good"));
    }

    // The NES 2.0 database as distributed: a file comment before the root, each game named by
    // the comment inside its element. Every entry must carry its own name, never its
    // neighbour's, and the dump must find the middle one.
    void nes20dbNamesEachGame() {
        const QByteArray rom = sampleDump().mid(16);
        const QByteArray prg = rom.left(16384), chr = rom.mid(16384);
        // The seven arguments go in by number and not by position, so %5 can appear first. It is
        // the SHA-1 of an unrelated text and fills the neighbours' entries, which therefore cannot
        // match the sample.
        const QString xml =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<!-- NES 2.0 XML Database, dumped 2024-03-01 -->\n"
                "<nes20db date=\"2024-03-01\">\n"
                "\t<game>\n"
                "\t\t<!-- Licensed\\Famicom\\Alpha (Japan).nes -->\n"
                "\t\t<prgrom size=\"32768\" crc32=\"0BADF00D\" sha1=\"%5\" sum16=\"1A2B\"/>\n"
                "\t\t<chrrom size=\"8192\" crc32=\"0D15EA5E\" sha1=\"%5\" sum16=\"3C4D\"/>\n"
                "\t\t<rom size=\"40960\" crc32=\"00C0FFEE\" sha1=\"%5\"/>\n"
                "\t\t<pcb mapper=\"0\" submapper=\"0\" mirroring=\"H\" battery=\"0\"/>\n"
                "\t\t<console type=\"0\" region=\"0\"/>\n"
                "\t\t<expansion type=\"1\"/>\n"
                "\t</game>\n"
                "\t<game>\n"
                "\t\t<!-- Licensed\\Famicom\\Beta (Japan) (Rev 1).nes -->\n"
                "\t\t<prgrom size=\"16384\" crc32=\"%1\" sha1=\"%2\" sum16=\"0000\"/>\n"
                "\t\t<chrrom size=\"8192\" crc32=\"%3\" sha1=\"%4\" sum16=\"0000\"/>\n"
                "\t\t<rom size=\"24576\" crc32=\"%6\" sha1=\"%7\"/>\n"
                "\t\t<prgnvram size=\"8192\"/>\n"
                "\t\t<pcb mapper=\"1\" submapper=\"0\" mirroring=\"H\" battery=\"1\"/>\n"
                "\t\t<console type=\"0\" region=\"1\"/>\n"
                "\t\t<expansion type=\"1\"/>\n"
                "\t</game>\n"
                "\t<game>\n"
                "\t\t<!-- Unlicensed\\Gamma (Asia) (Unl).nes -->\n"
                "\t\t<prgrom size=\"65536\" crc32=\"12345678\" sha1=\"%5\"/>\n"
                "\t\t<chrram size=\"8192\"/>\n"
                "\t\t<rom size=\"65536\" crc32=\"12345678\" sha1=\"%5\"/>\n"
                "\t\t<pcb mapper=\"2\" submapper=\"0\" mirroring=\"V\" battery=\"0\"/>\n"
                "\t\t<console type=\"0\" region=\"0\"/>\n"
                "\t</game>\n"
                "</nes20db>\n")
                .arg(crcOf(prg), sha1Of(prg), crcOf(chr), sha1Of(chr), sha1Of("other"),
                     crcOf(rom), sha1Of(rom));
        const KnownGoodList list = parseKnownGoodList(xml.toUtf8());
        QCOMPARE(list.error, QString());
        QStringList names;
        for (const KnownGoodEntry& entry : list.entries)
            names << entry.name;
        // Folder and .nes ending are cut from each comment. If the comment before the root were
        // taken for a name, or names slipped by one game, this list would differ.
        QCOMPARE(names, (QStringList{"Alpha (Japan)", "Beta (Japan) (Rev 1)", "Gamma (Asia) (Unl)"}));
        // Index 1 is sure to exist, because the comparison above leaves the test when the list has
        // any other length.
        const KnownGoodEntry& beta = list.entries.at(1);
        QCOMPARE(beta.prgNvram, 8192);
        // Comes from the console element's region, which is 1 for this game alone; a value taken
        // from a neighbour would be 0.
        QCOMPARE(beta.timing, 1);
        QCOMPARE(list.entries.at(2).chrRam, 8192);
        // Mapper and battery agree with the Beta entry and mirroring does not, so mirroring is the
        // one setting that could cause a remark.
        DumpSettings settings;
        settings.mapper = 1;
        settings.mirType = MIR_VERTICAL;
        settings.battery = true;
        const KnownGoodVerdict verdict = checkDumpAgainstList(list, sampleDump(), settings);
        QVERIFY(verdict.found);
        // MMC1 sets its mirroring itself: the list's H against the header's V says nothing.
        QCOMPARE(verdict.lines.mid(2), QStringList{"Known good: Beta (Japan) (Rev 1)"});
    }

    // The ClrMamePro form in which No-Intro DATs are passed around, chosen by its content
    // whatever the file is called.
    void clrMameProDat_data() {
        QTest::addColumn<QString>("romLine");
        QTest::addColumn<QString>("verdict");
        const QByteArray dump = sampleDump();
        const QByteArray rom = dump.mid(16);
        // The md5 in this line is not the dump's, yet the entry must match: size, CRC and SHA-1
        // decide. The digits are in upper case here and in lower case in the next row.
        QTest::newRow("headered entry")
            << QStringLiteral("\trom ( name \"Beta (Japan).nes\" size %1 crc %2 md5 "
                              "0123456789ABCDEF0123456789ABCDEF sha1 %3 )\n")
                   .arg(dump.size())
                   .arg(crcOf(dump).toUpper(), sha1Of(dump).toUpper())
            << "Known good: Beta (Japan) (Rev 1)";
        // The keys after sha1 have no part in the lookup and must be passed over without upsetting
        // the rest of the line.
        QTest::newRow("headerless entry with flags and serial")
            << QStringLiteral("\trom ( name \"Beta (Japan).nes\" size %1 crc %2 sha1 %3 flags "
                              "verified serial \"HVC-BT\" )\n")
                   .arg(rom.size())
                   .arg(crcOf(rom), sha1Of(rom))
            << "Known good: Beta (Japan) (Rev 1)";
        // There is no SHA-1 here, so the wrong CRC is all that tells this entry from the sample.
        QTest::newRow("one checksum off")
            << QStringLiteral("\trom ( name \"Beta (Japan).nes\" size %1 crc DEADBEEF )\n")
                   .arg(rom.size())
            << "Not in the list: a bad dump, or a version the list lacks";
    }

    void clrMameProDat() {
        QFETCH(QString, romLine);
        QFETCH(QString, verdict);
        // The row's line goes into the second game, whose closing bracket is added after it. The
        // complete game before it shows that one game's name does not carry over to the next.
        const QString dat = QStringLiteral(
                                "\xEF\xBB\xBF"
                                "clrmamepro (\n"
                                "\tname \"Nintendo - Nintendo Entertainment System (Headered)\"\n"
                                "\tdescription \"Nintendo - Nintendo Entertainment System "
                                "(Headered) (20240301-000000)\"\n"
                                "\tversion 20240301-000000\n"
                                "\thomepage No-Intro\n"
                                "\turl \"https://www.no-intro.org\"\n"
                                ")\n\n"
                                "game (\n"
                                "\tname \"Alpha (Japan)\"\n"
                                "\tdescription \"Alpha (Japan)\"\n"
                                "\trom ( name \"Alpha (Japan).nes\" size 40976 crc 00C0FFEE "
                                "sha1 0000000000000000000000000000000000000000 )\n"
                                ")\n\n"
                                "game (\n"
                                "\tname \"Beta (Japan) (Rev 1)\"\n"
                                "\tdescription \"Beta (Japan) (Rev 1)\"\n") +
                            romLine + QStringLiteral(")\n");
        const KnownGoodList list = parseKnownGoodList(dat.toUtf8());
        QCOMPARE(list.error, QString());
        // Two games and not three: the clrmamepro block has a name as well, but describes the list
        // itself.
        QCOMPARE(list.entries.size(), 2);
        const KnownGoodVerdict result = checkDumpAgainstList(list, sampleDump(), DumpSettings());
        // The name shown is the game's, with (Rev 1), and not the shorter file name inside the rom
        // line.
        QCOMPARE(result.lines.mid(2), QStringList{verdict});
    }

    // A list that declares entities is refused before anything is expanded: the 150 KB list
    // below would otherwise expand into 200 MB of name. bench_known_good times the refusal.
    void entitiesAreRefused_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        // The DOCTYPE stands on the second line in each refused row, so one message serves them
        // all.
        const QByteArray refused =
            "The known-good list declares XML entities (line 2); a list has no use for them, so "
            "it is not read.";
        QByteArray hostile = "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY e \"" +
                             QByteArray(4000, 'x') + "\">]>\n<datafile><game name=\"";
        // Each reference takes three bytes and stands for 4,000 characters, so the size comes from
        // the number of references and not from nesting.
        for (int i = 0; i < 50000; ++i)
            hostile += "&e;";
        hostile += "\"><rom crc=\"1\"/></game></datafile>\n";
        QTest::newRow("one entity referenced 50,000 times") << hostile << QString(refused);
        // The entity points at a local file, whose contents would end up in a game's name if it
        // were resolved.
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY e SYSTEM "
                          "\"file:///etc/passwd\">]>\n<datafile><game name=\"&e;\"><rom "
                          "crc=\"1\"/></game></datafile>\n")
            << QString(refused);
        // This entity is declared but not used anywhere: the declaration is enough for a refusal.
        QTest::newRow("parameter entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY % p "
                          "\"x\">]>\n<datafile><game name=\"a\"><rom crc=\"1\"/></game>"
                          "</datafile>\n")
            << QString(refused);
        // What No-Intro's XML DATs carry: an external DTD, never fetched, no entity.
        QTest::newRow("external DTD, read")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE datafile PUBLIC \"-//Logiqx//DTD "
                          "ROM Management Datafile//EN\" "
                          "\"http://www.logiqx.com/Dats/datafile.dtd\">\n<datafile><game "
                          "name=\"a\"><rom crc=\"1\"/></game></datafile>\n")
            << QString();
    }

    void entitiesAreRefused() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        const KnownGoodList list = parseKnownGoodList(xml);
        QCOMPARE(list.error, error);
        // A refused list must be empty and an accepted one must hold its game, so this line checks
        // both outcomes.
        QCOMPARE(list.entries.isEmpty(), !error.isEmpty());
    }

    // The header's mirroring bit is compared only where the board's wiring fixes mirroring.
    void mirroringRemarks_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QString>("listMirroring");
        QTest::addColumn<int>("dumpMirroring");
        QTest::addColumn<bool>("remark");
        // On this board the mirroring is fixed by a solder pad, so a wrong header bit would really
        // change the picture and deserves a remark.
        QTest::newRow("NROM, solder pad differs") << 0 << "H" << int(MIR_VERTICAL) << true;
        QTest::newRow("CNROM, agrees") << 3 << "V" << int(MIR_VERTICAL) << false;
        QTest::newRow("MMC1 sets it") << 1 << "H" << int(MIR_VERTICAL) << false;
        QTest::newRow("MMC3 sets it") << 4 << "V" << int(MIR_HORIZONTAL) << false;
        // Four-screen needs extra memory on the board, which the mapper cannot switch in by
        // itself, so it is compared even for a mapper that otherwise sets its mirroring.
        QTest::newRow("MMC3, four-screen wiring") << 4 << "4" << int(MIR_HORIZONTAL) << true;
        QTest::newRow("one-screen AxROM") << 7 << "1" << int(MIR_VERTICAL) << false;
        QTest::newRow("Camerica fixed") << 71 << "V" << int(MIR_HORIZONTAL) << true;
    }

    void mirroringRemarks() {
        QFETCH(int, mapper);
        QFETCH(QString, listMirroring);
        QFETCH(int, dumpMirroring);
        QFETCH(bool, remark);
        const QByteArray rom = sampleDump().mid(16);
        // There is no PRG or CHR element here: the checksum of the whole ROM is enough to find the
        // entry.
        const QString xml =
            QStringLiteral("<nes20db>\n<game>\n<!-- Board test.nes -->\n"
                           "<rom size=\"%1\" crc32=\"%2\"/>\n"
                           "<pcb mapper=\"%3\" submapper=\"0\" mirroring=\"%4\" battery=\"0\"/>\n"
                           "</game>\n</nes20db>\n")
                .arg(rom.size())
                .arg(crcOf(rom))
                .arg(mapper)
                .arg(listMirroring);
        DumpSettings settings;
        // Takes the same mapper as the list, and neither side has a battery, so no other remark
        // can appear.
        settings.mapper = mapper;
        settings.mirType = dumpMirroring;
        const KnownGoodVerdict verdict =
            checkDumpAgainstList(parseKnownGoodList(xml.toUtf8()), sampleDump(), settings);
        QVERIFY(verdict.found);
        // Two checksum lines and the verdict make three, so a fourth line can only be the
        // mirroring remark.
        QCOMPARE(verdict.lines.size() > 3, remark);
    }

    // One line that says where, never a crash and never a half-read list.
    void malformed_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("unclosed element")
            << QByteArray("<datafile>\n<game name=\"a\">\n<rom crc=\"1\"/>\n</datafile>\n")
            << "The known-good list is malformed at line 4: ";
        QTest::newRow("checksum not hexadecimal")
            << QByteArray("<datafile>\n\n<game name=\"a\"><rom crc=\"xyz\"/></game></datafile>")
            << "The known-good list is malformed at line 3: a value is not a number";
        // The length is passed because the data starts with a zero byte, where a plain C string
        // would end at once.
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9)
                                 << "The known-good list is malformed at line 1: ";
        QTest::newRow("no game") << QByteArray("<datafile></datafile>")
                                 << "The known-good list holds no game.";
        QTest::newRow("DAT, quoted name never ends")
            << QByteArray("clrmamepro ( name \"x\" )\n\ngame (\n\tname \"Beta\n)\n")
            << "The known-good list is malformed at line 4: a quoted text does not end on its "
               "line";
        // The last line break starts a fifth line, and that is where the missing bracket is
        // noticed.
        QTest::newRow("DAT, game never closed")
            << QByteArray("clrmamepro ( name \"x\" )\ngame (\n\tname \"a\"\n\trom ( crc 1 )\n")
            << "The known-good list is malformed at line 5: the file ends inside a block";
        // The size has a capital letter O in place of the zero. It must be refused, not read as
        // the 4 before it.
        QTest::newRow("DAT, size not a number")
            << QByteArray("game (\n\tname \"a\"\n\trom ( size 4O96 crc 1 )\n)\n")
            << "The known-good list is malformed at line 3: a value is not a number";
        // The closing bracket stands where the value should be and must not be taken for one.
        QTest::newRow("DAT, key without value")
            << QByteArray("game (\n\tname \"a\"\n\trom ( size )\n)\n")
            << "The known-good list is malformed at line 3: size has no value";
        // The first bracket opens the game and the second stands where a key should, so this ends
        // at once and does not test the depth.
        QTest::newRow("DAT, nested without end")
            << QByteArray(4000, '(').prepend("game ")
            << "The known-good list is malformed at line 1: a name was expected";
        // Every opening here is well formed, so nothing but a limit on depth can stop the parser
        // before the end of the input.
        QTest::newRow("DAT, deep nesting")
            << QByteArray("game ( ") + QByteArray("a ( ").repeated(100000)
            << "The known-good list is malformed at line 1: blocks are nested too deeply";
    }

    void malformed() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        const KnownGoodList list = parseKnownGoodList(xml);
        // Compared by its beginning, since some rows give just the part up to the colon. A failure
        // prints the whole message.
        QVERIFY2(list.error.startsWith(error), qPrintable(list.error));
        // In the first row a complete rom line comes before the error, and even that entry must be
        // dropped.
        QVERIFY(list.entries.isEmpty());
    }

    void headerBytes_data() {
        // mapper, submapper, prg, chr, ram, mirroring[, work RAM, CHR RAM]
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("nes2");
        QTest::addColumn<QByteArray>("header"); // hexadecimal
        // 262144 / 16384 and 131072 / 8192 both give 16, hence 10 and 10 in hexadecimal. Byte 6 is
        // 42: mapper 4 in the upper half and the battery bit, 2, in the lower.
        QTest::newRow("iNES, MMC3 with battery")
            << QList<int>{4, 0, 262144, 131072, 8192, MIR_AUTO} << false
            << QByteArray("4e45531a101042000000000000000000");
        // Byte 7 becomes 08, the mark of NES 2.0. Byte 10 is 70: save RAM sits in the upper half
        // as a shift count, and 64 << 7 is 8192.
        QTest::newRow("NES 2.0, the same cartridge")
            << QList<int>{4, 0, 262144, 131072, 8192, MIR_AUTO} << true
            << QByteArray("4e45531a101042080000700000000000");
        // 547 is 0x223, split over three bytes: 3 tops byte 6, 2 tops byte 7, and the last 2
        // shares byte 8 with submapper 1, giving 12. With no CHR ROM and no CHR RAM size given,
        // byte 11 still announces 8 KiB of CHR RAM.
        QTest::newRow("NES 2.0, mapper 547 submapper 1, CHR RAM, vertical")
            << QList<int>{547, 1, 131072, 0, 0, MIR_VERTICAL} << true
            << QByteArray("4e45531a080031281200000700000000");
        // Byte 6 is 1a: mapper 1 above, four-screen (8) plus battery (2) below. 64 << 9 is 32768,
        // so byte 10 is 90.
        QTest::newRow("NES 2.0, 32 KiB save RAM, four-screen")
            << QList<int>{1, 5, 524288, 8192, 32768, MIR_4SCREEN} << true
            << QByteArray("4e45531a20011a085000900000000000");
        // Save RAM and work RAM share byte 10, one half each, so 8 KiB of both gives 77. PRG is 40
        // units, written 28.
        QTest::newRow("NES 2.0, QTa: 640 KiB PRG, kanji ROM, work RAM and CHR RAM")
            << QList<int>{547, 0, 655360, 131072, 8192, MIR_AUTO, 8192, 8192} << true
            << QByteArray("4e45531a281032280200770700000000");
        // iNES has room for eight bits of mapper number, so the row passes 547 & 0xFF, which is
        // 35; with the full number the read-back check could not hold.
        QTest::newRow("iNES leaves work RAM and CHR RAM out")
            << QList<int>{547 & 0xFF, 0, 655360, 131072, 8192, MIR_AUTO, 8192, 8192} << false
            << QByteArray("4e45531a281032200000000000000000");
    }

    void headerBytes() {
        QFETCH(QList<int>, fields);
        QFETCH(bool, nes2);
        QFETCH(QByteArray, header);
        NesHeaderFields values;
        values.mapper = fields[0];
        values.submapper = fields[1];
        values.prgSize = fields[2];
        values.chrSize = fields[3];
        values.ramSize = fields[4];
        values.mirType = fields[5];
        // Rows with six values leave both RAM sizes at their defaults; rows that go further must
        // give the two together.
        if (fields.size() > 6) {
            values.prgRam = fields[6];
            values.chrRam = fields[7];
        }
        uint8_t bytes[NES_HEADER_BYTES];
        writeNesHeader(bytes, values, nes2);
        // Compared as hexadecimal text, so a failure shows both headers in the form the rows use.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), NES_HEADER_BYTES).toHex(),
                 header);
        // Read back as flash and the simulator read it.
        QCOMPARE(isNes2Header(bytes), nes2);
        QCOMPARE(headerMapper(bytes), values.mapper);
        // QCOMPARE wants the same type on both sides, so the field is widened to the 64 bits that
        // the reader returns.
        QCOMPARE(headerPrgSize(bytes), qint64(values.prgSize));
        QCOMPARE(headerChrSize(bytes), qint64(values.chrSize));
    }
};

QTEST_GUILESS_MAIN(KnownGoodTest)
#include "report_known_good.moc"
