#pragma once
// A dump at a glance: a small square per 8 KiB bank of PRG, then of CHR, coloured by what the
// bank took; hidden when the last run dumped nothing.

#include "bank_picture.h"

#include <QWidget>

#include <vector>

class BankRow final : public QWidget {
    Q_OBJECT

public:
    explicit BankRow(QWidget* parent = nullptr);

    // The reads each bank took, as FamicomThread keeps them.
    void showBanks(const std::vector<int>& prgReads, const std::vector<int>& chrReads,
                   bool verified);
    static QColor colour(BankOutcome outcome);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side() const;

    std::vector<BankOutcome> prg;
    std::vector<BankOutcome> chr;
};
