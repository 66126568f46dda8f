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
    image[4] = 1;
    image[5] = 1;
    image[6] = 0x01;
    for (int i = 0; i < 16384 + 8192; ++i)
        image += char((i * 7 + i / 251) & 0xFF);
    return image;
}

QString crcOf(const QByteArray& bytes) {
    return QString::number(crc32(bytes.constData(), uint32_t(bytes.size())), 16)
        .rightJustified(8, QLatin1Char('0'));
}

QString sha1Of(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

class KnownGoodTest : public QObject {
    Q_OBJECT

private slots:
    void lookUp_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("verdict"); // the lines after the two checksum lines
        const QByteArray dump = sampleDump();
        const QByteArray rom = dump.mid(16);
        const QString logiqx = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<datafile>\n<header><name>Test</name></header>\n"
            "<game name=\"Other\"><rom name=\"o.nes\" size=\"5\" crc=\"01234567\"/></game>\n"
            "<game name=\"%1\">\n<description>%1</description>\n"
            "<rom name=\"g.nes\" size=\"%2\" crc=\"%3\" sha1=\"%4\"/>\n</game>\n</datafile>\n");
        QTest::newRow("DAT, headerless entry")
            << logiqx.arg("Sample (World)").arg(rom.size()).arg(crcOf(rom).toUpper(), sha1Of(rom))
            << QStringList{"Known good: Sample (World)"};
        QTest::newRow("DAT, headered entry")
            << logiqx.arg("Sample (Headered)").arg(dump.size()).arg(crcOf(dump), sha1Of(dump))
            << QStringList{"Known good: Sample (Headered)"};
        QTest::newRow("DAT, one byte off")
            << logiqx.arg("Sample").arg(rom.size()).arg("deadbeef", sha1Of("x"))
            << QStringList{"Not in the list: a bad dump, or a version the list lacks"};
        const QString nes2 = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<nes20db date=\"2024-01-01\">\n"
            "<!-- Games\\Licensed\\Sample Game (Japan).nes -->\n<game>\n"
            "<prgrom size=\"16384\" crc32=\"%1\" sha1=\"%2\"/>\n"
            "<chrrom size=\"8192\" crc32=\"%3\"/>\n<rom size=\"24576\" crc32=\"%4\"/>\n"
            "<pcb mapper=\"%5\" submapper=\"0\" mirroring=\"%6\" battery=\"%7\"/>\n"
            "</game>\n</nes20db>\n");
        const QByteArray prg = rom.left(16384);
        const QByteArray chr = rom.mid(16384);
        QTest::newRow("NES 2.0 database, settings agree")
            << nes2.arg(crcOf(prg), sha1Of(prg), crcOf(chr), crcOf(rom), "0", "V", "0")
            << QStringList{"Known good: Sample Game (Japan).nes"};
        QTest::newRow("NES 2.0 database, settings differ")
            << nes2.arg(crcOf(prg), sha1Of(prg), crcOf(chr), "00000000", "66", "H", "1")
            << QStringList{"Known good: Sample Game (Japan).nes",
                           "The list gives mapper 66; the dump used 0.",
                           "The list gives horizontal mirroring; the dump used vertical.",
                           "The list gives a battery; the dump has no save RAM."};
        QTest::newRow("NES 2.0 database, other CHR")
            << nes2.arg(crcOf(prg), sha1Of(prg), "12345678", "00000000", "0", "V", "0")
            << QStringList{"Not in the list: a bad dump, or a version the list lacks"};
    }

    void lookUp() {
        QFETCH(QString, xml);
        QFETCH(QStringList, verdict);
        const KnownGoodList list = parseKnownGoodList(xml.toUtf8());
        QCOMPARE(list.error, QString());
        DumpSettings settings;
        settings.mirType = MIR_VERTICAL;
        const QByteArray dump = sampleDump();
        const KnownGoodVerdict result = checkDumpAgainstList(list, dump, settings);
        QCOMPARE(result.lines.mid(2), verdict);
        QCOMPARE(result.lines.at(0), "ROM without header: CRC-32 " + crcOf(dump.mid(16)) +
                                         ", SHA-1 " + sha1Of(dump.mid(16)));
        QCOMPARE(result.found, verdict.first().startsWith("Known good"));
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
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9)
                                 << "The known-good list is malformed at line 1: ";
        QTest::newRow("no game") << QByteArray("<datafile></datafile>")
                                 << "The known-good list holds no game.";
    }

    void malformed() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        const KnownGoodList list = parseKnownGoodList(xml);
        QVERIFY2(list.error.startsWith(error), qPrintable(list.error));
        QVERIFY(list.entries.isEmpty());
    }

    void headerBytes_data() {
        // mapper, submapper, prg, chr, ram, mirroring[, work RAM, CHR RAM]
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("nes2");
        QTest::addColumn<QByteArray>("header"); // hexadecimal
        QTest::newRow("iNES, MMC3 with battery")
            << QList<int>{4, 0, 262144, 131072, 8192, MIR_AUTO} << false
            << QByteArray("4e45531a101042000000000000000000");
        QTest::newRow("NES 2.0, the same cartridge")
            << QList<int>{4, 0, 262144, 131072, 8192, MIR_AUTO} << true
            << QByteArray("4e45531a101042080000700000000000");
        QTest::newRow("NES 2.0, mapper 547 submapper 1, CHR RAM, vertical")
            << QList<int>{547, 1, 131072, 0, 0, MIR_VERTICAL} << true
            << QByteArray("4e45531a080031281200000700000000");
        QTest::newRow("NES 2.0, 32 KiB save RAM, four-screen")
            << QList<int>{1, 5, 524288, 8192, 32768, MIR_4SCREEN} << true
            << QByteArray("4e45531a20011a085000900000000000");
        QTest::newRow("NES 2.0, QTa: 640 KiB PRG, kanji ROM, work RAM and CHR RAM")
            << QList<int>{547, 0, 655360, 131072, 8192, MIR_AUTO, 8192, 8192} << true
            << QByteArray("4e45531a281032280200770700000000");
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
        if (fields.size() > 6) {
            values.prgRam = fields[6];
            values.chrRam = fields[7];
        }
        uint8_t bytes[NES_HEADER_BYTES];
        writeNesHeader(bytes, values, nes2);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), NES_HEADER_BYTES).toHex(),
                 header);
        // Read back as flash and the simulator read it.
        QCOMPARE(isNes2Header(bytes), nes2);
        QCOMPARE(headerMapper(bytes), values.mapper);
        QCOMPARE(headerPrgSize(bytes), qint64(values.prgSize));
        QCOMPARE(headerChrSize(bytes), qint64(values.chrSize));
    }
};

QTEST_GUILESS_MAIN(KnownGoodTest)
#include "report_known_good.moc"
