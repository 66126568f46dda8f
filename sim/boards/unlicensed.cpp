// Unlicensed boards: Asian multicarts and the boards of unlicensed publishers.

#include "families.h"
#include "mmc3_core.h"

#include <algorithm>
#include <iterator>

namespace {

// Mapper 58: the address of a write to $8000-$FFFF is the register (data ignored): A2-A0 PRG
// A16-A14, A5-A3 the 8 KiB CHR bank, A6 NROM-128 mode, A7 horizontal mirroring.
class Mapper58Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    void writeRegister(uint16_t address, uint8_t) override { reg_ = uint8_t(address); }
    uint32_t prgOffset(uint16_t address) const override {
        if (reg_ & 0x40)
            return window(reg_ & 7, 16 * KIB, address);
        return window((reg_ & 6) >> 1, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window((reg_ >> 3) & 7, 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x80) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t reg_ = 0;
};

// Mapper 241: BNROM-like 32 KiB bank (eight bits, no bus conflicts), 8 KiB work RAM at $6000.
class Mapper241Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    void writeRegister(uint16_t, uint8_t value) override { reg_ = value; }
    uint32_t prgOffset(uint16_t address) const override { return window(reg_, 32 * KIB, address); }

private:
    uint8_t reg_ = 0;
};

// Mapper 227: an 11-bit address latch (data ignored). A0 S (32 KiB NROM), A1 horizontal,
// A2 p, A4-A3 PP (inner bank), A6-A5 and A8 the outer bank (PRG A18-A17, A19), A7 O (NROM
// modes), A9 L (the UNROM-like mode's last inner bank at $C000). All bits 0 at power-on.
class Mapper227Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = 0; }
    void writeRegister(uint16_t address, uint8_t) override { reg_ = address & 0x7FF; }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t outer = (((reg_ >> 8) & 1) << 2 | ((reg_ >> 5) & 3)) << 3;
        const uint32_t inner = ((reg_ >> 3) & 3) << 1 | ((reg_ >> 2) & 1);
        const bool high = address >= 0xC000;
        uint32_t bank;
        if (reg_ & 0x80)
            bank = (reg_ & 1) ? outer | (inner & 6) | (high ? 1 : 0) : outer | inner;
        else if (!high)
            bank = (reg_ & 1) ? outer | (inner & 6) : outer | inner;
        else
            bank = outer | ((reg_ & 0x200) ? 7 : 0);
        return window(bank, 16 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (reg_ & 2) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint16_t reg_ = 0;
};

// Mapper 148 (Sachen SA-008-A, Tengen 800008): a latch decoded at $8000-$9FFF with bus
// conflicts, bit 3 the 32 KiB PRG bank, bits 2-0 the 8 KiB CHR bank.
class Mapper148Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    bool hasBusConflicts() const override { return true; }
    void writeRegister(uint16_t address, uint8_t value) override {
        if ((address & 0xE000) == 0x8000)
            reg_ = value;
    }
    uint32_t prgOffset(uint16_t address) const override {
        return window((reg_ >> 3) & 1, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ & 7, 8 * KIB, address);
    }

private:
    uint8_t reg_ = 0;
};

// The Sachen index/data register file of 141 and 150: index at $4100, data at $4101 (mask
// $C101), eight 3-bit registers, power-on values undefined.
class SachenRegisterFileBoard : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        index_ = undefinedValue() & 7;
        for (uint8_t& r : regs_)
            r = undefinedValue() & 7;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if ((address & 0xC101) == 0x4100)
            index_ = value & 7;
        else if ((address & 0xC101) == 0x4101)
            regs_[index_] = value & 7;
        else
            return false;
        return true;
    }

    uint8_t index_ = 0;
    uint8_t regs_[8] = {};
};

// Mapper 150 (Sachen SA-015 / SA-630): index at $4100, data at $4101 (mask $C101, readable),
// eight 3-bit registers: R4.0 CHR A15, R5 the 32 KiB PRG bank, R6 CHR A14-A13, R7 bits 2-1
// mirroring (0: pages 0, 0, 0, 1; H; V; one-screen page 1).
class Mapper150Board final : public SachenRegisterFileBoard {
public:
    using SachenRegisterFileBoard::SachenRegisterFileBoard;

protected:
    bool readLow(uint16_t address, uint8_t& value) override {
        if ((address & 0xC101) != 0x4101)
            return false;
        value = uint8_t((openBus(address) & 0xF8) | regs_[index_]);
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        return window(regs_[5] & 3, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window((regs_[4] & 1) << 2 | (regs_[6] & 3), 8 * KIB, address);
    }
    int nametablePage(uint16_t address) const override {
        const int table = (address >> 10) & 3;
        switch ((regs_[7] >> 1) & 3) {
        case 0:
            return table == 3 ? 1 : 0;
        case 1:
            return table >> 1;
        case 2:
            return table & 1;
        default:
            return 1;
        }
    }
};

// Mapper 15 (K-1029 / K-1030P): a write to $8000-$FFFF latches the mode from A1-A0 (0 NROM-256,
// 1 UNROM-like, 2 NROM-64, 3 NROM-128) and the data: D5-D0 PRG A19-A14, D6 horizontal, D7 PRG
// A13 in mode 2. Bus conflicts are modelled (the reference leaves them open). All clear at
// power-on. The CHR RAM write protection of modes 0 and 3 is not modelled.
class Mapper15Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { mode_ = reg_ = 0; }
    bool hasBusConflicts() const override { return true; }
    void writeRegister(uint16_t address, uint8_t value) override {
        mode_ = address & 3;
        reg_ = value;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t bank = reg_ & 0x3F;
        const bool high = address >= 0xC000;
        switch (mode_) {
        case 0:
            return window((bank & ~1u) | (high ? 1 : 0), 16 * KIB, address);
        case 1:
            return window(high ? bank | 7 : bank, 16 * KIB, address);
        case 2:
            return window(bank << 1 | (reg_ >> 7), 8 * KIB, address);
        default:
            return window(bank, 16 * KIB, address);
        }
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x40) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t mode_ = 0, reg_ = 0;
};

// Mapper 132 (TXC 01-22270-000 / 01-22111-100): the TXC 05-00002-010 with Input, Register and
// Output (4 bits each), Mode and Invert (mask $E103). $4100 loads Register from Input (bits
// 2-0 inverted with Invert) in mode 0, or adds 1 to its bits 2-0 in mode 1; $4101 Invert,
// $4102 Input, $4103 Mode; reads give Register (bit 3 inverted with Invert). A write to
// $8000-$FFFF copies Register to Output whatever the data: bits 1-0 CHR A14-A13, bit 2 PRG A15.
class Mapper132Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        input_ = undefinedValue() & 15;
        reg_ = undefinedValue() & 15;
        output_ = undefinedValue() & 15;
        mode_ = undefinedValue() & 1;
        invert_ = undefinedValue() & 1;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        switch (address & 0xE103) {
        case 0x4100:
            if (mode_)
                reg_ = uint8_t((reg_ & 8) | ((reg_ + 1) & 7));
            else
                reg_ = uint8_t(invert_ ? input_ ^ 7 : input_);
            return true;
        case 0x4101:
            invert_ = value & 1;
            return true;
        case 0x4102:
            input_ = value & 15;
            return true;
        case 0x4103:
            mode_ = value & 1;
            return true;
        default:
            return false;
        }
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if ((address & 0xE103) < 0x4100 || (address & 0xE103) > 0x4103)
            return false;
        value = uint8_t((openBus(address) & 0xF0) | (invert_ ? reg_ ^ 8 : reg_));
        return true;
    }
    void writeRegister(uint16_t, uint8_t) override { output_ = reg_; }
    uint32_t prgOffset(uint16_t address) const override {
        return window((output_ >> 2) & 1, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(output_ & 3, 8 * KIB, address);
    }

private:
    uint8_t input_ = 0, reg_ = 0, output_ = 0, mode_ = 0, invert_ = 0;
};

// Mapper 178 (Waixing FS305 / Nanjing NJ0430): $4800 bit 0 horizontal, bits 2-1 PRG mode (0
// NROM-256 with CPU A14 as PRG A14, 1 UNROM with the inner bank 7 at $C000, 2 NROM-128, 3 UNROM
// with bank 6 or 7 at $C000 by bit 0 of the inner bank); $4801 bits 2-0 PRG A16-A14, $4802 PRG
// A24-A17, $4803 the 8 KiB PRG RAM bank at $6000. Only the listed addresses decode; the
// submappers' extras (infrared, speech, solder-pad read-out) are not modelled.
class Mapper178Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x4800 || address > 0x4803)
            return false;
        regs_[address & 3] = value;
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t inner = regs_[1] & 7;
        const uint32_t outer = uint32_t(regs_[2]) << 3;
        const bool high = address >= 0xC000;
        uint32_t bank;
        switch ((regs_[0] >> 1) & 3) {
        case 0:
            bank = (inner & 6) | (high ? 1 : 0);
            break;
        case 1:
            bank = high ? 7 : inner;
            break;
        case 2:
            bank = inner;
            break;
        default:
            bank = high ? 6 | (inner & 1) : inner;
            break;
        }
        return window(outer | bank, 16 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (regs_[0] & 1) ? Mirroring::Horizontal : Mirroring::Vertical;
    }
    uint32_t saveRamOffset(uint16_t address) const override {
        return window(regs_[3], 8 * KIB, address);
    }

private:
    uint8_t regs_[4] = {};
};

// Mapper 224 (Jncota KT-008): an MMC3 with an outer register at $5000 (mask $F003): bit 2 is
// PRG A19, the 512 KiB half; $5001-$5003 are taken and ignored. The outer register is $00 at
// power-on, so the game boots from the first half.
class Mapper224Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        outer_ = 0;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if ((address & 0xF000) != 0x5000)
            return false;
        if ((address & 0xF003) == 0x5000)
            outer_ = value;
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t half = (outer_ >> 2) & 1;
        return window(half << 6 | mmc3PrgBank(address), 8 * KIB, address);
    }

private:
    uint8_t outer_ = 0;
};

// Mapper 52 (Realtec 8213 and similar): an MMC3 with an outer register loaded by writes to
// $6000-$7FFF while the MMC3 has its RAM enabled and writable; $00 at reset, bit 7 locks it
// until the next reset. Bits 1-0 PRG A18-A17, bit 2 PRG and CHR A19, bit 3 a 128 KiB PRG
// window (A17 from bit 0), bits 5-4 CHR A18-A17, bit 6 a 128 KiB CHR window (A17 from bit 4).
// Submapper 13 shows its 8 KiB CHR RAM while bits 1-0 (PRG A18-A17) are both 1. Submapper 14
// (AB892) moves CHR A19-A18 to bits 2-1 (shared with PRG), CHR A17 to bit 4, and bit 5 shows
// the CHR RAM.
class Mapper52Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        outer_ = 0;
    }
    void onCicReset() override { outer_ = 0; }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000 || !ramWritable())
            return false;
        if (!(outer_ & 0x80))
            outer_ = value;
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t a19 = uint32_t((outer_ >> 2) & 1) << 6;
        const uint32_t bank = mmc3PrgBank(address);
        if (outer_ & 0x08)
            return window(a19 | uint32_t(outer_ & 3) << 4 | (bank & 0x0F), 8 * KIB, address);
        return window(a19 | uint32_t(outer_ & 2) << 4 | (bank & 0x1F), 8 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        const uint32_t bank = mmc3ChrBank(address);
        const bool window128 = outer_ & 0x40;
        const uint32_t a17 = (outer_ >> 4) & 1;
        uint32_t a19a18;
        if (submapper() == 14)
            a19a18 = (outer_ >> 1) & 3;
        else
            a19a18 = ((outer_ >> 2) & 1) << 1 | ((outer_ >> 5) & 1);
        if (window128)
            return window(a19a18 << 8 | a17 << 7 | (bank & 0x7F), KIB, address);
        return window(a19a18 << 8 | (bank & 0xFF), KIB, address);
    }
    bool chrRamAt(uint16_t) const override {
        if (chrIsRam())
            return true;
        if (submapper() == 13)
            return (outer_ & 3) == 3;
        return submapper() == 14 && (outer_ & 0x20);
    }

private:
    uint8_t outer_ = 0;
};

// Mappers 162 (Waixing FS304) and 163 (Nanjing FC-001): registers at $5000, $5100, $5200 and
// $5300 (mask $FF00), all 0 at reset. A 32 KiB PRG bank from $5000 bits 3-0 (PRG A18-A15) and
// $5200 bits 1-0 (A20-A19), A16/A15 forced or taken elsewhere by $5300; 8 KiB battery RAM.
// 163 swaps D0/D1 of writes to $5000-$5200 when $5300 bit 0 is set and has a protection latch
// (F: $5100 loads bit 2, $5101 with bit 0 flips it; reads at $5500, mask $F300, give bit 2 =
// NOT F). 162 takes A16/A15 from $5300 A.B: 00 1/$5100.1, 01 1/1, 10 $5000.1/$5100.1, 11
// $5000.1/$5000.0. The automatic 4 KiB CHR RAM switch ($5000 bit 7) is not modelled.
class NanjingBoard final : public Board {
public:
    using Board::Board;

protected:
    bool fc001() const { return mapper() == 163; }
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = 0;
        feedback_ = false;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x5000 || address > 0x53FF)
            return false;
        const int index = (address >> 8) & 3;
        if (fc001() && index < 3 && (regs_[3] & 1))
            value = uint8_t((value & 0xFC) | (value & 1) << 1 | (value >> 1 & 1));
        if (fc001() && index == 1) {
            if (address & 1) {
                if (value & 1)
                    feedback_ = !feedback_;
            } else {
                feedback_ = value & 4;
            }
        }
        regs_[index] = value;
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if (!fc001() || (address & 0xF300) != 0x5100)
            return false;
        value = uint8_t((openBus(address) & ~4) | (feedback_ ? 0 : 4));
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const bool a = regs_[3] & 4, b = regs_[3] & 1;
        uint32_t bank = uint32_t(regs_[2] & 3) << 4;
        if (fc001()) {
            bank |= regs_[0] & 0x0F;
            if (!a)
                bank |= 3;
        } else {
            bank |= regs_[0] & 0x0C;
            bank |= a ? (regs_[0] & 2) : 2;
            bank |= (a && b) ? (regs_[0] & 1) : (!a && b) ? 1 : (regs_[1] >> 1 & 1);
        }
        return window(bank, 32 * KIB, address);
    }

private:
    uint8_t regs_[4] = {};
    bool feedback_ = false;
};

// Mapper 45 (GA23C multicarts): an MMC3 with four outer registers written in turn at even
// addresses in $6000-$7FFF whatever $A001 says; an odd address clears them, unlocks and points
// back at #0 (as a reset does). #0 CHR-OR, #1 PRG-OR (bits 7-6 PRG A20-A19), #2 bits 3-0 the
// number of MMC3 CHR bits that pass ($F: 8 ... $8: 1, below: none), bits 5-4 CHR A19-A18, bits
// 7-6 CHR A21-A20 and PRG A22-A21; #3 bits 5-0 the PRG bits masked off, bit 6 the lock. The
// power-on values are not known: they are undefined here.
class Mapper45Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        for (uint8_t& r : outer_)
            r = undefinedValue();
        next_ = undefinedValue() & 3;
    }
    void onCicReset() override { clearOuter(); }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000)
            return false;
        if (address & 1)
            clearOuter();
        else if (!(outer_[3] & 0x40)) {
            outer_[next_] = value;
            next_ = (next_ + 1) & 3;
        }
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t inner = mmc3PrgBank(address) & ~uint32_t(outer_[3]) & 0x3F;
        const uint32_t bank = (inner | (outer_[1] & 0x3F)) | uint32_t(outer_[1] >> 6) << 6 |
                              uint32_t(outer_[2] >> 6) << 8;
        return window(bank, 8 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        const unsigned bits = outer_[2] & 0x0F;
        const uint32_t mask = bits >= 8 ? 0xFFu >> (15 - bits) : 0;
        const uint32_t bank = ((mmc3ChrBank(address) & mask) | outer_[0]) |
                              uint32_t((outer_[2] >> 4) & 3) << 8 | uint32_t(outer_[2] >> 6) << 10;
        return window(bank, KIB, address);
    }

private:
    void clearOuter() {
        for (uint8_t& r : outer_)
            r = 0;
        next_ = 0;
    }
    uint8_t outer_[4] = {};
    unsigned next_ = 0;
};

// Mapper 141 (Sachen 8259A): index at $4100, data at $4101 (mask $C101), eight 3-bit
// registers. R0-R3 the low bits of the CHR banks of the four 2 KiB slots, R4 their high bits;
// the six bits are CHR A17-A12 with PPU A11-A0 passing straight, so a slot shows one half of a
// 4 KiB bank. R5 the 32 KiB PRG bank. R7 bit 0 simple mode (every slot from R0, vertical),
// bits 2-1 mirroring (V, H, pages 0, 1, 1, 1, one-screen page 0). Power-on values undefined.
class Mapper141Board final : public SachenRegisterFileBoard {
public:
    using SachenRegisterFileBoard::SachenRegisterFileBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(regs_[5], 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        const uint8_t low = (regs_[7] & 1) ? regs_[0] : regs_[(address >> 11) & 3];
        return window(uint32_t(regs_[4]) << 3 | low, 4 * KIB, address);
    }
    int nametablePage(uint16_t address) const override {
        const int table = (address >> 10) & 3;
        if (regs_[7] & 1)
            return table & 1;
        switch ((regs_[7] >> 1) & 3) {
        case 0:
            return table & 1;
        case 1:
            return table >> 1;
        case 2:
            return table == 0 ? 0 : 1;
        default:
            return 0;
        }
    }
};

// Mapper 83 (Cony/Yoko) and NES 2.0 mapper 264 (Yoko): $8000 (addr & $8300) the 16 KiB PRG
// base, $8100 bits 1-0 mirroring and bits 4-3 PRG mode (0 UxROM with A17-A14 set at $C000, 1
// the base at both halves, 2/3 8 KiB registers $8300-$8302 with the last 8 KiB bank at $E000),
// bit 5 8 KiB of ROM at $6000 from $8303; $8310-$8317 CHR registers. The base is PRG A21-A14 on
// 83.0, 83.1 and 264; on 83.2 bits 5-0 are PRG A19-A14, bits 5-4 also CHR A19-A18 and bits 7-6
// the 8 KiB page of the 32 KiB PRG-NVRAM at $6000; on 83.3 bits 5-0 PRG A19-A14, bits 7-6 CHR
// A19-A18. CHR: 1 KiB banks, on 83.1 and 264 2 KiB banks from registers 0, 1, 6, 7 with PPU A10
// passing. 264 decodes CPU A11-A10 where 83 decodes A9-A8 ($8400 the mode, $8C00 the PRG
// registers, $8C10 the CHR registers). The IRQ, the solder pad and the scratch RAM are not
// modelled. Power-on values undefined.
class Mapper83Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        base_ = undefinedValue();
        mode_ = undefinedValue();
        for (uint8_t& r : prgRegs_)
            r = undefinedValue();
        for (uint8_t& r : chrRegs_)
            r = undefinedValue();
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        // Mapper 264's chip sees CPU A11-A10 on the lines mapper 83's takes A9-A8 from.
        if (mapper() == 264)
            address = uint16_t((address & 0x80FF) | ((address >> 2) & 0x0300));
        if ((address & 0x8300) == 0x8000)
            base_ = value;
        else if ((address & 0x8300) == 0x8100)
            mode_ = value;
        else if ((address & 0x8310) == 0x8300)
            prgRegs_[address & 3] = value;
        else if ((address & 0x8318) == 0x8310)
            chrRegs_[address & 7] = value;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000 || !(mode_ & 0x20))
            return false;
        value = prg()[window(prgRegs_[3], 8 * KIB, address) % prgSize()];
        return true;
    }
    bool saveRamEnabled() const override { return submapper() == 2 && !(mode_ & 0x20); }
    uint32_t saveRamOffset(uint16_t address) const override {
        return window(base_ >> 6, 8 * KIB, address);
    }
    uint32_t prgOffset(uint16_t address) const override {
        const bool high = address >= 0xC000;
        const bool fourInOne = mapper() == 83 && submapper() >= 2;
        const uint32_t base = fourInOne ? base_ & 0x3Fu : base_;
        switch ((mode_ >> 3) & 3) {
        case 0:
            return window(high ? base | 0x0Fu : base, 16 * KIB, address);
        case 1:
            return window(base, 16 * KIB, address);
        default: {
            const int slot = (address >> 13) & 3;
            return window(slot == 3 ? 0x1Fu : (prgRegs_[slot] & 0x1Fu), 8 * KIB, address);
        }
        }
    }
    uint32_t chrOffset(uint16_t address) const override {
        if (mapper() == 264 || submapper() == 1) {
            static const int regs[4] = {0, 1, 6, 7};
            return window(chrRegs_[regs[(address >> 11) & 3]], 2 * KIB, address);
        }
        uint32_t outer = 0;
        if (submapper() == 2)
            outer = (base_ >> 4) & 3;
        else if (submapper() == 3)
            outer = (base_ >> 6) & 3;
        return window(outer << 8 | chrRegs_[(address >> 10) & 7], KIB, address);
    }
    Mirroring mirroring() const override { return fourWay(mode_); }

private:
    uint8_t base_ = 0, mode_ = 0;
    uint8_t prgRegs_[4] = {};
    uint8_t chrRegs_[8] = {};
};

// Mapper 195 (Waixing FS303): an MMC3 whose GAL latches PPU writes to CHR ROM banks with bit 7
// set; the latch picks which 1 KiB CHR bank numbers read the board's CHR RAM instead (bit 4: none;
// else by bits 6, 3 and 1: $80 $28-$2B, $82 $00-$03, $88 $4C-$4F, $8A $64-$67, $C0 $46-$47, $C2
// $7C-$7D, $C8 $0A-$0B, $CA none). $80 at power-on.
class Mapper195Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        latch_ = 0x80;
    }
    void onChrRomWrite(uint16_t, uint8_t value) override {
        if (value & 0x80)
            latch_ = value;
    }
    bool chrRamAt(uint16_t address) const override {
        uint32_t first = 0, count = 0;
        return ramBanks(first, count) && mmc3ChrBank(address) - first < count;
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        // Asked only where chrRamAt said RAM, so the latch names RAM banks here.
        uint32_t first = 0, count = 0;
        ramBanks(first, count);
        return window(mmc3ChrBank(address) - first, KIB, address);
    }

private:
    bool ramBanks(uint32_t& first, uint32_t& count) const {
        struct Range {
            uint8_t key, first, count;
        };
        static const Range ranges[] = {{0x80, 0x28, 4}, {0x82, 0x00, 4}, {0x88, 0x4C, 4},
                                       {0x8A, 0x64, 4}, {0xC0, 0x46, 2}, {0xC2, 0x7C, 2},
                                       {0xC8, 0x0A, 2}};
        if (latch_ & 0x10)
            return false;
        for (const Range& r : ranges)
            if ((latch_ & 0xCA) == r.key) {
                first = r.first;
                count = r.count;
                return true;
            }
        return false;
    }
    uint8_t latch_ = 0x80;
};

// Mapper 121 (Kasheng A9711 / A9713): an MMC3 with a protection index at $8003 (mask $E003,
// also written to the MMC3's $8000). Indices $26/$28/$2A make every later $8001 value, its
// low six bits reversed, the 8 KiB bank at $E000/$C000/$A000; $20, $29, $2B, $2C, $2F, $3C and
// $3F keep the overrides as they are (the one-off $E000 override of some is not modelled); any
// other index restores MMC3 banking. $5000-$5FFF: writes pick, reads give $83, $83, $42, $00.
// A9713 (submapper 1): $5180 (mask $F180) bit 7 the 256 KiB PRG and CHR half. A9711 with
// 512 KiB CHR: CHR A18 = PPU A12. The protection's power-on state is undefined.
class Mapper121Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        index_ = undefinedValue() & 0x3F;
        for (int i = 0; i < 3; ++i) {
            overridden_[i] = undefinedValue() & 1;
            override_[i] = undefinedValue() & 0x3F;
        }
        array_ = undefinedValue() & 3;
        outer_ = 0;
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        if ((address & 0xE003) == 0x8003) {
            index_ = value & 0x3F;
            Mmc3Core::writeRegister(0x8000, value);
            if (target() < 0 && !keeps())
                overridden_[0] = overridden_[1] = overridden_[2] = false;
            return;
        }
        Mmc3Core::writeRegister(address, value);
        if ((address & 0xE001) == 0x8001 && target() >= 0) {
            uint8_t reversed = 0;
            for (int bit = 0; bit < 6; ++bit)
                reversed |= uint8_t(((value >> bit) & 1) << (5 - bit));
            override_[target()] = reversed;
            overridden_[target()] = true;
        }
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if ((address & 0xF000) != 0x5000)
            return false;
        array_ = value & 3;
        if (submapper() == 1 && (address & 0xF180) == 0x5180)
            outer_ = value >> 7;
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        static const uint8_t protection[4] = {0x83, 0x83, 0x42, 0x00};
        if ((address & 0xF000) != 0x5000)
            return false;
        value = protection[array_];
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const int slot = ((address >> 13) & 3) - 1; // $A000, $C000, $E000
        const uint32_t bank =
            (slot >= 0 && overridden_[slot]) ? override_[slot] : mmc3PrgBank(address) & 0x1F;
        return window(uint32_t(outer_) << 5 | bank, 8 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        uint32_t high = uint32_t(outer_) << 8;
        if (submapper() != 1 && chrSize() > 256 * KIB)
            high = uint32_t((address >> 12) & 1) << 8;
        return window(high | mmc3ChrBank(address), KIB, address);
    }

private:
    // The slot ($A000 0, $C000 1, $E000 2) that $8001 writes override, or -1.
    int target() const {
        switch (index_) {
        case 0x26:
            return 2;
        case 0x28:
            return 1;
        case 0x2A:
            return 0;
        default:
            return -1;
        }
    }
    bool keeps() const {
        for (uint8_t i : {0x20, 0x29, 0x2B, 0x2C, 0x2F, 0x3C, 0x3F})
            if (index_ == i)
                return true;
        return false;
    }
    uint8_t index_ = 0, array_ = 0, outer_ = 0;
    bool overridden_[3] = {};
    uint8_t override_[3] = {};
};

// Mapper 164 (Dongda PEC-9588 / Yancheng cy2000-3): registers at $5000, $5100, $5300 (mask
// $FF00), 0 at reset. $5000 bit 4 = 1: 32 KiB mode, PRG A18-A15 from bits 3-0, mirroring from
// $5300 bit 7 (0 H, 1 V); bit 4 = 0: UxROM mode, vertical, 16 KiB at $8000 from bit 5 (A18) and
// bits 3-0, at $C000 bank $1F (bit 6 = 0) or $1E (bit 6 = 1, one of the two the reference
// gives). $5100 bits 1-0 PRG A20-A19. The 93C66 EEPROM at $5200/$5500 and the 1-bpp video mode
// are not modelled.
class Mapper164Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { mode_ = outer_ = mirror_ = 0; }
    bool writeLow(uint16_t address, uint8_t value) override {
        switch (address & 0xFF00) {
        case 0x5000:
            mode_ = value;
            return true;
        case 0x5100:
            outer_ = value & 3;
            return true;
        case 0x5200:
            return true;
        case 0x5300:
            mirror_ = value >> 7;
            return true;
        default:
            return false;
        }
    }
    uint32_t prgOffset(uint16_t address) const override {
        if (mode_ & 0x10)
            return window(uint32_t(outer_) << 4 | (mode_ & 0x0F), 32 * KIB, address);
        uint32_t bank = (mode_ & 0x20) >> 1 | (mode_ & 0x0F);
        if (address >= 0xC000)
            bank = (mode_ & 0x40) ? 0x1E : 0x1F;
        return window(uint32_t(outer_) << 5 | bank, 16 * KIB, address);
    }
    Mirroring mirroring() const override {
        if (!(mode_ & 0x10) || mirror_)
            return Mirroring::Vertical;
        return Mirroring::Horizontal;
    }

private:
    uint8_t mode_ = 0, outer_ = 0, mirror_ = 0;
};

// Mapper 176 (8025 / FK23C family): an MMC3 decoded with mask $E003 plus outer registers at
// $5xx0-$5xx3 ($5xx0-$5xx7 on submapper 3) where one address bit picked by a solder pad (A4 for
// pad 0 ... A11 for pad 7) must be 1; the pad is drawn with the power-on state, so random
// power-on values try every pad. $5xx0: bits 2-0 PRG mode (MMC3 with a 512/256/128 KiB outer
// size, 2 MiB on submappers 1 and 3 whose MMC3 passes 8 PRG bits; NROM-128, NROM-256, UNROM with
// bank 7 fixed), bit 4 the CHR outer size, bit 5 CHR RAM instead of ROM (submapper 1 with bit 6:
// no CNROM latch), bit 6 8 KiB CHR banks from $5xx2 (on submapper 1 the low one or two bits from
// a CNROM latch at $8000-$FFFF); $5xx1 PRG A20-A14, $5xx2 CHR A20-A13; $5xx3 bit 1 the extended
// MMC3 mode of submappers 1 and 2 (R8 in place of the second-last bank, R9 at $E000, RA/RB the
// odd 1 KiB halves of the 2 KiB CHR banks; the PRG mode is then MMC3 with the widest outer size).
// PRG lines above A20: submapper 2 $5xx0 bits 3/7 and $5xx2 bits 6/7/5 (A21-A25; its CHR base
// keeps bits 4-0), submapper 3 $5xx5 (and $5xx6 CHR A24-A21), submapper 4 $5xx2 bit 7 (A21),
// submapper 5 $4800-$4FFF (A24-A19, with $5xx1 giving only A18-A14). Submapper 2's $A001 written
// with bit 5 set is its RAM setup until a write with bit 5 clear: bit 7 RAM on, bit 6 registers at
// $5000-$5FFF (else the second 4 KiB of RAM bank 2 answers there, read and written whatever bit 7
// says), bit 2 CHR banks in the first 8 KiB of CHR are RAM, bits 1-0 the 8 KiB RAM bank; $A000
// values 2/3 are then one-screen. The outer registers are $00 at power-on; on submappers 1 and 2
// R0-R7 are $00, $02, $04, $05, $06, $07, $00, $01 and R8-RB $FE, $FF, $FF, $FF.
class Mapper176Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        if (submapper() == 1 || submapper() == 2) {
            static const uint8_t powerOn[8] = {0x00, 0x02, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01};
            std::copy(std::begin(powerOn), std::end(powerOn), regs_);
        }
        extended_[0] = 0xFE;
        extended_[1] = extended_[2] = extended_[3] = 0xFF;
        pad_ = undefinedValue() & 7;
        for (uint8_t& r : outer_)
            r = 0;
        high_ = 0;
        latch_ = undefinedValue();
        setup_ = (ramControl_ & 0x20) ? ramControl_ : 0;
        mirrorValue_ = mirror_;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (submapper() == 5 && (address & 0xF800) == 0x4800) {
            high_ = value;
            return true;
        }
        if ((address & 0xF000) != 0x5000)
            return false;
        if (ramOverlay()) {
            if (hasSaveRam())
                saveRam()[overlayOffset(address) % saveRam().size()] = value;
        } else if (address & (0x10u << pad_)) {
            outer_[address & (submapper() == 3 ? 7 : 3)] = value;
        }
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if ((address & 0xF000) != 0x5000 || !ramOverlay() || !hasSaveRam())
            return false;
        value = saveRam()[overlayOffset(address) % saveRam().size()];
        return true;
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        latch_ = value;
        if (address & 2)
            return;
        switch (address & 0xE001) {
        case 0x8001:
            if (extended() && (select_ & 0x0C) == 0x08) {
                extended_[select_ & 3] = value;
                return;
            }
            break;
        case 0xA000:
            mirrorValue_ = value;
            break;
        case 0xA001:
            setup_ = (value & 0x20) ? value : 0;
            break;
        default:
            break;
        }
        Mmc3Core::writeRegister(address, value);
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t base = prgBase(); // in 16 KiB
        const unsigned mode = extended() ? 0 : outer_[0] & 7;
        if (mode <= 2) {
            const unsigned bits =
                mode == 0 && (submapper() == 1 || submapper() == 3) ? 8 : 6 - mode;
            const uint32_t inner = (1u << bits) - 1;
            return window((base << 1 & ~inner) | (mmc3Bank(address) & inner), 8 * KIB, address);
        }
        if (mode == 3)
            return window(base, 16 * KIB, address);
        if (mode == 4)
            return window(base >> 1, 32 * KIB, address);
        return window((base & ~7u) | (address >= 0xC000 ? 7 : (latch_ & 7)), 16 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        const uint32_t base = chrBase(); // in 8 KiB
        if (outer_[0] & 0x40) {
            const uint32_t latched = (outer_[0] & 0x10) ? 1 : 3;
            return window(cnromLatch() ? (base & ~latched) | (latch_ & latched) : base, 8 * KIB,
                          address);
        }
        const uint32_t inner = (outer_[0] & 0x10) ? 0x7F : 0xFF;
        return window((base << 3 & ~inner) | (chrBank(address) & inner), KIB, address);
    }
    bool chrRamAt(uint16_t address) const override {
        if (chrIsRam())
            return true;
        if (setupOn())
            return (setup_ & 0x04) && chrOffset(address) < 8 * KIB;
        const bool ramSelect = submapper() == 0 || (submapper() == 1 && !(outer_[0] & 0x40));
        return ramSelect && (outer_[0] & 0x20);
    }
    uint32_t chrRamOffset(uint16_t address) const override { return chrOffset(address) & 0x1FFF; }
    Mirroring mirroring() const override {
        if (setupOn() && (mirrorValue_ & 2))
            return fourWay(mirrorValue_);
        return Mmc3Core::mirroring();
    }
    bool saveRamEnabled() const override { return setupOn() ? (setup_ & 0x80) : ramOn(); }
    bool saveRamWritable() const override { return setupOn() ? (setup_ & 0x80) : ramWritable(); }
    uint32_t saveRamOffset(uint16_t address) const override {
        return (setupOn() ? (setup_ & 3) * 8 * KIB : 0) + (address - 0x6000u);
    }

private:
    bool setupOn() const { return submapper() == 2 && (setup_ & 0x20); }
    bool ramOverlay() const { return setupOn() && !(setup_ & 0x40); }
    static uint32_t overlayOffset(uint16_t address) { return 2 * 8 * KIB + (address & 0x1FFF); }
    bool extended() const { return (submapper() == 1 || submapper() == 2) && (outer_[3] & 2); }
    bool cnromLatch() const { return submapper() == 1 && !(outer_[0] & 0x20); }
    // PRG A25-A14 from the outer registers, each submapper's extra lines included.
    uint32_t prgBase() const {
        const uint8_t* r = outer_;
        switch (submapper()) {
        case 2:
            return (r[1] & 0x7Fu) | (r[0] >> 3 & 1u) << 7 | (r[0] >> 7 & 1u) << 8 |
                   (r[2] >> 6 & 3u) << 9 | (r[2] >> 5 & 1u) << 11;
        case 3:
            return (r[1] & 0x7Fu) | (r[5] & 0x0Fu) << 7;
        case 4:
            return (r[1] & 0x7Fu) | (r[2] >> 7 & 1u) << 7;
        case 5:
            return (r[1] & 0x1Fu) | (high_ & 0x3Fu) << 5;
        default:
            return r[1] & 0x7Fu;
        }
    }
    // CHR A24-A13.
    uint32_t chrBase() const {
        switch (submapper()) {
        case 2:
            return outer_[2] & 0x1Fu;
        case 3:
            return outer_[2] | (outer_[6] & 0x0Fu) << 8;
        case 4:
            return outer_[2] & 0x7Fu;
        default:
            return outer_[2];
        }
    }
    uint32_t mmc3Bank(uint16_t address) const {
        if (extended()) {
            const unsigned slot = (address >> 13) & 3;
            if (slot == 3)
                return extended_[1];
            if (slot == ((select_ & 0x40) ? 0u : 2u))
                return extended_[0];
        }
        return mmc3PrgBank(address, 0xFE, 0xFF, 0xFF);
    }
    uint32_t chrBank(uint16_t address) const {
        const uint16_t a = (select_ & 0x80) ? (address ^ 0x1000) : address;
        if (extended() && a < 0x1000)
            return (a & 0x400) ? extended_[2 + (a >> 11)] : regs_[a >> 11];
        return mmc3ChrBank(address);
    }

    unsigned pad_ = 0;
    uint8_t outer_[8] = {};
    uint8_t extended_[4] = {};
    uint8_t high_ = 0, latch_ = 0, setup_ = 0, mirrorValue_ = 0;
};

// Mapper 268 (AA6023, submappers 0-3): an MMC3 with six registers, mask $F007, at $6000-$6005
// (submapper 0, COOLBOY), $5000-$5005 (1 and 3, MINDKIDS) or $7000-$7005 (2); at $6000/$7000
// they take a write beside the WRAM, which still sees it. The MMC3 passes 8 PRG bits. PRG A16-A13
// come from the MMC3 (in GNROM mode, +3 = $10: A16-A14 from +3 bits 3-1, A14 and A13 from the CPU
// in 32 KiB mode), the lines above from the MMC3 or the offsets: A17 +0.0 when +0.6, A18 +0.1
// when +1.7, A19 the MMC3's when +1.6 else +0.2, A20 the MMC3's when +1.5 else +1.4, A21/A22
// +1.2/+1.3, A23/A24 +0.4/+0.5; submappers 2 and 3 take A20, A21, A22 from +1 bits 3, 2, 1 and
// the GNROM size from +1 bit 4 inverted (else bit 1, 1 = 32 KiB). A25, wired on the 64 MiB
// YH2018A only, is 0 with SC0 (+1.0), 1 with SC1 (+3.0) alone, CPU A0 with neither. CHR ROM: 1 KiB
// banks from the MMC3 (8 KiB from +2 bits 3-0 in GNROM mode) with A17 from +0.3 when +0.7 and
// A19/A18 from +0.5/+0.4. +3 bit 7 locks every register but +2 while in MMC3 mode, until reset. All
// 0 at power-on and on a reset. The CHR mask of +2, mixed CHR ROM/RAM (+4), mega-UNROM (+5), the
// $40/$50 modes and the other submappers' register changes are not modelled.
class Mapper268Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        onCicReset();
    }
    void onCicReset() override {
        for (uint8_t& r : outer_)
            r = 0;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        static const uint16_t bases[4] = {0x6000, 0x5000, 0x7000, 0x5000};
        const uint16_t base = bases[submapper() & 3];
        const unsigned index = address & 7;
        if ((address & 0xF000) != base || index > 5)
            return false;
        if (!locked() || index == 2)
            outer_[index] = value;
        return base == 0x5000; // the WRAM at $6000/$7000 sees its writes as well
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t mmc3 = mmc3PrgBank(address, 0xFE, 0xFF, 0xFF);
        const uint8_t r0 = outer_[0], r1 = outer_[1], r3 = outer_[3];
        const bool moved = submapper() & 2;
        uint32_t bank = mmc3 & 0x0F;
        if (gnrom()) {
            const bool size32 = moved ? !(r1 & 0x10) : (r1 & 0x02);
            bank = size32 ? (r3 & 0x0C) | (address >> 13 & 3u) : (r3 & 0x0E) | (address >> 13 & 1u);
        }
        bank |= ((r0 & 0x40) ? (r0 & 1u) : (mmc3 >> 4 & 1)) << 4;
        bank |= ((r1 & 0x80) ? (r0 >> 1 & 1u) : (mmc3 >> 5 & 1)) << 5;
        bank |= ((r1 & 0x40) ? (mmc3 >> 6 & 1) : (r0 >> 2 & 1u)) << 6;
        const uint32_t a20 = moved ? (r1 >> 3 & 1u) : (r1 >> 4 & 1u);
        bank |= ((r1 & 0x20) ? (mmc3 >> 7 & 1) : a20) << 7;
        bank |= uint32_t(r1 >> 2 & 1) << 8;
        bank |= uint32_t(moved ? (r1 >> 1 & 1) : (r1 >> 3 & 1)) << 9;
        bank |= uint32_t(r0 >> 4 & 3) << 10;
        if (prgSize() > 32 * 1024 * KIB)
            bank |= ((r1 & 1) ? 0u : (r3 & 1) ? 1u : (address & 1u)) << 12;
        return window(bank, 8 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        const uint8_t r0 = outer_[0];
        const uint32_t mmc3 = mmc3ChrBank(address);
        uint32_t bank = gnrom() ? ((outer_[2] & 0x0Fu) << 3 | (address >> 10 & 7u)) : (mmc3 & 0x7F);
        bank |= ((r0 & 0x80) ? (r0 >> 3 & 1u) : (mmc3 >> 7 & 1)) << 7;
        bank |= uint32_t(r0 >> 4 & 3) << 8;
        return window(bank, KIB, address);
    }

private:
    bool gnrom() const { return (outer_[3] & 0x50) == 0x10; }
    bool locked() const { return (outer_[3] & 0x80) && !(outer_[3] & 0x50); }

    uint8_t outer_[6] = {};
};

// Mapper 90 (J.Y. Company ASIC, PRG and CHR banking only; the register layout beyond $D000
// bits 2 and 7 is the reference's unchecked one): $8000-$8003 (mask $F803, so A11 set is
// ignored) 7-bit PRG banks; $D000 bits 1-0 PRG mode (32 KiB from $8003, 16 KiB from $8001 and
// $8003, 8 KiB from $8000-$8003, the same with the bank bits reversed), bit 2 clear: the last
// window is the last bank, bits 4-3 CHR mode (8, 4, 2, 1 KiB from registers 0 / 0, 4 / 0, 2, 4,
// 6 / 0-7), bit 7 $8003's 8 KiB bank at $6000; $9000-$9007 / $A000-$A007 the low / high bytes
// of the CHR banks; $D001 mirroring. Jumper reads at $5000 give 0 in bits 7-6. The outer bank
// ($D003), IRQ, multiplier and nametable registers are not modelled (PRG up to 512 KiB).
class Mapper90Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : prg_)
            r = undefinedValue() & 0x7F;
        for (uint16_t& r : chr_)
            r = uint16_t(undefinedValue() | undefinedValue() << 8);
        mode_ = undefinedValue();
        mirror_ = undefinedValue();
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF800) {
        case 0x8000: // $8800-$8FFF (A11 set) is not decoded
            prg_[address & 3] = value & 0x7F;
            break;
        case 0x9000:
            chr_[address & 7] = uint16_t((chr_[address & 7] & 0xFF00) | value);
            break;
        case 0xA000:
            chr_[address & 7] = uint16_t((chr_[address & 7] & 0x00FF) | value << 8);
            break;
        case 0xD000:
            if ((address & 3) == 0)
                mode_ = value;
            else if ((address & 3) == 1)
                mirror_ = value;
            break;
        default:
            break;
        }
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if ((address & 0xF000) == 0x5000 && (address & 0x03FF) == 0) {
            value = openBus(address) & 0x3F;
            return true;
        }
        if (address >= 0x6000 && (mode_ & 0x80)) {
            value = prg()[window(prgBank(prg_[3]), 8 * KIB, address) % prgSize()];
            return true;
        }
        return false;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const bool lastFixed = !(mode_ & 4);
        const int slot = (address >> 13) & 3;
        switch (mode_ & 3) {
        case 0:
            return window(lastFixed ? 0x7F : prg_[3], 32 * KIB, address);
        case 1:
            if (address < 0xC000)
                return window(prg_[1], 16 * KIB, address);
            return window(lastFixed ? 0x7F : prg_[3], 16 * KIB, address);
        default:
            if (slot == 3 && lastFixed)
                return window(0x7F, 8 * KIB, address);
            return window(prgBank(prg_[slot]), 8 * KIB, address);
        }
    }
    uint32_t chrOffset(uint16_t address) const override {
        const int slot = (address >> 10) & 7;
        switch ((mode_ >> 3) & 3) {
        case 0:
            return window(chr_[0], 8 * KIB, address);
        case 1:
            return window(chr_[slot & 4], 4 * KIB, address);
        case 2:
            return window(chr_[slot & 6], 2 * KIB, address);
        default:
            return window(chr_[slot], KIB, address);
        }
    }
    Mirroring mirroring() const override { return fourWay(mirror_); }

private:
    // An 8 KiB bank number as the PRG lines see it: mode 3 reverses the seven bits.
    uint32_t prgBank(uint8_t value) const {
        if ((mode_ & 3) != 3)
            return value;
        uint32_t reversed = 0;
        for (int bit = 0; bit < 7; ++bit)
            reversed |= uint32_t((value >> bit) & 1) << (6 - bit);
        return reversed;
    }
    uint8_t prg_[4] = {};
    uint16_t chr_[8] = {};
    uint8_t mode_ = 0, mirror_ = 0;
};

} // namespace

void addUnlicensedBoards(std::vector<BoardType>& table) {
    table.push_back({58, "NROM/CNROM multicart", makeBoard<Mapper58Board>, 0, 0, 0, {}});
    table.push_back({241, "BxROM + WRAM", makeBoard<Mapper241Board>, 0, 0, 0, {}});
    table.push_back({227, "address-latch multicart", makeBoard<Mapper227Board>, 0, 0, 0, {}});
    table.push_back({148, "Sachen SA-008-A", makeBoard<Mapper148Board>, 0, 0, 0, {}});
    table.push_back({150, "Sachen SA-015", makeBoard<Mapper150Board>, 0, 0, 0, {}});
    table.push_back({15, "K-1029 multicart", makeBoard<Mapper15Board>, 0, 0, 0, {}});
    table.push_back({224, "Jncota KT-008", makeBoard<Mapper224Board>, 0, 0, 0, {}});
    table.push_back({52,
                     "Realtec 8213",
                     makeBoard<Mapper52Board>,
                     0,
                     0,
                     8 * KIB,
                     {{"8213", 0}, {"sub13", 13}, {"ab892", 14}}});
    table.push_back({178, "Waixing FS305", makeBoard<Mapper178Board>, 0, 0, 0, {}});
    table.push_back({162, "Waixing FS304", makeBoard<NanjingBoard>, 0, 0, 0, {}});
    table.push_back({163, "Nanjing FC-001", makeBoard<NanjingBoard>, 0, 0, 0, {}});
    table.push_back({45, "GA23C multicart", makeBoard<Mapper45Board>, 0, 0, 0, {}});
    table.push_back({141, "Sachen 8259A", makeBoard<Mapper141Board>, 0, 0, 0, {}});
    table.push_back({83,
                     "Cony/Yoko",
                     makeBoard<Mapper83Board>,
                     0,
                     0,
                     0,
                     {{"chr256", 0}, {"chr512", 1}, {"nvram", 2, 32 * KIB}, {"4in1", 3}}});
    table.push_back({264, "Yoko", makeBoard<Mapper83Board>, 0, 0, 0, {}});
    table.push_back({195, "Waixing FS303", makeBoard<Mapper195Board>, 0, 0, 4 * KIB, {}});
    table.push_back({121,
                     "Kasheng A9711/A9713",
                     makeBoard<Mapper121Board>,
                     0,
                     0,
                     0,
                     {{"a9711", 0}, {"a9713", 1}}});
    table.push_back({164, "Dongda PEC-9588", makeBoard<Mapper164Board>, 0, 0, 0, {}});
    table.push_back({176,
                     "8025 / FK23C",
                     makeBoard<Mapper176Board>,
                     0,
                     0,
                     8 * KIB,
                     {{"lp8002", 0},
                      {"fk23c", 1},
                      {"fs005", 2, 32 * KIB},
                      {"jx9003b", 3},
                      {"gamestar", 4},
                      {"hst162", 5}}});
    table.push_back({268,
                     "AA6023 (COOLBOY / MINDKIDS)",
                     makeBoard<Mapper268Board>,
                     0,
                     0,
                     0,
                     {{"coolboy", 0}, {"mindkids", 1}, {"gh2009", 2}, {"smd173c", 3}}});
    table.push_back({90, "J.Y. Company ASIC", makeBoard<Mapper90Board>, 0, 0, 0, {}});
    table.push_back({132, "TXC 01-22270-000", makeBoard<Mapper132Board>, 0, 0, 0, {}});
}
