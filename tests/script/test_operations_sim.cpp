// The four operations end to end: FamicomThread, the shipped mapper scripts and the device
// link against the mounted simulated dumper.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "database.h"
#include "famicom_thread.h"
#include "sim_mount.h"
#include "test_files.h"
#include "worker_run.h"

namespace {

// Size in bytes of the save in the battery cases: the length of the files passed with --sram and
// the size the worker is asked to read or write.
constexpr int SAVE_RAM = 8192;
// A fixed fault sequence under which some banks of the first two reads differ.
constexpr int VERIFY_SEED = 3;

// The tables' "h" has no branch of its own and ends up as MIR_AUTO, as would a misspelt flag. The
// dumps of the "h" rows are still compared with the cartridge file including its header, so they
// also check the mirroring that MIR_AUTO leads to.
int mirroringCode(const QString& flag) {
    return flag == "v" ? MIR_VERTICAL : flag == "4" ? MIR_4SCREEN : MIR_AUTO;
}

} // namespace

// Most tests take the same path: makeCart() writes a cartridge file, a SimMount serves it at a
// path in dir_, request() sets up a FamicomThread and runWorker() runs it and returns its log,
// events and result. Qt Test pairs a slot with its _data slot by name and runs the slots in the
// order declared here. File names such as cart.nes and battery.sav come back in several tests, so
// a test must write its inputs anew in each row and not rely on what an earlier one left.
class TestOperationsSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dumpAndSaveRam_data();
    void dumpAndSaveRam();
    void flashThenDump_data();
    void flashThenDump();
    void cancelDuringStuckErase();
    void faultsFailTheOperation_data();
    void faultsFailTheOperation();
    void badFlashFileTouchesNothing_data();
    void badFlashFileTouchesNothing();
    void verifiedRuns_data();
    void verifiedRuns();
    void periodicFaultsCannotAgree_data();
    void busConflictsWithoutTheBankByte_data();
    void busConflictsWithoutTheBankByte();
    void periodicFaultsCannotAgree();
    void twoDumpersKeepApart_data();
    void twoDumpersKeepApart();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // One directory for the whole run, shared by the tests' cartridges, saves, dumps and mount
    // points; QTemporaryDir deletes it when the test object is destroyed.
    QTemporaryDir dir_;
};

// Qt Test calls this once before the other slots. A failure or a skip here keeps the rest from
// running, so a machine without FUSE reports a skip and not a row of failed mounts.
void TestOperationsSim::initTestCase() {
    QVERIFY(dir_.isValid());
    if (!QFile::exists("/dev/fuse"))
        QSKIP("no /dev/fuse on this machine");
}

// Sizes are in KiB and the test multiplies them by 1024. A chrKib of 0 stands for a board with CHR
// RAM, whose dump holds just the header and the PRG. Rows with battery set go on to the save RAM
// steps after the dump.
void TestOperationsSim::dumpAndSaveRam_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::addColumn<QString>("mirroring");
    QTest::addColumn<bool>("battery");

    QTest::newRow("NROM-128") << 0 << 16 << 8 << "v" << false;
    QTest::newRow("NROM-256") << 0 << 32 << 8 << "h" << false;
    QTest::newRow("NROM CHR RAM") << 0 << 32 << 0 << "v" << false;
    QTest::newRow("SEROM") << 1 << 32 << 8 << "h" << false;
    QTest::newRow("SKROM") << 1 << 128 << 128 << "h" << true;
    QTest::newRow("SNROM") << 1 << 256 << 0 << "h" << true;
    QTest::newRow("SUROM") << 1 << 512 << 0 << "h" << true;
    QTest::newRow("UNROM") << 2 << 128 << 0 << "v" << false;
    QTest::newRow("UOROM") << 2 << 256 << 0 << "h" << false;
    QTest::newRow("CNROM 16K") << 3 << 16 << 16 << "v" << false;
    QTest::newRow("CNROM 32K") << 3 << 32 << 32 << "h" << false;
    QTest::newRow("TSROM small") << 4 << 32 << 8 << "h" << false;
    QTest::newRow("TLROM") << 4 << 128 << 128 << "h" << false;
    QTest::newRow("TKROM") << 4 << 256 << 256 << "h" << true;
    QTest::newRow("TGROM 512K") << 4 << 512 << 0 << "v" << true;
    QTest::newRow("ANROM") << 7 << 128 << 0 << "h" << false;
    QTest::newRow("AOROM") << 7 << 256 << 0 << "h" << false;
}

// Dumps the ROM and compares it with the cartridge file. A battery board then goes through read,
// write and read again with the same worker and mount, so the second read shows what the write
// left in the mounted cartridge.
void TestOperationsSim::dumpAndSaveRam() {
    QFETCH(int, mapper);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(QString, mirroring);
    QFETCH(bool, battery);
    const int prg = prgKib * 1024;
    const int chr = chrKib * 1024;
    const QString cart = path("cart.nes");
    QStringList args{"--mapper",    QString::number(mapper),
                     "--prg",       QString::number(prg),
                     "--chr",       QString::number(chr),
                     "--mirroring", mirroring,
                     "-o",          cart};
    if (battery)
        args << "--battery";
    QVERIFY(makeCart(args));
    const QString battery_sav = path("battery.sav");
    // The seed comes from the row, so a row gets the same save in each run: SKROM gives 131072 +
    // 131072 + 1 = 262145.
    const QByteArray first = randomBytes(SAVE_RAM, quint32(prg + chr + mapper));
    QVERIFY(writeAll(battery_sav, first));

    // Declared before the worker, so that on an early return from a failed check the worker is
    // destroyed first, while the mount object still exists.
    SimMount mount(path("mnt"));
    QStringList options{"--cart", cart};
    if (battery)
        options << "--sram" << battery_sav;
    QVERIFY(mount.start(options));

    FamicomThread worker;
    const int ram = battery ? SAVE_RAM : 0;
    request(worker, read_rom, path("dump.nes"), mapper, prg, chr, ram, mirroringCode(mirroring));
    WorkerOutcome outcome = runWorker(worker);
    // endedProperly() is also expected of failed and cancelled runs further down, so it says
    // nothing about success; the result is checked separately. The events explain a failure of the
    // first check, the log a failure of the second.
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    const QByteArray image = readAll(cart);
    // The dump must equal the header, PRG and CHR at the start of the cartridge file, and anything
    // behind them is cut off. For NROM-128 that is 16 + 16384 + 8192 = 24592 bytes.
    QCOMPARE(readAll(path("dump.nes")), image.left(16 + prg + chr));
    // filter() keeps the lines that contain "CRC" anywhere. Two are expected for boards without
    // CHR ROM as well.
    QCOMPARE(outcome.log.filter("CRC").size(), 2);
    if (!battery)
        return;

    // request() has to be called again before each run of the same worker, since operation, file
    // and sizes change from step to step.
    request(worker, read_ram, path("read1.sav"), mapper, prg, chr, ram, MIR_AUTO);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);
    QCOMPARE(readAll(path("read1.sav")), first);

    // Different bytes from the first save, so that the read below cannot pass on the old content.
    const QByteArray second = randomBytes(SAVE_RAM, 99);
    QVERIFY(writeAll(path("write.sav"), second));
    request(worker, write_ram, path("write.sav"), mapper, prg, chr, ram, MIR_AUTO);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);

    request(worker, read_ram, path("read2.sav"), mapper, prg, chr, ram, MIR_AUTO);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);
    QCOMPARE(readAll(path("read2.sav")), second);

    // The battery keeps what was written once the cartridge is pulled.
    mount.stop();
    QCOMPARE(readAll(battery_sav), second);
}

// The last two columns change just the file that is flashed, not the cartridge or the expected
// dump: a trainer adds 512 bytes, and the exponent form writes the same PRG size in another way.
void TestOperationsSim::flashThenDump_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::addColumn<bool>("trainer");
    QTest::addColumn<bool>("exponentPrg"); // the file's NES 2.0 header gives PRG as 2^E
    QTest::newRow("NROM-128") << 0 << 16 << 8 << false << false;
    QTest::newRow("NROM-256") << 0 << 32 << 8 << false << false;
    QTest::newRow("NROM-256 with a trainer") << 0 << 32 << 8 << true << false;
    QTest::newRow("NROM-256, PRG size in exponent form") << 0 << 32 << 8 << false << true;
    QTest::newRow("MMC1 SKROM") << 1 << 128 << 128 << false << false;
    QTest::newRow("MMC1 SUROM") << 1 << 512 << 0 << false << false;
    QTest::newRow("UOROM") << 2 << 256 << 0 << false << false;
    QTest::newRow("CNROM 32K") << 3 << 32 << 32 << false << false;
    QTest::newRow("AOROM") << 7 << 256 << 0 << false << false;
    QTest::newRow("MMC3 128/128") << 4 << 128 << 128 << false << false;
    QTest::newRow("MMC3 256 CHR RAM") << 4 << 256 << 0 << false << false;
}

// Flashes a generated file onto a blank flash cartridge, then dumps the cartridge and compares.
// `image` is what the dump must look like; `file` is the same content, in some rows with a
// different header or a trainer, and is what the worker gets to read.
void TestOperationsSim::flashThenDump() {
    QFETCH(int, mapper);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    QFETCH(bool, trainer);
    QFETCH(bool, exponentPrg);
    const int prg = prgKib * 1024;
    const int chr = chrKib * 1024;
    const QString cart = path("flash.nes");
    QVERIFY(makeCart({"--mapper", QString::number(mapper), "--prg", QString::number(prg), "--chr",
                      QString::number(chr), "--flash", "-o", cart}));
    // Content the blank cartridge does not hold already, under the header a dump writes.
    QByteArray image(16, 0);
    image.replace(0, 4, "NES\x1A");
    // The header counts PRG in units of 16 KiB and CHR in units of 8 KiB: 512 KiB of PRG gives 32,
    // and 128 KiB of CHR gives 16.
    image[4] = char(prg / 16384);
    image[5] = char(chr / 8192);
    // The mapper number is split: its low four bits go to the top of byte 6, its high four bits to
    // the top of byte 7. Mapper 4 gives 0x40 and 0x00. Bit 0 of byte 6 stays clear, which means
    // horizontal mirroring and has to match the MIR_HORIZONTAL of the dump below.
    image[6] = char((mapper & 0x0F) << 4);
    image[7] = char(mapper & 0xF0);
    image += randomBytes(prg + chr, quint32(mapper * 7 + prg + chr));
    // A trainer is skipped: the cartridge gets only PRG and CHR, and a dump has no trainer.
    QByteArray file = image;
    // Bit 2 of byte 6 announces a trainer, 512 bytes between the header and the PRG. The file
    // grows from 40976 to 41488 bytes in the NROM-256 row. The 0x5A filling would show up in the
    // dump if it were flashed as PRG.
    if (trainer) {
        file[6] = char(file[6] | 0x04);
        file.insert(16, QByteArray(512, '\x5A'));
    }
    if (exponentPrg) {
        // Looks for the smallest power of two that is not below the PRG size. The size must itself
        // be a power of two for the header to be exact: 32768 gives 15.
        int exponent = 0;
        while ((1 << exponent) < prg)
            ++exponent;
        // The exponent takes the upper six bits and the multiplier code the lower two, so 15
        // becomes 60, or 0x3C.
        file[4] = char(exponent << 2); // multiplier 1
        // Bits 2 and 3 of byte 7 with the value 2 mark the header as NES 2.0; without the mark,
        // byte 4 would be a plain count of 60 units of 16 KiB.
        file[7] = char(file[7] | 0x08);
        // The low half of byte 9 set to 0xF selects the exponent form for PRG. The high half
        // belongs to CHR and stays 0, so byte 5 is still a plain count.
        file[9] = char(0x0F);
    }
    QVERIFY(writeAll(path("game.nes"), file));

    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--erase-ms", "50"}));
    FamicomThread worker;
    // The settings panel's sizes do not matter: the file's header decides.
    request(worker, write_flash, path("game.nes"), mapper, 0x4000, 0, 0, MIR_AUTO);
    WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    // The run was asked for 0x4000 bytes of PRG and no CHR. Afterwards the worker must hold the
    // sizes from the header, in the exponent row 32768 worked out from 2^15.
    QCOMPARE(worker.prgSize, prg);
    QCOMPARE(worker.chrSize, chr);
    // contains() on a list compares whole lines. The CHR erase must be logged for boards with CHR
    // and must be absent for those without.
    QCOMPARE(outcome.log.contains("Start erase CHR..."), chr != 0);

    request(worker, read_rom, path("back.nes"), mapper, prg, chr, 0, MIR_HORIZONTAL);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);
    // Compared with `image`, not with `file`: a trainer or an exponent-form header must leave no
    // trace in the dump.
    QCOMPARE(readAll(path("back.nes")), image);
}

// Cancels a flash run in the middle of its erase and checks that it ends in an orderly way,
// reports failure and warns about the state of the cartridge.
void TestOperationsSim::cancelDuringStuckErase() {
    const QString cart = path("stuck.nes");
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o", cart}));
    // An ordinary cartridge file of the same board and sizes serves as the file to flash, so the
    // run gets past the checks of the file and reaches the erase.
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", path("game.nes")}));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--stuck-erase"}));
    FamicomThread worker;
    request(worker, write_flash, path("game.nes"), 0, 0x8000, 0x2000, 0, MIR_AUTO);
    // runWorker() hands the log lines to this callback while the run is going on. Cancelling at
    // the line that announces the PRG erase makes the moment depend on the run's progress and not
    // on a timer.
    const WorkerOutcome outcome = runWorker(worker, [&](const QString& line) {
        if (line == "Start erase PRG...")
            worker.canceled();
    });
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QCOMPARE(outcome.result, 0);
    // Three lines and no more: the dumper in use, the start of the erase and the warning. A CHR
    // erase or any programming message would add to them. The check also has to come first, since
    // it returns on failure and the lines are then accessed by index.
    QCOMPARE(outcome.log.size(), 3);
    // With other dumpers attached: "N dumpers are attached; using X: (PATH)."
    QVERIFY2((outcome.log[0].startsWith("Using dumper ") ||
              outcome.log[0].contains(" dumpers are attached; ")) &&
                 outcome.log[0].contains(path("mnt") + ")"),
             qPrintable(outcome.log[0]));
    QCOMPARE(outcome.log[1], QStringLiteral("Start erase PRG..."));
    QVERIFY2(outcome.log[2].contains(QStringLiteral("may be partly erased")),
             qPrintable(outcome.log[2]));
}

// Each row names one fault and the message that must explain the failure. `faults` is appended to
// the options of the simulated dumper, while `cart` and `game` go to makeCart().
void TestOperationsSim::faultsFailTheOperation_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("cart"); // make-cart arguments
    QTest::addColumn<int>("ram");          // the save size asked for
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("game"); // make-cart arguments of the file flashed; none: the
                                           // cartridge's own image
    QTest::addColumn<QString>("line");     // a log line that says why
    // Keep mapper, PRG and CHR as the first three options, in this order. The test reads their
    // values by position, at(1), at(3) and at(5), so further options such as --battery or --flash
    // belong at the end.
    const QStringList nrom{"--mapper", "0", "--prg", "32768", "--chr", "8192"};
    const QStringList mmc3{"--mapper", "4", "--prg", "65536", "--chr", "8192", "--battery"};
    const QStringList mmc3NoBattery{"--mapper", "4", "--prg", "65536", "--chr", "8192"};
    const QStringList flash = nrom + QStringList{"--flash"};
    const QStringList quickErase{"--erase-ms", "10"};
    // The test searches the log joined with '|', so a row can ask for two consecutive log lines by
    // putting '|' between them, as the rows using this text do.
    const QString emptySave =
        "The save RAM reads as empty: wrong size, or no battery RAM on this board?";
    const QString nothingAnswers =
        "No cartridge answers: CPU $E000-$FFFF reads as the byte 0xff. Nothing was written.";
    QTest::newRow("dump, a short read")
        << int(read_rom) << nrom << 0 << QStringList{"--short-read", "2"} << QStringList{}
        << "delivered";
    QTest::newRow("dump, no contact")
        << int(read_rom) << nrom << 0 << QStringList{"--no-contact"} << QStringList{}
        << "The whole PRG reads as the byte 0xff: no cartridge, or it does not answer.";
    QTest::newRow("dump, an empty slot")
        << int(read_rom) << nrom << 0 << QStringList{"--empty"} << QStringList{}
        << "The whole PRG reads as the byte 0xff: no cartridge, or it does not answer.";
    // The number is the data line and the value its level: "3=1" holds D3 at 1 on the PRG side.
    // The next row's "ppu:" prefix moves the fault to the CHR side.
    QTest::newRow("dump, a PRG data line stuck at 1")
        << int(read_rom) << mmc3 << 0 << QStringList{"--stuck-data-line", "3=1"} << QStringList{}
        << "PRG data line D3 always reads 1: clean the contacts or check the cartridge";
    QTest::newRow("dump, a CHR data line stuck at 0")
        << int(read_rom) << nrom << 0 << QStringList{"--stuck-data-line", "ppu:6=0"}
        << QStringList{}
        << "CHR data line D6 always reads 0: clean the contacts or check the "
           "cartridge";
    // The first read is the MMC3 script's look at $7000 for an MMC6; the second the save.
    QTest::newRow("read RAM, a short read")
        << int(read_ram) << mmc3 << SAVE_RAM << QStringList{"--short-read", "2"} << QStringList{}
        << "delivered";
    QTest::newRow("read RAM, an empty slot")
        << int(read_ram) << mmc3 << SAVE_RAM << QStringList{"--empty"} << QStringList{}
        << emptySave + "|Every byte reads 0xff; nothing was saved.";
    QTest::newRow("read RAM, no contact")
        << int(read_ram) << mmc3 << SAVE_RAM << QStringList{"--no-contact"} << QStringList{}
        << emptySave + "|Every byte reads 0xff; nothing was saved.";
    // With nothing driving the bus, the read returns what was last on it, the high byte of the
    // address: the page at $7000 reads as 0x70 throughout. The data is not uniform, so a check for
    // a single repeated byte would not notice it.
    QTest::newRow("read RAM, a board without save RAM")
        << int(read_ram) << mmc3NoBattery << SAVE_RAM << QStringList{} << QStringList{}
        << emptySave +
               "|Each 256-byte page reads as the high byte of its address (open bus); nothing "
               "was saved.";
    // The same board with an open bus that reads 0xff gives the same messages as an empty slot,
    // because the bytes read are the same.
    QTest::newRow("read RAM, a board without save RAM, open bus 0xFF")
        << int(read_ram) << mmc3NoBattery << SAVE_RAM << QStringList{"--open-bus", "ff"}
        << QStringList{} << emptySave + "|Every byte reads 0xff; nothing was saved.";
    // The count sets how far the run gets before commands are refused. It is 2 here for the save
    // write, 1 below for the key request and 5 for programming, and the expected messages differ
    // accordingly. A change in the commands a run sends may call for new counts.
    QTest::newRow("write RAM, the write refused")
        << int(write_ram) << mmc3 << SAVE_RAM << QStringList{"--refuse-commands-after", "2"}
        << QStringList{} << "did not reach the dumper";
    QTest::newRow("write RAM, an empty slot")
        << int(write_ram) << mmc3 << SAVE_RAM << QStringList{"--empty"} << QStringList{}
        << nothingAnswers;
    QTest::newRow("write RAM, no contact")
        << int(write_ram) << mmc3 << SAVE_RAM << QStringList{"--no-contact"} << QStringList{}
        << nothingAnswers;
    QTest::newRow("flash, the key request refused")
        << int(write_flash) << flash << 0 << QStringList{"--refuse-commands-after", "1"}
        << QStringList{} << "The dumper did not answer the key request.";
    QTest::newRow("flash, programming refused")
        << int(write_flash) << flash << 0
        << QStringList{"--refuse-commands-after", "5"} + quickErase << QStringList{}
        << "did not reach the dumper";
    // The worker is not asked to verify here, yet the run must fail: the flashed content is
    // compared with the file in any case, and bank 0 is the first to differ.
    QTest::newRow("flash, an empty slot")
        << int(write_flash) << flash << 0 << QStringList{"--empty"} + quickErase << QStringList{}
        << "The cartridge does not hold the file: PRG bank 0 (8 KiB) differs first.|It reads "
           "as the byte 0xff throughout: no cartridge, or bad contact.";
    QTest::newRow("flash, no contact")
        << int(write_flash) << flash << 0 << QStringList{"--no-contact"} + quickErase
        << QStringList{} << "It reads as the byte 0xff throughout: no cartridge, or bad contact.";
    // Write 72 lies beyond the 32 KiB of PRG, so the PRG matches the file and the first difference
    // is in CHR bank 0.
    QTest::newRow("flash without Verify, a CHR block dropped")
        << int(write_flash) << flash << 0 << QStringList{"--drop-write", "72"} + quickErase
        << QStringList{}
        << "The cartridge does not hold the file: CHR bank 0 (8 KiB) differs first.";
    // The only row with its own `game`. Board and file have the same sizes, so size checks cannot
    // tell them apart and the comparison after flashing has to. The text stops before the bank,
    // which the row leaves open.
    QTest::newRow("flash an MMC1 image onto an MMC3 flash cartridge")
        << int(write_flash)
        << QStringList{"--mapper", "4", "--prg", "131072", "--chr", "131072", "--flash"} << 0
        << quickErase << QStringList{"--mapper", "1", "--prg", "131072", "--chr", "131072"}
        << "The cartridge does not hold the file: ";
}

// What the dumper did not deliver or take fails the operation, and leaves earlier files (and the
// battery) as they were.
void TestOperationsSim::faultsFailTheOperation() {
    QFETCH(int, operation);
    QFETCH(QStringList, cart);
    QFETCH(int, ram);
    QFETCH(QStringList, faults);
    QFETCH(QStringList, game);
    QFETCH(QString, line);
    QVERIFY(makeCart(cart + QStringList{"-o", path("cart.nes")}));
    if (!game.isEmpty())
        QVERIFY(makeCart(game + QStringList{"-o", path("game.nes")}));
    // Seed 5 for the battery and seed 9 for the save to be written below give different bytes, so
    // a write that got through in spite of the fault would show in the battery file.
    const QByteArray battery = randomBytes(SAVE_RAM, 5);
    QVERIFY(writeAll(path("battery.sav"), battery));
    QStringList options{"--cart", path("cart.nes")};
    // An empty slot has no battery.
    const bool hasBattery = cart.contains("--battery") && !faults.contains("--empty");
    if (hasBattery)
        options << "--sram" << path("battery.sav");
    SimMount mount(path("mnt"));
    QVERIFY(mount.start(options + faults));

    // The same variable names the target of a read and the source of a write. A flash row without
    // a `game` uses the cartridge's own file as its source.
    const QString file = path(operation != write_flash ? "earlier"
                              : game.isEmpty()         ? "cart.nes"
                                                       : "game.nes");
    // What the file must still hold after the failed run. A read must leave the old text in its
    // target; for the two writing operations the file is the input and must not change.
    const QByteArray earlier = operation == write_flash ? readAll(file)
                               : operation == write_ram ? randomBytes(SAVE_RAM, 9)
                                                        : QByteArray("earlier");
    // A flash source was already written by makeCart() and must not be replaced.
    if (operation != write_flash)
        QVERIFY(writeAll(file, earlier));
    // Mapper and sizes describe the file being flashed, not the cartridge in the slot. That is
    // what makes the MMC1 row run the MMC1 operation on an MMC3 board.
    const QStringList& board = game.isEmpty() ? cart : game;
    FamicomThread worker;
    request(worker, operation, file, board.at(1).toInt(), board.at(3).toInt(), board.at(5).toInt(),
            ram, MIR_AUTO);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QCOMPARE(outcome.result, 0);
    QVERIFY2(outcome.log.join('|').contains(line), qPrintable(outcome.log.join('|')));
    QCOMPARE(readAll(file), earlier);
    // The battery file is compared after the mount has been stopped, so that the check sees its
    // final content.
    mount.stop();
    if (hasBattery)
        QCOMPARE(readAll(path("battery.sav")), battery);
}

// Files that must be refused, each with the expected log. `header` is the sound starting point: 2
// units of 16 KiB PRG and 1 unit of 8 KiB CHR, mapper 0, so a complete file has 16 + 32768 + 8192
// = 40976 bytes. The rows change one thing each.
void TestOperationsSim::badFlashFileTouchesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("sparseSize"); // grown to this size without data; 0: as it is
    QTest::addColumn<QStringList>("log");
    QByteArray header(16, 0);
    header.replace(0, 4, "NES\x1A");
    header[4] = 2;
    header[5] = 1;
    // Builds the two lines expected when loading fails: the general message and the reason.
    const auto failed = [](const QString& why) { return QStringList{"Load file failed.", why}; };
    // One byte short of complete: 16 + 32768 + 8191 = 40975. It pins the length check to the exact
    // byte.
    QTest::newRow("shorter than its header says")
        << header + QByteArray(0x8000 + 0x1FFF, 'x') << qint64(0)
        << failed("The file holds 40975 bytes, fewer than the 40976 its header announces.");
    QTest::newRow("shorter than a header")
        << QByteArray("NES\x1A\x02\x01", 6) << qint64(0)
        << failed("The file is too short for a header: 6 bytes.");
    QTest::newRow("empty") << QByteArray() << qint64(0)
                           << failed("The file is too short for a header: 0 bytes.");
    QByteArray noPrg = header;
    noPrg[4] = 0;
    QTest::newRow("no PRG") << noPrg + QByteArray(0x2000, 'x') << qint64(0)
                            << failed("The file's header announces no PRG ROM.");
    // The header now announces 512 bytes more than before, 40976 + 512 = 41488, while the content
    // stays at the size that was enough without a trainer.
    QByteArray trainer = header;
    trainer[6] = 0x04;
    QTest::newRow("trainer missing")
        << trainer + QByteArray(0x8000 + 0x2000, 'x') << qint64(0)
        << failed("The file holds 40976 bytes, fewer than the 41488 its header announces.");
    // NES 2.0's exponent form: 2^E * (2 * MM + 1) bytes.
    QByteArray exponent = header;
    exponent[7] = 0x08;
    exponent[9] = 0x0F;
    exponent[4] = char((15 << 2) | 0); // 32 KiB, but short by a byte
    QTest::newRow("exponent-form PRG, truncated")
        << exponent + QByteArray(0x8000 - 1 + 0x2000, 'x') << qint64(0)
        << failed("The file holds 40975 bytes, fewer than the 40976 its header announces.");
    // The largest values both fields can hold: 2^63 * 7 bytes, which does not fit in 64 bits. The
    // size must be recognised as impossible and must not wrap round to a small number that the
    // file's length would satisfy.
    exponent[4] = char((63 << 2) | 3);
    QTest::newRow("exponent-form PRG beyond any file")
        << exponent + QByteArray(0x8000 + 0x2000, 'x') << qint64(0)
        << failed("The file's header announces a ROM larger than any file can hold.");
    // A size the script's board cannot hold: refused by its board_sizes, before any erase.
    QByteArray tooBig = header;
    // Four units of 16 KiB make 65536 bytes, and the file really holds them, so it passes the
    // length check and the refusal has to come from the board's own limits.
    tooBig[4] = 4;
    QTest::newRow("PRG the board cannot hold")
        << tooBig + QByteArray(4 * 0x4000 + 0x2000, 'x') << qint64(0)
        << QStringList{"NROM PRG must be 8, 16 or 32 KiB, not 65536"};
    // Never read into memory.
    QTest::newRow("a gigabyte")
        << header << (qint64(1) << 30)
        << QStringList{"Load file failed.",
                       "The file is larger than any cartridge image: 1073741824 bytes."};
}

// Runs a flash with an unusable file and checks both the log and the trace of commands at the
// simulated dumper, which must show that the cartridge was left alone.
void TestOperationsSim::badFlashFileTouchesNothing() {
    QFETCH(QByteArray, file);
    QFETCH(qint64, sparseSize);
    QFETCH(QStringList, log);
    const QString cart = path("flash.nes");
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o", cart}));
    QVERIFY(writeAll(path("bad.nes"), file));
    // Grows the file to 1 << 30 = 1073741824 bytes without the test having to build that content
    // in memory or write it.
    if (sparseSize)
        QVERIFY(QFile::resize(path("bad.nes"), sparseSize));
    const QString trace = path("trace.txt");
    // Removes the trace of the previous row, so that its commands cannot be taken for those of
    // this run.
    QFile::remove(trace);
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--trace", trace}));
    FamicomThread worker;
    request(worker, write_flash, path("bad.nes"), 0, 0x8000, 0x2000, 0, MIR_AUTO);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    // The script's refusal is looked for among other log lines. The loading failures must match
    // the whole log, so there a line about a dumper or an erase would fail the test too.
    if (log.first().startsWith("NROM"))
        QVERIFY2(outcome.log.join('|').contains(log.first()), qPrintable(outcome.log.join('|')));
    else
        QCOMPARE(outcome.log, log);
    // The run is over, so the file, a gigabyte long in one row, need not stay in the shared
    // directory.
    QFile::remove(path("bad.nes"));
    mount.stop();
    // Refused before the cartridge is touched: not even the reset reaches it. (Reads of the
    // answer file may come from any program counting the dumpers attached.)
    const QByteArray commands = readAll(trace);
    QVERIFY2(!commands.contains("INIT") && !commands.contains("read DUMP.ROM"),
             commands.constData());
    QVERIFY2(!commands.contains("FLASH_KEY"), commands.constData());
    QVERIFY2(!commands.contains("WRITE") && !commands.contains("_FLASH"), commands.constData());
}

// Rows for runs with Verify on. `maxReads` limits how often the data may be read, and `lines` are
// pieces of text that must turn up in the log in the given order, with other text allowed between
// them.
void TestOperationsSim::verifiedRuns_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("cart"); // make-cart arguments
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("maxReads");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("lines"); // in this order, among the log's lines
    // As in the fault table, the values of mapper, PRG and CHR are read by position, so these
    // three options must come first and in this order.
    const QStringList nrom{"--mapper", "0", "--prg", "32768", "--chr", "8192"};
    const QStringList mmc3{"--mapper", "4", "--prg", "131072", "--chr", "65536", "--battery"};
    const QStringList demo{"--mapper", "4", "--prg", "262144", "--chr", "131072", "--battery"};
    QTest::newRow("dump, clean") << int(read_rom) << nrom << QStringList{} << 8 << true
                                 << QStringList{"Dump CHR finish.",   "Verify PRG...",
                                                "Verify PRG finish.", "Verify CHR...",
                                                "Verify CHR finish.", "Both reads agree.",
                                                "PRG CRC: 0x"};
    // The text VERIFY_SEED is a placeholder that the test replaces with the constant of that name.
    // The "8" in the expected text is the row's maxReads and has to change with it.
    QTest::newRow("dump, unstable banks settled by more reads")
        << int(read_rom) << mmc3 << QStringList{"--unstable", "0.05", "--seed", "VERIFY_SEED"} << 8
        << true << QStringList{"Verify CHR finish.", "Read the unsettled ", "of at most 8...",
                               "Unstable ",          "settled by read ",    "PRG CRC: 0x"};
    // One read in four comes back with a byte changed: more reads settle every bank.
    for (int seed : {1, 2, 3})
        QTest::addRow("dump, a flaky contact, seed %d", seed)
            << int(read_rom) << demo
            << QStringList{"--unstable", "0.25", "--seed", QString::number(seed)} << 8 << true
            << QStringList{"Verify CHR finish.", "Read the unsettled ", "Unstable ", "PRG CRC: 0x"};
    // Every read changes one byte; three reads leave some block without two reads that agree
    // out of step.
    QTest::newRow("dump, every read different, three reads")
        << int(read_rom) << mmc3 << QStringList{"--unstable", "1", "--seed", "7"} << 3 << false
        << QStringList{"Read the unsettled PRG banks again, read 3 of at most 3...",
                       "banks (8 KiB each) did not settle in 3 reads: ",
                       "Clean the cartridge's contacts and try again."};
    QTest::newRow("read RAM, clean") << int(read_ram) << mmc3 << QStringList{} << 8 << true
                                     << QStringList{"SRAM read finish.", "Verify SRAM...",
                                                    "SRAM verify finish.", "Both reads agree."};
    // Two passes can agree and still be worthless: without contact both read the same byte
    // throughout. Agreement must therefore not be enough for success.
    QTest::newRow("read RAM, no contact")
        << int(read_ram) << mmc3 << QStringList{"--no-contact"} << 8 << false
        << QStringList{"Both reads agree.", "The save RAM reads as empty: wrong size, or no "
                                            "battery RAM on this board?"};
    // The save is 8192 bytes and so a single bank of 8 KiB, which is why the list of unsettled
    // banks is just "0". The next row has the same fault and seed but eight reads, and must
    // succeed with the battery's true content.
    QTest::newRow("read RAM, every read different, two reads")
        << int(read_ram) << mmc3 << QStringList{"--unstable", "1", "--seed", "3"} << 2 << false
        << QStringList{"SRAM verify finish.",
                       "SRAM banks (8 KiB each) did not settle in 2 reads: 0."};
    QTest::newRow("read RAM, every read different, eight reads")
        << int(read_ram) << mmc3 << QStringList{"--unstable", "1", "--seed", "3"} << 8 << true
        << QStringList{"SRAM verify finish.", "Read the unsettled SRAM banks again, read 3"};
    QTest::newRow("write RAM, read back")
        << int(write_ram) << mmc3 << QStringList{} << 8 << true
        << QStringList{"SRAM write finish.", "Verify SRAM...", "SRAM verify finish."};
    // Offset 0x0063 is 99, the hundredth byte when counting from 0, which matches the dropped
    // write number 100. Later writes still arrive, so the save differs in the middle and not from
    // there to its end.
    QTest::newRow("write RAM, a write dropped")
        << int(write_ram) << mmc3 << QStringList{"--drop-write", "100"} << 8 << false
        << QStringList{"SRAM verify finish.",
                       "The save RAM does not hold what was written: it differs from offset "
                       "0x0063."};
    QTest::newRow("flash, read back")
        << int(write_flash) << nrom + QStringList{"--flash"} << QStringList{"--erase-ms", "10"} << 8
        << true
        << QStringList{"Flash CHR finish.", "Verify PRG...", "Verify CHR finish.",
                       "The cartridge holds the file."};
    QTest::newRow("flash, a CHR block dropped")
        << int(write_flash) << nrom + QStringList{"--flash"}
        << QStringList{"--erase-ms", "10", "--drop-write", "72"} << 8 << false
        << QStringList{"Verify CHR finish.",
                       "The cartridge does not hold the file: CHR bank 0 (8 KiB) differs first."};
}

// With Verify on, a run succeeds only with the cartridge's true content, and says which pass
// runs and which banks were unstable.
void TestOperationsSim::verifiedRuns() {
    QFETCH(int, operation);
    QFETCH(QStringList, cart);
    QFETCH(QStringList, faults);
    QFETCH(int, maxReads);
    QFETCH(bool, success);
    QFETCH(QStringList, lines);
    // Puts "3" in place of the placeholder before the options reach the simulated dumper; rows
    // without the placeholder are unchanged.
    faults.replaceInStrings("VERIFY_SEED", QString::number(VERIFY_SEED));
    QVERIFY(makeCart(cart + QStringList{"-o", path("cart.nes")}));
    const QByteArray battery = randomBytes(SAVE_RAM, 11);
    QVERIFY(writeAll(path("battery.sav"), battery));
    const int mapper = cart.at(1).toInt();
    const int prg = cart.at(3).toInt();
    const int chr = cart.at(5).toInt();
    // Content for the flash rows, made with its own seed and not taken from the cartridge file, so
    // the run has to program the cartridge for the comparison to succeed.
    const QByteArray game = randomBytes(prg + chr, 21);
    QByteArray gameFile(16, 0);
    gameFile.replace(0, 4, "NES\x1A");
    // 131072 bytes of PRG give 8 units and 65536 of CHR also 8. The mapper bits stay 0, which
    // suits the flash rows because they use the NROM cartridge; a flash row for another board
    // would need them set.
    gameFile[4] = char(prg / 16384);
    gameFile[5] = char(chr / 8192);
    QVERIFY(writeAll(path("game.nes"), gameFile + game));
    // Has exactly the size of a save because it plays two parts: the data sent by a RAM write, and
    // the old content that a failed read must leave in place.
    const QByteArray earlier = randomBytes(SAVE_RAM, 13);
    QVERIFY(writeAll(path("earlier"), earlier));
    QStringList options{"--cart", path("cart.nes")};
    if (cart.contains("--battery"))
        options << "--sram" << path("battery.sav");
    SimMount mount(path("mnt"));
    QVERIFY(mount.start(options + faults));

    const QString file = path(operation == write_flash ? "game.nes" : "earlier");
    FamicomThread worker;
    request(worker, operation, file, mapper, prg, chr, cart.contains("--battery") ? SAVE_RAM : 0,
            MIR_AUTO);
    // Set after request() and before runWorker(), so that the run starts with them.
    worker.verify = true;
    worker.maxReads = maxReads;
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    const QString log = outcome.log.join('|');
    QVERIFY2(outcome.result == (success ? 1 : 0), qPrintable(log));
    // `at` moves on to each match, so a line that is logged only before the previous one counts as
    // missing. This checks the order of the passes and not just their presence.
    int at = 0;
    for (const QString& line : lines) {
        at = log.indexOf(line, at);
        QVERIFY2(at >= 0, qPrintable(line + " missing or out of order in " + log));
    }
    // Progress runs over all passes: its total is two images to one per read.
    const int imageSize =
        operation == read_rom || operation == write_flash ? 16 + prg + chr : SAVE_RAM;
    int largestTotal = 0;
    // An event reads like "progress 100/81952". mid(9) drops the word and the space, leaving the
    // position and the total, and the position must not pass the total.
    for (const QString& event : outcome.events.filter("progress ")) {
        const QStringList parts = event.mid(9).split('/');
        QVERIFY2(parts[0].toInt() <= parts[1].toInt(), qPrintable(event));
        // The total may grow when further reads become necessary, so the largest one is kept for
        // the check below.
        largestTotal = qMax(largestTotal, parts[1].toInt());
    }
    // One image of the 32 KiB + 8 KiB board is 40976 bytes, so two passes make a total of 81952
    // and eight reads at most 327808. The remainder check rules out a total that counts part of an
    // image, such as one without the header.
    QVERIFY2(largestTotal >= 2 * imageSize && largestTotal <= maxReads * imageSize &&
                 largestTotal % imageSize == 0,
             qPrintable(QString::number(largestTotal)));
    const QByteArray image = readAll(path("cart.nes"));
    // A failed run must leave the earlier file untouched, not a partial or doubtful dump.
    if (operation == read_rom)
        QCOMPARE(readAll(file), success ? image.left(16 + prg + chr) : earlier);
    if (operation == read_ram)
        QCOMPARE(readAll(file), success ? battery : earlier);
    mount.stop();
    // Checked only on success: after a dropped write the battery rightly holds neither the old
    // save nor the new one.
    if (operation == write_ram && success)
        QCOMPARE(readAll(path("battery.sav")), earlier);
}

// Combines each board with several fault periods. The number of reads in a pass depends on the
// board's size, so whether a period falls on the same places in two passes differs between the
// rows.
void TestOperationsSim::periodicFaultsCannotAgree_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QStringList>("cart"); // make-cart arguments
    QTest::addColumn<int>("period");       // every Nth read of the dumper comes back wrong
    const QStringList nrom{"--mapper", "0", "--prg", "32768", "--chr", "8192"};
    const QStringList mmc3{"--mapper", "4", "--prg", "131072", "--chr", "65536", "--battery"};
    for (int period : {2, 3, 4, 6}) {
        QTest::addRow("dump NROM, every %d. read", period) << int(read_rom) << nrom << period;
        QTest::addRow("dump MMC3, every %d. read", period) << int(read_rom) << mmc3 << period;
    }
    for (int period : {2, 3})
        QTest::addRow("read RAM, every %d. read", period) << int(read_ram) << mmc3 << period;
}

// A contact that fails in step with the reads corrupts the same bytes of two passes of the same
// length: with Verify the run fails, or it settles on the cartridge's true content, and never
// succeeds with the fault's bytes.
void TestOperationsSim::periodicFaultsCannotAgree() {
    QFETCH(int, operation);
    QFETCH(QStringList, cart);
    QFETCH(int, period);
    QVERIFY(makeCart(cart + QStringList{"-o", path("cart.nes")}));
    const QByteArray battery = randomBytes(SAVE_RAM, 17);
    QVERIFY(writeAll(path("battery.sav"), battery));
    const QByteArray earlier("earlier");
    QVERIFY(writeAll(path("earlier"), earlier));
    // --corrupt-every counts the dumper's reads, so the fault is regular and not random, and no
    // seed is needed.
    QStringList options{"--cart", path("cart.nes"), "--corrupt-every", QString::number(period)};
    if (cart.contains("--battery"))
        options << "--sram" << path("battery.sav");
    SimMount mount(path("mnt"));
    QVERIFY(mount.start(options));
    const int prg = cart.at(3).toInt();
    const int chr = cart.at(5).toInt();
    FamicomThread worker;
    request(worker, operation, path("earlier"), cart.at(1).toInt(), prg, chr,
            cart.contains("--battery") ? SAVE_RAM : 0, MIR_AUTO);
    // maxReads is left as the worker has it; the outcome may go either way, and the checks below
    // allow for both.
    worker.verify = true;
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    const QString log = outcome.log.join('|');
    // What a successful run must have saved: header, PRG and CHR for a dump, the battery's bytes
    // for a RAM read. The table has no other operations.
    const QByteArray truth =
        operation == read_rom ? readAll(path("cart.nes")).left(16 + prg + chr) : battery;
    // Success demands the true content and failure the untouched old file. A third content would
    // mean that corrupted bytes were accepted or that a failed run wrote something.
    QVERIFY2(readAll(path("earlier")) == (outcome.result == 1 ? truth : earlier), qPrintable(log));
    if (outcome.result == 0)
        QVERIFY2(log.contains("Clean the cartridge's contacts and try again."), qPrintable(log));
}

void TestOperationsSim::busConflictsWithoutTheBankByte_data() {
    QTest::addColumn<QByteArray>("fixedBank"); // bytes repeated through UNROM's fixed bank
    QTest::addColumn<QString>("failure");      // empty: the dump succeeds
    // In a bus conflict the written value is combined with the ROM byte at that address by a
    // bitwise AND. Over 0x07 the bank values 0 to 7 survive, for example 5 & 7 = 5. The explicit
    // length is needed because the bytes begin with a zero, which would end a C string.
    QTest::newRow("no bank number, but a byte with all of their bits")
        << QByteArray("\x00\x07\x80\x30", 4) << QString();
    // Values 1, 2 and 4 have a byte of their own, but 3 needs two bits at once: 3 & 1 = 1 and 3 &
    // 2 = 2 select other banks. It is the lowest value without a suitable byte and so the one the
    // message names.
    QTest::newRow("single bits only: banks 3, 5, 6 and 7 cannot be selected")
        << QByteArray("\x00\x01\x02\x04\x08\x10\x20\x40", 8)
        << "No ROM byte in view has every bit of bank value 3, so a write with the bus conflict "
           "cannot select that bank: the dump would be wrong";
}

// Real ROMs need not hold every bank number in the bank that stays in view: UNROM with a fixed
// bank that holds none of them switches through a byte that has all their bits, or fails.
void TestOperationsSim::busConflictsWithoutTheBankByte() {
    QFETCH(QByteArray, fixedBank);
    QFETCH(QString, failure);
    // 128 KiB in banks of 16 KiB makes eight banks, numbered 0 to 7.
    constexpr int prg = 128 * 1024;
    constexpr int bank = 16 * 1024;
    QByteArray image(16, 0);
    image.replace(0, 4, "NES\x1A");
    image[4] = char(prg / bank);
    image[6] = char(0x20 | 0x01); // mapper 2, vertical
    // Seven banks of random bytes come first and the chosen pattern fills the eighth, which UNROM
    // keeps in view. The pattern's length must divide 16384 or the image would come out short; 4
    // and 8 bytes give 4096 and 2048 repeats.
    image += randomBytes(prg - bank, 41);
    image += fixedBank.repeated(bank / fixedBank.size());
    QVERIFY(writeAll(path("unrom.nes"), image));
    QVERIFY(writeAll(path("earlier"), "earlier"));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", path("unrom.nes")}));
    FamicomThread worker;
    request(worker, read_rom, path("earlier"), 2, prg, 0, 0, MIR_VERTICAL);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    const QString log = outcome.log.join('|');
    // An empty `failure` stands for a row that must succeed.
    QCOMPARE(outcome.result, failure.isEmpty() ? 1 : 0);
    QVERIFY2(log.contains(failure), qPrintable(log));
    // The comparison includes the header, so the vertical bit set above must agree with the
    // MIR_VERTICAL requested. A failed run must leave the old text.
    QCOMPARE(readAll(path("earlier")), failure.isEmpty() ? image : QByteArray("earlier"));
}

void TestOperationsSim::twoDumpersKeepApart_data() {
    QTest::addColumn<bool>("dumpFirst");
    QTest::newRow("dump the first while the second is mounted") << true;
    QTest::newRow("dump the second while the first is mounted") << false;
}

// Two cartridges of the same board and size, mounted at once: each run reads the one chosen.
void TestOperationsSim::twoDumpersKeepApart() {
    QFETCH(bool, dumpFirst);
    const QString first = path("first.nes");
    const QString second = path("second.nes");
    // The cartridges differ just in --id-crc; board and sizes are the same, so a dump of the wrong
    // one would have the right length and look plausible.
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", first}));
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--id-crc", "1234ABCD",
                      "-o", second}));
    // A precondition of the test: if both held the same data behind the 16 header bytes, the final
    // comparison could not tell which one was read.
    QVERIFY(readAll(first).mid(16) != readAll(second).mid(16));
    SimMount mountFirst(path("mnt-first"));
    SimMount mountSecond(path("mnt-second"));
    QVERIFY(mountFirst.start({"--cart", first}));
    QVERIFY(mountSecond.start({"--cart", second}));
    const QString chosen = dumpFirst ? path("mnt-first") : path("mnt-second");
    // Names the mount point the worker is to use and must be set before the run. The variable
    // stays set for the rest of the process. Each row sets it anew, and as this slot is declared
    // last, a full run has the other tests behind it by then.
    qputenv("VEXA_DUMPER", QFile::encodeName(chosen));

    FamicomThread worker;
    request(worker, read_rom, path("two.nes"), 0, 0x8000, 0x2000, 0, MIR_HORIZONTAL);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    // Leaves out the 16 header bytes, since the question here is only which cartridge the data
    // came from.
    QCOMPARE(readAll(path("two.nes")).mid(16), readAll(dumpFirst ? first : second).mid(16));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestOperationsSim)
#include "test_operations_sim.moc"
