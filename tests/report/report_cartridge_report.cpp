// The identification report built from a window checksum: which report, which lines, which
// values for the settings panel.

#include "cartridge_report.h"

#include <QtTest>

// Pins the text and values that a window checksum leads to. Most cases are tables: a slot ending
// in _data fills the rows, and the slot of the same name without the ending runs once for each
// row. The rows cover a title found, a black cartridge and an unknown checksum; separate tests
// check the settings that come with a found title, a checksum shared by two cartridges, and the
// save RAM size taken from a release note.
class CartridgeReportTest : public QObject {
    Q_OBJECT

private slots:
    void reportLines_data() {
        QTest::addColumn<uint>("checksum");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Dragon Quest IV, with a release row")
            << 0x689842E4u << int(CartridgeReport::Found)
            << QStringList{"\r\n--Cartridge information--",
                           "Title: Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)",
                           QStringLiteral("Description: ドラゴンクエストⅣ 導かれし者たち [V1.1]"),
                           QStringLiteral("Publisher: エニックス"),
                           "Year: 1990/2/11",
                           "PRG Size: 512KB",
                           "CHR Size: 0KB"};
        // Without a release row the description, publisher and year lines are left out, not shown
        // empty.
        QTest::newRow("all-zero window, no release row")
            << 0xD8F49994u << int(CartridgeReport::Found)
            << QStringList{"\r\n--Cartridge information--", "Title: 1991 Du Ma Racing (Asia) (Unl)",
                           "PRG Size: 32KB", "CHR Size: 32KB"};
        QTest::newRow("black cartridge")
            << 0xB4293435u << int(CartridgeReport::Black)
            << QStringList{"Find black Cartridge.",
                           "Also maybe it's broken or not insert a cartrigde."};
        // The debug line drops leading zeros, so 0x00ABCDEF reads abcdef; the report for a shared
        // checksum pads to eight digits instead.
        QTest::newRow("unknown, short hexadecimal")
            << 0x00ABCDEFu << int(CartridgeReport::NotFound)
            << QStringList{"Cartridge information is not in built-in database.",
                           "Try manual-setting and dump.", "Debug information: abcdef"};
    }

    void reportLines() {
        // QFETCH finds the column by this name and needs the very type it was added with, so a
        // change here must be made in the data slot too.
        QFETCH(uint, checksum);
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        const CartridgeReport report = reportForChecksum(checksum);
        QCOMPARE(int(report.kind), kind);
        QCOMPARE(report.lines, lines);
        QCOMPARE(report.checksum, uint32_t(checksum));
    }

    void foundReportCarriesTheSettings() {
        const CartridgeReport report = reportForChecksum(0x689842E4u);
        QCOMPARE(report.info.mmcType, 1);
        // The same 512KB that the report line shows, here in bytes: 512 * 1024.
        QCOMPARE(report.info.prgSize, 524288u);
        QCOMPARE(report.info.chrSize, 0u);
        QCOMPARE(report.info.mirType, 3);
        QCOMPARE(report.info.prgCRC, 0x0794F2A5u);
        QCOMPARE(ramSizeForNote(report.info.ramNote), 8192);
    }

    // Two rows of one window checksum: both are listed, none is taken.
    void sharedChecksumListsEveryCandidate() {
        // The braces zero every field not set below, and gxrom starts as a copy, so the two differ
        // just in title, mapper and sizes.
        CartridgeInfo nrom{};
        nrom.title = u"Game A (Japan)";
        nrom.mmcType = 0;
        nrom.prgSize = 32768;
        nrom.chrSize = 8192;
        CartridgeInfo gxrom = nrom;
        gxrom.title = u"Game A (Asia) (Unl)";
        gxrom.mmcType = 66;
        gxrom.prgSize = 65536;
        gxrom.chrSize = 16384;
        const CartridgeReport report = ambiguousReport(0x0012ABCDu, {nrom, gxrom});
        QCOMPARE(int(report.kind), int(CartridgeReport::Ambiguous));
        // The lines follow the order in which the candidates were passed, with sizes turned from
        // bytes into KB: 65536 becomes 64KB.
        QCOMPARE(report.lines,
                 (QStringList{"The cartridge's window checksum (0012abcd) belongs to 2 cartridges "
                              "of the database:",
                              "Game A (Japan): mapper 0, PRG 32KB, CHR 8KB",
                              "Game A (Asia) (Unl): mapper 66, PRG 64KB, CHR 16KB"}));
        QCOMPARE(report.candidates.size(), size_t(2));
        QCOMPARE(report.candidates[1].mmcType, 66);
    }

    void ramSizeFromNote_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("bytes");
        QTest::newRow("no release row") << QString() << false << 0;
        QTest::newRow("dash") << "-" << true << 0;
        QTest::newRow("SRAM 8KB") << "SRAM 8KB" << true << 8192;
        // The figure in the note does not count: 32KB and 1Kb both give 8192, and so does a note
        // that is not understood. A dash or a missing note gives 0.
        QTest::newRow("SRAM 32KB still 8 KiB") << "SRAM 32KB" << true << 8192;
        QTest::newRow("EEPROM") << "EEP 1Kb" << true << 8192;
        QTest::newRow("unknown") << "??" << true << 8192;
    }

    void ramSizeFromNote() {
        QFETCH(QString, note);
        QFETCH(bool, present);
        QFETCH(int, bytes);
        // Kept in a named variable because c_str() points into it during the call below. A null
        // pointer stands for a missing release row, which a QString column cannot tell from an
        // empty note.
        const std::u16string text = note.toStdU16String();
        QCOMPARE(ramSizeForNote(present ? text.c_str() : nullptr), bytes);
    }
};

QTEST_MAIN(CartridgeReportTest)
#include "report_cartridge_report.moc"
