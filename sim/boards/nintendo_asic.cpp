// Nintendo's other ASIC boards: MMC5 (5), MMC2 (9), MMC4 (10), the MMC3 boards 118 (TxSROM),
// 119 (TQROM), 37 and 47 (multicarts), and the MMC1 boards 155 (MMC1A) and 105 (NES-EVENT).

#include "families.h"
#include "mmc1_core.h"
#include "mmc3_core.h"

namespace {

// MMC2 / MMC4: two 4 KiB CHR windows whose register follows a latch that PPU reads of the
// $xFD8 / $xFE8 tiles flip after the fetch. MMC4 has 16 KiB PRG banks and RAM without an enable.
class Mmc2Board final : public Board {
public:
    using Board::Board;

protected:
    bool mmc4() const { return mapper() == 10; }

    void resetRegisters() override {
        prg_ = undefinedValue() & 0x0F;
        for (uint8_t& c : chr_)
            c = undefinedValue() & 0x1F;
        latch_[0] = undefinedValue() & 1;
        latch_[1] = undefinedValue() & 1;
        mirror_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF000) {
        case 0xA000:
            prg_ = value & 0x0F;
            break;
        case 0xB000:
        case 0xC000:
        case 0xD000:
        case 0xE000:
            chr_[((address >> 12) & 0x0F) - 0x0B] = value & 0x1F;
            break;
        case 0xF000:
            mirror_ = value & 1;
            break;
        default:
            break;
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        if (mmc4()) {
            const uint32_t bank = address < 0xC000 ? prg_ : prgSize() / (16 * KIB) - 1;
            return bank * 16 * KIB + (address & 0x3FFF);
        }
        const uint32_t banks = prgSize() / (8 * KIB);
        const uint32_t bank = address < 0xA000 ? prg_ : banks - 4 + ((address - 0x8000u) >> 13);
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const int window = address >> 12;
        return chr_[window * 2 + latch_[window]] * 4 * KIB + (address & 0x0FFF);
    }

    void afterPpuRead(uint16_t address) override {
        if (address >= 0x2000)
            return;
        const int window = address >> 12;
        const uint16_t tile = address & 0x0FF8;
        // MMC2's latch 0 reacts to the one byte, MMC4's to the whole 8-byte row.
        const bool exact = window == 1 || mmc4() || (address & 7) == 0;
        if (tile == 0x0FD8 && exact)
            latch_[window] = 0;
        else if (tile == 0x0FE8 && exact)
            latch_[window] = 1;
    }

    Mirroring mirroring() const override {
        return mirror_ ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t prg_ = 0;
    uint8_t chr_[4] = {};   // $B000, $C000, $D000, $E000
    uint8_t latch_[2] = {}; // 0: $FD, 1: $FE
    uint8_t mirror_ = 0;
};

// MMC5. PRG modes 0-3 with ROM/RAM per window, CHR modes 0-3 with the two register sets (the
// set written last serves reads), RAM protect pair and page, the multiplier. The reset the chip
// takes from a pause of M2 is not modelled: the simulated dumper keeps M2 running. PRG RAM
// mapped into $8000-$DFFF reads open bus here.
class Mmc5Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        prgMode_ = 3;
        chrMode_ = undefinedValue() & 3;
        protect1_ = 1;
        protect2_ = 2;
        ramPage_ = undefinedValue() & 0x0F;
        for (int i = 0; i < 4; ++i)
            prg_[i] = undefinedValue();
        prg_[3] = 0xFF;
        for (uint16_t& c : chr_)
            c = undefinedValue();
        upper_ = 0;
        lastSetB_ = undefinedValue() & 1;
        factor_[0] = factor_[1] = 0xFF;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address == 0x5100)
            prgMode_ = value & 3;
        else if (address == 0x5101)
            chrMode_ = value & 3;
        else if (address == 0x5102)
            protect1_ = value;
        else if (address == 0x5103)
            protect2_ = value;
        else if (address == 0x5113)
            ramPage_ = value & 0x0F;
        else if (address >= 0x5114 && address <= 0x5117)
            prg_[address - 0x5114] = value;
        else if (address >= 0x5120 && address <= 0x512B) {
            chr_[address - 0x5120] = uint16_t(value | upper_ << 8);
            lastSetB_ = address >= 0x5128;
        } else if (address == 0x5130)
            upper_ = value & 3;
        else if (address == 0x5205 || address == 0x5206)
            factor_[address - 0x5205] = value;
        return address >= 0x5000 && address < 0x6000;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address == 0x5205 || address == 0x5206) {
            const unsigned product = unsigned(factor_[0]) * factor_[1];
            value = uint8_t(address == 0x5205 ? product : product >> 8);
            return true;
        }
        return false;
    }

    // The RAM chips the board fits, by the size of its battery memory: EKROM one 8 KiB chip for
    // pages 0-3; ETROM two, page bit 2 picking the chip; EWROM one 32 KiB chip for pages 0-3.
    // Pages past the chips read undriven. 64 KiB: pages 0-7 in order.
    bool saveRamEnabled() const override {
        const uint32_t size = uint32_t(saveRam().size());
        return size == 16 * KIB || size > 32 * KIB || !(ramPage_ & 4);
    }
    bool saveRamWritable() const override {
        return saveRamEnabled() && (protect1_ & 3) == 2 && (protect2_ & 3) == 1;
    }
    uint32_t saveRamOffset(uint16_t address) const override {
        const uint32_t page = saveRam().size() == 16 * KIB ? (ramPage_ >> 2) & 1 : ramPage_;
        return page * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t prgOffset(uint16_t address) const override {
        const unsigned window = (address - 0x8000u) >> 13;
        // The register serving the window and its bank size in 8 KiB units.
        static const uint8_t regs[4][4] = {{3, 3, 3, 3}, {1, 1, 3, 3}, {1, 1, 2, 3}, {0, 1, 2, 3}};
        static const uint8_t sizes[4][4] = {{4, 4, 4, 4}, {2, 2, 2, 2}, {2, 2, 1, 1}, {1, 1, 1, 1}};
        const uint8_t reg = regs[prgMode_][window], size = sizes[prgMode_][window];
        if (reg != 3 && !(prg_[reg] & 0x80))
            return NOT_DRIVEN; // PRG RAM in the window: not modelled
        const uint32_t bank = (prg_[reg] & 0x7F) & ~uint32_t(size - 1);
        return bank * 8 * KIB + (address & (size * 8 * KIB - 1));
    }

    uint32_t chrOffset(uint16_t address) const override {
        const uint32_t page = (8 * KIB) >> chrMode_;
        const unsigned slot = address / page;
        // $5127; $5123/$5127; $5121/$5123/$5125/$5127; all eight. Set B repeats its four.
        const unsigned reg = (slot + 1) * (8u >> chrMode_) - 1;
        uint32_t bank = lastSetB_ ? chr_[8 + (reg & 3)] : chr_[reg];
        bank &= chrMode_ == 3 ? 0x3FF : chrMode_ == 2 ? 0x1FF : 0xFF;
        return bank * page + (address & (page - 1));
    }

private:
    uint8_t prgMode_ = 3, chrMode_ = 0, protect1_ = 1, protect2_ = 2, ramPage_ = 0;
    uint8_t prg_[4] = {};
    uint16_t chr_[12] = {};
    uint8_t upper_ = 0;
    bool lastSetB_ = false;
    uint8_t factor_[2] = {};
};

// TxSROM (118): CHR A17 drives CIRAM A10, so the nametables follow the CHR registers.
class TxsromBoard final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    uint32_t chrOffset(uint16_t address) const override {
        return (mmc3ChrBank(address) & 0x7F) * KIB + (address & 0x03FF);
    }
    // Nametable n follows bit 7 of the 1 KiB CHR bank at PPU $0000 + n * $400.
    int nametablePage(uint16_t address) const override {
        return int(mmc3ChrBank(uint16_t(address & 0x0C00)) >> 7) & 1;
    }
};

// TQROM (119): CHR bank bit 6 picks the 8 KiB CHR RAM instead of the ROM. No PRG RAM.
class TqromBoard final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    uint32_t chrOffset(uint16_t address) const override {
        return (mmc3ChrBank(address) & 0x3F) * KIB + (address & 0x03FF);
    }
    bool chrRamAt(uint16_t address) const override {
        return chrIsRam() || (mmc3ChrBank(address) & 0x40);
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        return (mmc3ChrBank(address) & 7) * KIB + (address & 0x03FF);
    }
    bool saveRamEnabled() const override { return false; }
};

// Mapper 37 (3-bit latch) and 47 (1-bit latch): a 74HC161 in the RAM's place, loaded by writes
// to $6000-$7FFF while the MMC3 has the RAM enabled and writable; it reads back as open bus.
class Mmc3MulticartBoard final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    bool m37() const { return mapper() == 37; }

    void resetRegisters() override {
        Mmc3Core::resetRegisters();
        latch_ = m37() ? 0 : (undefinedValue() & 1);
    }
    void onCicReset() override {
        if (m37())
            latch_ = 0;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000)
            return false;
        if (ramWritable())
            latch_ = value & (m37() ? 7 : 1);
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        value = openBus(address);
        return true;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t bank = mmc3PrgBank(address);
        uint32_t outer;
        if (m37()) {
            const bool q0 = latch_ & 1, q1 = latch_ & 2, q2 = latch_ & 4;
            const bool a16 = (q0 && q1) || (q2 && (bank & 8));
            outer = (q2 ? 16 : 0) + (a16 ? 8 : 0);
            return (outer + (bank & 7)) * 8 * KIB + (address & 0x1FFF);
        }
        outer = latch_ ? 16 : 0;
        return (outer + (bank & 15)) * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const bool a17 = m37() ? (latch_ & 4) : (latch_ & 1);
        return ((a17 ? 128 : 0) + (mmc3ChrBank(address) & 0x7F)) * KIB + (address & 0x03FF);
    }

private:
    uint8_t latch_ = 0;
};

// MMC1A (155): the chip never switches the RAM off (SNROM wiring still does); PRG register
// bit 4 makes bit 3 drive PRG A17 for the whole $8000-$FFFF, past the fixed-bank logic.
class Mmc1aBoard final : public Mmc1Core {
public:
    using Mmc1Core::Mmc1Core;

protected:
    bool saveRamEnabled() const override { return !snromRamOff(); }

    uint32_t prgOffset(uint16_t address) const override {
        uint32_t bank = mmc1PrgBank(address);
        if (prg_ & 0x10)
            bank = (bank & 7) | (prg_ & 8);
        return bank * 16 * KIB + (address & 0x3FFF);
    }
};

// NES-EVENT (105): CHR bank 0 bit 3 picks ROM 0 (32 KiB banks from bits 2-1, A14 from the MMC1)
// or ROM 1 (MMC1 banking, $E000 bits 2-0); bit 4 holds the timer. Locked to the first 32 KiB of
// ROM 0 from power-on or a CIC reset until bit 4 has been written 0 and then 1. 8 KiB CHR RAM
// and 8 KiB work RAM (no battery). The timer's IRQ is not modelled.
class NesEventBoard final : public Mmc1Core {
public:
    using Mmc1Core::Mmc1Core;

protected:
    void resetRegisters() override {
        Mmc1Core::resetRegisters();
        lock_ = Locked;
    }
    void onCicReset() override { lock_ = Locked; }

    void onRegister(int index) override {
        if (index != 1)
            return;
        if (lock_ == Locked && !(chr0_ & 0x10))
            lock_ = SawZero;
        else if (lock_ == SawZero && (chr0_ & 0x10))
            lock_ = Released;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t a14 = mmc1PrgBank(address) & 1;
        if (lock_ != Released)
            return a14 * 16 * KIB + (address & 0x3FFF);
        if (!(chr0_ & 8))
            return ((chr0_ >> 1) & 3) * 32 * KIB + a14 * 16 * KIB + (address & 0x3FFF);
        return 128 * KIB + (mmc1PrgBank(address) & 7) * 16 * KIB + (address & 0x3FFF);
    }

    uint32_t chrOffset(uint16_t address) const override { return address & 0x1FFF; }
    bool saveRamEnabled() const override { return !(prg_ & 0x10); }

private:
    enum Lock { Locked, SawZero, Released } lock_ = Locked;
};

} // namespace

void addNintendoAsicBoards(std::vector<BoardType>& table) {
    table.push_back({5, "MMC5", makeBoard<Mmc5Board>, 0, 0, 0, {}});
    table.push_back({9, "MMC2", makeBoard<Mmc2Board>, 0, 0, 0, {}});
    table.push_back({10, "MMC4", makeBoard<Mmc2Board>, 0, 0, 0, {}});
    table.push_back({37, "MMC3 multicart", makeBoard<Mmc3MulticartBoard>, 0, 0, 0, {}});
    table.push_back({47, "NES-QJ", makeBoard<Mmc3MulticartBoard>, 0, 0, 0, {}});
    table.push_back({105, "NES-EVENT", makeBoard<NesEventBoard>, 0, 0, 0, {}});
    table.push_back({118, "TxSROM", makeBoard<TxsromBoard>, 0, 0, 0, {}});
    table.push_back({119, "TQROM", makeBoard<TqromBoard>, 0, 0, 8 * KIB, {}});
    table.push_back({155, "MMC1A", makeBoard<Mmc1aBoard>, 0, 0, 0, {}});
}
