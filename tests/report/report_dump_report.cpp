// The report beside a dump: its keys, its checksums, what it says of the reads, and that it reads
// the same whatever the interface language.

#include "dump_report.h"

#include "database.h"

#include <QCryptographicHash>
#include <QTranslator>
#include <QtTest>

namespace {

// 16 KiB PRG with a blank stretch and a repeated bank's worth of pattern, 8 KiB CHR.
QByteArray sampleDump() {
    QByteArray image("NES\x1A\x01\x01\x01\x00", 8);
    image += QByteArray(8, '\0');
    for (int i = 0; i < 16384; ++i)
        image += char(i >= 4096 && i < 8192 ? 0xFF : (i * 5) & 0xFF);
    for (int i = 0; i < 8192; ++i)
        image += char((i / 16) & 0xFF);
    return image;
}

QMap<QString, QString> keys(const QString& text) {
    QMap<QString, QString> values;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int colon = line.indexOf(QLatin1String(": "));
        values.insert(line.left(colon), line.mid(colon + 2));
    }
    return values;
}

QString hex(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

QString crcOf(const QByteArray& bytes) {
    return QStringLiteral("%1").arg(crc32(bytes.constData(), uint32_t(bytes.size())), 8, 16,
                                    QLatin1Char('0'));
}

// A verified dump of the sample: its PRG bank 0 and its CHR differed between the first two reads
// and settled at the third, PRG bank 1 only at the fourth.
const std::vector<int> PRG_READS{3, 4};
const std::vector<int> CHR_READS{3};

DumpReport sampleReport() {
    DumpReport report;
    report.program = QStringLiteral("vexa3-cli 3.0");
    report.finished = QDateTime(QDate(2026, 12, 17), QTime(21, 0), Qt::UTC);
    report.dumper = QStringLiteral("D: (/media/dumper)");
    report.dumperInfo = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    report.script = QStringLiteral("mapper/0.nut");
    report.prgSize = 16384;
    report.chrSize = 8192;
    report.mirType = MIR_VERTICAL;
    report.verify = true;
    report.list = QStringLiteral("nes20db.xml");
    report.listFound = true;
    report.listName = QStringLiteral("Sample (Japan)");
    report.passes = readsTaken(PRG_READS, CHR_READS);
    report.rereadBanks = rereadBanks(PRG_READS, CHR_READS);
    report.elapsedMs = 2000;
    return report;
}

} // namespace

class DumpReportTest : public QObject {
    Q_OBJECT

private slots:
    void keysAndChecksums() {
        const QByteArray dump = sampleDump();
        const QString text = dumpReportText(sampleReport(), dump);
        const QMap<QString, QString> values = keys(text);
        // One key a line, none twice.
        QCOMPARE(values.size(), text.count(QLatin1Char('\n')));
        const QByteArray rom = dump.mid(16);
        QCOMPARE(values.value("date"), QStringLiteral("2026-12-17T21:00:00Z"));
        QCOMPARE(values.value("dumper information"),
                 QStringLiteral("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f"));
        QCOMPARE(values.value("mirroring"), QStringLiteral("vertical"));
        QCOMPARE(values.value("chr size"), QStringLiteral("8 KiB"));
        QCOMPARE(values.value("save ram"), QStringLiteral("none"));
        QCOMPARE(values.value("file crc32"), crcOf(dump));
        QCOMPARE(values.value("file md5"), hex(dump, QCryptographicHash::Md5));
        QCOMPARE(values.value("rom crc32"), crcOf(rom));
        QCOMPARE(values.value("rom sha256"), hex(rom, QCryptographicHash::Sha256));
        QCOMPARE(values.value("prg crc32"), crcOf(rom.left(16384)));
        QCOMPARE(values.value("chr crc32"), crcOf(rom.mid(16384)));
        QCOMPARE(values.value("list verdict"), QStringLiteral("known good"));
        QCOMPARE(values.value("list name"), QStringLiteral("Sample (Japan)"));
        QCOMPARE(values.value("reads"), QStringLiteral("4"));
        QCOMPARE(values.value("banks read again"),
                 QStringLiteral("PRG 0 (read 3); CHR 0 (read 3); PRG 1 (read 4)"));
        QCOMPARE(values.value("elapsed"), QStringLiteral("2.0 s"));
        QCOMPARE(values.value("rate"), QStringLiteral("12.0 KiB/s"));
        QVERIFY(!values.contains("banks")); // the bank picture is the verify path's to give
    }

    // A Japanese window gives the same English report.
    void sameInEveryLanguage() {
        const QString english = dumpReportText(sampleReport(), sampleDump());
        QTranslator japanese;
        QVERIFY(japanese.load(QStringLiteral(VEXA_BIN_DIR "/vexa3_jpn.qm")));
        QCoreApplication::installTranslator(&japanese);
        QVERIFY(QCoreApplication::translate("QObject", "Verify PRG...") !=
                QLatin1String("Verify PRG..."));
        const QString shown = dumpReportText(sampleReport(), sampleDump());
        QCoreApplication::removeTranslator(&japanese);
        QCOMPARE(shown, english);
    }

    // Without Verify every bank is read once; a bank the dump did not read (-1) counts for nothing.
    void readsOfEveryKindOfDump() {
        QCOMPARE(readsTaken({1, 1, 1}, {1}), 1);
        QVERIFY(rereadBanks({1, 1, 1}, {1}).isEmpty());
        QCOMPARE(readsTaken({2, 2}, {-1}), 2);
        QVERIFY(rereadBanks({2, 2}, {-1}).isEmpty());
        QCOMPARE(rereadBanks({2, 3, 3}, {}), QStringList{QStringLiteral("PRG 1, 2 (read 3)")});
    }

    void reportPath_data() {
        QTest::addColumn<QByteArray>("dump");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("suffix replaced") << QByteArray("/a/Game (Japan).nes")
                                         << QByteArray("/a/Game (Japan).txt");
        QTest::newRow("no suffix") << QByteArray("/a.b/game") << QByteArray("/a.b/game.txt");
        QTest::newRow("Windows folder") << QByteArray("C:\\x.y\\game") << QByteArray("C:\\x.y\\game.txt");
        QTest::newRow("a dump called .txt keeps its name")
            << QByteArray("dump.txt") << QByteArray("dump.txt.txt");
    }

    void reportPath() {
        QFETCH(QByteArray, dump);
        QFETCH(QByteArray, report);
        QCOMPARE(dumpReportPath(dump), report);
    }
};

QTEST_GUILESS_MAIN(DumpReportTest)
#include "report_dump_report.moc"
