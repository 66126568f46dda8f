// Jaleco's SS 88006 (mapper 18) and Irem's G-101 (32) and H3001 (65): 8 KiB PRG and 1 KiB CHR
// banks, the last 8 KiB fixed at $E000.

#include "families.h"

namespace {

// SS 88006: only D3-D0 reach the chip (mask $F003), so each bank number arrives as two
// nibbles, low at the even address, high at the odd one. $9002 bit 0 switches the RAM on,
// bit 1 lets it be written.
class Ss88006Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        // Each value is cut to four bits here, as in writeRegister(), because pair() ORs two of
        // them without masking: a stray high bit in the low nibble would leak into the upper half
        // of the bank number.
        for (uint8_t& n : nibbles_)
            n = undefinedValue() & 0x0F;
        ramControl_ = 0;
        mirroring_ = headerMirroring_;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        value &= 0x0F;
        // Four registers per $1000 block, counted from $8000: $9002 gives (9 - 8) * 4 + 2 = 6 and
        // $A003 gives (10 - 8) * 4 + 3 = 11. $E000 comes out as 24, one past the end of nibbles_,
        // so the bound below also keeps the array access in range.
        const int reg = ((address >> 12) - 8) * 4 + (address & 3);
        // $F002 gives 30 and ends in the mirroring branch: bit 1 set means one-screen with bit 0
        // choosing the screen, bit 1 clear means bit 0 chooses the direction. So 3 is the high
        // screen and 1 is vertical.
        if (reg < 24 && reg != 6) // $8000-$DFFF: PRG, CHR; $9002 is the RAM control
            nibbles_[reg] = value;
        else if (reg == 6)
            ramControl_ = value;
        else if (address >= 0xF000 && (address & 3) == 2)
            mirroring_ = (value & 2) ? ((value & 1) ? Mirroring::SingleHigh : Mirroring::SingleLow)
                                     : ((value & 1) ? Mirroring::Vertical : Mirroring::Horizontal);
    }

    // `reg` must be the even index of a pair, where the low nibble sits. With 5 at index 8 and 2
    // at index 9, pair(8) is $25.
    uint8_t pair(int reg) const { return uint8_t(nibbles_[reg] | (nibbles_[reg + 1] << 4)); }

    uint32_t prgOffset(uint16_t address) const override {
        static const int regs[3] = {0, 2, 4};
        const int slot = (address - 0x8000) >> 13;
        // Slot 3 has to be tested first, since regs has three entries. It takes the last bank from
        // the ROM size, 31 for 256 KiB; the other slots keep six bits, so a pair of $47 selects
        // bank 7.
        const uint32_t bank = slot == 3 ? prgSize() / (8 * KIB) - 1 : (pair(regs[slot]) & 0x3F);
        return window(bank, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const int slot = address >> 10; // $A000, $A002, $B000, $B002, ...
        // PPU $0C00 is slot 3, so its pair starts at 8 + 1 * 4 + 1 * 2 = 14, the index that $B002
        // fills. Slot 7 uses 22 and 23, the end of the array.
        return window(pair(8 + (slot >> 1) * 4 + (slot & 1) * 2), KIB, address);
    }

    Mirroring mirroring() const override { return mirroring_; }
    bool saveRamEnabled() const override { return ramControl_ & 1; }
    bool saveRamWritable() const override { return (ramControl_ & 3) == 3; }

private:
    uint8_t nibbles_[24] = {};
    uint8_t ramControl_ = 0;
    Mirroring mirroring_ = Mirroring::Horizontal;
};

// G-101: $8000 and $A000 PRG, $9000 bit 1 PRG mode (the $8000 register maps $C000 instead),
// bit 0 mirroring; $B000-$B007 CHR. Major League (submapper 1) has no $9000 register.
class G101Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        prg0_ = undefinedValue();
        prg1_ = undefinedValue();
        // Submapper 1 ignores $9000 writes, so this zero lasts and keeps prgOffset() out of the
        // swapped layout. An undefined value could never be corrected by the program.
        control_ = submapper() == 1 ? 0 : undefinedValue();
        for (uint8_t& c : chr_)
            c = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF000) {
        case 0x8000:
            prg0_ = value & 0x1F;
            break;
        case 0x9000:
            if (submapper() != 1)
                control_ = value;
            break;
        case 0xA000:
            prg1_ = value & 0x1F;
            break;
        case 0xB000:
            chr_[address & 7] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t banks = prgSize() / (8 * KIB);
        const bool swapped = control_ & 2;
        uint32_t bank;
        // Bits 14-13 number the 8 KiB windows from $8000: $C000 gives 6 & 3 = 2. Swapping
        // exchanges windows 0 and 2 only, so the CPU vectors at the top of $E000-$FFFF stay
        // mapped.
        switch ((address >> 13) & 3) {
        case 0:
            bank = swapped ? banks - 2 : prg0_;
            break;
        case 1:
            bank = prg1_;
            break;
        case 2:
            bank = swapped ? prg0_ : banks - 2;
            break;
        default:
            bank = banks - 1;
            break;
        }
        return window(bank, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return window(chr_[address >> 10], KIB, address);
    }

    Mirroring mirroring() const override {
        if (submapper() == 1)
            return Mirroring::SingleHigh;
        return (control_ & 1) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t prg0_ = 0, prg1_ = 0, control_ = 0;
    uint8_t chr_[8] = {};
};

// H3001: $8000 and $A000 PRG (power-on $00 and $01), $9000 bit 7 swaps $8000 with the fixed
// bank $3E at $C000; $E000 is bank $3F (smaller ROMs mirror); $B000-$B007 CHR.
class H3001Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        prg0_ = 0;
        prg1_ = 1;
        // Cleared along with the PRG registers: with bit 7 set, bank 0 would appear at $C000
        // instead of $8000.
        layout_ = 0;
        mirroring_ = undefinedValue();
        for (uint8_t& c : chr_)
            c = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF000) {
        case 0x8000:
            prg0_ = value;
            break;
        case 0x9000:
            // Only the low three address bits are compared, so $9008 acts as $9000.
            if ((address & 7) == 0)
                layout_ = value;
            else if ((address & 7) == 1)
                mirroring_ = value;
            break;
        case 0xA000:
            prg1_ = value;
            break;
        case 0xB000:
            chr_[address & 7] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        const bool swapped = layout_ & 0x80;
        uint32_t bank;
        switch ((address >> 13) & 3) {
        case 0:
            bank = swapped ? 0x3E : prg0_;
            break;
        case 1:
            bank = prg1_;
            break;
        case 2:
            bank = swapped ? prg0_ : 0x3E;
            break;
        default:
            bank = 0x3F;
            break;
        }
        // The registers keep all eight bits and are cut to six here, so $41 selects bank 1. Bank
        // $3F starts at $7E000, the top of 512 KiB, and does not depend on prgSize() as in
        // G101Board.
        return window(bank & 0x3F, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return window(chr_[address >> 10], KIB, address);
    }

    Mirroring mirroring() const override {
        // The raw $9001 byte is stored and only bits 7-6 count: $80 is horizontal, while $40 and
        // $C0 both reach the default.
        switch (mirroring_ >> 6) {
        case 0:
            return Mirroring::Vertical;
        case 2:
            return Mirroring::Horizontal;
        default:
            return Mirroring::SingleLow;
        }
    }

private:
    uint8_t prg0_ = 0, prg1_ = 1, layout_ = 0, mirroring_ = 0;
    uint8_t chr_[8] = {};
};

} // namespace

void addJalecoIremBoards(std::vector<BoardType>& table) {
    table.push_back({18, "Jaleco SS88006", makeBoard<Ss88006Board>, 0, 0, 0, {}});
    table.push_back(
        {32, "Irem G-101", makeBoard<G101Board>, 0, 0, 0, {{"g101", 0}, {"major-league", 1}}});
    table.push_back({65, "Irem H3001", makeBoard<H3001Board>, 0, 0, 0, {}});
}
