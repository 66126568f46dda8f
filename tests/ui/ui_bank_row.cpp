// The row of bank squares under the progress bar: one square per 8 KiB bank, coloured by what
// the bank took, and the same picture as the command line's in its tooltip.

#include <QtTest>

#include "bank_row.h"

class BankRowTest : public QObject {
    Q_OBJECT

private slots:
    void squaresShowWhatEachBankTook() {
        BankRow row;
        row.resize(400, 12);
        row.showBanks({2, 2, -1, 5}, {2, 3}, true);
        QVERIFY(!row.isHidden());
        QVERIFY2(row.toolTip().endsWith(QStringLiteral("PRG ..x5 CHR .3")),
                 qPrintable(row.toolTip()));
        const QImage picture = row.grab().toImage();
        // Squares of 10 pixels with a pixel between; the CHR's after a wider gap.
        const auto at = [&](int x) { return picture.pixelColor(x + 5, 5); };
        QCOMPARE(at(0), BankRow::colour(BankOutcome::Usual));
        QCOMPARE(at(22), BankRow::colour(BankOutcome::Failed));
        QCOMPARE(at(33), BankRow::colour(BankOutcome::MoreReads));
        QCOMPARE(at(44 + 6 + 11), BankRow::colour(BankOutcome::MoreReads));
        QVERIFY(BankRow::colour(BankOutcome::Usual) != BankRow::colour(BankOutcome::Failed));
    }

    void manyBanksStillFit() {
        BankRow row;
        row.resize(300, 12);
        row.showBanks(std::vector<int>(256, 1), std::vector<int>(128, 1), false);
        const QImage picture = row.grab().toImage();
        // The last CHR bank is drawn inside the row.
        bool drawn = false;
        for (int x = 200; x < picture.width(); ++x)
            drawn = drawn || picture.pixelColor(x, 2) == BankRow::colour(BankOutcome::Usual);
        QVERIFY(drawn);
    }

    void hiddenWithoutADump() {
        BankRow row;
        row.showBanks({1}, {}, false);
        QVERIFY(!row.isHidden());
        row.showBanks({}, {}, false);
        QVERIFY(row.isHidden());
    }
};

QTEST_MAIN(BankRowTest)
#include "ui_bank_row.moc"
