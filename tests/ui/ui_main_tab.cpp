// The operations tab: start-up state, result reporting, button states, and the launch of the
// four operations with their dialogs and checks. No dumper is mounted: accepted launches end
// with the worker's failure, which is what brings the tab back to idle.

#include "console.h"
#include "famicom_thread.h"
#include "main_tab.h"
#include "settings.h"
#include "ui_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString RULE = QStringLiteral("<hr>");
const QString BANNER = QStringLiteral("Korvel Driver Series for FC/NES 3.0 started.");
const char* const OPERATION_BUTTONS[] = {"info", "dump", "readRam", "flash", "writeRam"};

QPushButton* button(const MainTab& tab, const char* name) {
    return tab.findChild<QPushButton*>(QString::fromLatin1(name));
}

QStringList lines(const MainTab& tab) {
    return logLines(tab.findChild<Console*>());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
    QString mapperDir;

private slots:
    void initTestCase() {
        QVERIFY(files.isValid());
        // Only mapper 0 has a script here; the tab never runs it without a dumper.
        mapperDir = QCoreApplication::applicationDirPath() + QStringLiteral("/mapper");
        QDir(mapperDir).removeRecursively();
        QVERIFY(QDir().mkpath(mapperDir));
        QVERIFY(writeFile(mapperDir + QStringLiteral("/0.nut"), "// placeholder\n"));
        QDir::setCurrent(files.path());
        // A folder with nothing mounted on it: a dumper attached elsewhere stays out of reach.
        qputenv("VEXA_DUMPER", QFile::encodeName(files.filePath(QStringLiteral("no-dumper"))));
    }

    void cleanupTestCase() { QDir(mapperDir).removeRecursively(); }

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
        QTest::newRow("failure") << 0 << QStringList{">Operation failure.", RULE};
        QTest::newRow("success") << 1 << QStringList{">Success!", RULE};
        QTest::newRow("other value") << 5 << QStringList{RULE};
    }

    void printError() {
        QFETCH(int, err);
        QFETCH(QStringList, added);
        MainTab tab;
        tab.setEnabledButtons(false);
        tab.setProgress(7, 10);
        tab.print_error(err);
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + added);
        QCOMPARE(tab.findChild<QProgressBar*>()->value(), 0);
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
        }
    }

    void logFollowsNewestLine() {
        MainTab tab;
        auto* log = tab.findChild<Console*>();
        for (int i = 0; i < 200; ++i)
            tab.info(QStringLiteral("line %1").arg(i));
        QVERIFY(log->textCursor().atEnd());
    }

    void missingScriptOrCancelledDialog_data() {
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("added");
        const QString missing = QStringLiteral("Not exists script file :");
        const QString dir = QCoreApplication::applicationDirPath();
        QTest::newRow("script present, dialog cancelled") << 0 << QStringList{};
        QTest::newRow("mapper 4 missing")
            << 4 << QStringList{missing, dir + QStringLiteral("/mapper/4.nut"), RULE};
        QTest::newRow("mapper 255 missing")
            << 255 << QStringList{missing, dir + QStringLiteral("/mapper/255.nut"), RULE};
    }

    void missingScriptOrCancelledDialog() {
        QFETCH(int, mapper);
        QFETCH(QStringList, added);
        MainTab tab;
        tab.findChild<Settings*>()->selectMmcType(mapper);
        FileDialogAnswer cancel{QString()};
        button(tab, "dump")->click();
        QVERIFY(cancel.seen);
        QCOMPARE(cancel.caption, QStringLiteral("Read ROM to..."));
        QCOMPARE(cancel.filters, QStringList{"FC/NES Rom (*.nes)"});
        QCOMPARE(cancel.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(cancel.directory, QDir::currentPath());
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + added);
        QVERIFY(button(tab, "dump")->isEnabled());
    }

    void saveRamNeedsASize_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Read RAM") << "readRam";
        QTest::newRow("Write RAM") << "writeRam";
    }

    void saveRamNeedsASize() {
        QFETCH(QString, name);
        MainTab tab;
        FileDialogAnswer never{QStringLiteral("unused.sav")};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(!never.seen);
        QCOMPARE(lines(tab), (QStringList{BANNER, RULE, "Please set ram size.", RULE}));
    }

    void flashHeaderChecks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("added");
        const QString dir = QCoreApplication::applicationDirPath();
        const QString missing = QStringLiteral("Not exists script file :");
        QTest::newRow("10 bytes") << QByteArray("NES\x1A\x02\x01\x00\x00\x00\x00", 10) << 0
                                  << QStringList{"ROM file length error."};
        QTest::newRow("empty file") << QByteArray() << 0 << QStringList{"ROM file length error."};
        QTest::newRow("wrong magic") << QByteArray("NES\x1B", 4) + QByteArray(28, '\0') << 0
                                     << QStringList{"ROM File format not suppor."};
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
        QVERIFY(writeFile(rom, bytes));
        MainTab tab;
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
    }

    void launch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is to be written
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("logText");
        QTest::newRow("Dump") << "dump"
                              << "out.nes" << QByteArray() << "Read ROM to..."
                              << "FC/NES Rom (*.nes)"
                              << "Reading data from ROM to file:";
        QTest::newRow("Read RAM") << "readRam"
                                  << "out.sav" << QByteArray() << "Read SRAM to..."
                                  << "FC/NES Save (*.sav)"
                                  << "Reading save to file:";
        QTest::newRow("Write RAM") << "writeRam"
                                   << "in.sav" << QByteArray(8192, '\x5A') << "Get Save File."
                                   << "FC/NES Save Files (*.sav)"
                                   << "Writing save to cartridge from file:";
        // A whole image (32 KiB PRG, 8 KiB CHR as its header says): the run gets to the dumper.
        QTest::newRow("FLASH") << "flash"
                               << "in.nes" << inesHeader(0x00, 0x00) + QByteArray(32768 + 8192, 0)
                               << "Get ROM File."
                               << "FC/NES ROM Files (*.nes)"
                               << "Writing rom to cartridge from file:";
    }

    void launch() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        QFETCH(QString, logText);
        const QString path = QFileInfo(files.filePath(file)).absoluteFilePath();
        QFile::remove(path);
        if (!content.isEmpty())
            QVERIFY(writeFile(path, content));
        MainTab tab;
        tab.findChild<Settings*>()->selectRamSize(8192);
        FileDialogAnswer choose{path};
        button(tab, name.toLatin1().constData())->click();
        QVERIFY(choose.seen);
        QCOMPARE(choose.refusal, QString());
        QCOMPARE(choose.caption, caption);
        QCOMPARE(choose.filters, QStringList{filter});
        // The launch line comes before anything the worker says.
        QCOMPARE(lines(tab), (QStringList{BANNER, RULE, logText, path}));
        for (const char* operationButton : OPERATION_BUTTONS)
            QVERIFY2(!button(tab, operationButton)->isEnabled(), operationButton);
        QVERIFY(button(tab, "cancel")->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(button(tab, "dump")->isEnabled(), 30000);
        const QStringList after = lines(tab);
        QCOMPARE(after.mid(after.size() - 2), (QStringList{">Operation failure.", RULE}));
        QVERIFY2(after.contains(QStringLiteral("Can not open Vexa Dumper.")),
                 qPrintable(after.join(QLatin1Char('|'))));
        QVERIFY(!button(tab, "cancel")->isEnabled());
        // A failed run leaves a file to be written untouched (here: absent).
        if (content.isEmpty())
            QVERIFY(!QFile::exists(path));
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
        const QStringList run{"Reading data from ROM to file:", path, "Can not open Vexa Dumper.",
                              ">Operation failure.", RULE};
        QCOMPARE(lines(tab), QStringList({BANNER, RULE}) + run + run);
    }
};

QTEST_MAIN(MainTabTest)
#include "ui_main_tab.moc"
