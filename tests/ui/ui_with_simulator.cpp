// The operations tab against the simulated dumper: identification of forged cartridges, a dump
// launched from the tab, closing the tab while a dump runs and the window during a FLASH erase.

#include "console.h"
#include "famicom_thread.h"
#include "main_tab.h"
#include "recent_files.h"
#include "settings.h"
#include "sim_mount.h"
#include "test_files.h"
#include "tab_dialog.h"
#include "ui_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QProcess>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const QString RULE = QStringLiteral("<hr>");
const QString BANNER = QStringLiteral("Korvel Driver Series for FC/NES 3.0 started.");

struct Shown {
    int mapper, prg, chr, mirroring, ram;
    uint32_t prgCrc;
};

// Set before each identification, away from the start-up values, so that what a report leaves
// alone and what it sets can be told apart.
const Shown PRESET{2, 131072, 8192, 0, 8192, 0x12345678u};

Shown shown(Settings* panel) {
    return {panel->getMmcType(), panel->getPrgSize(), panel->getChrSize(),
            panel->getMirType(), panel->getRamSize(), uint32_t(panel->getPrgCRC())};
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class WithSimulatorTest : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QTemporaryDir stored; // the folders the dialogs remember, away from the user's own

    QString path(const QString& name) const { return work.filePath(name); }

    // A synthetic NROM cartridge (32 KiB PRG, 8 KiB CHR) written to `image` and mounted.
    bool mountNrom(SimMount& dumper, const QString& image, const QStringList& options = {}) {
        return makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", image}) &&
               dumper.start(QStringList{"--cart", image} + options);
    }

    // Sets the panel to that board and presses Dump, answering the dialog with `out`.
    static void pressDump(MainTab& tab, const QString& out) {
        QFile::remove(out);
        auto* panel = tab.findChild<Settings*>();
        panel->selectMmcType(0);
        panel->selectPrgSize(32768);
        panel->selectChrSize(8192);
        FileDialogAnswer choose{out};
        tab.findChild<QPushButton*>(QStringLiteral("dump"))->click();
        QVERIFY(choose.seen);
        QCOMPARE(choose.refusal, QString());
    }

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        QVERIFY(stored.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, stored.path());
        QDir::setCurrent(work.path());
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/mapper/0.nut"));
    }

    void identify_data() {
        QTest::addColumn<QStringList>("cart");  // make-cart arguments; empty: no image
        QTest::addColumn<QStringList>("mount"); // mount options; empty: nothing mounted
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<Shown>("settings");
        const QStringList mapper0{"--mapper", "0", "--prg", "32768", "--chr", "8192"};
        QTest::newRow("Dragon Quest IV")
            << QStringList{"--mapper", "1",         "--prg",    "524288",  "--chr",
                           "0",        "--battery", "--id-crc", "689842E4"}
            << QStringList{"--cart", "cart.nes"}
            // The leading line break of the header shows as an empty paragraph.
            << QStringList{"--Cartridge information--",
                           "Title: Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)",
                           QStringLiteral("Description: ドラゴンクエストⅣ 導かれし者たち [V1.1]"),
                           QStringLiteral("Publisher: エニックス"),
                           "Year: 1990/2/11",
                           "PRG Size: 512KB",
                           "CHR Size: 0KB",
                           RULE}
            << Shown{1, 524288, 0, 3, 8192, 0x0794F2A5u};
        QTest::newRow("Rad Racer II, no release row")
            << QStringList{"--mapper", "4",     "--prg",    "65536",
                           "--chr",    "65536", "--id-crc", "7410338E"}
            << QStringList{"--cart", "cart.nes"}
            << QStringList{"--Cartridge information--", "Title: Rad Racer II (USA)",
                           "PRG Size: 64KB", "CHR Size: 64KB", RULE}
            << Shown{4, 65536, 65536, 4, 0, 0xAB90E397u};
        QTest::newRow("all-zero window key, mapper 172")
            << mapper0 + QStringList{"--id-crc", "D8F49994"} << QStringList{"--cart", "cart.nes"}
            << QStringList{"--Cartridge information--", "Title: 1991 Du Ma Racing (Asia) (Unl)",
                           "PRG Size: 32KB", "CHR Size: 32KB", RULE}
            << Shown{172, 32768, 32768, 0, 0, 0x3458C352u};
        QTest::newRow("black cartridge")
            << QStringList{} << QStringList{"--empty"}
            << QStringList{"Find black Cartridge.",
                           "Also maybe it's broken or not insert a cartrigde.", RULE}
            // The last cartridge's settings do not belong to an empty slot.
            << Shown{0, 16384, 0, 3, 0, 0};
        QTest::newRow("not in the database")
            << mapper0 + QStringList{"--id-crc", "00ABCDEF"} << QStringList{"--cart", "cart.nes"}
            << QStringList{"Cartridge information is not in built-in database.",
                           "Try manual-setting and dump.", "Debug information: abcdef",
                           "The window at CPU $E000 reads the same twice (CRC-32 00abcdef): the "
                           "contacts are good.",
                           "CHR: ROM (bytes written to PPU $0000 are ignored).",
                           "Next: set the mapper and sizes by hand (the board's name and chips "
                           "tell them), then dump with Verify and a known-good list; a dump the "
                           "list knows goes into your own table, and Info knows the cartridge from "
                           "then on.",
                           RULE}
            << PRESET;
        QTest::newRow("unstable contact")
            << mapper0 << QStringList{"--cart", "cart.nes", "--unstable", "1.0"}
            << QStringList{"The cassette is unstable, try to re-plug.", RULE} << PRESET;
        QTest::newRow("no dumper")
            << QStringList{} << QStringList{}
            << QStringList{"Can not open Vexa Dumper.", "VOLUME is not a mounted volume", RULE}
            << PRESET;
    }

    void identify() {
        QFETCH(QStringList, cart);
        QFETCH(QStringList, mount);
        QFETCH(QStringList, report);
        QFETCH(Shown, settings);
        if (!cart.isEmpty())
            QVERIFY(makeCart(cart + QStringList{"-o", path("cart.nes")}));
        mount.replaceInStrings(QStringLiteral("cart.nes"), path("cart.nes"));
        SimMount dumper(path("volume"));
        if (!mount.isEmpty())
            QVERIFY(dumper.start(mount));

        MainTab tab;
        auto* panel = tab.findChild<Settings*>();
        panel->selectMmcType(PRESET.mapper);
        panel->selectPrgSize(PRESET.prg);
        panel->selectChrSize(PRESET.chr);
        panel->selectMirType(PRESET.mirroring);
        panel->selectRamSize(PRESET.ram);
        panel->setPrgCRC(int(PRESET.prgCrc));
        tab.findChild<QPushButton*>(QStringLiteral("info"))->click();
        QStringList logged = logLines(tab.findChild<Console*>());
        // Info names the volume it used, first.
        if (!mount.isEmpty()) {
            QVERIFY(logged.size() > 2);
            const QString used = logged.takeAt(2);
            // With other dumpers attached: "N dumpers are attached; using X: (PATH)."
            QVERIFY2(
                (used.startsWith("Using dumper ") || used.contains(" dumpers are attached; ")) &&
                    used.contains(path("volume") + ")"),
                qPrintable(used));
        }
        report.replaceInStrings(QStringLiteral("VOLUME"), path("volume"));
        QCOMPARE(logged, QStringList({BANNER, RULE}) + report);
        const Shown now = shown(panel);
        QCOMPARE(now.mapper, settings.mapper);
        QCOMPARE(now.prg, settings.prg);
        QCOMPARE(now.chr, settings.chr);
        QCOMPARE(now.mirroring, settings.mirroring);
        QCOMPARE(now.ram, settings.ram);
        QCOMPARE(now.prgCrc, settings.prgCrc);
        // The lists show what the panel holds.
        QCOMPARE(panel->findChild<QComboBox*>(QStringLiteral("mmcList"))->currentIndex(),
                 settings.mapper);
        QCOMPARE(panel->findChild<QComboBox*>(QStringLiteral("ramList"))->currentText(),
                 settings.ram == 0 ? QStringLiteral("NONE") : QStringLiteral("8K"));
    }

    // The status line follows the dumper coming and going, and says what Info found.
    void statusLineFollowsTheDumper() {
        QVERIFY(makeCart({"--mapper", "4", "--prg", "65536", "--chr", "65536", "--id-crc",
                          "7410338E", "-o", path("status.nes")}));
        MainTab tab;
        auto* status = tab.findChild<QLabel*>(QStringLiteral("status"));
        QCOMPARE(status->text(), QStringLiteral("No dumper found"));
        {
            SimMount dumper(path("volume"));
            QVERIFY(dumper.start({"--cart", path("status.nes")}));
            tab.refreshStatus();
            QVERIFY2(status->text().startsWith(QStringLiteral("Dumper ready: ")),
                     qPrintable(status->text()));
            tab.findChild<QPushButton*>(QStringLiteral("info"))->click();
            QVERIFY2(status->text().endsWith(
                         QStringLiteral("cartridge identified as Rad Racer II (USA)")),
                     qPrintable(status->text()));
        }
        tab.refreshStatus();
        QCOMPARE(status->text(), QStringLiteral("No dumper found"));
        SimMount empty(path("volume"));
        QVERIFY(empty.start({"--empty"}));
        tab.findChild<QPushButton*>(QStringLiteral("info"))->click();
        QVERIFY2(status->text().endsWith(QStringLiteral("slot empty")), qPrintable(status->text()));
    }

    // "Back up cartridge": each cartridge put in is identified and dumped into the folder, one
    // the database does not know is skipped, the one in the slot is not dumped twice, and the
    // session ends with a summary table.
    void backUpCartridgesOneAfterAnother() {
        QVERIFY(makeCart({"--mapper", "4", "--prg", "65536", "--chr", "65536", "--id-crc",
                          "7410338E", "-o", path("rad.nes")}));
        // Down to its PRG and CHR checksums, or the dump would be refused as unlike the row.
        QCOMPARE(QProcess::execute(
                     QStringLiteral("python3"),
                     {QStringLiteral(VEXA_SOURCE_DIR) + QStringLiteral("/tests/pose_as_row.py"),
                      path("rad.nes"), QStringLiteral("Rad Racer II (USA)")}),
                 0);
        QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--id-crc",
                          "00ABCDEF", "-o", path("unknown.nes")}));
        const QString folder = path("backups");
        QVERIFY(QDir().mkpath(folder));
        MainTab tab;
        auto dumper = std::make_unique<SimMount>(path("volume"));
        QVERIFY(dumper->start({"--cart", path("unknown.nes")}));
        {
            FileDialogAnswer choose{folder};
            tab.findChild<QPushButton*>(QStringLiteral("backup"))->click();
            QVERIFY(choose.seen);
            QCOMPARE(choose.refusal, QString());
        }
        QVERIFY(tab.backingUp());
        QCOMPARE(tab.backupRows().size(), 1);
        QCOMPARE(tab.backupRows()[0].result, QStringLiteral("not identified: skipped"));
        QVERIFY(tab.backupRows()[0].romFile.isEmpty());

        // The next cartridge goes in.
        dumper.reset();
        dumper = std::make_unique<SimMount>(path("volume"));
        QVERIFY(dumper->start({"--cart", path("rad.nes")}));
        QTRY_VERIFY2_WITH_TIMEOUT(tab.backupRows().size() == 2,
                                  qPrintable(logLines(tab.findChild<Console*>()).join('|')), 30000);
        const MainTab::BackupRow rad = tab.backupRows()[1];
        QCOMPARE(rad.cartridge, QStringLiteral("Rad Racer II (USA)"));
        QCOMPARE(rad.result, QStringLiteral("done"));
        QCOMPARE(rad.romFile, folder + QStringLiteral("/Rad Racer II (USA).nes"));
        QVERIFY(readAll(rad.romFile).mid(16) == readAll(path("rad.nes")).mid(16));
        // Left in the slot, it is not backed up again.
        QTest::qWait(5000);
        QCOMPARE(tab.backupRows().size(), 2);

        tab.endBackup();
        QVERIFY(!tab.backingUp());
        auto* summary = tab.findChild<QDialog*>(QStringLiteral("backupSummary"));
        QVERIFY(summary != nullptr && summary->isVisible());
        auto* table = summary->findChild<QTableWidget*>();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Rad Racer II (USA).nes"));
        summary->close();
    }

    void dumpFromTheTab() {
        SimMount dumper(path("volume"));
        QVERIFY(mountNrom(dumper, path("nrom.nes")));
        const QString out = path("dumped.nes");
        MainTab tab;
        pressDump(tab, out);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(tab.findChild<QPushButton*>(QStringLiteral("dump"))->isEnabled(),
                                 60000);
        const QStringList lines = logLines(tab.findChild<Console*>());
        QCOMPARE(lines.mid(2, 2), (QStringList{"Reading data from ROM to file:", out}));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{">Success!", RULE}));
        // A success stays shown as a full bar.
        auto* bar = tab.findChild<QProgressBar*>();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        const QByteArray cart = readAll(path("nrom.nes"));
        const QByteArray dumped = readAll(out);
        QCOMPARE(dumped.size(), 16 + 32768 + 8192);
        QCOMPARE(dumped.left(6), QByteArray("NES\x1A\x02\x01", 6));
        QVERIFY2(dumped.mid(16) == cart.mid(16), "PRG and CHR differ from the cartridge");
        // Every bank read once: four squares of PRG, one of CHR.
        auto* banks = tab.findChild<QWidget*>(QStringLiteral("bankRow"));
        QVERIFY(!banks->isHidden());
        QVERIFY2(banks->toolTip().endsWith("\nPRG .... CHR ."), qPrintable(banks->toolTip()));

        // The report beside it names the program that made it, with its version.
        const QStringList report =
            QString::fromUtf8(readAll(path("dumped.txt"))).split(QLatin1Char('\n'));
        QVERIFY2(
            !report.filter(QRegularExpression(QStringLiteral("^program: vexa3 [0-9]+\\.[0-9]+")))
                 .isEmpty(),
            qPrintable(report.join('|')));
        // Offered again among the recent files, also after a restart.
        QCOMPARE(RecentFiles::list().value(0).path, out);
        QCOMPARE(RecentFiles::list().value(0).kind, RecentFiles::Kind::Rom);
        // The written file's folder is one click away.
        auto* openFolder = tab.findChild<QPushButton*>(QStringLiteral("openFolder"));
        QVERIFY(openFolder->isEnabled());
        QCOMPARE(openFolder->toolTip(), QDir::toNativeSeparators(out));
        // Read RAM proposes the dump's name for the save, in the dump's folder, even when the
        // save dialog was last used elsewhere.
        QSettings().setValue(QStringLiteral("folders/sav"), QDir::tempPath());
        tab.findChild<Settings*>()->selectRamSize(4096);
        FileDialogAnswer cancel{QString()};
        tab.findChild<QPushButton*>(QStringLiteral("readRam"))->click();
        QVERIFY(cancel.seen);
        QCOMPARE(cancel.proposedName, QStringLiteral("dumped.sav"));
        QCOMPARE(QDir(cancel.directory), QDir(work.path()));
        // A new action starts without the last one's file.
        QVERIFY(!openFolder->isEnabled());
    }

    // The contact test reads and writes nothing; a second press ends it early, and the log
    // closes with its verdict.
    void contactTestFromTheTab() {
        SimMount dumper(path("volume"));
        QVERIFY(mountNrom(dumper, path("nrom.nes")));
        MainTab tab;
        auto* button = tab.findChild<QPushButton*>(QStringLiteral("contactTest"));
        auto* dump = tab.findChild<QPushButton*>(QStringLiteral("dump"));
        button->click();
        QVERIFY(!dump->isEnabled());
        QVERIFY(button->isEnabled());
        auto* picture = tab.findChild<QLabel*>(QStringLiteral("contactPicture"));
        QTRY_VERIFY_WITH_TIMEOUT(picture->text().startsWith("PRG ................................ "
                                                            "CHR ................................"),
                                 10000);
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(dump->isEnabled(), 10000);
        const QStringList lines = logLines(tab.findChild<Console*>());
        QVERIFY2(lines.at(lines.size() - 2).endsWith("the contacts look good."),
                 qPrintable(lines.join('|')));
        QCOMPARE(lines.last(), RULE);
    }

    void dumpSuggestsTheIdentifiedTitle() {
        QVERIFY(makeCart({"--mapper", "4", "--prg", "65536", "--chr", "65536", "--id-crc",
                          "7410338E", "-o", path("known.nes")}));
        SimMount dumper(path("volume"));
        QVERIFY(dumper.start({"--cart", path("known.nes")}));
        MainTab tab;
        tab.findChild<QPushButton*>(QStringLiteral("info"))->click();
        FileDialogAnswer cancel{QString()};
        tab.findChild<QPushButton*>(QStringLiteral("dump"))->click();
        QVERIFY(cancel.seen);
        QCOMPARE(cancel.proposedName, QStringLiteral("Rad Racer II (USA).nes"));
    }

    // "Chip ID" names what answered the selected mapper's ID read, or says that nothing
    // rewritable did; it cannot be cancelled and locks the buttons while it runs.
    void flashIdFromTheTab_data() {
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("GTROM, 512K flash")
            << QStringList{"--mapper", "111", "--prg", "512K", "--chr", "0", "--flash"}
            << "Flash chip: SST39SF040, 512 KiB (manufacturer $BF, device $B7)."
            << ">Success!";
        QTest::newRow("UNROM 512, 256K flash")
            << QStringList{"--mapper", "30",    "--variant", "led",    "--prg",
                           "256K",     "--chr", "0",         "--flash"}
            << "Flash chip: SST39SF020A, 256 KiB (manufacturer $BF, device $B6)."
            << ">Success!";
        QTest::newRow("UNROM 512 mask ROM")
            << QStringList{"--mapper", "30",   "--variant", "conflicts",
                           "--prg",    "256K", "--chr",     "0"}
            << "This cartridge has no rewritable chip that answers: is it a ROM cartridge?"
            << ">Operation failure.";
        QTest::newRow("MMC3, whose script reads no ID")
            << QStringList{"--mapper", "4", "--prg", "128K", "--chr", "128K", "--flash"}
            << "The script of this mapper reads no flash chip ID (flash_id): no rewritable board "
               "it knows has one."
            << ">Operation failure.";
    }

    void flashIdFromTheTab() {
        QFETCH(QStringList, cart);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        QVERIFY(makeCart(cart + QStringList{"-o", path("chip.nes")}));
        SimMount dumper(path("volume"));
        QVERIFY(dumper.start({"--cart", path("chip.nes")}));
        MainTab tab;
        const int mapper = cart.at(1).toInt();
        tab.findChild<Settings*>()->selectMmcType(mapper);
        auto* button = tab.findChild<QPushButton*>(QStringLiteral("flashId"));
        QVERIFY(button->isEnabled());
        button->click();
        // Locked until the run's end is taken, with nothing to cancel.
        QVERIFY(tab.running());
        for (const char* name : {"flashId", "flash", "dump", "writeRam", "cancel"})
            QVERIFY2(!tab.findChild<QPushButton*>(QLatin1String(name))->isEnabled(), name);
        QCOMPARE(tab.stopEffect(), MainTab::StopEffect::NothingChanged);
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
        const QStringList lines = logLines(tab.findChild<Console*>());
        QCOMPARE(lines.mid(2, 1), QStringList{QStringLiteral("Reading the flash chip's ID with the "
                                                             "script of mapper %1:")
                                                  .arg(mapper)});
        QVERIFY2(lines.contains(answer), qPrintable(lines.join('|')));
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{verdict, RULE}));
        // An ID read erases nothing.
        QVERIFY(!lines.contains(QStringLiteral("Start erase PRG...")));
    }

    void mapperListNamesTheShippedBoards() {
        MainTab tab;
        auto* list = tab.findChild<QComboBox*>(QStringLiteral("mmcList"));
        QCOMPARE(list->itemText(4), QStringLiteral("4 MMC3"));
        QCOMPARE(list->itemText(2), QStringLiteral("2 UxROM"));
        QCOMPARE(list->itemText(255), QStringLiteral("255"));
    }

    // Closing during the erase asks; "Wait" keeps the window until the FLASH has ended, then
    // closes it, and the cartridge holds the new image.
    void closingDuringAnEraseWaitsForTheFlash() {
        QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o",
                          path("flashcart.nes")}));
        QByteArray image = readAll(path("flashcart.nes")).left(16 + 32768 + 8192);
        for (int i = 16; i < image.size(); ++i)
            image[i] = char(image[i] ^ 0x5A);
        {
            QFile file(path("new.nes"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(image);
        }
        SimMount dumper(path("volume"));
        QVERIFY(dumper.start({"--cart", path("flashcart.nes"), "--erase-ms", "2500"}));

        TabDialog window;
        window.show();
        auto* tab = window.findChild<MainTab*>();
        auto* log = tab->findChild<Console*>();
        {
            FileDialogAnswer choose{path("new.nes")};
            MessageBoxAnswer erase{QStringLiteral("proceed")};
            tab->findChild<QPushButton*>(QStringLiteral("flash"))->click();
            QVERIFY(choose.seen);
            QCOMPARE(erase.seen, 1);
            QCOMPARE(choose.refusal, QString());
        }
        QTRY_VERIFY_WITH_TIMEOUT(logLines(log).contains(QStringLiteral("Start erase PRG...")),
                                 20000);
        QCOMPARE(tab->findChild<QLabel*>(QStringLiteral("phase"))->text(), QStringLiteral("Erase"));
        QCOMPARE(tab->findChild<QProgressBar*>()->maximum(), 0); // busy
        {
            MessageBoxAnswer wait{QStringLiteral("wait")};
            QVERIFY(!window.close());
            QCOMPARE(wait.seen, 1);
            QVERIFY2(wait.informativeText.contains(QStringLiteral("partly erased")),
                     qPrintable(wait.informativeText));
        }
        QVERIFY(window.isVisible());
        QCOMPARE(logLines(log).constLast(),
                 QStringLiteral("The window closes when the operation has ended."));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 60000);
        const QStringList lines = logLines(log);
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList{">Success!", RULE}));

        MainTab check;
        pressDump(check, path("check.nes"));
        QTRY_VERIFY_WITH_TIMEOUT(check.findChild<QPushButton*>(QStringLiteral("dump"))->isEnabled(),
                                 60000);
        QVERIFY2(readAll(path("check.nes")).mid(16) == image.mid(16),
                 "the cartridge does not hold the flashed image");
    }

    void stoppingWhenClosing_data() {
        QTest::addColumn<bool>("flash");
        QTest::addColumn<QString>("consequence");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("FLASH erase: cancelled, then closed") << true << "partly erased" << false;
        QTest::newRow("dump: the program ends without it")
            << false << "the file is not written" << true;
    }

    // "Stop" cancels an erase and closes once the worker has returned; what cannot be
    // interrupted is left to the end of the process (main ends it without joining the worker).
    void stoppingWhenClosing() {
        QFETCH(bool, flash);
        QFETCH(QString, consequence);
        QFETCH(bool, abandoned);
        SimMount dumper(path("volume"));
        if (flash) {
            QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--flash", "-o",
                              path("stopcart.nes")}));
            QVERIFY(dumper.start({"--cart", path("stopcart.nes"), "--erase-ms", "60000"}));
        } else {
            QVERIFY(mountNrom(dumper, path("slow.nes"), {"--throughput", "24576"}));
        }
        TabDialog window;
        window.show();
        auto* tab = window.findChild<MainTab*>();
        auto* log = tab->findChild<Console*>();
        if (flash) {
            FileDialogAnswer choose{path("stopcart.nes")};
            MessageBoxAnswer erase{QStringLiteral("proceed")};
            tab->findChild<QPushButton*>(QStringLiteral("flash"))->click();
            QVERIFY(choose.seen);
            QCOMPARE(erase.seen, 1);
            QTRY_VERIFY_WITH_TIMEOUT(logLines(log).contains(QStringLiteral("Start erase PRG...")),
                                     20000);
        } else {
            pressDump(*tab, path("stopped.nes"));
        }
        {
            MessageBoxAnswer stop{QStringLiteral("stop")};
            // Accepted when the window is to go at once: only then does Qt count it closed
            // and end the program with it.
            QCOMPARE(window.close(), abandoned);
            QCOMPARE(stop.seen, 1);
            QVERIFY2(stop.informativeText.contains(consequence), qPrintable(stop.informativeText));
        }
        QCOMPARE(window.runAbandoned(), abandoned);
        if (abandoned) {
            QVERIFY(!window.isVisible());
            return; // the window's end waits for the dump, as the test process cannot _Exit
        }
        QVERIFY(window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
        const QStringList lines = logLines(log);
        QVERIFY(lines.contains(QStringLiteral("Cancelling: the erase stops at its next check.")));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{"The FLASH stopped while the PRG was being erased: the cartridge's "
                              "PRG may be partly erased. Flash the file again before using the "
                              "cartridge.",
                              ">Operation failure.", RULE}));
    }

    // The close question speaks of a running operation: when the operation ends before it is
    // answered, it goes away, and the window closes (after a success) as asked.
    void questionGoesWhenTheRunEnds() {
        SimMount dumper(path("volume"));
        QVERIFY(mountNrom(dumper, path("slow.nes"), {"--throughput", "24576"}));
        TabDialog window;
        window.show();
        auto* tab = window.findChild<MainTab*>();
        pressDump(*tab, path("unanswered.nes"));
        MessageBoxAnswer nobody{QString()};
        // Returns once the run has ended, accepted: the program ends with the window.
        QVERIFY(window.close());
        QCOMPARE(nobody.seen, 1);
        QCOMPARE(visibleMessageBoxes(), 0);
        QVERIFY(!window.isVisible());
        QCOMPARE(readAll(path("unanswered.nes")).size(), 16 + 32768 + 8192);
    }

    // "Keep the window open" leaves both the window and the operation as they were; the next
    // close after the end asks nothing.
    void keepTheWindowOpen() {
        SimMount dumper(path("volume"));
        QVERIFY(mountNrom(dumper, path("slow.nes"), {"--throughput", "24576"}));
        TabDialog window;
        window.show();
        auto* tab = window.findChild<MainTab*>();
        auto* log = tab->findChild<Console*>();
        pressDump(*tab, path("kept.nes"));
        {
            MessageBoxAnswer keep{QStringLiteral("keepOpen")};
            QVERIFY(!window.close());
            QCOMPARE(keep.seen, 1);
        }
        QVERIFY(window.isVisible());
        QVERIFY(tab->running());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->running(), 20000);
        QTRY_COMPARE(logLines(log).constLast(), RULE);
        QVERIFY(window.isVisible());
        QVERIFY(!logLines(log).contains(
            QStringLiteral("The window closes when the operation has ended.")));
        MessageBoxAnswer none{QStringLiteral("wait")};
        QVERIFY(window.close());
        QCOMPARE(none.seen, 0);
    }

    // A dump the chosen known-good list does not hold is not reported as a success.
    void unconfirmedDumpIsNoSuccess() {
        SimMount dumper(path("volume"));
        QVERIFY(mountNrom(dumper, path("listed.nes")));
        QVERIFY(writeAll(path("other.dat"),
                         "<?xml version=\"1.0\"?>\n<datafile>\n"
                         "  <game name=\"Another Game (Japan)\">\n"
                         "    <rom name=\"Another Game (Japan).nes\" size=\"40976\" "
                         "crc=\"01234567\"/>\n"
                         "  </game>\n</datafile>\n"));
        MainTab tab;
        tab.findChild<Settings*>()->setKnownGoodList(path("other.dat"));
        pressDump(tab, path("unconfirmed.nes"));
        QTRY_VERIFY_WITH_TIMEOUT(tab.findChild<QPushButton*>(QStringLiteral("dump"))->isEnabled(),
                                 30000);
        const QStringList lines = logLines(tab.findChild<Console*>());
        QVERIFY2(!lines.contains(QStringLiteral(">Success!")), qPrintable(lines.join('|')));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{"The file was written, but the known-good list does not confirm it.",
                              ">Operation failure.", RULE}));
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), 0);
        tab.findChild<Settings*>()->setKnownGoodList(QString());
    }

    // Write RAM moves its bar while it writes, not only at the end; it reads the cartridge's
    // save into a backup first.
    void writeRamProgressMoves() {
        QVERIFY(makeCart({"--mapper", "0", "--prg", "32768", "--chr", "8192", "--save", "4096",
                          "-o", path("battery.nes")}));
        // The save the cartridge holds now, which the backup must keep.
        QByteArray held(4096, '\0');
        for (int i = 0; i < held.size(); ++i)
            held[i] = char(i * 13 + 1);
        QVERIFY(writeAll(path("battery.sav"), held));
        SimMount dumper(path("volume"));
        QVERIFY(dumper.start({"--cart", path("battery.nes"), "--sram", path("battery.sav")}));
        QByteArray save(4096, '\0');
        for (int i = 0; i < save.size(); ++i)
            save[i] = char(i * 7 + 3);
        QVERIFY(writeAll(path("in.sav"), save));
        MainTab tab;
        auto* panel = tab.findChild<Settings*>();
        panel->selectMmcType(0);
        panel->selectRamSize(4096);
        auto* bar = tab.findChild<QProgressBar*>();
        QList<int> values;
        bool writing = false;
        connect(tab.worker(), &FamicomThread::log, &tab, [&](const QString& line) {
            writing = writing || line == QLatin1String("Start write SRAM...");
        });
        connect(bar, &QProgressBar::valueChanged, &tab, [&](int value) {
            if (writing && value > 0 && value < bar->maximum())
                values << value;
        });
        FileDialogAnswer choose{path("in.sav")};
        MessageBoxAnswer proceed{QStringLiteral("proceed")};
        tab.findChild<QPushButton*>(QStringLiteral("writeRam"))->click();
        QVERIFY(choose.seen);
        QTRY_VERIFY_WITH_TIMEOUT(writing, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(tab.findChild<QPushButton*>(QStringLiteral("dump"))->isEnabled(),
                                 60000);
        const QStringList lines = logLines(tab.findChild<Console*>());
        QCOMPARE(lines.constLast(), RULE);
        QVERIFY2(lines.contains(QStringLiteral(">Success!")), qPrintable(lines.join('|')));
        QVERIFY2(values.size() >= 8, qPrintable(QString::number(values.size())));
        const QStringList backedUp =
            lines.filter(QStringLiteral("The cartridge's save was backed up to "));
        QCOMPARE(backedUp.size(), 1);
        const QString backup = backedUp.constFirst().mid(38).chopped(1);
        QVERIFY2(readAll(backup) == held, qPrintable(backup));
    }

    void closingWaitsForTheDump() {
        SimMount dumper(path("volume"));
        // About two seconds of reads: the tab is closed well before the dump ends.
        QVERIFY(mountNrom(dumper, path("slow.nes"), {"--throughput", "24576"}));
        const QString out = path("closed.nes");
        {
            MainTab tab;
            pressDump(tab, out);
            if (QTest::currentTestFailed())
                return;
            // A dump cannot be stopped: Cancel is not offered.
            QVERIFY(!tab.findChild<QPushButton*>(QStringLiteral("cancel"))->isEnabled());
            QVERIFY(!QFile::exists(out));
        } // the window goes away here, as at exit
        const QByteArray dumped = readAll(out);
        QCOMPARE(dumped.size(), 16 + 32768 + 8192);
        QVERIFY(dumped.mid(16) == readAll(path("slow.nes")).mid(16));
    }
};

QTEST_MAIN(WithSimulatorTest)
#include "ui_with_simulator.moc"
