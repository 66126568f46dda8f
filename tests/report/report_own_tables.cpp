// The user's own table: what a matched dump puts there, that a second dump of the cartridge
// replaces its rows, that Info then finds it there, and how a folder of tables with bad rows is
// taken.

#include "cartridge_report.h"
#include "own_tables.h"

#include "database.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

LearnedCartridge sample(const QString& title, int ramSize) {
    LearnedCartridge cartridge;
    cartridge.idCrc = 0x0BADCAFE;
    cartridge.title = title;
    cartridge.mapper = 1;
    cartridge.mirType = MIR_AUTO;
    cartridge.prgSize = 131072;
    cartridge.chrSize = 0;
    cartridge.prgCrc = 0x13572468;
    cartridge.ramSize = ramSize;
    return cartridge;
}

} // namespace

class OwnTablesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
#ifdef Q_OS_WIN
        // Windows takes the data folder from the system, not from the environment: Qt's test
        // folders stand in for the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ownTableFolder().contains(QStringLiteral("qttest")));
        QVERIFY(QDir(ownTableFolder()).removeRecursively());
#else
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QVERIFY(ownTableFolder().startsWith(home.path()));
#endif
        QCOMPARE(loadCartridgeTables(QString()), QStringList());
    }

    void learnsAndReplaces() {
        bool ok = false;
        QVERIFY(learnCartridge(sample("First Try (Japan)", 0), &ok).startsWith("Added"));
        QVERIFY(ok);
        // Again with a save and a name with a tab in it: one row, the save in the release table.
        learnCartridge(sample("Quest\tof (Japan) (Rev 1)", 8192), &ok);
        QVERIFY(ok);
        const QList<QByteArray> roms =
            readAll(QDir(ownTableFolder()).filePath("rom_table.tsv")).split('\n');
        QCOMPARE(roms.size(), 3);
        QCOMPARE(roms.at(1), QByteArray("Quest?of (Japan) (Rev 1)\t3\t1\t0x13572468\t131072\t"
                                        "0x00000000\t0\t0x0BADCAFE\t1"));
        const QList<QByteArray> releases =
            readAll(QDir(ownTableFolder()).filePath("release_table.tsv")).split('\n');
        QCOMPARE(releases.size(), 3);
        QVERIFY2(releases.at(1).endsWith("\t3\t0x13572468\t128\t0x00000000\t0\t1\tSRAM 8KB"),
                 releases.at(1).constData());

        // This process finds it at once, as the next one will.
        QCOMPARE(loadCartridgeTables(QString()), QStringList());
        const CartridgeReport report = reportForChecksum(0x0BADCAFE);
        QCOMPARE(report.kind, CartridgeReport::Found);
        QCOMPARE(report.lines.mid(1, 2),
                 (QStringList{"Title: Quest?of (Japan) (Rev 1)", "(found in your own table)"}));
        QVERIFY(report.lines.filter("Publisher").isEmpty());
        QCOMPARE(ramSizeForNote(report.info.ramNote), 8192);
        QCOMPARE(report.info.mmcType, 1);
    }

    void folderWithBadRows() {
        QTemporaryDir folder;
        QVERIFY(writeAll(folder.filePath("rom_table.tsv"),
                         "title\tmirType\tbattery\tprgCRC\tprgSize\tchrCRC\tchrSize\tidCRC\tmmcType\n"
                         "Good (World)\t0\t0\t0x1\t32768\t0x2\t8192\t0x00C0FFEE\t0\n"
                         "Too Few\t0\t0\n"));
        QVERIFY(writeAll(folder.filePath("release_table.tsv"), "not a header\n"));
        const QStringList problems = loadCartridgeTables(folder.path());
        QCOMPARE(problems.size(), 2);
        QCOMPARE(problems.at(0), QDir::toNativeSeparators(folder.filePath("rom_table.tsv")) +
                                     ":3: 3 columns, expected 9; the row is skipped");
        QVERIFY(problems.at(1).contains("release_table.tsv:1: header must be titleEn"));
        CartridgeInfo info{};
        QCOMPARE(lookupCartridge(0x00C0FFEE, &info), 32768u);
        // The own table is still searched, before the folder.
        QCOMPARE(reportForChecksum(0x0BADCAFE).kind, CartridgeReport::Found);
        QCOMPARE(loadCartridgeTables(home.filePath("absent")),
                 QStringList{"The database folder " +
                             QDir::toNativeSeparators(home.filePath("absent")) +
                             " does not exist."});
    }
};

QTEST_GUILESS_MAIN(OwnTablesTest)
#include "report_own_tables.moc"
