// The run of FamicomThread against a folder that stands in for the dumper's volume.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "database.h"
#include "fake_platform.h"
#include "famicom_thread.h"
#include "worker_run.h"

namespace {

// The hooks the worker calls for a dump. Each takes the size asked for as `s`, so a full image
// depends on reading exactly that many bytes: PRG from CPU address 0x8000, CHR from PPU address 0,
// save RAM from 0x6000. The write test uses the same ram_dump, whose ram_read_write serves both
// directions.
const char* DUMP_SCRIPT = "function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s); }\n"
                          "function ppu_dump(d, s, id) { ppu_read(d, 0, s); }\n"
                          "function ram_dump(d, s, x) { ram_read_write(d, 0x6000, s); }\n";

// Copies the bytes, so the result may outlive the vector. QByteArray is what the data columns
// hold, and it offers mid() and left() for cutting areas out of an image.
QByteArray bytesOf(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

} // namespace

// Every test but freshObject drives the one shared worker_: set its fields, put files in the fake
// machine, call runWorker, then check the outcome's result and log and the files left behind.
// QtTest calls init() before each test function and each data row, which restores the usual
// settings. A field that init() does not set keeps its value from one test to the next, so a test
// that changes such a field has to put it back.
class TestFamicomThread : public QObject {
    Q_OBJECT

private slots:
    void init();
    void freshObject();
    void noDumperAndStaleCancel();
    void initFailureLeavesTheFileAlone();
    void dumpHeaderAndChecksums_data();
    void dumpHeaderAndChecksums();
    void databasePrgCrcCompared_data();
    void databasePrgCrcCompared();
    void unusableOutputFailsFirst_data();
    void unusableOutputFailsFirst();
    void incompleteImage_data();
    void incompleteImage();
    void blankPrgIsNoDump();
    void boardMemoryInNes2Header_data();
    void boardMemoryInNes2Header();
    void writeRamFileSize_data();
    void writeRamFileSize();
    void unknownOperation();
    void restartedRunsEachEndOnce();

private:
    // Call this before changing the script, the output name or the files: it goes through
    // useMachine, which starts a new scratch folder and sets both worker paths again.
    void insertDumper();
    // A fresh scratch folder with the test script in it, and these drives.
    void useMachine(const std::vector<FakeDrive>& drives);
    QString scratch(const char* name) { return QString::fromStdString(scratchPath(name)); }

    FamicomThread worker_;
};

// Starts with no drives, so a test that needs the dumper asks for it with insertDumper(). The
// sizes give 32 KiB of PRG and 8 KiB of CHR, which the header rows below count as 2 and 1 units.
void TestFamicomThread::init() {
    useMachine({});
    worker_.operation = read_rom;
    worker_.mmcType = 0;
    worker_.prgSize = 0x8000;
    worker_.chrSize = 0x2000;
    worker_.ramSize = 0;
    worker_.mirType = MIR_AUTO;
    // Cleared so that the checksum set by a databasePrgCrcCompared row is not compared in a later
    // test.
    worker_.hasExpectedPrgCrc = false;
}

// DUMP.ROM plays the cartridge: its 0x10000 pattern bytes are the whole address space, so PRG is
// expected from offset 0x8000 and CHR from offset 0. Tests call patternBytes(0x10000) again to get
// the expected bytes instead of reading this file back.
void TestFamicomThread::insertDumper() {
    useMachine({{'E', DriveKind::Removable}});
    const std::string drive = driveFolder('E');
    writeFileBytes(drive + "/K-DRIVER.DMP", std::vector<uint8_t>(0x8800, 0));
    writeFileBytes(drive + "/DUMP.ROM", patternBytes(0x10000));
}

void TestFamicomThread::useMachine(const std::vector<FakeDrive>& drives) {
    resetFakeMachine(drives);
    // strlen leaves out the closing zero byte, so the file holds script text only.
    writeFileBytes(scratchPath("dump.nut"),
                   std::vector<uint8_t>(DUMP_SCRIPT, DUMP_SCRIPT + strlen(DUMP_SCRIPT)));
    worker_.scriptPath = scratch("dump.nut");
    worker_.fileName = scratch("out.bin");
}

// Needs an object of its own, because init() has already given worker_ its paths.
void TestFamicomThread::freshObject() {
    FamicomThread fresh;
    QVERIFY(fresh.fileName.isEmpty());
    QVERIFY(fresh.scriptPath.isEmpty());
    QCOMPARE(fresh.cancelFlag.load(), 0);
    fresh.canceled();
    QCOMPARE(fresh.cancelFlag.load(), 1);
}

// The cancel comes before the run starts. The run has to clear the flag even though it fails for
// want of a drive, or the request would leak into the next run.
void TestFamicomThread::noDumperAndStaleCancel() {
    worker_.canceled();
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    // The failure line, then the device link's reason.
    QCOMPARE(outcome.log.size(), 2);
    QCOMPARE(outcome.log.first(), QString("Can not open Vexa Dumper."));
    QVERIFY(!outcome.log.last().isEmpty());
    QCOMPARE(worker_.cancelFlag.load(), 0);
    QVERIFY(!QFile::exists(worker_.fileName));
}

// The dumper is found, since its drive and files are there, but a directory named CMD.CMD cannot
// be opened as a file for writing. The first command therefore fails, and the log ends with a
// reason that names the path.
void TestFamicomThread::initFailureLeavesTheFileAlone() {
    insertDumper();
    // A folder where the command file should go: every command fails.
    QVERIFY(QDir().mkpath(QString::fromStdString(driveFolder('E') + "/CMD.CMD")));
    writeFileBytes(worker_.fileName.toStdString(), {1, 2, 3});
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.log.size(), 3);
    QCOMPARE(outcome.log.mid(0, 2), (QStringList{"Using dumper E:", "Initialize device error."}));
    QVERIFY2(outcome.log.last().contains("CMD.CMD"), qPrintable(outcome.log.last()));
    // The three bytes written before the run show that a failed start neither truncates nor
    // replaces an earlier dump.
    QCOMPARE(readFileBytes(worker_.fileName.toStdString()), (std::vector<uint8_t>{1, 2, 3}));
}

// Bytes 4 and 5 count PRG in 16 KiB and CHR in 8 KiB units. Byte 6 holds the mapper's low four
// bits on top, then 8 for four-screen, 2 for battery and 1 for vertical; byte 7 holds the mapper's
// high four bits on top. Mapper 4 with battery and vertical mirroring gives 0x40 + 2 + 1 = 0x43.
// The explicit length 4 is needed because the literals contain zero bytes.
void TestFamicomThread::dumpHeaderAndChecksums_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<int>("mirroring");
    QTest::addColumn<int>("ram");
    QTest::addColumn<int>("chr");
    QTest::addColumn<QByteArray>("flags"); // header bytes 4 to 7

    QTest::newRow("MMC3 vertical battery")
        << 4 << int(MIR_VERTICAL) << 8192 << 0x2000 << QByteArray("\x02\x01\x43\x00", 4);
    // Mapper 255 fills both halves: 0xF0 + 8 = 0xF8 in byte 6 and 0xF0 in byte 7.
    QTest::newRow("255 four-screen")
        << 255 << int(MIR_4SCREEN) << 0 << 0x2000 << QByteArray("\x02\x01\xF8\xF0", 4);
    QTest::newRow("auto as horizontal")
        << 1 << int(MIR_AUTO) << 0 << 0x2000 << QByteArray("\x02\x01\x10\x00", 4);
    QTest::newRow("horizontal") << 1 << int(MIR_HORIZONTAL) << 0 << 0x2000
                                << QByteArray("\x02\x01\x10\x00", 4);
    // With no CHR the count is 0 and the image ends after the PRG.
    QTest::newRow("no CHR") << 0 << int(MIR_VERTICAL) << 0 << 0
                            << QByteArray("\x02\x00\x01\x00", 4);
}

void TestFamicomThread::dumpHeaderAndChecksums() {
    QFETCH(int, mapper);
    QFETCH(int, mirroring);
    QFETCH(int, ram);
    QFETCH(int, chr);
    QFETCH(QByteArray, flags);
    insertDumper();
    worker_.mmcType = mapper;
    worker_.mirType = mirroring;
    worker_.ramSize = ram;
    worker_.chrSize = chr;
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 1);

    const std::vector<uint8_t> bus = patternBytes(0x10000);
    const QByteArray prg = bytesOf(bus).mid(0x8000, 0x8000);
    const QByteArray chrBytes = bytesOf(bus).left(chr);
    // The whole file is compared, not just the flags: 4 magic bytes, 4 flag bytes and 8 zeros make
    // the 16-byte header, then PRG and CHR follow without a gap.
    const QByteArray expected =
        QByteArray("NES\x1A", 4) + flags + QByteArray(8, 0) + prg + chrBytes;
    QCOMPARE(bytesOf(readFileBytes(worker_.fileName.toStdString())), expected);
    // Base 16 here gives lower-case digits without leading zeros, and the log line has to use the
    // same form.
    const QString prgCrc = QString::number(crc32(prg.constData(), uint32_t(prg.size())), 16);
    // The CHR line is expected even when there is no CHR, with the value 0x0.
    const QString chrCrc =
        chr ? QString::number(crc32(chrBytes.constData(), uint32_t(chr)), 16) : "0";
    QCOMPARE(outcome.log.filter("CRC"),
             (QStringList{"PRG CRC: 0x" + prgCrc, "CHR CRC: 0x" + chrCrc}));
}

void TestFamicomThread::databasePrgCrcCompared_data() {
    QTest::addColumn<bool>("identified");
    QTest::addColumn<bool>("sameCrc");
    QTest::addColumn<QStringList>("lines"); // after the two checksum lines
    QTest::newRow("not identified") << false << false << QStringList{};
    QTest::newRow("database agrees")
        << true << true << QStringList{"The PRG CRC matches the database's entry."};
    QTest::newRow("database differs")
        << true << false
        << QStringList{"The PRG CRC differs from the database's entry (0x1234abcd): a bad "
                       "dump, or another version.",
                       "Nothing was saved: the settings came from that entry. Set them by hand "
                       "to keep a dump that differs from it."};
}

// After Info found the cartridge, the dump's PRG checksum is held against the database's; a
// dump made with the entry's settings that does not match it is no success.
void TestFamicomThread::databasePrgCrcCompared() {
    QFETCH(bool, identified);
    QFETCH(bool, sameCrc);
    QFETCH(QStringList, lines);
    insertDumper();
    const QByteArray prg = bytesOf(patternBytes(0x10000)).mid(0x8000, 0x8000);
    worker_.hasExpectedPrgCrc = identified;
    // The "not identified" row also gets a value that does not match, so it passes only if
    // hasExpectedPrgCrc is what decides whether to compare.
    worker_.expectedPrgCrc = sameCrc ? crc32(prg.constData(), uint32_t(prg.size())) : 0x1234ABCD;
    writeFileBytes(worker_.fileName.toStdString(), {1, 2, 3});
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    // Only an identified cartridge with another checksum keeps the earlier 3-byte file. Otherwise
    // the new image replaces it: 16 + 32768 + 8192 = 40976 bytes.
    const bool kept = identified && !sameCrc;
    QCOMPARE(outcome.result, kept ? 0 : 1);
    QCOMPARE(readFileBytes(worker_.fileName.toStdString()).size(),
             kept ? size_t(3) : size_t(16 + 0x8000 + 0x2000));
    // indexOf with a regular expression wants the whole line to match, hence the trailing `.*`.
    // The index must be above 0 because the PRG line comes earlier.
    const int chrLine = outcome.log.indexOf(QRegularExpression("CHR CRC: .*"));
    QVERIFY(chrLine > 0);
    // Takes everything after the CHR line, so an empty list also proves that nothing more was
    // logged.
    QCOMPARE(outcome.log.mid(chrLine + 1), lines);
}

void TestFamicomThread::unusableOutputFailsFirst_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("operation");
    QTest::newRow("no such folder") << "no-such-folder/out.nes" << int(read_rom);
    // The name comes to 304 characters, beyond the 255 that common file systems allow for one
    // name.
    QTest::newRow("name too long") << QString(300, 'n') + ".sav" << int(read_ram);
}

// An output that cannot be written is found out before the cartridge is touched, with the
// system's reason, and no earlier file is replaced.
void TestFamicomThread::unusableOutputFailsFirst() {
    QFETCH(QString, name);
    QFETCH(int, operation);
    insertDumper();
    // Set after insertDumper(), which would otherwise put the name back to out.bin.
    worker_.fileName = scratch("") + name;
    worker_.operation = operation;
    worker_.ramSize = 0x2000;
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    // Exactly two lines means that not even "Using dumper E:" was logged before the output was
    // refused.
    QVERIFY2(outcome.log.size() == 2, qPrintable(outcome.log.join(QChar(0x7c))));
    QCOMPARE(outcome.log.at(0), QString("Save file error."));
    QVERIFY(!outcome.log.at(1).isEmpty());
    // With no command file on the drive, nothing was sent to the dumper.
    QVERIFY(!QFile::exists(QString::fromStdString(driveFolder('E') + "/CMD.CMD")));
}

// Each row expects one line per short area. Halving `s` reads 16384 of 32768 PRG bytes while CHR
// is complete, so only PRG is named. The save RAM script ignores `s` and reads 0x1000 bytes,
// leaving 8192 - 4096 = 4096 missing.
void TestFamicomThread::incompleteImage_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("half the PRG")
        << int(read_rom)
        << QByteArray("function cpu_dump(d, s, id) { cpu_read(d, 0x8000, s / 2); }\n"
                      "function ppu_dump(d, s, id) { ppu_read(d, 0, s); }\n")
        << QStringList{"16384 of the 32768 bytes of PRG are missing."};
    QTest::newRow("nothing read")
        << int(read_rom)
        << QByteArray("function cpu_dump(d, s, id) {}\nfunction ppu_dump(d, s, id) {}\n")
        << QStringList{"32768 of the 32768 bytes of PRG are missing.",
                       "8192 of the 8192 bytes of CHR are missing."};
    QTest::newRow("save RAM short")
        << int(read_ram)
        << QByteArray("function ram_dump(d, s, x) {\n"
                      "    ram_read_write(d, 0x6000, 0x1000);\n"
                      "}\n")
        << QStringList{"4096 of the 8192 bytes of save RAM are missing."};
}

// A script that moved less than the whole area gives no file, even though no call failed.
void TestFamicomThread::incompleteImage() {
    QFETCH(int, operation);
    QFETCH(QByteArray, script);
    QFETCH(QStringList, missing);
    insertDumper();
    // Replaces the script that insertDumper() has just written, so the order matters.
    writeFileBytes(scratchPath("dump.nut"), std::vector<uint8_t>(script.begin(), script.end()));
    writeFileBytes(worker_.fileName.toStdString(), {1, 2, 3});
    worker_.operation = operation;
    worker_.ramSize = 0x2000;
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.log.mid(outcome.log.size() - missing.size()), missing);
    // No checksum may be shown for a partial image, as it could be taken for that of a real dump.
    QVERIFY(outcome.log.filter("CRC").isEmpty());
    QCOMPARE(readFileBytes(worker_.fileName.toStdString()), (std::vector<uint8_t>{1, 2, 3}));
}

// An empty slot reads one byte everywhere: no dump, and the earlier file stays.
void TestFamicomThread::blankPrgIsNoDump() {
    insertDumper();
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", std::vector<uint8_t>(0x10000, 0xFF));
    writeFileBytes(worker_.fileName.toStdString(), {1, 2, 3});
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.log.last(),
             QString("The whole PRG reads as the byte 0xff: no cartridge, or it does not answer."));
    QCOMPARE(readFileBytes(worker_.fileName.toStdString()), (std::vector<uint8_t>{1, 2, 3}));
}

// In NES 2.0 the low half of byte 10 is a shift count for work RAM and that of byte 11 for CHR
// RAM, the size being 64 << count. 0x2000 is 64 << 7 and 0x800 is 64 << 5. 0x400000 would need a
// count of 16, which does not fit in four bits.
void TestFamicomThread::boardMemoryInNes2Header_data() {
    QTest::addColumn<QString>("hook");
    QTest::addColumn<bool>("nes2");
    QTest::addColumn<QByteArray>("ramBytes"); // header bytes 10 and 11, empty for a failure
    QTest::newRow("work RAM and CHR RAM")
        << "function board_memory(d) { return { prg_ram = 0x2000, chr_ram = 0x2000 }; }" << true
        << QByteArray("\x07\x07", 2);
    QTest::newRow("CHR RAM only") << "function board_memory(d) { return { chr_ram = 0x800 }; }"
                                  << true << QByteArray("\x00\x05", 2);
    QTest::newRow("no hook") << "" << true << QByteArray("\x00\x00", 2);
    // The hook throws if called, so success here shows that a plain iNES dump does not run it.
    QTest::newRow("iNES does not ask")
        << "function board_memory(d) { throw \"asked\"; }" << false << QByteArray(2, 0);
    QTest::newRow("not a table") << "function board_memory(d) { return 8192; }" << true
                                 << QByteArray();
    QTest::newRow("negative size")
        << "function board_memory(d) { return { prg_ram = -1 }; }" << true << QByteArray();
    QTest::newRow("text size") << "function board_memory(d) { return { chr_ram = \"8K\" }; }"
                               << true << QByteArray();
    QTest::newRow("too large") << "function board_memory(d) { return { prg_ram = 0x400000 }; }"
                               << true << QByteArray();
    QTest::newRow("the hook throws")
        << "function board_memory(d) { throw \"no\"; }" << true << QByteArray();
}

// A failing hook stops the dump before the cartridge is read, and no file is written.
void TestFamicomThread::boardMemoryInNes2Header() {
    QFETCH(QString, hook);
    QFETCH(bool, nes2);
    QFETCH(QByteArray, ramBytes);
    insertDumper();
    const std::string script = std::string(DUMP_SCRIPT) + hook.toStdString() + "\n";
    writeFileBytes(scratchPath("dump.nut"), std::vector<uint8_t>(script.begin(), script.end()));
    worker_.nes2Header = nes2;
    const WorkerOutcome outcome = runWorker(worker_);
    // Put back before the first check, because a failing QVERIFY returns at once and init() does
    // not reset this field.
    worker_.nes2Header = false;
    QVERIFY(endedProperly(outcome));
    // Two zero bytes still count as not empty, so the "no hook" row is a success; only a default
    // QByteArray marks a failure.
    QCOMPARE(outcome.result, ramBytes.isEmpty() ? 0 : 1);
    if (ramBytes.isEmpty()) {
        QVERIFY(!QFile::exists(worker_.fileName));
        QVERIFY(outcome.log.filter("Start dump PRG").isEmpty());
        return;
    }
    const QByteArray image = bytesOf(readFileBytes(worker_.fileName.toStdString()));
    QCOMPARE(image.mid(10, 2), ramBytes);
}

// One byte too few is refused, while a longer file is accepted and cut to the RAM size with a
// notice in the log.
void TestFamicomThread::writeRamFileSize_data() {
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("ram");
    QTest::addColumn<int>("result");
    QTest::newRow("shorter") << 8191 << 8192 << 0;
    QTest::newRow("exact") << 8192 << 8192 << 1;
    QTest::newRow("longer") << 9000 << 8192 << 1;
    // Nothing to load: the script is asked to write no bytes.
    QTest::newRow("no save RAM") << 0 << 0 << 1;
}

void TestFamicomThread::writeRamFileSize() {
    QFETCH(int, fileSize);
    QFETCH(int, ram);
    QFETCH(int, result);
    insertDumper();
    const std::vector<uint8_t> save = patternBytes(uint32_t(fileSize));
    writeFileBytes(worker_.fileName.toStdString(), save);
    worker_.operation = write_ram;
    worker_.ramSize = ram;
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, result);
    if (result == 0) {
        QCOMPARE(outcome.log.size(), 3);
        QCOMPARE(outcome.log.mid(0, 2), (QStringList{"Using dumper E:", "Load file failed."}));
        QVERIFY(!outcome.log.last().isEmpty());
        return;
    }
    // init() set prgSize to 0x8000, so this shows that the run itself stored the RAM size there.
    QCOMPARE(worker_.prgSize, ram);
    const QString partly = QStringLiteral("The file holds %1 bytes; its first %2 are written, the "
                                          "rest is left out.")
                               .arg(fileSize)
                               .arg(ram);
    QCOMPARE(outcome.log.contains(partly), fileSize > ram);
    if (ram == 0)
        return;
    // The last command written: one byte write per save-RAM byte, for the last 256 bytes of the
    // save (it goes out in pieces of 256 so that its progress moves).
    const std::vector<uint8_t> command = readFileBytes(driveFolder('E') + "/CMD.CMD");
    constexpr size_t PIECE = 256;
    // Each byte write takes a 512-byte record, so the file is 256 * 512 = 131072 bytes long.
    QCOMPARE(command.size(), PIECE * 512);
    // A step of 17 samples 16 records and hits both ends, since 15 * 17 = 255. For k = 0, `at` is
    // 7936 and the address 0x7F00; for k = 255 they are 8191 and 0x7FFF.
    for (size_t k = 0; k < PIECE; k += 17) {
        const size_t at = 8192 - PIECE + k;
        // Bytes 4 and 5 of a record hold the address, low byte first, and byte 12 the value to
        // write.
        QCOMPARE(command[k * 512 + 4] | command[k * 512 + 5] << 8, int(0x6000 + at));
        QCOMPARE(command[k * 512 + 12], save[at]);
    }
}

// The dumper is opened first and the operation refused after that, so the log has both lines and
// nothing else.
void TestFamicomThread::unknownOperation() {
    insertDumper();
    worker_.operation = 9;
    const WorkerOutcome outcome = runWorker(worker_);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.log, (QStringList{"Using dumper E:", "Unknow operate."}));
}

// Runs one object 20 times. The remainders by 3 and by 2 together cover both read operations with
// and without a cancel left from before the start, and the callback cancels during the run as
// well. Every run must still end properly and succeed.
void TestFamicomThread::restartedRunsEachEndOnce() {
    insertDumper();
    for (int i = 0; i < 20; ++i) {
        worker_.operation = i % 3 == 0 ? read_ram : read_rom;
        worker_.ramSize = 0x2000;
        if (i % 2)
            worker_.canceled();
        const WorkerOutcome outcome =
            runWorker(worker_, [&](const QString&) { worker_.canceled(); });
        QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
        QCOMPARE(outcome.result, 1); // Cancel only stops an erase
    }
}

// Creates only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestFamicomThread)
#include "test_famicom_thread.moc"
