/*
 * Turns the read counts of a run into two lists of outcomes, PRG and CHR, and paints a coloured
 * square for each entry. showBanks fills the lists and asks for a new layout and repaint; sizeHint
 * and paintEvent then work from the same lists, with side fitting the squares to the current
 * width.
 */
#include "bank_row.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int GAP = 1;
constexpr int LARGEST_SIDE = 10;
constexpr int AREA_GAP = 6; // between the PRG's squares and the CHR's

std::vector<BankOutcome> outcomes(const std::vector<int>& reads, bool verified) {
    std::vector<BankOutcome> list;
    for (int taken : reads)
        list.push_back(bankOutcome(taken, verified));
    return list;
}

} // namespace

BankRow::BankRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bankRow"));
    hide();
}

QColor BankRow::colour(BankOutcome outcome) {
    switch (outcome) {
    case BankOutcome::Usual:
        return QColor(0x3c, 0xa0, 0x3c);
    case BankOutcome::MoreReads:
        return QColor(0xe0, 0xa8, 0x00);
    case BankOutcome::Failed:
        break;
    }
    // Failed shares this return with a value outside the enum, so nothing unexpected is painted as
    // a good bank.
    return QColor(0xd0, 0x30, 0x30);
}

void BankRow::showBanks(const std::vector<int>& prgReads, const std::vector<int>& chrReads,
                        bool verified) {
    prg = outcomes(prgReads, verified);
    chr = outcomes(chrReads, verified);
    const QString line = QString::fromStdString(bankPictureLine(prgReads, chrReads, verified));
    setToolTip(tr("Each square is an 8 KiB bank, the PRG's first, then the CHR's: green read as "
                  "usual, yellow needed more reads, red never read alike.") +
               QStringLiteral("\n") + line);
    setAccessibleDescription(line);
    setVisible(!prg.empty());
    // sizeHint depends on the number of banks, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// Squares shrink so that the largest PRG and CHR still fit the row.
int BankRow::side() const {
    const int count = int(prg.size() + chr.size());
    if (count == 0)
        return LARGEST_SIDE;
    // With 64 PRG and 32 CHR banks in a width of 600, (600 - 6) / 96 - 1 gives squares of 5
    // pixels; few banks stop at 10, and a very narrow row at 2.
    return std::clamp((width() - AREA_GAP) / count - GAP, 2, LARGEST_SIDE);
}

QSize BankRow::sizeHint() const {
    return QSize(int(prg.size() + chr.size()) * (LARGEST_SIDE + GAP) + AREA_GAP, LARGEST_SIDE + 2);
}

void BankRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int s = side();
    int x = 0;
    for (const std::vector<BankOutcome>* area : {&prg, &chr}) {
        for (BankOutcome outcome : *area) {
            painter.fillRect(x, 1, s, s, colour(outcome));
            x += s + GAP;
        }
        x += AREA_GAP;
    }
}
