// The four operations end to end: FamicomThread, the shipped mapper scripts and the device
// link against the mounted simulated dumper.

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "database.h"
#include "famicom_thread.h"
#include "sim_mount.h"
#include "worker_run.h"

namespace {

constexpr int SAVE_RAM = 8192;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, 0);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

int mirroringCode(const QString& flag) {
    return flag == "v" ? MIR_VERTICAL : flag == "4" ? MIR_4SCREEN : MIR_AUTO;
}

} // namespace

class TestOperationsSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dumpAndSaveRam_data();
    void dumpAndSaveRam();
    void flashThenDump_data();
    void flashThenDump();
    void cancelDuringStuckErase();
    void badFlashFileTouchesNothing_data();
    void badFlashFileTouchesNothing();
    void twoDumpersKeepApart_data();
    void twoDumpersKeepApart();

private:
    void request(FamicomThread& worker, int operation, const QString& file, int mapper, int prg,
                 int chr, int ram, int mirroring) const;
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

void TestOperationsSim::initTestCase() {
    QVERIFY(dir_.isValid());
    if (!QFile::exists("/dev/fuse"))
        QSKIP("no /dev/fuse on this machine");
}

void TestOperationsSim::request(FamicomThread& worker, int operation, const QString& file,
                                int mapper, int prg, int chr, int ram, int mirroring) const {
    worker.fileName = file;
    worker.scriptPath = QString(VEXA_MAPPER_DIR "/%1.nut").arg(mapper);
    worker.operation = operation;
    worker.mmcType = mapper;
    worker.prgSize = prg;
    worker.chrSize = chr;
    worker.ramSize = ram;
    worker.mirType = mirroring;
    worker.checkType = false;
}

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
    const QByteArray first = randomBytes(SAVE_RAM, quint32(prg + chr + mapper));
    QVERIFY(writeAll(battery_sav, first));

    SimMount mount(path("mnt"));
    QStringList options{"--cart", cart};
    if (battery)
        options << "--sram" << battery_sav;
    QVERIFY(mount.start(options));

    FamicomThread worker;
    const int ram = battery ? SAVE_RAM : 0;
    request(worker, read_rom, path("dump.nes"), mapper, prg, chr, ram, mirroringCode(mirroring));
    WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    const QByteArray image = readAll(cart);
    QCOMPARE(readAll(path("dump.nes")), image.left(16 + prg + chr));
    QCOMPARE(outcome.log.filter("CRC").size(), 2);
    if (!battery)
        return;

    request(worker, read_ram, path("read1.sav"), mapper, prg, chr, ram, MIR_AUTO);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);
    QCOMPARE(readAll(path("read1.sav")), first);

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

void TestOperationsSim::flashThenDump_data() {
    QTest::addColumn<int>("mapper");
    QTest::addColumn<int>("prgKib");
    QTest::addColumn<int>("chrKib");
    QTest::newRow("NROM-128") << 0 << 16 << 8;
    QTest::newRow("NROM-256") << 0 << 32 << 8;
    QTest::newRow("MMC1 SKROM") << 1 << 128 << 128;
    QTest::newRow("MMC1 SUROM") << 1 << 512 << 0;
    QTest::newRow("UOROM") << 2 << 256 << 0;
    QTest::newRow("CNROM 32K") << 3 << 32 << 32;
    QTest::newRow("AOROM") << 7 << 256 << 0;
    QTest::newRow("MMC3 128/128") << 4 << 128 << 128;
    QTest::newRow("MMC3 256 CHR RAM") << 4 << 256 << 0;
}

void TestOperationsSim::flashThenDump() {
    QFETCH(int, mapper);
    QFETCH(int, prgKib);
    QFETCH(int, chrKib);
    const int prg = prgKib * 1024;
    const int chr = chrKib * 1024;
    const QString cart = path("flash.nes");
    QVERIFY(makeCart({"--mapper", QString::number(mapper), "--prg", QString::number(prg), "--chr",
                      QString::number(chr), "--flash", "-o", cart}));
    // Content the blank cartridge does not hold already, under the header a dump writes.
    QByteArray image(16, 0);
    image.replace(0, 4, "NES\x1A");
    image[4] = char(prg / 16384);
    image[5] = char(chr / 8192);
    image[6] = char((mapper & 0x0F) << 4);
    image[7] = char(mapper & 0xF0);
    image += randomBytes(prg + chr, quint32(mapper * 7 + prg + chr));
    QVERIFY(writeAll(path("game.nes"), image));

    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--erase-ms", "50"}));
    FamicomThread worker;
    // The settings panel's sizes do not matter: the file's header decides.
    request(worker, write_flash, path("game.nes"), mapper, 0x4000, 0, 0, MIR_AUTO);
    WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    QCOMPARE(worker.prgSize, prg);
    QCOMPARE(worker.chrSize, chr);
    QCOMPARE(outcome.log.contains("Start erase CHR..."), chr != 0);

    request(worker, read_rom, path("back.nes"), mapper, prg, chr, 0, MIR_HORIZONTAL);
    outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome) && outcome.result == 1);
    QCOMPARE(readAll(path("back.nes")), image);
}

void TestOperationsSim::cancelDuringStuckErase() {
    const QString cart = path("stuck.nes");
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o", cart}));
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", path("game.nes")}));
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--stuck-erase"}));
    FamicomThread worker;
    request(worker, write_flash, path("game.nes"), 0, 0x8000, 0x2000, 0, MIR_AUTO);
    const WorkerOutcome outcome = runWorker(worker, [&](const QString& line) {
        if (line == "Start erase PRG...")
            worker.canceled();
    });
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.log.size(), 2);
    QVERIFY2(outcome.log[0].startsWith("Using dumper ") &&
                 outcome.log[0].endsWith(path("mnt") + ")"),
             qPrintable(outcome.log[0]));
    QCOMPARE(outcome.log[1], QStringLiteral("Start erase PRG..."));
}

void TestOperationsSim::badFlashFileTouchesNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QByteArray header(16, 0);
    header.replace(0, 4, "NES\x1A");
    header[4] = 2;
    header[5] = 1;
    QTest::newRow("shorter than its header says") << header + QByteArray(0x8000 + 0x1FFF, 'x');
    QTest::newRow("shorter than a header") << QByteArray("NES\x1A\x02\x01", 6);
    QTest::newRow("empty") << QByteArray();
}

void TestOperationsSim::badFlashFileTouchesNothing() {
    QFETCH(QByteArray, file);
    const QString cart = path("flash.nes");
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o", cart}));
    QVERIFY(writeAll(path("bad.nes"), file));
    const QString trace = path("trace.txt");
    QFile::remove(trace);
    SimMount mount(path("mnt"));
    QVERIFY(mount.start({"--cart", cart, "--trace", trace}));
    FamicomThread worker;
    request(worker, write_flash, path("bad.nes"), 0, 0x8000, 0x2000, 0, MIR_AUTO);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY(endedProperly(outcome));
    QCOMPARE(outcome.result, 0);
    QCOMPARE(outcome.log, QStringList{"Load file failed."});
    mount.stop();
    // Refused before the dumper is opened: not even the reset reaches the cartridge.
    const QByteArray commands = readAll(trace);
    QVERIFY2(!commands.contains("INIT") && !commands.contains("read "), commands.constData());
    QVERIFY2(!commands.contains("FLASH_KEY"), commands.constData());
    QVERIFY2(!commands.contains("WRITE") && !commands.contains("_FLASH"), commands.constData());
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
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", first}));
    QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--id-crc", "1234ABCD",
                      "-o", second}));
    QVERIFY(readAll(first).mid(16) != readAll(second).mid(16));
    SimMount mountFirst(path("mnt-first"));
    SimMount mountSecond(path("mnt-second"));
    QVERIFY(mountFirst.start({"--cart", first}));
    QVERIFY(mountSecond.start({"--cart", second}));
    const QString chosen = dumpFirst ? path("mnt-first") : path("mnt-second");
    qputenv("VEXA_DUMPER", QFile::encodeName(chosen));

    FamicomThread worker;
    request(worker, read_rom, path("two.nes"), 0, 0x8000, 0x2000, 0, MIR_HORIZONTAL);
    const WorkerOutcome outcome = runWorker(worker);
    QVERIFY2(endedProperly(outcome), qPrintable(outcome.events.join('|')));
    QVERIFY2(outcome.result == 1, qPrintable(outcome.log.join('|')));
    QCOMPARE(readAll(path("two.nes")).mid(16), readAll(dumpFirst ? first : second).mid(16));
}

QTEST_GUILESS_MAIN(TestOperationsSim)
#include "test_operations_sim.moc"
