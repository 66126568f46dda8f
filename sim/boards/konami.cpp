// Konami's VRC boards: VRC1 (75), VRC2 / VRC4 in their address-line wirings (21, 22, 23, 25),
// VRC3 (73), VRC6 (24, 26) and VRC7 (85).

#include "families.h"

namespace {

// The CPU lines a board ties to the chip's two register-select inputs.
struct VrcWiring {
    // These are address masks, not line numbers: 0x040 stands for CPU line A6.
    uint16_t a0;
    uint16_t a1;
    bool vrc4;
};

// Mappers 23 and 25 use the same pairs of lines in opposite order. A submapper without a test of
// its own gets its mapper's fallback wiring, so submapper 0 of 23 or 25 behaves as submapper 1.
VrcWiring vrcWiring(int mapper, int submapper) {
    switch (mapper) {
    case 21:
        return submapper == 2 ? VrcWiring{0x040, 0x080, true} : VrcWiring{0x002, 0x004, true};
    case 22:
        return {0x002, 0x001, false};
    case 23:
        if (submapper == 2)
            return {0x004, 0x008, true};
        return {0x001, 0x002, submapper != 3};
    default: // 25
        if (submapper == 2)
            return {0x008, 0x004, true};
        return {0x002, 0x001, submapper != 3};
    }
}

// VRC2 / VRC4. VRC4 has the swap mode, one-screen mirroring and a RAM enable decoding
// $6000-$6FFF (a battery memory of 8 KiB is the board with the extra logic for $6000-$7FFF).
// VRC2 has none of these: with a battery its 8 KiB sit at $6000-$7FFF always; without, a one-bit
// latch answers at $6000-$6FFF in bit 0. VRC2a (22) drops the low bit of the CHR number.
class VrcBoard final : public Board {
public:
    // The wiring is worked out once, from the cartridge header numbers, and a reset leaves it
    // alone.
    VrcBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Board(cart, clock, timing), wiring_(vrcWiring(cart.mapper, cart.submapper)) {}

protected:
    void resetRegisters() override {
        prg0_ = undefinedValue();
        prg1_ = undefinedValue();
        // Two undefined bytes are combined because a VRC4 bank number has nine bits; one byte
        // would leave bit 8 clear.
        for (uint16_t& c : chr_)
            c = uint16_t(undefinedValue() | undefinedValue() << 8);
        mirror_ = undefinedValue() & 3;
        control_ = undefinedValue() & 3;
        latch_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        // Bit 0 is the first select input and bit 1 the second, whichever CPU lines feed them.
        // $B002 gives 1 with mapper 25's fallback wiring but 2 with mapper 23's.
        const int index = (address & wiring_.a0 ? 1 : 0) | (address & wiring_.a1 ? 2 : 0);
        switch (address & 0xF000) {
        case 0x8000:
            prg0_ = value & 0x1F;
            break;
        case 0x9000:
            // VRC2 takes its mirroring bit at any address in $9000-$9FFF. VRC4 uses index 0 for
            // mirroring and index 2 for control, and ignores 1 and 3.
            if (!wiring_.vrc4)
                mirror_ = value & 1;
            else if (index == 0)
                mirror_ = value & 3;
            else if (index == 2)
                control_ = value & 3;
            break;
        case 0xA000:
            prg1_ = value & 0x1F;
            break;
        // This case must stay apart from the default: the index worked out there would be 8 or 9
        // for $F000, past the end of chr_.
        case 0xF000:
            break; // the IRQ (VRC4)
        default: {
            // Bit 1 of index picks one of the block's two banks, bit 0 the half of its number;
            // $E000 with index 2 is 3 * 2 + 1 = 7. Each branch keeps the other half, so either can
            // be written first. Writing low $5 and high $12 gives $125 on VRC4, but $25 on VRC2,
            // which takes four high bits.
            uint16_t& bank = chr_[((address - 0xB000u) >> 12) * 2 + (index >> 1)];
            if (index & 1)
                bank = uint16_t((bank & 0x0F) | (value & (wiring_.vrc4 ? 0x1F : 0x0F)) << 4);
            else
                bank = uint16_t((bank & ~0x0F) | (value & 0x0F));
            break;
        }
        }
    }

    // Also true when a VRC4 board has no save RAM at all. readLow() and writeLow() use it to claim
    // $7000-$7FFF, so that reads there give open bus and writes are dropped.
    bool smallRam() const { return wiring_.vrc4 && saveRam().size() < 8 * KIB; }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        if (!hasSaveRam() && !wiring_.vrc4 && address < 0x7000) {
            // With $60 on the bus and the latch set, the read gives $61.
            value = uint8_t((openBus(address) & 0xFE) | latch_);
            return true;
        }
        if (address >= 0x7000 && smallRam()) {
            value = openBus(address);
            return true;
        }
        return false;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000)
            return false;
        if (!hasSaveRam() && !wiring_.vrc4 && address < 0x7000)
            latch_ = value & 1;
        // A latch write still returns false, because smallRam() requires vrc4.
        return address >= 0x7000 && smallRam();
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t banks = prgSize() / (8 * KIB);
        // control_ gets undefined bits at reset on VRC2 too, where no register write can change
        // them, so the vrc4 test is what keeps the swap off there.
        const bool swapped = wiring_.vrc4 && (control_ & 2);
        uint32_t bank;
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
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        uint32_t bank = chr_[address >> 10];
        // The shift is applied on lookup and chr_ keeps the number as written: a stored 5 maps
        // bank 2.
        if (!wiring_.vrc4 && mapper() == 22)
            bank >>= 1;
        return bank * KIB + (address & 0x03FF);
    }

    // The mask matters on VRC2 before the first $9000 write: reset leaves two undefined bits in
    // mirror_, and bit 1 would select a one-screen mode.
    Mirroring mirroring() const override { return fourWay(wiring_.vrc4 ? mirror_ : (mirror_ & 1)); }

    bool saveRamEnabled() const override { return !wiring_.vrc4 || (control_ & 1); }

private:
    VrcWiring wiring_;
    uint8_t prg0_ = 0, prg1_ = 0;
    uint16_t chr_[8] = {};
    uint8_t mirror_ = 0, control_ = 0, latch_ = 0;
};

// VRC1: registers every $1000, 4 KiB CHR banks with their bit 4 in $9000.
class Vrc1Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& p : prg_)
            p = undefinedValue() & 0x0F;
        for (uint8_t& c : chr_)
            c = undefinedValue() & 0x1F;
        mirror_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF000) {
        case 0x8000:
            prg_[0] = value & 0x0F;
            break;
        case 0xA000:
            prg_[1] = value & 0x0F;
            break;
        case 0xC000:
            prg_[2] = value & 0x0F;
            break;
        case 0x9000:
            mirror_ = value & 1;
            // Bit 1 of the value moves to bit 4 of the first bank and bit 2 to bit 4 of the
            // second, so $06 sets $10 in both. The low four bits are kept because $E000 and $F000
            // write them separately, and those cases keep bit 4 in turn.
            chr_[0] = uint8_t((chr_[0] & 0x0F) | (value & 2) << 3);
            chr_[1] = uint8_t((chr_[1] & 0x0F) | (value & 4) << 2);
            break;
        case 0xE000:
            chr_[0] = uint8_t((chr_[0] & 0x10) | (value & 0x0F));
            break;
        case 0xF000:
            chr_[1] = uint8_t((chr_[1] & 0x10) | (value & 0x0F));
            break;
        default:
            break;
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        // This local hides the window() helper from families.h, so the offset is spelled out
        // below. Slot 3 must be caught before prg_ is indexed, as the array has three entries.
        const unsigned window = (address - 0x8000u) >> 13;
        const uint32_t bank = window == 3 ? prgSize() / (8 * KIB) - 1 : prg_[window];
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return chr_[address >> 12] * 4 * KIB + (address & 0x0FFF);
    }

    Mirroring mirroring() const override {
        // A four-screen header overrides the $9000 bit, which is still stored but has no effect.
        if (headerMirroring_ == Mirroring::FourScreen)
            return headerMirroring_;
        return mirror_ ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t prg_[3] = {};
    uint8_t chr_[2] = {};
    uint8_t mirror_ = 0;
};

// VRC3: a 16 KiB PRG bank at $F000, CHR RAM, RAM at $6000 without an enable.
class Vrc3Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { prg_ = undefinedValue() & 7; }

    void writeRegister(uint16_t address, uint8_t value) override {
        if ((address & 0xF000) == 0xF000)
            prg_ = value & 7;
        // $8000-$D000: the IRQ, which has nothing to do here
    }

    uint32_t prgOffset(uint16_t address) const override {
        // Three register bits reach eight banks, or 128 KiB; at that size the fixed bank at $C000
        // is 128 / 16 - 1 = 7.
        const uint32_t bank = address < 0xC000 ? prg_ : prgSize() / (16 * KIB) - 1;
        return bank * 16 * KIB + (address & 0x3FFF);
    }

private:
    uint8_t prg_ = 0;
};

// VRC6a (24) / VRC6b (26, A0 and A1 swapped). Only the PPU mode the games use is modelled:
// $B003 bits 1-0 = 0 with bit 5 set gives eight 1 KiB banks; any other mode reads open bus.
class Vrc6Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        prg16_ = undefinedValue() & 0x0F;
        prg8_ = undefinedValue() & 0x1F;
        for (uint8_t& c : chr_)
            c = undefinedValue();
        control_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        int index = address & 3;
        // Exchanges the two low bits for mapper 26: $D001 becomes index 2 and $D002 index 1, while
        // 0 and 3 stay put, so $B003 is the control register on both boards.
        if (mapper() == 26)
            index = ((index & 1) << 1) | (index >> 1);
        switch (address & 0xF000) {
        case 0x8000:
            prg16_ = value & 0x0F;
            break;
        case 0xB000:
            if (index == 3)
                control_ = value;
            break; // the other $B000 addresses: sound
        case 0xC000:
            prg8_ = value & 0x1F;
            break;
        case 0xD000:
            chr_[index] = value;
            break;
        case 0xE000:
            chr_[4 + index] = value;
            break;
        default:
            break; // sound at $9000-$B002, IRQ at $F000
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        // The two registers count in different units: prg16_ = 3 and prg8_ = 6 both point at ROM
        // offset $C000.
        if (address < 0xC000)
            return prg16_ * 16 * KIB + (address & 0x3FFF);
        const uint32_t bank = address < 0xE000 ? prg8_ : prgSize() / (8 * KIB) - 1;
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        // Only bits 5, 1 and 0 are compared, so mirroring and RAM enable do not interfere: $A4
        // passes, $21 does not. As control_ is undefined after reset, CHR may stay undriven until
        // the program writes $B003.
        if ((control_ & 0x23) != 0x20)
            return NOT_DRIVEN;
        return chr_[address >> 10] * KIB + (address & 0x03FF);
    }

    // fourWay() masks off what the shift leaves above the mirroring bits: $24 >> 2 is 9, and 9 & 3
    // = 1 is horizontal.
    Mirroring mirroring() const override { return fourWay(control_ >> 2); }

    bool saveRamEnabled() const override { return control_ & 0x80; }

private:
    uint8_t prg16_ = 0, prg8_ = 0;
    uint8_t chr_[8] = {};
    uint8_t control_ = 0;
};

// VRC7: the second register of each $1000 block answers on A4 (VRC7a, submapper 2) or A3
// (VRC7b, submapper 1; also the unknown submapper 0).
class Vrc7Board final : public Board {
public:
    using Board::Board;

protected:
    // Returned as an address mask. The second PRG register is therefore at $8010 for submapper 2
    // and at $8008 otherwise.
    uint16_t selectLine() const { return submapper() == 2 ? 0x10 : 0x08; }

    void resetRegisters() override {
        for (uint8_t& p : prg_)
            p = undefinedValue() & 0x3F;
        for (uint8_t& c : chr_)
            c = undefinedValue();
        control_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const int index = (address & selectLine()) ? 1 : 0;
        // With submapper 1, $D008 is block 5 and index 1, which gives chr_[(5 - 2) * 2 + 1], the
        // last of the eight banks. The limits on block in the branches below keep that index
        // within the array.
        const unsigned block = (address - 0x8000u) >> 12; // 0-7
        if (block == 0)
            prg_[index] = value & 0x3F;
        else if (block == 1 && index == 0)
            prg_[2] = value & 0x3F; // $9010 / $9030: sound on VRC7a
        else if (block >= 2 && block <= 5)
            chr_[(block - 2) * 2 + index] = value;
        else if (block == 6 && index == 0)
            control_ = value;
        // the rest: IRQ
    }

    uint32_t prgOffset(uint16_t address) const override {
        const unsigned window = (address - 0x8000u) >> 13;
        // The fixed slot is tested first because prg_ has no fourth entry.
        const uint32_t bank = window == 3 ? prgSize() / (8 * KIB) - 1 : prg_[window];
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return chr_[address >> 10] * KIB + (address & 0x03FF);
    }

    // control_ holds the whole $E000 byte and fourWay() uses just its low two bits: $81 means
    // horizontal mirroring with the RAM enabled.
    Mirroring mirroring() const override { return fourWay(control_); }

    bool saveRamEnabled() const override { return control_ & 0x80; }

private:
    uint8_t prg_[3] = {};
    uint8_t chr_[8] = {};
    uint8_t control_ = 0;
};

} // namespace

void addKonamiBoards(std::vector<BoardType>& table) {
    table.push_back({21, "VRC4", makeBoard<VrcBoard>, 0, 0, 0, {{"vrc4a", 1}, {"vrc4c", 2}}});
    table.push_back({22, "VRC2a", makeBoard<VrcBoard>, 0, 0, 0, {}});
    // The submapper numbers have to agree with vrcWiring(), where 3 is the one that clears vrc4
    // for mappers 23 and 25.
    table.push_back({23,
                     "VRC2/VRC4",
                     makeBoard<VrcBoard>,
                     0,
                     0,
                     0,
                     {{"vrc4f", 1}, {"vrc4e", 2}, {"vrc2b", 3}}});
    table.push_back({25,
                     "VRC2/VRC4",
                     makeBoard<VrcBoard>,
                     0,
                     0,
                     0,
                     {{"vrc4b", 1}, {"vrc4d", 2}, {"vrc2c", 3}}});
    table.push_back({24, "VRC6a", makeBoard<Vrc6Board>, 0, 0, 0, {}});
    // Shares its class with mapper 24; Vrc6Board checks mapper() on each register write to apply
    // the swapped lines.
    table.push_back({26, "VRC6b", makeBoard<Vrc6Board>, 0, 0, 0, {}});
    table.push_back({73, "VRC3", makeBoard<Vrc3Board>, 0, 0, 0, {}});
    table.push_back({75, "VRC1", makeBoard<Vrc1Board>, 0, 0, 0, {}});
    table.push_back({85, "VRC7", makeBoard<Vrc7Board>, 0, 0, 0, {{"vrc7b", 1}, {"vrc7a", 2}}});
}
