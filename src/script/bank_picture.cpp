/*
 * Draws the read counts of a dump's banks as one line of text, with bankOutcome as the single
 * place that judges a count.
 */
#include "bank_picture.h"

namespace {

char bankCharacter(int reads, bool verified) {
    switch (bankOutcome(reads, verified)) {
    case BankOutcome::Usual:
        return '.';
    case BankOutcome::Failed:
        return 'x';
    case BankOutcome::MoreReads:
        break;
    }
    // Only MoreReads gets here. One character must do for the count, so 9 prints as '9' and 10 as
    // '+'.
    return reads > 9 ? '+' : char('0' + reads);
}

std::string areaPicture(const char* name, const std::vector<int>& reads, bool verified) {
    std::string line = name;
    line += ' ';
    for (int taken : reads)
        line += bankCharacter(taken, verified);
    return line;
}

} // namespace

BankOutcome bankOutcome(int reads, bool verified) {
    if (reads < 0)
        return BankOutcome::Failed;
    // Verify takes two reads anyway, so a count of 2 is usual with it and MoreReads without it.
    return reads > (verified ? 2 : 1) ? BankOutcome::MoreReads : BankOutcome::Usual;
}

std::string bankPictureLine(const std::vector<int>& prgReads, const std::vector<int>& chrReads,
                            bool verified) {
    if (prgReads.empty())
        return {};
    std::string line = areaPicture("PRG", prgReads, verified);
    if (!chrReads.empty())
        line += ' ' + areaPicture("CHR", chrReads, verified);
    return line;
}
