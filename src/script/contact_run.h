#pragma once
// The contact test against the dumper: the power-on windows read again and again, nothing
// written to the cartridge.

#include "contact_test.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

struct ContactOutcome {
    bool ran = false;    // false: the dumper failed; `lines` say why
    bool stable = false; // every block read alike each time
    QStringList lines;   // translated; the last is the one-line verdict
};

// Resets the cartridge (through the dumper found already) and reads CPU $E000-$FFFF and PPU
// $0000-$1FFF for `seconds`, calling `onRound` after each round. `stop`, when set to 1, ends the
// test early.
ContactOutcome runContactTest(int seconds, bool oldAdapter,
                              const std::function<void(const ContactTally&)>& onRound,
                              const std::atomic<int>* stop = nullptr);
