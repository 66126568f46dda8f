// Every simulated board against its shipped mapper script, end to end, bus conflicts on, at four
// random power-on states (one mount each). A row dumps the cartridge byte for byte and reads the
// save memory at each; once it writes and reads back the save, and on flash boards flashes new
// contents and dumps them again.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "database.h"
#include "nes_header.h"
#include "famicom_thread.h"
#include "script.h"
#include "sim_mount.h"
#include "test_files.h"
#include "worker_run.h"

namespace {

// Joins the worker's log into one line with bars between the entries. The tests use it both as the
// failure message and as the text searched for an expected reason, so a reason has to lie within a
// single log entry to be found.
QString describe(const WorkerOutcome& outcome) {
    return outcome.log.join('|');
}

} // namespace

// QtTest calls the private slots in the order declared, and a slot with a partner named _data once
// for each of its rows; kanjiLatchTooShortFails and fs005SaveSurvivesDump have no partner and run
// once. The slots that mount share dir_ and reuse file names and the mount point mnt in it, so
// each makes its own cartridge first and lets its mount go before the next one starts. boardSizes
// and vrc5Sizes only question the scripts and mount nothing.
class TestBoardsSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void board_data();
    void board();
    void realBoard_data();
    void realBoard();
    void saveOfWrongSizeFails_data();
    void saveOfWrongSizeFails();
    void boardSizes_data();
    void boardSizes();
    void saveWithoutEepromFails_data();
    void saveWithoutEepromFails();
    void kanjiLatchTooShortFails();
    void fs005SaveSurvivesDump();
    void vrc5Sizes_data();
    void vrc5Sizes();
    void selfFlashBoard_data();
    void selfFlashBoard();
    void flashRefusedBeforeErase_data();
    void flashRefusedBeforeErase();

private:
    // The input of one runBoard call. board() and realBoard() fill it by position, so a field
    // added or moved here has to be added or moved in both of them. The ROM sizes are in KiB, but
    // the save is in bytes because chip memories go down to 128 bytes.
    struct Row {
        int mapper;
        QString variant;
        int prgKib, chrKib, saveBytes;
        bool flash;
        QString openBus;
        QStringList shape; // more make-cart options: the shape of the contents
    };
    static QList<int> seeds(int mapper);
    void runBoard(const Row& row);
    // Names a file in the one shared folder. Equal names are the same file for all rows and slots,
    // so a test that checks whether a file appears has to remove an older one first, as
    // saveOfWrongSizeFails does.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Removed with everything in it when the test object goes. The mounts are local to the slots,
    // so they have ended by then and the mount point is an ordinary folder again.
    QTemporaryDir dir_;
};

void TestBoardsSim::initTestCase() {
    QVERIFY(dir_.isValid());
    // Skipping here skips all the slots, also the size checks that would not need a mount, because
    // QtTest runs no test function after a skipped initTestCase.
    if (!QFile::exists("/dev/fuse"))
        QSKIP("no /dev/fuse on this machine");
}

// Sizes are kept small where they still reach every bank bit the script drives, so that the
// whole table stays within a few minutes on two cores.
void TestBoardsSim::board_data() {
    // The body fetches these columns by name and type, so a change here needs the same change in
    // board(), and each row has to give its seven values in this order. The text literals in the
    // rows arrive as QString.
    QTest::addColumn<int>("mapper");
    QTest::addColumn<QString>("variant"); // make-cart --variant, "" for none
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");    // 0: CHR RAM
    QTest::addColumn<int>("saveBytes"); // 0: no battery memory
    QTest::addColumn<bool>("flash");
    QTest::addColumn<QString>("openBus"); // what undriven reads return (mount --open-bus)

    // clang-format off
    QTest::newRow("0 NROM-128") << 0 << "" << 16 << 8 << 0 << false << "address";
    QTest::newRow("0 Family BASIC 2K") << 0 << "" << 32 << 8 << 2048 << false << "address";
    // A flash row with a save goes through both extra passes: the save is written and read back at
    // the first power-on state, the contents are flashed at the last one. The flash request and
    // the dump after it pass a save size of 0.
    QTest::newRow("0 Family BASIC V3 4K, flash") << 0 << "" << 32 << 8 << 4096 << true << "address";
    QTest::newRow("1 SEROM") << 1 << "serom" << 32 << 16 << 0 << false << "address";
    QTest::newRow("1 SNROM") << 1 << "" << 256 << 0 << 8192 << false << "address";
    QTest::newRow("1 SOROM") << 1 << "" << 128 << 0 << 16384 << false << "address";
    QTest::newRow("1 SOROM battery chip") << 1 << "sorom" << 256 << 0 << 8192 << false << "address";
    QTest::newRow("1 SXROM") << 1 << "" << 512 << 0 << 32768 << false << "address";
    QTest::newRow("1 SKROM flash") << 1 << "" << 128 << 64 << 8192 << true << "address";
    QTest::newRow("2 UNROM") << 2 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("2 UOROM flash") << 2 << "" << 256 << 0 << 0 << true << "address";
    QTest::newRow("3 CNROM 16K") << 3 << "" << 16 << 16 << 0 << false << "address";
    QTest::newRow("3 CNROM oversize") << 3 << "" << 32 << 128 << 0 << false << "address";
    QTest::newRow("3 CNROM diodes C1 D0") << 3 << "c1d0" << 32 << 32 << 0 << false << "address";
    QTest::newRow("3 CNROM diodes C1 D1") << 3 << "c1d1" << 16 << 16 << 0 << false << "last";
    QTest::newRow("3 CNROM flash") << 3 << "" << 32 << 32 << 0 << true << "address";
    // The board's 1024 bytes are asked for here as they are; saveOfWrongSizeFails asks the same
    // variant for 8192 and expects a refusal.
    QTest::newRow("4 MMC6 HKROM") << 4 << "mmc6" << 64 << 64 << 1024 << false << "last";
    QTest::newRow("4 TKROM") << 4 << "" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("7 AMROM") << 7 << "amrom" << 128 << 0 << 0 << false << "address";
    QTest::newRow("7 AOROM flash") << 7 << "" << 256 << 0 << 0 << true << "address";
    QTest::newRow("11 Color Dreams 64/32") << 11 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("11 Color Dreams 128/128") << 11 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("13 CPROM 16K") << 13 << "" << 16 << 0 << 0 << false << "address";
    QTest::newRow("13 CPROM 32K") << 13 << "" << 32 << 0 << 0 << false << "address";
    QTest::newRow("34 BNROM") << 34 << "bnrom" << 128 << 0 << 0 << false << "ff";
    QTest::newRow("34 BNROM flash") << 34 << "" << 64 << 0 << 0 << true << "address";
    QTest::newRow("34 NINA-001") << 34 << "nina001" << 64 << 64 << 0 << false << "ff";
    QTest::newRow("34 NINA-002") << 34 << "" << 128 << 32 << 0 << false << "last";
    QTest::newRow("66 GNROM") << 66 << "" << 128 << 32 << 0 << false << "address";
    QTest::newRow("66 MHROM flash") << 66 << "" << 64 << 16 << 0 << true << "address";
    QTest::newRow("70 128/64") << 70 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("70 256/128") << 70 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("71 Camerica") << 71 << "" << 256 << 0 << 0 << false << "address";
    QTest::newRow("71 Fire Hawk") << 71 << "firehawk" << 128 << 0 << 0 << false << "address";
    QTest::newRow("72 64/32") << 72 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("72 128/128") << 72 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("77 64/8") << 77 << "" << 64 << 8 << 0 << false << "address";
    QTest::newRow("77 128/32") << 77 << "" << 128 << 32 << 0 << false << "address";
    QTest::newRow("78 Holy Diver") << 78 << "holydiver" << 128 << 128 << 0 << false << "address";
    QTest::newRow("78 Cosmo Carrier") << 78 << "cosmocarrier" << 64 << 32 << 0 << false << "address";
    QTest::newRow("79 32/8") << 79 << "" << 32 << 8 << 0 << false << "address";
    QTest::newRow("79 64/64") << 79 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("86 64/32") << 86 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("86 128/64") << 86 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("87 16/16") << 87 << "" << 16 << 16 << 0 << false << "address";
    QTest::newRow("87 32/32") << 87 << "" << 32 << 32 << 0 << false << "address";
    QTest::newRow("89 64/64") << 89 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("89 128/128") << 89 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("92 128/64") << 92 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("92 256/128") << 92 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("93 64") << 93 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("93 128") << 93 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("94 64") << 94 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("94 128") << 94 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("97 128 CHR ROM") << 97 << "" << 128 << 8 << 0 << false << "address";
    QTest::newRow("97 256 CHR RAM") << 97 << "" << 256 << 0 << 0 << false << "address";
    QTest::newRow("140 64/32") << 140 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("140 128/128") << 140 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("152 64/32") << 152 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("152 128/128") << 152 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("180 64") << 180 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("180 128") << 180 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("184 16/16") << 184 << "" << 16 << 16 << 0 << false << "address";
    QTest::newRow("184 32/32") << 184 << "" << 32 << 32 << 0 << false << "address";
    QTest::newRow("185 chip select 1") << 185 << "cs1" << 16 << 8 << 0 << false << "ff";
    QTest::newRow("185 chip select 3") << 185 << "cs3" << 32 << 8 << 0 << false << "last";
    QTest::newRow("16 FCG-2") << 16 << "fcg" << 128 << 128 << 0 << false << "address";
    // A serial EEPROM takes the same path as save RAM: 256 is a power of two, so the image is made
    // with --save 256, and the bytes are read and written through the same requests.
    // saveWithoutEepromFails is the counterpart, where the same size is asked of a board without
    // the chip.
    QTest::newRow("16 LZ93D50 + 24C02") << 16 << "lz93d50" << 256 << 64 << 256 << false << "address";
    QTest::newRow("16 unknown chip") << 16 << "" << 64 << 256 << 0 << false << "address";
    QTest::newRow("159 LZ93D50 + X24C01") << 159 << "" << 128 << 128 << 128 << false << "address";
    QTest::newRow("159 64/32") << 159 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("69 FME-7 + RAM") << 69 << "" << 256 << 256 << 8192 << false << "address";
    QTest::newRow("69 64/32") << 69 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("18 SS88006 + RAM") << 18 << "" << 512 << 128 << 8192 << false << "address";
    QTest::newRow("18 64/256") << 18 << "" << 64 << 256 << 0 << false << "address";
    QTest::newRow("33 TC0190 512/64") << 33 << "" << 512 << 64 << 0 << false << "address";
    QTest::newRow("33 TC0190 64/256") << 33 << "" << 64 << 256 << 0 << false << "address";
    QTest::newRow("48 TC0690 256/256") << 48 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("48 TC0690 64/32") << 48 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("64 RAMBO-1 256/256") << 64 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("64 RAMBO-1 64/32") << 64 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("32 G-101 256/256") << 32 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("32 Major League") << 32 << "major-league" << 128 << 64 << 0 << false << "address";
    QTest::newRow("65 H3001 512/256") << 65 << "" << 512 << 256 << 0 << false << "address";
    QTest::newRow("65 H3001 128/64") << 65 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("80 X1-005 + RAM") << 80 << "" << 256 << 256 << 128 << false << "address";
    QTest::newRow("80 X1-005 64/32") << 80 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("207 X1-005 + RAM") << 207 << "" << 128 << 128 << 128 << false << "address";
    QTest::newRow("207 X1-005 64/32") << 207 << "" << 64 << 32 << 0 << false << "address";
    // 5120 bytes is the one save size in this table that is not a power of two, so runBoard makes
    // this cartridge with --battery instead of a byte count. The battery file and the requests
    // still use the full 5120.
    QTest::newRow("82 X1-017 + RAM") << 82 << "" << 128 << 256 << 5120 << false << "address";
    QTest::newRow("82 X1-017 32/16") << 82 << "" << 32 << 16 << 0 << false << "address";
    QTest::newRow("67 Sunsoft-3 256/128") << 67 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("67 Sunsoft-3 64/32") << 67 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("68 Sunsoft-4 + RAM") << 68 << "" << 256 << 256 << 8192 << false << "address";
    QTest::newRow("68 Sunsoft-4 64/32") << 68 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("153 BA-JUMP2 + RAM") << 153 << "" << 512 << 0 << 8192 << false << "address";
    QTest::newRow("153 BA-JUMP2 256") << 153 << "" << 256 << 0 << 0 << false << "address";
    QTest::newRow("157 Datach + 24C02") << 157 << "" << 256 << 0 << 256 << false << "address";
    QTest::newRow("157 Datach 64") << 157 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("96 Oeka Kids 128") << 96 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("96 Oeka Kids 64") << 96 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("188 Karaoke Studio + expansion") << 188 << "" << 256 << 0 << 0 << false << "address";
    QTest::newRow("188 Karaoke Studio 128") << 188 << "" << 128 << 0 << 0 << false << "address";
    QTest::newRow("206 DxROM") << 206 << "dxrom" << 64 << 32 << 0 << false << "address";
    QTest::newRow("206 DxROM max") << 206 << "dxrom" << 128 << 64 << 0 << false << "address";
    QTest::newRow("206 3407 32K") << 206 << "3407" << 32 << 32 << 0 << false << "address";
    QTest::newRow("206 3407 64K CHR") << 206 << "3407" << 32 << 64 << 0 << false << "address";
    QTest::newRow("76 NAMCOT-3446") << 76 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("76 NAMCOT-3446 max") << 76 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("88 half CHR") << 88 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("88 full CHR") << 88 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("95 NAMCOT-3425") << 95 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("95 NAMCOT-3425 max") << 95 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("154 NAMCOT-3453") << 154 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("154 NAMCOT-3453 max") << 154 << "" << 64 << 128 << 0 << false << "address";
    QTest::newRow("19 Namco 163 WRAM") << 19 << "" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("19 Namco 163 chip RAM") << 19 << "" << 256 << 256 << 128 << false << "ff";
    QTest::newRow("210 Namco 175") << 210 << "n175" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("210 Namco 175 2K") << 210 << "n175" << 256 << 64 << 2048 << false << "address";
    QTest::newRow("210 Namco 340") << 210 << "n340" << 128 << 128 << 0 << false << "ff";
    QTest::newRow("210 Namco 340 max") << 210 << "n340" << 64 << 256 << 0 << false << "address";
    QTest::newRow("21 VRC4a") << 21 << "vrc4a" << 128 << 128 << 2048 << false << "last";
    QTest::newRow("21 VRC4a big") << 21 << "vrc4a" << 256 << 512 << 0 << false << "address";
    QTest::newRow("21 VRC4c") << 21 << "vrc4c" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("21 VRC4c big") << 21 << "vrc4c" << 256 << 512 << 0 << false << "address";
    QTest::newRow("22 VRC2a") << 22 << "" << 64 << 64 << 0 << false << "last";
    QTest::newRow("22 VRC2a max") << 22 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("23 VRC4f") << 23 << "vrc4f" << 128 << 128 << 2048 << false << "address";
    QTest::newRow("23 VRC4f big") << 23 << "vrc4f" << 256 << 512 << 0 << false << "address";
    QTest::newRow("23 VRC4e") << 23 << "vrc4e" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("23 VRC4e big") << 23 << "vrc4e" << 256 << 512 << 0 << false << "address";
    QTest::newRow("23 VRC2b") << 23 << "vrc2b" << 128 << 128 << 0 << false << "address";
    QTest::newRow("23 VRC2b max") << 23 << "vrc2b" << 256 << 256 << 0 << false << "address";
    QTest::newRow("25 VRC4b") << 25 << "vrc4b" << 128 << 128 << 2048 << false << "address";
    QTest::newRow("25 VRC4b big") << 25 << "vrc4b" << 256 << 512 << 0 << false << "address";
    QTest::newRow("25 VRC4d") << 25 << "vrc4d" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("25 VRC4d big") << 25 << "vrc4d" << 256 << 512 << 0 << false << "address";
    QTest::newRow("25 VRC2c 351948") << 25 << "vrc2c" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("25 VRC2c max") << 25 << "vrc2c" << 256 << 256 << 0 << false << "address";
    QTest::newRow("24 VRC6a") << 24 << "" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("24 VRC6a max") << 24 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("26 VRC6b") << 26 << "" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("26 VRC6b max") << 26 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("73 VRC3") << 73 << "" << 64 << 0 << 0 << false << "address";
    QTest::newRow("73 VRC3 RAM") << 73 << "" << 128 << 0 << 8192 << false << "address";
    QTest::newRow("75 VRC1") << 75 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("75 VRC1 max") << 75 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("85 VRC7a") << 85 << "vrc7a" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("85 VRC7a max") << 85 << "vrc7a" << 512 << 256 << 0 << false << "address";
    QTest::newRow("85 VRC7b") << 85 << "vrc7b" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("85 VRC7b max") << 85 << "vrc7b" << 512 << 256 << 0 << false << "address";
    QTest::newRow("9 MMC2") << 9 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("9 MMC2 max") << 9 << "" << 128 << 128 << 0 << false << "address";
    QTest::newRow("10 MMC4 FKROM") << 10 << "" << 128 << 64 << 8192 << false << "address";
    QTest::newRow("10 MMC4 max") << 10 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("5 MMC5 EKROM") << 5 << "" << 128 << 128 << 8192 << false << "last";
    QTest::newRow("5 MMC5 ETROM") << 5 << "" << 256 << 128 << 16384 << false << "address";
    QTest::newRow("5 MMC5 EWROM") << 5 << "" << 128 << 64 << 32768 << false << "ff";
    QTest::newRow("5 MMC5 64K RAM") << 5 << "" << 512 << 256 << 65536 << false << "address";
    QTest::newRow("118 TKSROM") << 118 << "" << 128 << 128 << 8192 << false << "address";
    QTest::newRow("118 TLSROM max") << 118 << "" << 512 << 128 << 0 << false << "address";
    QTest::newRow("119 TQROM") << 119 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("119 TQROM 128K") << 119 << "" << 128 << 32 << 0 << false << "address";
    QTest::newRow("37 SMB+Tetris+NWC") << 37 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("37 half") << 37 << "" << 128 << 128 << 0 << false << "ff";
    QTest::newRow("47 NES-QJ") << 47 << "" << 256 << 256 << 0 << false << "address";
    QTest::newRow("47 one block") << 47 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("155 MMC1A") << 155 << "" << 128 << 64 << 8192 << false << "address";
    QTest::newRow("155 MMC1A max") << 155 << "" << 256 << 128 << 0 << false << "address";
    QTest::newRow("155 MMC1A SNROM") << 155 << "" << 256 << 0 << 8192 << false << "address";
    // Here the row's own seed, mapper + 1, is 106, which is also on the fixed list. The states are
    // therefore 106, 1, 4 and 251, and the contents meet seed 106 first.
    QTest::newRow("105 NES-EVENT") << 105 << "" << 256 << 0 << 0 << false << "ff";
    // PRG: the adapter's 128 KiB + the cartridge's; CHR: the kanji ROM (kanjiLatchTooShort: "pair").
    QTest::newRow("547 VRC5") << 547 << "hold" << 128 + 16 << 8 << 8192 << false << "address";
    // Plus binds tighter than the stream operator, so 128 + 512 goes in as one value: 640 KiB of
    // PRG, of which 512 are the cartridge's. The mapper number needs more than eight bits, as 264
    // and 268 do further down.
    QTest::newRow("547 VRC5 max") << 547 << "hold" << 128 + 512 << 128 << 0 << false << "last";
    QTest::newRow("28 Action 53") << 28 << "" << 512 << 0 << 0 << false << "address";
    QTest::newRow("28 Action 53 1M") << 28 << "" << 1024 << 0 << 0 << false << "last";
    QTest::newRow("30 UNROM 512, conflicts") << 30 << "conflicts" << 512 << 0 << 0 << false << "address";
    QTest::newRow("30 UNROM 512, original") << 30 << "" << 256 << 0 << 0 << false << "ff";
    QTest::newRow("30 UNROM 512 flash") << 30 << "noconflicts" << 32 << 0 << 0 << true << "address";
    QTest::newRow("30 UNROM 512 LED flash") << 30 << "led" << 32 << 0 << 0 << true << "last";
    QTest::newRow("30 Mega Man II 30th") << 30 << "hv" << 512 << 0 << 0 << false << "address";
    QTest::newRow("111 GTROM flash") << 111 << "" << 512 << 0 << 0 << true << "address";
    QTest::newRow("111 GTROM 256K") << 111 << "" << 256 << 0 << 0 << false << "last";
    QTest::newRow("58 multicart 128/64") << 58 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("58 multicart 64/32") << 58 << "" << 64 << 32 << 0 << false << "last";
    QTest::newRow("241 + WRAM") << 241 << "" << 512 << 0 << 8192 << false << "address";
    QTest::newRow("241 256K") << 241 << "" << 256 << 0 << 0 << false << "ff";
    QTest::newRow("227 multicart 1M") << 227 << "" << 1024 << 0 << 0 << false << "address";
    QTest::newRow("227 FW-01 + RAM") << 227 << "" << 512 << 0 << 8192 << false << "last";
    QTest::newRow("148 Tetris") << 148 << "" << 64 << 64 << 0 << false << "address";
    QTest::newRow("148 32/16") << 148 << "" << 32 << 16 << 0 << false << "ff";
    QTest::newRow("150 SA-015") << 150 << "" << 128 << 64 << 0 << false << "address";
    QTest::newRow("150 64/32") << 150 << "" << 64 << 32 << 0 << false << "last";
    QTest::newRow("15 Contra Function 16") << 15 << "" << 512 << 0 << 0 << false << "address";
    QTest::newRow("15 256K") << 15 << "" << 256 << 0 << 0 << false << "ff";
    QTest::newRow("90 J.Y. 512/512") << 90 << "" << 512 << 512 << 0 << false << "address";
    // The CHR is 2040 KiB, 8 KiB short of the 2 MiB in the row's name. That is 255 units of 8 KiB,
    // the most a single count byte can state, where 2048 KiB would be 256.
    QTest::newRow("90 J.Y. 256/2M") << 90 << "" << 256 << 2040 << 0 << false << "last";
    QTest::newRow("132 TXC 22211") << 132 << "" << 64 << 32 << 0 << false << "address";
    QTest::newRow("132 32/8") << 132 << "" << 32 << 8 << 0 << false << "last";
    QTest::newRow("162 FS304 + RAM") << 162 << "" << 1024 << 0 << 8192 << false << "address";
    QTest::newRow("162 512K") << 162 << "" << 512 << 0 << 0 << false << "last";
    QTest::newRow("163 FC-001 + RAM") << 163 << "" << 1024 << 0 << 8192 << false << "ff";
    QTest::newRow("163 2M") << 163 << "" << 2048 << 0 << 8192 << false << "address";
    QTest::newRow("164 PEC-9588 2M") << 164 << "" << 2048 << 0 << 0 << false << "address";
    QTest::newRow("164 1M") << 164 << "" << 1024 << 0 << 0 << false << "ff";
    QTest::newRow("176 FK23C 2M/1M") << 176 << "" << 2048 << 1024 << 0 << false << "address";
    QTest::newRow("176 Waixing FS005 + RAM") << 176 << "" << 1024 << 0 << 8192 << false << "last";
    QTest::newRow("176 512/256") << 176 << "" << 512 << 256 << 0 << false << "ff";
    QTest::newRow("176 FK23C 1M/512K") << 176 << "fk23c" << 1024 << 512 << 8192 << false << "last";
    // 8192 KiB is 512 units of 16 KiB, more than the one PRG count byte of a plain iNES header
    // holds; the limit is 255 units, or 4080 KiB. Rows of 4096 KiB and more therefore also check
    // that the dump's header states such a size in a way headerPrgSize reads back.
    QTest::newRow("176 FS005 8M + 32K RAM") << 176 << "fs005" << 8192 << 0 << 32768 << false << "address";
    QTest::newRow("176 FS005 4M + 8K RAM") << 176 << "fs005" << 4096 << 0 << 8192 << false << "ff";
    QTest::newRow("176 JX9003B 4M/2M") << 176 << "jx9003b" << 4096 << 2048 << 0 << false << "address";
    QTest::newRow("176 GameStar 4M") << 176 << "gamestar" << 4096 << 0 << 0 << false << "last";
    QTest::newRow("176 HST-162 8M") << 176 << "hst162" << 8192 << 0 << 0 << false << "address";
    QTest::newRow("178 FS305 + RAM") << 178 << "" << 1024 << 0 << 8192 << false << "address";
    QTest::newRow("178 32K RAM") << 178 << "" << 512 << 0 << 32768 << false << "ff";
    QTest::newRow("224 KT-008 + WRAM") << 224 << "" << 1024 << 0 << 8192 << false << "address";
    QTest::newRow("224 512K") << 224 << "" << 512 << 0 << 0 << false << "last";
    QTest::newRow("45 GA23C 2M/1M") << 45 << "" << 2048 << 1024 << 0 << false << "address";
    QTest::newRow("45 256K, CHR RAM") << 45 << "" << 256 << 0 << 0 << false << "last";
    QTest::newRow("141 Sachen 8259A") << 141 << "" << 128 << 256 << 0 << false << "address";
    QTest::newRow("141 256/64") << 141 << "" << 256 << 64 << 0 << false << "ff";
    QTest::newRow("83 Cony 256/256") << 83 << "chr256" << 256 << 256 << 0 << false << "address";
    QTest::newRow("83 Cony 512K CHR") << 83 << "chr512" << 1024 << 512 << 0 << false << "last";
    QTest::newRow("83.2 4-in-1 + NVRAM 1M/1M") << 83 << "nvram" << 1024 << 1024 << 32768 << false << "address";
    QTest::newRow("83.2 4-in-1 + NVRAM 512/512") << 83 << "nvram" << 512 << 512 << 32768 << false << "ff";
    QTest::newRow("83.3 4-in-1 1M/1M") << 83 << "4in1" << 1024 << 1024 << 0 << false << "last";
    // 264 is 0x108 and does not fit the eight mapper bits that header bytes 6 and 7 give. The row
    // passes only if the dump's header carries the ninth bit as well and headerMapper returns the
    // full number, not 8.
    QTest::newRow("264 Yoko 2-in-1") << 264 << "" << 1024 << 512 << 0 << false << "address";
    QTest::newRow("264 256/128") << 264 << "" << 256 << 128 << 0 << false << "last";
    QTest::newRow("195 FS303 + WRAM") << 195 << "" << 512 << 256 << 8192 << false << "address";
    QTest::newRow("195 256/128") << 195 << "" << 256 << 128 << 0 << false << "ff";
    QTest::newRow("121 A9711 256/256") << 121 << "a9711" << 256 << 256 << 0 << false << "address";
    QTest::newRow("121 A9711 512K CHR") << 121 << "a9711" << 256 << 512 << 0 << false << "ff";
    QTest::newRow("121 A9713 512/512") << 121 << "a9713" << 512 << 512 << 0 << false << "last";
    QTest::newRow("268 COOLBOY 2M + WRAM") << 268 << "coolboy" << 2048 << 0 << 8192 << false << "address";
    QTest::newRow("268 MINDKIDS 1M + WRAM") << 268 << "mindkids" << 1024 << 0 << 8192 << false << "ff";
    QTest::newRow("268 MINDKIDS 8M") << 268 << "mindkids" << 8192 << 0 << 0 << false << "last";
    QTest::newRow("268 GH2009 4M + WRAM") << 268 << "gh2009" << 4096 << 0 << 8192 << false << "address";
    QTest::newRow("268 SMD173C 8M") << 268 << "smd173c" << 8192 << 0 << 0 << false << "address";
    // 65536 KiB is 67108864 bytes, the largest image of the table. It still fits the int that
    // holds the byte count, and since each power-on state dumps the whole cartridge, this row
    // moves it four times.
    QTest::newRow("268 YH2018A 64M") << 268 << "coolboy" << 65536 << 0 << 0 << false << "last";
    QTest::newRow("268 JTH-813 512K/1M CHR ROM") << 268 << "coolboy" << 512 << 1024 << 0 << false << "ff";
    QTest::newRow("52 Realtec 8213 1M/1M") << 52 << "" << 1024 << 1024 << 0 << false << "address";
    QTest::newRow("52 512/256") << 52 << "" << 512 << 256 << 0 << false << "ff";
    QTest::newRow("52 submapper 13 512/512") << 52 << "sub13" << 512 << 512 << 0 << false << "last";
    QTest::newRow("52 AB892 1M/1M") << 52 << "ab892" << 1024 << 1024 << 0 << false << "address";
    QTest::newRow("52 AB892 512/512") << 52 << "ab892" << 512 << 512 << 0 << false << "ff";
    // clang-format on
}

// Only hands the row on. The empty last field means that make-cart gets no shape options, so these
// cartridges hold its default contents, unlike those of realBoard().
void TestBoardsSim::board() {
    QFETCH(int, mapper);
    QFETCH(QString, variant);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(int, saveBytes);
    QFETCH(bool, flash);
    QFETCH(QString, openBus);
    runBoard({mapper, variant, prgKib, chrKib, saveBytes, flash, openBus, {}});
}

// Every power-on state a row runs in: the seed the table always had, and three more (1 and
// 106 left NES-EVENT half-banked behind a stray MMC1 reset, 4 powers SNROM's RAM off).
QList<int> TestBoardsSim::seeds(int mapper) {
    // The first entry is the row's own seed, and the state at that index is where runBoard writes
    // the save. Mapper 4 gives 5, 1, 4, 106. Mapper 3 starts with 4, which the loop then leaves
    // out, and gives 4, 1, 106, 251.
    QList<int> list{mapper + 1};
    for (int seed : {1, 4, 106})
        if (!list.contains(seed))
            list << seed;
    // Reached when mapper + 1 was itself one of the fixed seeds, which leaves three entries; 251
    // brings the list back to four, so that a row runs the same number of states whatever its
    // mapper. It cannot repeat an entry here, as the three others are then 1, 4 and 106.
    if (list.size() < 4)
        list << 251;
    return list;
}

// One mount per power-on state: the cartridge dumped byte for byte and the save read; at the
// first state the save is also written and read back, at the last one a flash board is
// flashed and dumped again.
void TestBoardsSim::runBoard(const Row& row) {
    // The sizes become bytes once, here; the options, the requests and the comparisons below all
    // use these two values. A chr of 0 stands for a board with CHR RAM, whose dump then holds PRG
    // alone.
    const int prg = row.prgKib * 1024;
    const int chr = row.chrKib * 1024;
    const QString cart = path("cart.nes");
    QStringList args{"--mapper", QString::number(row.mapper), "--prg", QString::number(prg),
                     "--chr",    QString::number(chr),        "-o",    cart};
    if (!row.variant.isEmpty())
        args << "--variant" << row.variant;
    // Chip RAM of a size no image header can state (5 KiB) comes with the board.
    if (row.saveBytes && (row.saveBytes & (row.saveBytes - 1)))
        args << "--battery";
    else if (row.saveBytes)
        args << "--save" << QString::number(row.saveBytes);
    if (row.flash)
        args << "--flash";
    // Comes last and is empty for the rows of board(). realBoard() sends --real here, with --game
    // and a byte count when the row names a game size.
    args << row.shape;
    // A failed QVERIFY returns from runBoard only, not from the slot that called it. Both callers
    // have nothing left to do after the call; code added behind it there would run even after a
    // failure.
    QVERIFY(makeCart(args));
    const QString battery = path("battery.sav");
    // What the next save read is expected to return. It starts as the contents put into the
    // battery file and is replaced once the write pass has stored others. The seed comes from the
    // row alone, so a failing row fails with the same bytes when it is run again.
    QByteArray saved = randomBytes(row.saveBytes, quint32(row.mapper * 31 + prg + chr));
    // The file name is the same for all rows. Removing it first means that a row without a save
    // leaves none behind, and a row with one starts from exactly the bytes written next.
    QFile::remove(battery);
    if (row.saveBytes)
        QVERIFY(writeAll(battery, saved));

    const QList<int> states = seeds(row.mapper);
    // The index decides about the extra passes, not the seed: state 0 writes the save and the last
    // state flashes. Changing the order in seeds() therefore moves these passes to other power-on
    // states.
    for (int state = 0; state < states.size(); ++state) {
        const QString seed = QString::number(states[state]);
        // Lives for one turn of the loop, so its destructor unmounts before the next state mounts
        // the same folder. The same happens when a check fails and returns early. The worker is
        // declared later and is therefore destroyed first, while the mount is still there.
        SimMount mount(path("mnt"));
        QStringList options{"--cart", cart, "--power-on-seed", seed, "--open-bus", row.openBus};
        // All states get the same battery file. What the write pass stores at state 0 has to reach
        // this file when that mount ends, or the save read at state 1 fails.
        if (row.saveBytes)
            options << "--sram" << battery;
        if (row.flash)
            options << "--erase-ms"
                    << "20";
        QVERIFY(mount.start(options));

        // One worker serves all the requests of this power-on state, one after the other. Each
        // request is run to its end and checked before the next one is set, as runWorker returns
        // the outcome of the run just made.
        FamicomThread worker;
        request(worker, read_rom, path("dump.nes"), row.mapper, prg, chr, row.saveBytes);
        WorkerOutcome outcome = runWorker(worker);
        // Both parts are needed: the run has to end in the proper way, and its result has to be 1.
        // The tests of refusals use the same first part with a result other than 1, so a run that
        // merely broke off passes neither kind.
        QVERIFY2(endedProperly(outcome) && outcome.result == 1,
                 qPrintable("power-on seed " + seed + ": " + describe(outcome)));
        // The header may be of the other kind than the cartridge file's, but must say the same.
        const QByteArray dumped = readAll(path("dump.nes"));
        // The dump is taken to its end but the cartridge file only for prg + chr bytes, so a dump
        // that is too long fails as well as one that is too short. With 128 KiB of PRG and 8 KiB
        // of CHR, 139264 bytes have to follow the 16 of the header.
        QVERIFY2(dumped.mid(16) == readAll(cart).mid(16, prg + chr),
                 qPrintable("power-on seed " + seed + ": the dump differs"));
        // Points into dumped, so that array has to stay unchanged and alive until the last of the
        // three header checks.
        const auto* header = reinterpret_cast<const uint8_t*>(dumped.constData());
        QCOMPARE(headerMapper(header), row.mapper);
        // The cast is needed because QCOMPARE takes two values of one type, and the helper returns
        // a 64-bit size while prg is an int.
        QCOMPARE(headerPrgSize(header), int64_t(prg));
        QCOMPARE(headerChrSize(header), int64_t(chr));

        // Runs at all four states, ahead of the write pass. State 0 thus has to return the bytes
        // put in the battery file, and the later states those written at state 0, each time after
        // a full dump of the ROM, which must not have disturbed them.
        if (row.saveBytes) {
            request(worker, read_ram, path("read1.sav"), row.mapper, prg, chr, row.saveBytes);
            outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1,
                     qPrintable("power-on seed " + seed + ": " + describe(outcome)));
            QVERIFY2(readAll(path("read1.sav")) == saved,
                     qPrintable("power-on seed " + seed + ": the save read differs"));
        }
        if (row.saveBytes && state == 0) {
            // The seed differs from that of the first contents: for mapper 1 with 256 KiB of PRG
            // and no CHR it is 8 instead of 262175. A write that reports success but stores
            // nothing then leaves the old bytes and is caught by the read below.
            const QByteArray second = randomBytes(row.saveBytes, quint32(row.mapper + 7));
            QVERIFY(writeAll(path("write.sav"), second));
            // The second round trip verifies: its extra reads run the script a second time.
            worker.verify = true;
            request(worker, write_ram, path("write.sav"), row.mapper, prg, chr, row.saveBytes);
            outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
            // Reads into a file of its own in the same mount, so this shows that the write reached
            // the board. That it also outlives the power is shown by the save read of the next
            // state.
            request(worker, read_ram, path("read2.sav"), row.mapper, prg, chr, row.saveBytes);
            outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
            QCOMPARE(readAll(path("read2.sav")), second);
            worker.verify = false;
            saved = second; // what the battery keeps for the next power-on
        }

        // The flash pass replaces the contents that cart.nes describes. It waits for the last
        // state because the dump of each state is compared with that file, and no such comparison
        // comes after this block.
        if (row.flash && state == states.size() - 1) {
            // A plain iNES header, enough for the flash rows, whose mappers stay below 256 and
            // whose sizes fit the count bytes. The bytes not set here stay 0.
            QByteArray image(16, 0);
            image.replace(0, 4, "NES\x1A");
            // Counts units of 16 KiB, and the next byte units of 8 KiB. The MHROM row, with 64 KiB
            // of PRG and 16 KiB of CHR, gets 4 and 2; a board with CHR RAM gets 0 in the second.
            image[4] = char(prg / 16384);
            image[5] = char(chr / 8192);
            // The low four bits of the mapper go to the upper half of byte 6 and the high four to
            // the upper half of byte 7. Mapper 66 is 0x42 and gives 0x20 and 0x40; mapper 111 is
            // 0x6F and gives 0xF0 and 0x60.
            image[6] = char((row.mapper & 0x0F) << 4);
            image[7] = char(row.mapper & 0xF0);
            // One run of random bytes covers PRG and CHR together in the order of the image, so a
            // bank written to the wrong place, or CHR flashed from the wrong offset, changes the
            // dump below.
            image += randomBytes(prg + chr, quint32(row.mapper * 7 + prg + chr));
            QVERIFY(writeAll(path("game.nes"), image));
            request(worker, write_flash, path("game.nes"), row.mapper, prg, chr, 0);
            outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
            request(worker, read_rom, path("back.nes"), row.mapper, prg, chr, 0);
            outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
            // Leaves out the first 16 bytes, as the dump's header is made by the worker and may be
            // of another kind than the one built above.
            QCOMPARE(readAll(path("back.nes")).mid(16), image.mid(16));
        }
    }
}

// Cartridges shaped like real ones, on the boards whose scripts look at ROM contents: blank
// areas, fixed banks without a byte equal to a small bank number (bus-conflict writes must go
// where the ROM holds $FF), blank CHR tiles and first 2 KiB, and a game smaller than its ROM
// repeated through it.
void TestBoardsSim::realBoard_data() {
    // The columns have neither a save nor a flash flag, because realBoard() passes 0 and false for
    // them. These rows are about dumping only, so each state ends after the header checks.
    QTest::addColumn<int>("mapper");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::addColumn<int>("gameKib"); // the PRG the game fills, repeated through the rest
    QTest::addColumn<QString>("openBus");

    // clang-format off
    QTest::newRow("2 UNROM, 64K game") << 2 << "" << 128 << 0 << 64 << "address";
    // The game fills the whole chip here, so nothing is repeated. In the row above a 64 KiB game
    // stands twice in 128 KiB, where a dump that mixed up the two halves would still compare
    // equal; the rows with a full-size game do not have that symmetry.
    QTest::newRow("2 UOROM") << 2 << "" << 256 << 0 << 256 << "ff";
    QTest::newRow("3 CNROM") << 3 << "" << 32 << 32 << 32 << "address";
    QTest::newRow("3 CNROM diodes C1 D0") << 3 << "c1d0" << 32 << 32 << 32 << "address";
    QTest::newRow("3 CNROM diodes C0 D1") << 3 << "c0d1" << 16 << 16 << 16 << "last";
    QTest::newRow("185 chip select 0") << 185 << "cs0" << 32 << 8 << 32 << "address";
    QTest::newRow("185 chip select 2") << 185 << "cs2" << 16 << 8 << 16 << "ff";
    QTest::newRow("185 chip select 3") << 185 << "cs3" << 32 << 8 << 32 << "last";
    QTest::newRow("7 AMROM, 64K game") << 7 << "amrom" << 128 << 0 << 64 << "address";
    QTest::newRow("11 Color Dreams") << 11 << "" << 128 << 64 << 128 << "address";
    QTest::newRow("13 CPROM") << 13 << "" << 32 << 0 << 32 << "address";
    QTest::newRow("34 BNROM, 64K game") << 34 << "bnrom" << 128 << 0 << 64 << "ff";
    QTest::newRow("66 GNROM") << 66 << "" << 128 << 32 << 128 << "address";
    QTest::newRow("70 128K game") << 70 << "" << 256 << 128 << 128 << "address";
    QTest::newRow("72 JF-17") << 72 << "" << 128 << 64 << 128 << "address";
    QTest::newRow("77 Napoleon Senki") << 77 << "" << 128 << 32 << 128 << "address";
    QTest::newRow("78 Holy Diver") << 78 << "holydiver" << 128 << 128 << 128 << "address";
    QTest::newRow("89 Sunsoft-2") << 89 << "" << 128 << 128 << 128 << "address";
    QTest::newRow("92 JF-19, 128K game") << 92 << "" << 256 << 128 << 128 << "address";
    QTest::newRow("93 Sunsoft-2 3R") << 93 << "" << 128 << 0 << 128 << "address";
    QTest::newRow("94 UN1ROM") << 94 << "" << 128 << 0 << 128 << "address";
    QTest::newRow("96 Oeka Kids") << 96 << "" << 128 << 0 << 128 << "address";
    QTest::newRow("97 TAM-S1") << 97 << "" << 256 << 8 << 256 << "address";
    QTest::newRow("152 64K game") << 152 << "" << 128 << 64 << 64 << "address";
    QTest::newRow("180 Crazy Climber") << 180 << "" << 128 << 0 << 128 << "address";
    QTest::newRow("188 Karaoke Studio + expansion") << 188 << "" << 256 << 0 << 256 << "address";
    QTest::newRow("188 Karaoke Studio") << 188 << "" << 128 << 0 << 128 << "ff";
    QTest::newRow("105 NES-EVENT, 64K game") << 105 << "" << 256 << 0 << 64 << "ff";
    QTest::newRow("105 NES-EVENT") << 105 << "" << 256 << 0 << 256 << "address";
    QTest::newRow("37 SMB+Tetris+NWC") << 37 << "" << 256 << 256 << 256 << "address";
    QTest::newRow("47 NES-QJ") << 47 << "" << 256 << 256 << 256 << "address";
    // The only row with a game size of 0, which leaves out --game and so lets make-cart choose how
    // the contents are filled. The PRG is 192 KiB, 128 of the adapter and 64 of the cartridge.
    QTest::newRow("547 VRC5") << 547 << "hold" << 128 + 64 << 32 << 0 << "address";
    QTest::newRow("58 multicart") << 58 << "" << 128 << 64 << 128 << "address";
    QTest::newRow("148 Tetris") << 148 << "" << 64 << 64 << 64 << "address";
    QTest::newRow("15 168-in-1") << 15 << "" << 1024 << 0 << 1024 << "address";
    QTest::newRow("241 educational") << 241 << "" << 256 << 0 << 256 << "address";
    QTest::newRow("30 UNROM 512, conflicts, 128K game") << 30 << "conflicts" << 256 << 0 << 128 << "address";
    QTest::newRow("83 Cony 2K CHR, 256K game") << 83 << "chr512" << 1024 << 512 << 256 << "address";
    QTest::newRow("83.3 4-in-1, 512K CHR") << 83 << "4in1" << 512 << 512 << 512 << "ff";
    QTest::newRow("52 AB892 Well 8-in-1") << 52 << "ab892" << 1024 << 1024 << 1024 << "address";
    // The 1 MiB game stands four times in the 4 MiB chip. The dump has to return the full 4096 KiB
    // with the repeats in it, as runBoard compares all of the PRG and not just the first copy.
    QTest::newRow("176 JX9003B 4M, 1M game") << 176 << "jx9003b" << 4096 << 256 << 1024 << "address";
    QTest::newRow("176 FS005 4M") << 176 << "fs005" << 4096 << 0 << 4096 << "last";
    QTest::newRow("268 COOLBOY 4M, 2M game") << 268 << "coolboy" << 4096 << 0 << 2048 << "address";
    QTest::newRow("268 SMD173C 8M, 4M game") << 268 << "smd173c" << 8192 << 0 << 4096 << "ff";
    // clang-format on
}

void TestBoardsSim::realBoard() {
    QFETCH(int, mapper);
    QFETCH(QString, variant);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(int, gameKib);
    QFETCH(QString, openBus);
    QStringList shape{"--real"};
    // The table gives KiB and make-cart takes bytes, so a 64 KiB game becomes --game 65536.
    if (gameKib)
        shape << "--game" << QString::number(gameKib * 1024);
    runBoard({mapper, variant, prgKib, chrKib, 0, false, openBus, shape});
}

// A save size the board does not have is refused, not read as a file of undriven bus or of a
// part of the RAM.
void TestBoardsSim::saveOfWrongSizeFails_data() {
    // The variant and boardSave describe the cartridge that is made, asked is the size the worker
    // is told. The reason is a part of the log text, so rewording the message in the mapper script
    // means changing it here too.
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("boardSave");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("openBus");
    QTest::addColumn<QString>("reason");
    QTest::newRow("MMC6 read as 8K") << "mmc6" << 1024 << 8192 << "address"
                                     << "This is an MMC6";
    // The same case with undriven reads returning $FF, so that the check for the chip cannot lean
    // on what an empty bus happens to return.
    QTest::newRow("MMC6 read as 8K, bus reads $FF") << "mmc6" << 1024 << 8192 << "ff"
                                                    << "This is an MMC6";
    // The other direction: an MMC3 with 8192 bytes is asked for 1024. The RAM would answer a read
    // of that length, so only a test for the chip itself can tell that the size is wrong.
    QTest::newRow("MMC3 read as 1K") << "mmc3" << 8192 << 1024 << "last"
                                     << "No MMC6 answers";
}

void TestBoardsSim::saveOfWrongSizeFails() {
    QFETCH(QString, variant);
    QFETCH(int, boardSave);
    QFETCH(int, asked);
    QFETCH(QString, openBus);
    QFETCH(QString, reason);
    const QString cart = path("hkrom.nes");
    QVERIFY(makeCart({"--mapper", "4", "--variant", variant, "--prg", "65536", "--chr", "65536",
                      "--save", QString::number(boardSave), "-o", cart}));
    const QString battery = path("hkrom.sav");
    // Filled to the size the board really has, not the size asked for, so that the refusal comes
    // from the board's kind and not from a battery file that does not fit it.
    QVERIFY(writeAll(battery, randomBytes(boardSave, 4)));
    // Gives the power-on seeds 5, 1, 4 and 106. The refusal has to hold at all of them, since the
    // registers the script probes start out differently.
    for (int seed : seeds(4)) {
        SimMount mount(path("mnt"));
        QVERIFY(mount.start({"--cart", cart, "--power-on-seed", QString::number(seed), "--open-bus",
                             openBus, "--sram", battery}));
        FamicomThread worker;
        // An earlier seed or row may have left this file. Without the removal the last check of
        // the loop could fail on an old file, so it would say nothing about this run.
        QFile::remove(path("wrong.sav"));
        request(worker, read_ram, path("wrong.sav"), 4, 65536, 65536, asked);
        const WorkerOutcome outcome = runWorker(worker);
        // The run has to come to a proper end and still not report success. The two checks that
        // follow ask for the right reason and for no file left behind, which could otherwise be
        // taken for a save.
        QVERIFY2(endedProperly(outcome) && outcome.result != 1, qPrintable(describe(outcome)));
        QVERIFY2(describe(outcome).contains(reason), qPrintable(describe(outcome)));
        QVERIFY(!QFile::exists(path("wrong.sav")));
    }
}

// Every script refuses sizes its board cannot hold before the dumper is touched.
void TestBoardsSim::boardSizes_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::addColumn<bool>("accepted");
    struct Board {
        // Filled by position, with the CHR size that is refused standing before the PRG size that
        // is refused. {13, 32, 0, 8, 64} means that mapper 13 takes 32 KiB of PRG with CHR RAM,
        // but neither 8 KiB of CHR nor 64 KiB of PRG.
        int mapper, prgKib, chrKib, badChrKib, badPrgKib;
    };
    // A size the board takes, a CHR size it cannot have and a PRG size it cannot have (83: a
    // 4-in-1 board, 1 MiB of CHR, has six PRG lines).
    const Board boards[] = {
        {11, 128, 128, 256, 256},  {13, 32, 0, 8, 64},        {70, 256, 128, 256, 512},
        {71, 256, 0, 8, 512},      {72, 128, 128, 256, 256},  {77, 512, 32, 64, 1024},
        {78, 128, 128, 256, 256},  {79, 64, 64, 128, 128},    {86, 128, 64, 128, 256},
        {87, 32, 32, 64, 64},      {89, 128, 128, 256, 256},  {92, 256, 128, 256, 512},
        {93, 128, 0, 8, 256},      {94, 128, 0, 8, 256},      {97, 256, 8, 16, 512},
        {140, 128, 128, 256, 256}, {152, 128, 128, 256, 256}, {180, 128, 0, 8, 256},
        {184, 32, 32, 64, 64},     {185, 32, 8, 16, 64},      {83, 1024, 1024, 768, 2048},
        {264, 1024, 512, 1024, 8192},
        {176, 4096, 1024, 33792, 65536}, {268, 8192, 1024, 1280, 40960},
    };
    // Makes three rows of each board. The refused rows change one size and keep the other at the
    // value that fits, so a refusal can only come from the size the row is about. The first row
    // guards against a script that refuses everything.
    for (const Board& b : boards) {
        const QByteArray name = QByteArray::number(b.mapper);
        QTest::newRow(name + " fits") << b.mapper << b.prgKib << b.chrKib << true;
        // The refused size need not be above the one that fits. For mapper 83 it is 768 KiB beside
        // a fitting 1024: smaller, but not a size the board can have.
        QTest::newRow(name + " CHR too large") << b.mapper << b.prgKib << b.badChrKib << false;
        QTest::newRow(name + " PRG too large") << b.mapper << b.badPrgKib << b.chrKib << false;
    }
}

void TestBoardsSim::boardSizes() {
    QFETCH(int, mapper);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(bool, accepted);
    FamicomThread worker;
    // The file name is the mapper number alone, so mapper 83 loads 83.nut. Variants of a board
    // share this one script, which has to tell them apart by their sizes or by probing the
    // cartridge.
    worker.scriptPath = QString(VEXA_MAPPER_DIR "/%1.nut").arg(mapper);
    // Compares the answer in both directions, so a script that turns down the fitting size fails
    // just as one that lets a wrong size through. No simulator is mounted in this slot, so the
    // answer has to come without a cartridge.
    QCOMPARE(scriptAcceptsSizes(&worker, prgKib * 1024, chrKib * 1024), accepted);
}

// A board without an EEPROM must fail a save, whatever its undriven data bit reads: zeros
// would pass for acknowledges and data.
void TestBoardsSim::saveWithoutEepromFails_data() {
    // Each row fixes what the undriven data bit reads and the reason that must follow from it. The
    // two messages differ because a bit stuck at 0 looks like an acknowledge to everything, while
    // a bit stuck at 1 looks like a chip that never acknowledges.
    QTest::addColumn<QString>("openBus");
    QTest::addColumn<QString>("reason");
    QTest::newRow("bit 4 reads 0") << "address"
                                   << "no EEPROM data line";
    QTest::newRow("bit 4 reads 1") << "ff"
                                   << "the EEPROM does not answer";
}

void TestBoardsSim::saveWithoutEepromFails() {
    QFETCH(QString, openBus);
    QFETCH(QString, reason);
    const QString cart = path("fcg.nes");
    // The cartridge is made without --save and mounted without --sram, so there is nothing behind
    // the data line. The fcg variant is the one that the table of board() also runs with a save
    // size of 0.
    QVERIFY(makeCart(
        {"--mapper", "16", "--variant", "fcg", "--prg", "32768", "--chr", "8192", "-o", cart}));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--open-bus", openBus}));
    FamicomThread worker;
    // Asks for 256 bytes, the size that the LZ93D50 row of the same mapper reads with success. The
    // request is therefore valid for the script, and only the missing chip can make it fail.
    request(worker, read_ram, path("none.sav"), 16, 32768, 8192, 256);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome) && outcome.result != 1, qPrintable(describe(outcome)));
    QVERIFY2(describe(outcome).contains(reason), qPrintable(describe(outcome)));
}

// A VRC5 whose QTRAM latch serves only the plane pair after a nametable read cannot have its
// kanji ROM read through a dumper that reads the PPU in 1 KiB blocks: the dump fails and says
// so, and the save still works.
void TestBoardsSim::kanjiLatchTooShortFails() {
    const QString cart = path("vrc5.nes");
    // 147456 bytes: the adapter's 128 KiB and 16 KiB of the cartridge, the smallest PRG that
    // vrc5Sizes accepts. With 8 KiB of kanji ROM the sizes pass, so the failure below has to come
    // from reading the cartridge.
    const int prg = (128 + 16) * 1024;
    // The variant sets how long the latch holds. The VRC5 rows of the board tables use hold, which
    // can be dumped; pair is the short one that cannot.
    QVERIFY(makeCart({"--mapper", "547", "--variant", "pair", "--prg", QString::number(prg),
                      "--chr", "8192", "--save", "8192", "-o", cart}));
    const QString battery = path("vrc5.sav");
    const QByteArray save = randomBytes(8192, 547);
    QVERIFY(writeAll(battery, save));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--power-on-seed", "9", "--sram", battery}));
    FamicomThread worker;
    // The dump has to fail as a whole instead of delivering a file with a wrong kanji ROM. The
    // text looked for names that part, so that the user learns what could not be read.
    request(worker, read_rom, path("vrc5-dump.nes"), 547, prg, 8192, 8192);
    WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome) && outcome.result != 1, qPrintable(describe(outcome)));
    QVERIFY2(describe(outcome).contains("the kanji ROM is not dumped"),
             qPrintable(describe(outcome)));
    // Uses the same worker and the same mount as the failed dump. The read therefore also shows
    // that a failed run leaves the worker ready for another request and the cartridge in a state
    // from which the save can be reached.
    request(worker, read_ram, path("vrc5-read.sav"), 547, prg, 8192, 8192);
    outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
    QCOMPARE(readAll(path("vrc5-read.sav")), save);
}

// An FS005 whose $A001 powers on with the RAM setup on and the registers off (bits 5/6 = 1/0)
// has RAM bank 2 at $5000-$5FFF: a dump that wrote its outer registers before an MMC3 value to
// $A001 would write into the save. Twelve power-on states, a few of them that way.
void TestBoardsSim::fs005SaveSurvivesDump() {
    const int prg = 512 * 1024;
    const int save = 32 * 1024;
    const QString cart = path("fs005.nes");
    QVERIFY(makeCart({"--mapper", "176", "--variant", "fs005", "--prg", QString::number(prg),
                      "--chr", "0", "--save", QString::number(save), "--real", "-o", cart}));
    const QString battery = path("fs005.sav");
    // Kept in memory as the reference for all twelve states. The battery file cannot serve for
    // that, since it is the very thing a wrong register write would change.
    const QByteArray saved = randomBytes(save, 176);
    for (int seed = 1; seed <= 12; ++seed) {
        // Written anew for each state, so damage done at one seed is reported for that seed alone
        // and is not carried into the next.
        QVERIFY(writeAll(battery, saved));
        const QString state = "power-on seed " + QString::number(seed) + ": ";
        {
            // The block ends the mount before the battery file is looked at. The destructor waits
            // for the simulator to finish, so what it writes back on the way out is in the file by
            // then; without the block the comparison could read it too early.
            SimMount mount(path("mnt"));
            QVERIFY(mount.start(
                {"--cart", cart, "--power-on-seed", QString::number(seed), "--sram", battery}));
            FamicomThread worker;
            // The request is for the ROM only, but it carries the save size of 32768, as a user
            // would state it for this cartridge. The script thus knows about the RAM and still
            // must not write to it.
            request(worker, read_rom, path("fs005-dump.nes"), 176, prg, 0, save);
            const WorkerOutcome outcome = runWorker(worker);
            QVERIFY2(endedProperly(outcome) && outcome.result == 1,
                     qPrintable(state + describe(outcome)));
            // The dump itself is checked too, because a script that wrote no registers at all
            // would leave the save intact and yet read the wrong banks.
            QVERIFY2(readAll(path("fs005-dump.nes")).mid(16) == readAll(cart).mid(16, prg),
                     qPrintable(state + "the dump differs"));
        }
        // Compares the whole file, so a single changed byte or a changed length counts. It runs
        // after the dump was found correct, and the seed in the message tells which power-on state
        // to mount to see it again.
        QVERIFY2(readAll(battery) == saved, qPrintable(state + "the dump changed the save"));
    }
}

// The image is the adapter's PRG, the cartridge's PRG and the kanji ROM: sizes that cannot be
// that are refused before the dumper is touched.
void TestBoardsSim::vrc5Sizes_data() {
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::addColumn<bool>("accepted");
    // Each PRG size is written as the adapter's 128 KiB plus the cartridge's share, which is what
    // the script has to take apart again. Here 144 KiB leaves 16 for the cartridge, the smallest
    // share that is accepted.
    QTest::newRow("smallest") << 128 + 16 << 8 << true;
    QTest::newRow("largest") << 128 + 512 << 128 << true;
    QTest::newRow("no kanji ROM") << 128 + 16 << 0 << false;
    // 128 KiB leaves nothing for the cartridge. The CHR size is a valid one, so the PRG alone has
    // to bring about the refusal.
    QTest::newRow("adapter only") << 128 << 128 << false;
    // 176 KiB in all, which leaves 48. The rule of a power of two applies to the share after the
    // 128 KiB are taken off, not to the total: 144 is no power of two either and is accepted.
    QTest::newRow("cartridge not a power of two") << 128 + 48 << 128 << false;
    QTest::newRow("cartridge too large") << 128 + 1024 << 128 << false;
    QTest::newRow("kanji ROM too large") << 128 + 64 << 256 << false;
    // 24 KiB lies between the smallest and the largest kanji ROM that are accepted, so a check of
    // the limits alone would let it pass.
    QTest::newRow("kanji ROM not a power of two") << 128 + 64 << 24 << false;
}

void TestBoardsSim::vrc5Sizes() {
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(bool, accepted);
    FamicomThread worker;
    worker.scriptPath = QString(VEXA_MAPPER_DIR "/547.nut");
    // Has to be attached before the script is asked, since it only records signals sent from then
    // on.
    QSignalSpy log(&worker, &FamicomThread::log);
    QCOMPARE(scriptAcceptsSizes(&worker, prgKib * 1024, chrKib * 1024), accepted);
    QString lines;
    // The spy holds one list of arguments for each signal, and the text is the first argument. The
    // lines are run together without a separator, which is enough to look for one word.
    for (const QList<QVariant>& args : log)
        lines += args.at(0).toString();
    // Ties the message to the answer in both directions: a refusal has to name the board in the
    // log, and an accepted size must not bring up that message.
    QCOMPARE(lines.contains("VRC5"), !accepted);
}

namespace {

// An image for a board with CHR RAM: the realistic shape, blank areas included.
QByteArray flashImage(int mapper, const QByteArray& prg) {
    // Builds a plain iNES header before the given PRG. Byte 5, the CHR count, stays 0 for CHR RAM,
    // and so does the lower half of byte 6, which leaves the battery bit clear even when the
    // cartridge itself was made with --battery. For mapper 30, 0x1E, with 64 KiB, bytes 4, 6 and 7
    // are 4, 0xE0 and 0x10.
    QByteArray image(16, 0);
    image.replace(0, 4, "NES\x1A");
    image[4] = char(prg.size() / 16384);
    image[6] = char((mapper & 0x0F) << 4);
    image[7] = char(mapper & 0xF0);
    return image + prg;
}

// Returns the first log line with the flash summary, which holds the count of erased sectors.
// Without such a line the result is empty, so the search for the count in it fails and the caller
// prints the whole log.
QString flashLine(const WorkerOutcome& outcome) {
    for (const QString& line : outcome.log)
        if (line.startsWith("Flash: "))
            return line;
    return QString();
}

} // namespace

// The self-flashable homebrew boards: a flash over other contents, the same file again (every
// sector kept), and a file that differs in part (only those sectors erased); the cartridge
// holds each file afterwards.
void TestBoardsSim::selfFlashBoard_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<QString>("firstErase"); // the first flash's erase over the synthetic cart
    // The count is the PRG size divided by sectors of 4096 bytes: 64 KiB are 16 sectors, and the
    // 512 KiB of the GTROM row are 128. All of them are expected to be erased, as the cartridge
    // first holds contents unlike the game.
    QTest::newRow("30 UNROM 512") << 30 << "noconflicts" << 64 << "16 of 16 sectors";
    QTest::newRow("30 UNROM 512, battery wiring") << 30 << "" << 64 << "16 of 16 sectors";
    QTest::newRow("111 GTROM") << 111 << "" << 512 << "128 of 128 sectors";
}

void TestBoardsSim::selfFlashBoard() {
    QFETCH(int, mapper);
    QFETCH(QString, variant);
    QFETCH(int, prgKib);
    QFETCH(QString, firstErase);
    const int prg = prgKib * 1024;
    const QString cart = path("self.nes");
    QStringList args{"--mapper", QString::number(mapper),
                     "--prg",    QString::number(prg),
                     "--chr",    "0",
                     "--flash",  "-o",
                     cart};
    // The GTROM row has no variant either, so its cartridge is made with --battery as well.
    if (variant.isEmpty())
        args << "--battery"; // submapper 0: the battery bit names the self-flashable wiring
    else
        args << "--variant" << variant;
    QVERIFY(makeCart(args));
    // A game with blank areas, and a second version that differs from the middle on.
    QVERIFY(makeCart({"--mapper", QString::number(mapper), "--prg", QString::number(prg), "--chr",
                      "0", "--real", "-o", path("game-shape.nes")}));
    // Cut to the PRG without its header, since flashImage puts its own header before it. This
    // cartridge file is only a source of contents and is never mounted.
    const QByteArray game = readAll(path("game-shape.nes")).mid(16, prg);
    QByteArray other = game;
    // Replaces as many bytes as it inserts, so the size stays the same. With 64 KiB the change
    // covers offsets 33024 to 41215, which lie in sectors 8, 9 and 10; with 512 KiB it falls in
    // sectors 64 to 66. The 0x100 moves the start off a sector boundary; without it two sectors
    // would hold the change.
    other.replace(prg / 2 + 0x100, 0x2000, randomBytes(0x2000, quint32(mapper)));
    QVERIFY(writeAll(path("game1.nes"), flashImage(mapper, game)));
    QVERIFY(writeAll(path("game2.nes"), flashImage(mapper, other)));

    // One mount serves all the steps. Each step counts on what the one before left in the chip, so
    // a new mount between them could change the number of sectors that need an erase.
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--power-on-seed", "5"}));
    FamicomThread worker;
    // Holds the expected PRG by reference, so game and other have to outlive the list of steps and
    // must not be changed while it is in use.
    struct Step {
        const char* file;
        QString erase;
        const QByteArray& prg;
    };
    const int sectors = prg / 4096;
    // 8 KiB at a sector's middle touch three sectors.
    const Step steps[] = {{"game1.nes", firstErase, game},
                          {"game1.nes", "0 of " + QString::number(sectors) + " sectors", game},
                          {"game2.nes", "3 of " + QString::number(sectors) + " sectors", other}};
    // The order matters: the second step finds the same file already there and erases nothing, and
    // the third finds game1 and erases only the sectors in which game2 differs. Run in another
    // order, the counts would no longer hold.
    for (const Step& step : steps) {
        request(worker, write_flash, path(step.file), mapper, prg, 0, 0);
        WorkerOutcome outcome = runWorker(worker);
        QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
        // Checks how the result was reached, which the dump cannot show: a flash that erased all
        // sectors each time would leave the same contents. The dump that follows covers the
        // opposite case, where sectors were kept that should have changed.
        QVERIFY2(flashLine(outcome).contains(step.erase), qPrintable(describe(outcome)));
        request(worker, read_rom, path("back.nes"), mapper, prg, 0, 0);
        outcome = runWorker(worker);
        QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
        QVERIFY(readAll(path("back.nes")).mid(16) == step.prg);
    }
}

// FLASH reads the chip's ID first: a ROM cartridge, or a chip smaller than the file, is
// refused before anything is erased, and the cartridge still holds what it held.
void TestBoardsSim::flashRefusedBeforeErase_data() {
    // cartKib is the size of the cartridge that is made and fileKib that of the image to be
    // flashed. They are equal in the rows with a ROM, where the missing chip is the reason, and
    // differ in the rows where the chip is too small.
    QTest::addColumn<int>("mapper");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("cartKib");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("fileKib");
    QTest::addColumn<QString>("reason");
    // Shared by the three rows without --flash, as the refusal is worded the same for both
    // mappers.
    const QString rom =
        "This cartridge has no rewritable chip that answers: is it a ROM cartridge?";
    QTest::newRow("30 ROM, conflicts") << 30 << "conflicts" << 128 << false << 128 << rom;
    QTest::newRow("30 ROM, self-flashable wiring")
        << 30 << "noconflicts" << 128 << false << 128 << rom;
    QTest::newRow("111 ROM") << 111 << "" << 256 << false << 256 << rom;
    QTest::newRow("30 SST39SF010A, 256K file")
        << 30 << "noconflicts" << 128 << true << 256 << "The flash chip holds 128 KiB, less than";
    QTest::newRow("111 SST39SF020A, 512K file")
        << 111 << "" << 256 << true << 512 << "The flash chip holds 256 KiB, less than";
}

void TestBoardsSim::flashRefusedBeforeErase() {
    QFETCH(int, mapper);
    QFETCH(QString, variant);
    QFETCH(int, cartKib);
    QFETCH(bool, flash);
    QFETCH(int, fileKib);
    QFETCH(QString, reason);
    const QString cart = path("refuse.nes");
    QStringList args{"--mapper", QString::number(mapper),
                     "--prg",    QString::number(cartKib * 1024),
                     "--chr",    "0",
                     "-o",       cart};
    if (!variant.isEmpty())
        args << "--variant" << variant;
    if (flash)
        args << "--flash";
    QVERIFY(makeCart(args));
    QVERIFY(writeAll(path("big.nes"),
                     flashImage(mapper, randomBytes(fileKib * 1024, quint32(fileKib)))));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--power-on-seed", "3"}));
    FamicomThread worker;
    // States the size of the file, not of the cartridge. In the row with a 128 KiB chip and a 256
    // KiB file this is 262144 bytes, which the script has to hold against the size that the chip's
    // ID stands for.
    request(worker, write_flash, path("big.nes"), mapper, fileKib * 1024, 0, 0);
    WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome) && outcome.result != 1, qPrintable(describe(outcome)));
    QVERIFY2(describe(outcome).contains(reason), qPrintable(describe(outcome)));
    // The reason alone does not show when the refusal came. That the log has no line about the
    // start of an erase shows that it came before the chip was touched.
    QVERIFY2(!describe(outcome).contains("Start erase PRG"), qPrintable(describe(outcome)));
    // Dumps with the cartridge's own size again, in the same mount and with the same worker. For
    // the rows with a small chip the size of the file would read past the end of the chip.
    request(worker, read_rom, path("kept.nes"), mapper, cartKib * 1024, 0, 0);
    outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome) && outcome.result == 1, qPrintable(describe(outcome)));
    // Backs up the check of the log with the contents: even an erase that was not logged would
    // show here as changed bytes.
    QVERIFY(readAll(path("kept.nes")).mid(16) == readAll(cart).mid(16, cartKib * 1024));
}

// Makes a main() with a QCoreApplication and no window system, so the test also runs on machines
// without a display. The class is defined in a source file, which is why its moc output has to be
// included after it.
QTEST_GUILESS_MAIN(TestBoardsSim)
#include "test_boards_sim.moc"
