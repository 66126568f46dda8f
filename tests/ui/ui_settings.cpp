// The cartridge settings panel: defaults, user choices, code selections and the value tables.

#include "combo_entry.h"
#include "mapper_names.h"
#include "settings.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Chooses `row` with the keyboard, the way a user does: activated() fires for each step.
void chooseRow(QComboBox* list, int row) {
    // Home puts the list on row 0 whatever was chosen before, so the number of Down presses equals
    // the row wanted. Choosing row 3 sends Home and three Downs, passing through rows 1 and 2 on
    // the way.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Catches a step that did not move the list. On a mismatch QCOMPARE marks the test as failed
    // but returns from this helper only, so the calling test still runs its remaining lines.
    QCOMPARE(list->currentIndex(), row);
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// is not a test itself: it fills the rows for the test of the same name, which then runs once per
// row and reads the columns by name with QFETCH. Tests that need a panel build their own, so
// choices made in the widgets of one do not carry over as live objects.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromFixedDefaults() {
        Settings panel;
        QCOMPARE(panel.title(), QStringLiteral("Settings"));
        QCOMPARE(panel.getMmcType(), 0);
        // 3 is the value of the AUTO row, which stands first in the mirroring list; value and row
        // number differ here.
        QCOMPARE(panel.getMirType(), 3);
        QCOMPARE(panel.getPrgSize(), 16384);
        QCOMPARE(panel.getChrSize(), 0);
        QCOMPARE(panel.getRamSize(), 0);
        QCOMPARE(panel.getCheckType(), false);
        QCOMPARE(panel.getPrgCRC(), 0);
        auto* mmc = panel.findChild<QComboBox*>(QStringLiteral("mmcList"));
        // One row for each number from 0 to 255, so that a row's index is also its mapper number.
        // Other tests rely on this when they use the number as a row.
        QCOMPARE(mmc->count(), 256);
        // Beside the shipped scripts: their numbers show the board's name.
        QCOMPARE(mmc->itemText(0), QStringLiteral("0 NROM"));
        QCOMPARE(mmc->itemText(4), QStringLiteral("4 MMC3"));
        QCOMPARE(mmc->itemText(255), QStringLiteral("255"));
        QVERIFY(!panel.findChild<QCheckBox*>()->isChecked());
    }

    // An empty expected name stands for a line that yields no name for the number asked.
    void boardNameFromHeader_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // The name ends before the bracketed part, so "MMC3 (TxROM):" gives "MMC3". In the next
        // row the brackets come after the colon and play no part.
        QTest::newRow("name with board family")
            << "// Mapper 4, MMC3 (TxROM): TBROM, TEROM" << 4 << "MMC3";
        QTest::newRow("plain name") << "// Mapper 2, UxROM: UNROM (128 KiB)" << 2 << "UxROM";
        QTest::newRow("name of two words")
            << "// Mapper 19, Namco 163: and more" << 19 << "Namco 163";
        // The header is well formed, but its 4 is not the 5 asked for, so the name is not taken.
        QTest::newRow("another number") << "// Mapper 4, MMC3 (TxROM): TBROM" << 5 << "";
        QTest::newRow("no colon") << "// Mapper 4, MMC3" << 4 << "";
        QTest::newRow("not a header") << "local BANK = 0x8000;" << 4 << "";
        // A failed text-to-number conversion in Qt gives 0, so asking for 0 makes sure an empty
        // line is not taken for mapper 0.
        QTest::newRow("empty line") << "" << 0 << "";
    }

    void boardNameFromHeader() {
        QFETCH(QString, line);
        QFETCH(int, number);
        QFETCH(QString, name);
        // The leading :: is needed because the test slot has the same name and would hide the free
        // function inside the class.
        QCOMPARE(::boardNameFromHeader(line, number), name);
    }

    void mapperListLabels() {
        QTemporaryDir folder;
        // The QFile is closed when the lambda returns, so each script is fully written before the
        // folder is read below.
        const auto write = [&](const QString& name, const QByteArray& text) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(QStringLiteral("4.nut"),
              "// Mapper 4, MMC3 (TxROM): boards\nfunction cpu_dump() {}\n");
        write(QStringLiteral("2.nut"), "// Mapper 2, UxROM: UNROM\n");
        write(QStringLiteral("3.nut"), "// a script without the header line\n");
        write(QStringLiteral("9.nut"), "// Mapper 10, MMC4: names another number\n");
        write(QStringLiteral("300.nut"), "// Mapper 300, Nothing: past the list\n");
        write(QStringLiteral("07.nut"), "// Mapper 7, AxROM: a name N.nut never has\n");
        write(QStringLiteral("5.txt"), "// Mapper 5, MMC5: not a script\n");
        const QMap<int, QString> names = mapperBoardNames(folder.path());
        // Comparing the whole map also proves that the other files added nothing: only 2.nut and
        // 4.nut have a plain number in range, the .nut ending and a header that agrees with the
        // file name.
        QCOMPARE(names, (QMap<int, QString>{{2, "UxROM"}, {4, "MMC3"}}));
        QCOMPARE(mapperListLabel(4, names), QStringLiteral("4 MMC3"));
        QCOMPARE(mapperListLabel(3, names), QStringLiteral("3"));
        QCOMPARE(mapperListLabel(255, names), QStringLiteral("255"));
    }

    void userChoiceStoresRowValue_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("value");
        const struct {
            const char* list;
            std::vector<std::pair<const char*, int>> rows;
        } tables[] = {
            {"mirList", {{"AUTO", 3}, {"HORIZONTAL", 1}, {"VERTICAL", 0}, {"4-SCREEN", 4}}},
            {"prgList",
             {{"16 K", 16384},
              {"32 K", 32768},
              {"64 K", 65536},
              {"128 K", 131072},
              {"256 K", 262144},
              {"512 K", 524288},
              {"1024 K", 1048576},
              {"2048 K", 2097152}}},
            {"chrList",
             {{"NONE", 0},
              {"8 K", 8192},
              {"16 K", 16384},
              {"32 K", 32768},
              {"64 K", 65536},
              {"128 K", 131072},
              {"256 K", 262144},
              {"512 K", 524288},
              {"1024 K", 1048576}}},
            // In size order, whatever the order of the table.
            {"ramList",
             {{"NONE", 0},
              {"128B", 128},
              {"256B", 256},
              {"1K", 1024},
              {"2K", 2048},
              {"4K", 4096},
              {"5K", 5120},
              {"8K", 8192},
              {"16K", 16384},
              {"32K", 32768},
              {"64K", 65536}}},
        };
        // The row number is the position within its own list, so it restarts at 0 for each one.
        // VERTICAL, third in mirList, becomes row 2 with value 0.
        for (const auto& table : tables) {
            int row = 0;
            for (const auto& [label, value] : table.rows) {
                // The list's name is part of the row's name because labels repeat: "16 K" is in
                // both prgList and chrList.
                QTest::addRow("%s %s", table.list, label)
                    << QString::fromLatin1(table.list) << row++ << QString::fromLatin1(label)
                    << value;
            }
        }
    }

    void userChoiceStoresRowValue() {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(int, value);
        Settings panel;
        auto* combo = panel.findChild<QComboBox*>(list);
        // Checks that the row still carries the expected label before choosing it, so a reordered
        // list fails here and not as a wrong value later.
        QCOMPARE(combo->itemText(row), label);
        // Start away from the row so the choice is a change.
        chooseRow(combo, row == 0 ? 1 : 0);
        chooseRow(combo, row);
        // The last branch takes any name not listed above it as the RAM list; a further list in
        // the data needs a branch of its own.
        const int stored = list == QLatin1String("mirList")   ? panel.getMirType()
                           : list == QLatin1String("prgList") ? panel.getPrgSize()
                           : list == QLatin1String("chrList") ? panel.getChrSize()
                                                              : panel.getRamSize();
        QCOMPARE(stored, value);
    }

    void tablesNumberTheirRows() {
        const struct {
            const ComboEntry* rows;
            std::size_t count;
            std::size_t expected;
        } tables[] = {{mirroringTable, mirroringTableSize, 4},
                      {prgSizeTable, prgSizeTableSize, 8},
                      {chrSizeTable, chrSizeTableSize, 9},
                      {ramSizeTable, ramSizeTableSize, 11}};
        for (const auto& table : tables) {
            // The sizes are fixed here too, so adding a row to a table means changing this number
            // as well as the rows expected from the list.
            QCOMPARE(table.count, table.expected);
            for (std::size_t row = 0; row < table.count; ++row)
                QCOMPARE(table.rows[row].index, static_cast<int>(row));
        }
    }

    // Numbers without a script beside the program are marked, and say why.
    void mapperListMarksNumbersWithoutScript() {
        Settings panel;
        auto* list = panel.findChild<QComboBox*>(QStringLiteral("mmcList"));
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/mapper/");
        // Without this, a missing folder would go unnoticed: no script would be found, every
        // number would be marked, and the loop would agree. The check on 255.nut at the end does
        // the same for the opposite case, so both outcomes are really tested.
        QVERIFY(QFile::exists(folder + QStringLiteral("0.nut")));
        for (int mapper : {0, 4, 200, 255}) {
            const bool script = QFile::exists(folder + QString::number(mapper) + ".nut");
            // The tooltip is empty exactly when the script exists, and the text colour below is
            // set exactly when it does not.
            QCOMPARE(list->itemData(mapper, Qt::ToolTipRole).toString().isEmpty(), script);
            QCOMPARE(list->itemData(mapper, Qt::ForegroundRole).isValid(), !script);
        }
        QVERIFY(!QFile::exists(folder + QStringLiteral("255.nut")));
    }

    void userMapperChoice() {
        Settings panel;
        chooseRow(panel.findChild<QComboBox*>(QStringLiteral("mmcList")), 4);
        QCOMPARE(panel.getMmcType(), 4);
    }

    void checkBoxFollowsState() {
        Settings panel;
        // Without an object name findChild returns the first check box it finds. The panel also
        // has boxes named verify and nes2Header, so this depends on the box behind getCheckType()
        // being found first.
        auto* box = panel.findChild<QCheckBox*>();
        box->click();
        QCOMPARE(panel.getCheckType(), true);
        box->click();
        QCOMPARE(panel.getCheckType(), false);
    }

    // Verify, the header kind and the known-good list outlive the panel; at first start they
    // are off and empty.
    void verifyChoicesRemembered() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // A file in a folder of the test's own, also on Windows, where the native format is the
        // user's registry.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Must come before the panels are built, since a path applies only to QSettings objects
        // created after the call. Format and path are static and stay in force for the tests that
        // run later.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        {
            // This panel is destroyed at the end of the block, so the second one can get its
            // values only from what was stored.
            Settings first;
            QVERIFY(!first.getVerify());
            QVERIFY(!first.getNes2Header());
            QCOMPARE(first.knownGoodList(), QString());
            QCOMPARE(first.getMaxReads(), 8);
            auto* maxReads = first.findChild<QSpinBox*>(QStringLiteral("maxReads"));
            // A verified read reads twice at least.
            maxReads->setValue(1);
            QCOMPARE(first.getMaxReads(), 2);
            // 5 is neither the default 8 nor the minimum 2, so finding it in the second panel
            // shows that it was stored.
            maxReads->setValue(5);
            first.findChild<QCheckBox*>(QStringLiteral("verify"))->click();
            first.findChild<QCheckBox*>(QStringLiteral("nes2Header"))->click();
            first.setKnownGoodList(QStringLiteral("/lists/nes.dat"));
        }
        Settings second;
        QVERIFY(second.getVerify());
        QCOMPARE(second.getMaxReads(), 5);
        QVERIFY(second.getNes2Header());
        QCOMPARE(second.knownGoodList(), QStringLiteral("/lists/nes.dat"));
        second.findChild<QCheckBox*>(QStringLiteral("verify"))->click();
        // A fresh panel sees the box turned off while the second panel still exists, so the choice
        // is stored at the click and not when the panel is destroyed.
        QVERIFY(!Settings().getVerify());
    }

    void selectByValue_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedRow");
        // Rows start at the defaults; a value no row holds leaves them there.
        QTest::newRow("PRG 147456 held by no row") << "prgList" << 147456 << 0;
        QTest::newRow("PRG 2 MiB") << "prgList" << 2097152 << 7;
        QTest::newRow("CHR 0 is NONE") << "chrList" << 0 << 0;
        QTest::newRow("CHR 128 KiB") << "chrList" << 131072 << 5;
        QTest::newRow("mirroring 0 is VERTICAL") << "mirList" << 0 << 2;
        QTest::newRow("mirroring 4 is 4-SCREEN") << "mirList" << 4 << 3;
        QTest::newRow("mirroring 2 does not exist") << "mirList" << 2 << 0;
        QTest::newRow("RAM 8 KiB") << "ramList" << 8192 << 7;
        QTest::newRow("RAM 4 KiB") << "ramList" << 4096 << 5;
        QTest::newRow("RAM 12 KiB held by no row") << "ramList" << 12288 << 0;
        QTest::newRow("mapper 255") << "mmcList" << 255 << 255;
        QTest::newRow("mapper 4") << "mmcList" << 4 << 4;
    }

    void selectByValue() {
        QFETCH(QString, list);
        QFETCH(int, value);
        QFETCH(int, expectedRow);
        Settings panel;
        auto* combo = panel.findChild<QComboBox*>(list);
        // QComboBox emits activated() only for a user's action, not when code sets the index. The
        // spy shows that selecting by value moves the list without looking like a user's choice.
        QSignalSpy userSignal(combo, qOverload<int>(&QComboBox::activated));
        int stored = 0;
        if (list == QLatin1String("prgList")) {
            panel.selectPrgSize(value);
            stored = panel.getPrgSize();
            // Using the list's row as a table index works here because this list and its table
            // have the same order; the same holds for chrList and mirList.
            QCOMPARE(stored, prgSizeTable[expectedRow].value);
        } else if (list == QLatin1String("chrList")) {
            panel.selectChrSize(value);
            QCOMPARE(panel.getChrSize(), chrSizeTable[expectedRow].value);
        } else if (list == QLatin1String("mirList")) {
            panel.selectMirType(value);
            QCOMPARE(panel.getMirType(), mirroringTable[expectedRow].value);
        } else if (list == QLatin1String("ramList")) {
            panel.selectRamSize(value);
            // The list is in size order: its rows are not the table's.
            QCOMPARE(panel.getRamSize(), expectedRow == 0 ? 0 : value);
        } else {
            panel.selectMmcType(value);
            // Row and mapper number are the same, so one expected value serves for both the getter
            // and the list's index.
            QCOMPARE(panel.getMmcType(), expectedRow);
        }
        QCOMPARE(combo->currentIndex(), expectedRow);
        QCOMPARE(userSignal.count(), 0);
    }

    void prgChecksumIsStoredOnly() {
        Settings panel;
        // The checksum is kept as an int, so it is cast on the way in and back to unsigned for the
        // comparison, which looks at the same 32 bits.
        panel.setPrgCRC(static_cast<int>(0x0794F2A5u));
        QCOMPARE(static_cast<uint32_t>(panel.getPrgCRC()), 0x0794F2A5u);
    }
};

QTEST_MAIN(SettingsTest)
#include "ui_settings.moc"
