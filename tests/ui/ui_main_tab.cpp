// The operations tab: start-up state, result reporting, button states, and the launch of the
// four operations with their dialogs and checks. The simulated dumper is mounted (the launch
// checks for it before any dialog), but the only mapper script here is a placeholder whose one
// entry function starts no erase: accepted launches end with the worker's failure (or, for
// FLASH, wait for an erase that only Cancel ends), which brings the tab back to idle and writes
// no file.

#include "console.h"
#include "famicom_thread.h"
#include "main_tab.h"
#include "recent_files.h"
#include "settings.h"
#include "sim_mount.h"
#include "test_files.h"
#include "ui_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

const QString RULE = QStringLiteral("<hr>");
const QString BANNER = QStringLiteral("Korvel Driver Series for FC/NES 3.0 started.");
const char* const OPERATION_BUTTONS[] = {"info", "dump", "readRam", "flash", "flashId", "writeRam"};

QPushButton* button(const MainTab& tab, const char* name) {
    return tab.findChild<QPushButton*>(QString::fromLatin1(name));
}

QStringList lines(const MainTab& tab) {
    return logLines(tab.findChild<Console*>());
}

QByteArray inesHeader(uint8_t flags6, uint8_t flags7) {
    QByteArray header("NES\x1A", 4);
    header.append(char(2)).append(char(1)).append(char(flags6)).append(char(flags7));
    header.append(8, '\0');
    return header;
}

} // namespace

class MainTabTest : public QObject {
    Q_OBJECT

    QTemporaryDir files;
    QTemporaryDir stored; // the folders the dialogs remember, away from the user's own
    QString mapperDir;
    std::unique_ptr<SimMount> dumper;

    QString filePath(const QString& name) const {
        return QFileInfo(files.filePath(name)).absoluteFilePath();
    }

    bool mountDumper() {
        dumper = std::make_unique<SimMount>(files.filePath(QStringLiteral("volume")));
        return dumper->start(QStringList{"--cart", filePath("cart.nes")});
    }

private slots:
    void initTestCase() {
        QVERIFY(files.isValid());
        QVERIFY(stored.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, stored.path());
        QVERIFY(makeCart(
            {"--mapper", "0", "--prg", "32768", "--chr", "8192", "-o", filePath("cart.nes")}));
        // Only mapper 0 has a script here; the tab never runs it without a dumper. Its flash
        // functions do nothing, so on this ROM board the erase poll waits until Cancel.
        mapperDir = QCoreApplication::applicationDirPath() + QStringLiteral("/mapper");
        QDir(mapperDir).removeRecursively();
        QVERIFY(QDir().mkpath(mapperDir));
        QVERIFY(writeAll(mapperDir + QStringLiteral("/0.nut"),
                         "// placeholder\nfunction cpu_erase(d, size, unused) {}\n"
                         "function cpu_flash(d, size, unused) {}\n"
                         "function ppu_erase(d, size, unused) {}\n"
                         "function ppu_flash(d, size, unused) {}\n"));
        QDir::setCurrent(files.path());
        // Nothing mounted there: once the test's own dumper is down, no other one is in reach.
        qputenv("VEXA_DUMPER", QFile::encodeName(files.filePath(QStringLiteral("no-dumper"))));
        QVERIFY(mountDumper());
    }

    void cleanupTestCase() {
        dumper.reset();
        QDir(mapperDir).removeRecursively();
    }

    // Every dialog starts from the current folder unless a test has chosen a file before.
    void init() { QSettings().clear(); }

    void startsIdle() {
        MainTab tab;
        QCOMPARE(lines(tab), (QStringList{BANNER, RULE}));
        auto* bar = tab.findChild<QProgressBar*>();
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->value(), 0);
        for (const char* name : OPERATION_BUTTONS)
            QVERIFY2(button(tab, name)->isEnabled(), name);
        QVERIFY(!button(tab, "cancel")->isEnabled());
        QCOMPARE(button(tab, "info")->toolTip(), QStringLiteral("Show cartridge information!"));
        QCOMPARE(button(tab, "flash")->toolTip(),
                 QStringLiteral("Flash ROM to a writeable cartridge!"));
        QVERIFY(button(tab, "cancel")->toolTip().isEmpty());

        auto* log = tab.findChild<Console*>();
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->minimumWidth(), 400);
        QCOMPARE(log->font().family(), QStringLiteral("Courier"));
        QCOMPARE(log->font().pointSize(), 9);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(log->palette().color(group, QPalette::Base), QColor(112, 146, 190));
    }

    void printError_data() {
        QTest::addColumn<int>("err");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("value"); // of 1: a success stays shown as a full bar
        QTest::newRow("failure") << 0 << QStringList{">Operation failure.", RULE} << 0;
        QTest::newRow("success") << 1 << QStringList{">Success!", RULE} << 1;
        QTest::newRow("other value") << 5 << QStringList{RULE} << 0;
    }

    void printError() {
        QFETCH(int, err);
        QFETCH(QStringList, added);
        QFETCH(int, value);
        MainTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(7, 10);
        tab.print_error(err);
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + added);
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), value);
        QCOMPARE(tab.findChild<QProgressBar*>()->maximum(), 1);
        for (const char* name : OPERATION_BUTTONS)
            QVERIFY2(button(tab, name)->isEnabled(), name);
        QVERIFY(!button(tab, "cancel")->isEnabled());
    }

    void buttonStates() {
        MainTab tab;
        for (bool idle : {false, true}) {
            tab.setEnabledButtons(idle);
            for (const char* name : OPERATION_BUTTONS)
                QCOMPARE(button(tab, name)->isEnabled(), idle);
            QCOMPARE(button(tab, "cancel")->isEnabled(), !idle);
            QCOMPARE(tab.findChild<QToolButton*>(QStringLiteral("recentFiles"))->isEnabled(), idle);
        }
    }

    // The files the window used, newest first and at most ten, kept across runs; a file gone
    // since is forgotten, and choosing one does what dropping it on its target would. A list
    // stays a list whatever it is called.
    void recentFiles() {
        {
            MainTab tab;
            QMenu* menu = tab.findChild<QToolButton*>(QStringLiteral("recentFiles"))->menu();
            emit menu->aboutToShow();
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().constFirst()->text(), QStringLiteral("No recent files"));
            QVERIFY(!menu->actions().constFirst()->isEnabled());
        }
        using RecentFiles::Kind;
        const struct {
            const char* suffix;
            Kind kind;
            const char* use;
        } kinds[] = {{"nes", Kind::Rom, "FLASH"},
                     {"sav", Kind::Save, "Write RAM"},
                     {"dat", Kind::List, "Known-good list"},
                     {"txt", Kind::List, "Known-good list"}};
        QStringList used;
        for (int i = 0; i < 12; ++i) {
            const auto& kind = kinds[i % 4];
            used << filePath(QStringLiteral("recent %1.%2").arg(i).arg(QLatin1String(kind.suffix)));
            QVERIFY(writeAll(used.constLast(), QByteArray(16, char(i))));
            RecentFiles::remember(used.constLast(), kind.kind);
        }
        const auto paths = [] {
            QStringList shown;
            for (const RecentFiles::Entry& entry : RecentFiles::list())
                shown << entry.path;
            return shown;
        };
        QStringList expected;
        for (int i = 11; i >= 12 - RecentFiles::MOST; --i)
            expected << used[i];
        QCOMPARE(paths(), expected);
        // Used again: first, and only once.
        RecentFiles::remember(used[5], kinds[5 % 4].kind);
        expected.removeAll(used[5]);
        expected.prepend(used[5]);
        QCOMPARE(paths(), expected);
        // Gone since: forgotten, in the settings the next run reads too.
        QVERIFY(QFile::remove(used[11]));
        expected.removeAll(used[11]);
        QCOMPARE(paths(), expected);
        QCOMPARE(QSettings().value(QStringLiteral("recent/files")).toStringList().size(),
                 expected.size());

        MainTab tab;
        QMenu* menu = tab.findChild<QToolButton*>(QStringLiteral("recentFiles"))->menu();
        emit menu->aboutToShow();
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), expected.size());
        for (int i = 0; i < entries.size(); ++i) {
            const int made = int(used.indexOf(expected[i]));
            QCOMPARE(entries[i]->data().toString(), expected[i]);
            QCOMPARE(entries[i]->text(), QLatin1String(kinds[made % 4].use) + QStringLiteral(": ") +
                                             QFileInfo(expected[i]).fileName());
        }
        // A list chosen again becomes the known-good list, and the newest recent file.
        const QString list = used[7];
        entries[int(expected.indexOf(list))]->trigger();
        QCOMPARE(tab.findChild<Settings*>()->knownGoodList(), list);
        QCOMPARE(paths().constFirst(), list);
        QCOMPARE(RecentFiles::list().constFirst().kind, Kind::List);
        tab.findChild<Settings*>()->setKnownGoodList(QString());
    }

    void logFollowsNewestLine() {
        MainTab tab;
        auto* log = tab.findChild<Console*>();
        for (int i = 0; i < 200; ++i)
            tab.info(QStringLiteral("line %1").arg(i));
        QVERIFY(log->textCursor().atEnd());
    }

    void checksBeforeTheDialog_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<int>("ram");
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<QStringList>("added");
        const QString missing = QStringLiteral("Not exists script file :");
        const QString noDumper = QStringLiteral("Can not open Vexa Dumper.");
        const QString dir = QCoreApplication::applicationDirPath();
        const QStringList mapper4{missing, dir + QStringLiteral("/mapper/4.nut"), RULE};
        QTest::newRow("Dump, mapper 4 missing") << "dump" << 4 << 0 << true << mapper4;
        QTest::newRow("Dump, mapper 255 missing")
            << "dump" << 255 << 0 << true
            << QStringList{missing, dir + QStringLiteral("/mapper/255.nut"), RULE};
        QTest::newRow("Dump, no dumper")
            << "dump" << 0 << 0 << false << QStringList{noDumper, RULE};
        QTest::newRow("Read RAM, no size")
            << "readRam" << 0 << 0 << true << QStringList{"Please set ram size.", RULE};
        QTest::newRow("Write RAM, no size")
            << "writeRam" << 0 << 0 << true << QStringList{"Please set ram size.", RULE};
        QTest::newRow("Read RAM, mapper 4 missing") << "readRam" << 4 << 8192 << true << mapper4;
        QTest::newRow("Write RAM, no dumper")
            << "writeRam" << 0 << 8192 << false << QStringList{noDumper, RULE};
        // The script follows from the file's header: only the dumper is checked first.
        QTest::newRow("FLASH, no dumper")
            << "flash" << 4 << 0 << false << QStringList{noDumper, RULE};
    }

    // What needs no file is checked before the dialog opens, so no file is picked in vain.
    void checksBeforeTheDialog() {
        QFETCH(QString, name);
        QFETCH(int, mapper);
        QFETCH(int, ram);
        QFETCH(bool, mounted);
        QFETCH(QStringList, added);
        if (!mounted)
            dumper.reset();
        MainTab tab;
        tab.findChild<Settings*>()->selectMmcType(mapper);
        tab.findChild<Settings*>()->selectRamSize(ram);
        FileDialogAnswer never{filePath(QStringLiteral("unused"))};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(!never.seen);
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + added);
        QVERIFY(button(tab, "dump")->isEnabled());
        if (!mounted)
            QVERIFY(mountDumper());
    }

    void cancelledDialog() {
        MainTab tab;
        FileDialogAnswer cancel{QString()};
        button(tab, "dump")->click();
        QVERIFY(cancel.seen);
        QCOMPARE(cancel.caption, QStringLiteral("Read ROM to..."));
        QCOMPARE(cancel.filters, QStringList{"FC/NES Rom (*.nes)"});
        QCOMPARE(cancel.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(cancel.directory, QDir::currentPath());
        QCOMPARE(cancel.proposedName, QString());
        QCOMPARE(lines(tab), (QStringList{BANNER, RULE}));
        QVERIFY(button(tab, "dump")->isEnabled());
    }

    void flashHeaderChecks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("added");
        const QString dir = QCoreApplication::applicationDirPath();
        const QString missing = QStringLiteral("Not exists script file :");
        // Each refusal ends with its rule, so the next action's lines stand apart.
        QTest::newRow("10 bytes") << QByteArray("NES\x1A\x02\x01\x00\x00\x00\x00", 10) << 0
                                  << QStringList{"ROM file length error.", RULE};
        QTest::newRow("empty file")
            << QByteArray() << 0 << QStringList{"ROM file length error.", RULE};
        QTest::newRow("wrong magic") << QByteArray("NES\x1B", 4) + QByteArray(28, '\0') << 0
                                     << QStringList{"ROM File format not suppor.", RULE};
        QTest::newRow("mapper 4 from byte 6")
            << inesHeader(0x41, 0x00) << 4
            << QStringList{missing, dir + QStringLiteral("/mapper/4.nut"), RULE};
        QTest::newRow("mapper 241 from bytes 6 and 7")
            << inesHeader(0x10, 0xF0) << 241
            << QStringList{missing, dir + QStringLiteral("/mapper/241.nut"), RULE};
    }

    void flashHeaderChecks() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, mapper);
        QFETCH(QStringList, added);
        const QString rom = files.filePath(QStringLiteral("header.nes"));
        QVERIFY(writeAll(rom, bytes));
        MainTab tab;
        // The last cartridge's settings, which a file to flash replaces.
        auto* panel = tab.findChild<Settings*>();
        panel->selectPrgSize(524288);
        panel->selectChrSize(131072);
        panel->selectMirType(4);
        FileDialogAnswer choose{rom};
        button(tab, "flash")->click();
        QVERIFY(choose.seen);
        QCOMPARE(choose.refusal, QString());
        QCOMPARE(choose.caption, QStringLiteral("Get ROM File."));
        QCOMPARE(choose.filters, QStringList{"FC/NES ROM Files (*.nes)"});
        QCOMPARE(choose.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + added);
        auto* settings = tab.findChild<Settings*>();
        QCOMPARE(settings->getMmcType(), mapper);
        QCOMPARE(settings->findChild<QComboBox*>(QStringLiteral("mmcList"))->currentIndex(),
                 mapper);
        // A header that names a mapper names the sizes and mirroring too (2 x 16 KiB PRG,
        // 8 KiB CHR, vertical for byte 6 bit 0).
        if (mapper != 0) {
            QCOMPARE(settings->getPrgSize(), 32768);
            QCOMPARE(settings->getChrSize(), 8192);
            QCOMPARE(settings->getMirType(), (bytes[6] & 1) != 0 ? 0 : 1);
        }
    }

    void launch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is to be written
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("logText");
        // The host's first line: the placeholder script has no dump functions to start.
        QTest::addColumn<QString>("phaseLine");
        QTest::addColumn<QString>("phase");
        QTest::newRow("Dump") << "dump"
                              << "out.nes" << QByteArray() << "Read ROM to..."
                              << "FC/NES Rom (*.nes)"
                              << "Reading data from ROM to file:"
                              << "The script has no cpu_dump function."
                              << "PRG";
        QTest::newRow("Read RAM") << "readRam"
                                  << "out.sav" << QByteArray() << "Read SRAM to..."
                                  << "FC/NES Save (*.sav)"
                                  << "Reading save to file:"
                                  << "The script has no ram_dump function."
                                  << "Save RAM";
        QTest::newRow("Write RAM") << "writeRam"
                                   << "in.sav" << QByteArray(8192, '\x5A') << "Get Save File."
                                   << "FC/NES Save Files (*.sav)"
                                   << "Writing save to cartridge from file:"
                                   << "The script has no ram_dump function."
                                   << "Save RAM";
        // A whole image (32 KiB PRG, 8 KiB CHR as its header says). The cartridge is no flash
        // board: its erase never ends, and only Cancel stops it.
        QTest::newRow("FLASH, cancelled in the erase")
            << "flash"
            << "in.nes" << inesHeader(0x00, 0x00) + QByteArray(32768 + 8192, 0) << "Get ROM File."
            << "FC/NES ROM Files (*.nes)"
            << "Writing rom to cartridge from file:"
            << "Start erase PRG..."
            << "Erase";
    }

    void launch() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(QString, logText);
        QFETCH(QString, phaseLine);
        QFETCH(QString, phase);
        const QString path = filePath(file);
        QFile::remove(path);
        if (!content.isEmpty())
            QVERIFY(writeAll(path, content));
        MainTab tab;
        tab.findChild<Settings*>()->selectRamSize(8192);
        FileDialogAnswer choose{path};
        // FLASH and Write RAM ask first; Write RAM also when the backup read fails (this script
        // reads nothing).
        MessageBoxAnswer proceed{QStringLiteral("proceed")};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(choose.seen);
        QCOMPARE(choose.refusal, QString());
        QCOMPARE(choose.caption, caption);
        QCOMPARE(choose.filters, QStringList{filter});
        const bool writes = name == QLatin1String("flash") || name == QLatin1String("writeRam");
        QCOMPARE(proceed.seen, writes ? 1 : 0);
        for (const char* operationButton : OPERATION_BUTTONS)
            QVERIFY2(!button(tab, operationButton)->isEnabled(), operationButton);
        // What the run was started with cannot be changed under it.
        QVERIFY(!tab.findChild<Settings*>()->isEnabled());
        // Only an erase can be stopped; elsewhere Cancel says why it is off.
        const bool erase = name == QLatin1String("flash");
        QCOMPARE(button(tab, "cancel")->isEnabled(), erase);
        QCOMPARE(button(tab, "cancel")->toolTip().isEmpty(), erase);
        if (name == QLatin1String("writeRam")) {
            // The cartridge's save is read into a backup first; this script reads none, so the
            // write is asked for again.
            const QStringList backup = lines(tab).mid(2);
            QCOMPARE(backup.value(0), QStringLiteral("Backing up the cartridge's save to file:"));
            QVERIFY2(backup.value(1).endsWith(QStringLiteral(".sav")), qPrintable(backup.value(1)));
            QTRY_VERIFY_WITH_TIMEOUT(lines(tab).contains(logText), 30000);
            QCOMPARE(proceed.seen, 2);
        } else {
            // The launch line comes before anything the worker says.
            QCOMPARE(lines(tab), (QStringList{BANNER, RULE, logText, path}));
        }
        QCOMPARE(lines(tab).at(lines(tab).indexOf(logText) + 1), path);

        // The phase shows beside the bar as soon as the host names it.
        auto* phaseLabel = tab.findChild<QLabel*>(QStringLiteral("phase"));
        auto* bar = tab.findChild<QProgressBar*>();
        QTRY_VERIFY_WITH_TIMEOUT(lines(tab).contains(phaseLine), 30000);
        if (erase) {
            QCOMPARE(phaseLabel->text(), phase);
            // Busy: an erase reports no progress.
            QCOMPARE(bar->maximum(), 0);
            button(tab, "cancel")->click();
            QCOMPARE(lines(tab).constLast(),
                     QStringLiteral("Cancelling: the erase stops at its next check."));
        }

        QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
        const QStringList after = lines(tab);
        QStringList ending{">Operation failure.", RULE};
        if (erase)
            ending.prepend(QStringLiteral(
                "The FLASH stopped while the PRG was being erased: the cartridge's PRG may be "
                "partly erased. Flash the file again before using the cartridge."));
        QCOMPARE(after.mid(after.size() - ending.size()), ending);
        QVERIFY(!button(tab, "cancel")->isEnabled());
        QVERIFY(tab.findChild<Settings*>()->isEnabled());
        // A failure leaves nothing done on the bar and no phase beside it.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(phaseLabel->text(), QString());
        // A failed run leaves a file to be written untouched (here: absent).
        if (content.isEmpty())
            QVERIFY(!QFile::exists(path));
    }

    // A run that cannot be stopped offers no Cancel, and says why on the button.
    void cancelOutsideAnErase() {
        MainTab tab;
        FileDialogAnswer choose{filePath(QStringLiteral("cancel.nes"))};
        button(tab, "dump")->click();
        QVERIFY(choose.seen);
        QVERIFY(!button(tab, "cancel")->isEnabled());
        QCOMPARE(button(tab, "cancel")->toolTip(),
                 QStringLiteral("This operation cannot be cancelled once started; it runs to its "
                                "end."));
        QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
        QVERIFY(lines(tab).filter(QStringLiteral("partly erased")).isEmpty());
        QVERIFY(button(tab, "cancel")->toolTip().isEmpty());
    }

    // An error in a script shows as one line naming the script, the line and the message; the
    // interpreter's call stack and locals go to a file the log names.
    void scriptErrorIsOneLine() {
        const QString script = mapperDir + QStringLiteral("/1.nut");
        QVERIFY(writeAll(script, "// throws\nfunction cpu_dump(d, size, id) {\n"
                                 "    throw \"no such bank\";\n}\n"));
        MainTab tab;
        tab.findChild<Settings*>()->selectMmcType(1);
        FileDialogAnswer choose{filePath(QStringLiteral("thrown.nes"))};
        button(tab, "dump")->click();
        QVERIFY(choose.seen);
        QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
        QFile::remove(script);
        const QStringList shown = lines(tab);
        QVERIFY2(shown.contains(QStringLiteral("Script error in 1.nut, line 3: no such bank")),
                 qPrintable(shown.join('|')));
        for (const QString& line : shown)
            QVERIFY2(!line.contains(QStringLiteral("CALLSTACK")) &&
                         !line.contains(QStringLiteral("LOCALS")) &&
                         !line.contains(QStringLiteral("AN ERROR")),
                     qPrintable(line));
        const QStringList kept =
            shown.filter(QStringLiteral("The interpreter's full report is in "));
        QCOMPARE(kept.size(), 1);
        const QString report = QDir::fromNativeSeparators(kept.constFirst().mid(36).chopped(1));
        QVERIFY2(readAll(report).contains("CALLSTACK"), qPrintable(report));
        QCOMPARE(shown.mid(shown.size() - 2), (QStringList{">Operation failure.", RULE}));
    }

    // A dragged file is taken only where it belongs: a .nes on FLASH, a .sav on Write RAM, a
    // list anywhere on the settings.
    void dropTargets_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("target");
        using T = MainTab::DropTarget;
        QTest::newRow(".nes on FLASH") << QStringList{"a.nes"} << "flash" << int(T::Flash);
        QTest::newRow(".NES on FLASH") << QStringList{"A.NES"} << "flash" << int(T::Flash);
        QTest::newRow(".sav on Write RAM")
            << QStringList{"a.sav"} << "writeRam" << int(T::WriteRam);
        QTest::newRow("list on the settings")
            << QStringList{"nes.dat"} << "mmcList" << int(T::KnownGoodList);
        QTest::newRow("XML list on the settings")
            << QStringList{"nes20db.xml"} << "knownGoodList" << int(T::KnownGoodList);
        QTest::newRow(".nes on Write RAM") << QStringList{"a.nes"} << "writeRam" << int(T::None);
        QTest::newRow(".sav on FLASH") << QStringList{"a.sav"} << "flash" << int(T::None);
        QTest::newRow(".nes on Dump") << QStringList{"a.nes"} << "dump" << int(T::None);
        QTest::newRow(".nes on the log") << QStringList{"a.nes"} << "log" << int(T::None);
        QTest::newRow("two files") << QStringList{"a.nes", "b.nes"} << "flash" << int(T::None);
    }

    void dropTargets() {
        QFETCH(QStringList, files);
        QFETCH(QString, on);
        QFETCH(int, target);
        MainTab tab;
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(filePath(file));
        QMimeData data;
        data.setUrls(urls);
        auto* widget = tab.findChild<QWidget*>(on);
        QVERIFY(widget != nullptr);
        const QPoint at = widget->mapTo(&tab, widget->rect().center());
        QCOMPARE(int(tab.dropTarget(&data, at)), target);
    }

    // A drop runs the operation with the file, without its dialog; a write still asks first.
    void dropRunsWithTheFile() {
        MainTab tab;
        tab.dropFile(MainTab::DropTarget::KnownGoodList, filePath(QStringLiteral("nes.dat")));
        QCOMPARE(tab.findChild<Settings*>()->knownGoodList(), filePath(QStringLiteral("nes.dat")));
        tab.findChild<Settings*>()->setKnownGoodList(QString());
        const QString rom = filePath(QStringLiteral("dropped.nes"));
        QVERIFY(writeAll(rom, inesHeader(0x00, 0x00) + QByteArray(32768 + 8192, 0)));
        FileDialogAnswer never{filePath(QStringLiteral("unused"))};
        MessageBoxAnswer no{QStringLiteral("cancel")};
        tab.dropFile(MainTab::DropTarget::Flash, rom);
        QVERIFY(!never.seen);
        QCOMPARE(no.seen, 1);
        QVERIFY2(no.text.contains(QStringLiteral("dropped.nes")), qPrintable(no.text));
        QVERIFY(!tab.worker()->isRunning());
    }

    // Saying No (the default) to the question before a write changes nothing.
    void writesAskFirst_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("named"); // in the question's details
        QTest::newRow("FLASH names what is erased")
            << "flash"
            << "ask.nes" << inesHeader(0x01, 0x00) + QByteArray(32768 + 8192, 0)
            << "PRG flash (32 KiB) and CHR flash (8 KiB)";
        QTest::newRow("Write RAM names the backup")
            << "writeRam"
            << "ask.sav" << QByteArray(8192, '\x11') << "save backups";
    }

    void writesAskFirst() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, named);
        QVERIFY(writeAll(filePath(file), content));
        MainTab tab;
        tab.findChild<Settings*>()->selectRamSize(8192);
        FileDialogAnswer choose{filePath(file)};
        MessageBoxAnswer no{QStringLiteral("cancel")};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(choose.seen);
        QCOMPARE(no.seen, 1);
        QVERIFY2(no.informativeText.contains(named), qPrintable(no.informativeText));
        QCOMPARE(lines(tab).mid(2), QStringList());
        QVERIFY(button(tab, "dump")->isEnabled());
        QVERIFY(!tab.worker()->isRunning());
    }

    // Enter never starts an operation: no button of the tab is a default one, and each
    // operation has an Alt key.
    void noDefaultButtonAndMnemonics() {
        MainTab tab;
        for (QPushButton* b : tab.findChildren<QPushButton*>()) {
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
        }
        for (const char* name : OPERATION_BUTTONS)
            QVERIFY2(button(tab, name)->text().contains(QLatin1Char('&')), name);
    }

    // A button press starts from an empty bar: a full bar from the last success does not stand
    // beside a new failure.
    void barEmptiesAtEveryPress() {
        dumper.reset();
        MainTab tab;
        tab.print_error(1);
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), 1);
        button(tab, "info")->click();
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), 0);
        // A failed Info is closed by a rule like every other action.
        QVERIFY(lines(tab).contains(QStringLiteral("Can not open Vexa Dumper.")));
        QCOMPARE(lines(tab).constLast(), RULE);
        QVERIFY(mountDumper());
    }

    void typedNameGetsItsSuffix_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Dump, bare name") << "dump"
                                         << "game"
                                         << "game.nes";
        QTest::newRow("Dump, title with a dot") << "dump"
                                                << "Super Mario Bros. 3"
                                                << "Super Mario Bros. 3.nes";
        QTest::newRow("Dump, trailing dot") << "dump"
                                            << "game."
                                            << "game.nes";
        QTest::newRow("Dump, suffix typed") << "dump"
                                            << "game.nes"
                                            << "game.nes";
        QTest::newRow("Dump, other suffix kept") << "dump"
                                                 << "game.bin"
                                                 << "game.bin";
        QTest::newRow("Read RAM, bare name") << "readRam"
                                             << "save"
                                             << "save.sav";
    }

    void typedNameGetsItsSuffix() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        MainTab tab;
        tab.findChild<Settings*>()->selectRamSize(8192);
        FileDialogAnswer choose{filePath(typed)};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(choose.seen);
        QCOMPARE(choose.refusal, QString());
        QCOMPARE(lines(tab).constLast(), filePath(chosen));
        QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
    }

    void dialogsOpenInTheFolderLastUsedForTheirKind() {
        const QString romFolder = filePath(QStringLiteral("roms"));
        QVERIFY(QDir().mkpath(romFolder));
        {
            MainTab tab;
            FileDialogAnswer choose{romFolder + QStringLiteral("/first.nes")};
            button(tab, "dump")->click();
            QVERIFY(choose.seen);
            QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
        }
        // A new tab, as after a restart: the folder comes from the stored settings.
        MainTab tab;
        tab.findChild<Settings*>()->selectRamSize(8192);
        struct Expected {
            const char* button;
            QString folder;
        };
        for (const Expected& expected : {Expected{"dump", romFolder}, Expected{"flash", romFolder},
                                         Expected{"readRam", QDir::currentPath()},
                                         Expected{"writeRam", QDir::currentPath()}}) {
            FileDialogAnswer cancel{QString()};
            button(tab, expected.button)->click();
            QVERIFY2(cancel.seen, expected.button);
            QCOMPARE(cancel.directory, expected.folder);
        }
    }

    void suggestedRomName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Rad Racer II (USA)"
                               << "Rad Racer II (USA).nes";
        QTest::newRow("characters no file system takes") << "Zelda: A/B \\ C? <D> \"E\" | F*"
                                                         << "Zelda A B C D E F.nes";
        QTest::newRow("Japanese kept")
            << QStringLiteral("ドラゴンクエストⅣ") << QStringLiteral("ドラゴンクエストⅣ.nes");
        QTest::newRow("trailing dots and leading dot") << ".hidden title..."
                                                       << "hidden title.nes";
        QTest::newRow("control characters") << "A\tB\nC"
                                            << "A B C.nes";
        QTest::newRow("Windows device name") << "CON"
                                             << "CON_.nes";
        QTest::newRow("nothing usable") << " ?*: "
                                        << "";
        QTest::newRow("no title") << ""
                                  << "";
        QTest::newRow("very long")
            << QString(400, QLatin1Char('x')) << QString(150, QLatin1Char('x')) + ".nes";
    }

    void suggestedRomName() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(MainTab::suggestedRomName(title), name);
    }

    void launchRightAfterTheEnd() {
        const QString path =
            QFileInfo(files.filePath(QStringLiteral("again.nes"))).absoluteFilePath();
        MainTab tab;
        auto answer = std::make_unique<FileDialogAnswer>(path);
        int ends = 0;
        // Queued behind print_error: presses Dump again the moment the tab is idle.
        connect(tab.worker(), &FamicomThread::error, &tab, [&] {
            if (++ends > 1)
                return;
            answer = std::make_unique<FileDialogAnswer>(path);
            button(tab, "dump")->click();
        });
        holdRunAfterEnd(tab.worker());
        button(tab, "dump")->click();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 2, 30000);
        QTRY_VERIFY(button(tab, "dump")->isEnabled());
        // The line naming the volume counts the dumpers attached, which other programs' may
        // change between the two runs.
        QStringList all = lines(tab);
        for (QString& line : all) {
            if (line.contains(QStringLiteral(" dumpers are attached; using ")) ||
                line.startsWith(QStringLiteral("Using dumper ")))
                line = QStringLiteral("(the volume in use)");
        }
        const QStringList run = all.mid(2, (all.size() - 2) / 2);
        QCOMPARE(run.mid(0, 2), (QStringList{"Reading data from ROM to file:", path}));
        QCOMPARE(run.mid(run.size() - 2), (QStringList{">Operation failure.", RULE}));
        QCOMPARE(all, QStringList({BANNER, RULE}) + run + run);
    }
};

QTEST_MAIN(MainTabTest)
#include "ui_main_tab.moc"
