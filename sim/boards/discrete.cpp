// Discrete-logic boards: one or two latches, no ASIC. Those with the latch in $8000-$FFFF have
// bus conflicts (the base ANDs the written value with the ROM's byte).

#include "families.h"

namespace {

// A single latch written through $8000-$FFFF, undefined at power-on.
class LatchBoard : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    void writeRegister(uint16_t, uint8_t value) override { reg_ = value; }
    bool hasBusConflicts() const override { return true; }
    uint32_t lastBank16() const { return prgSize() / (16 * KIB) - 1; }

    uint8_t reg_ = 0;
};

// NROM: 16 KiB PRG mirrored or 32 KiB, 8 KiB CHR; no registers. Family BASIC's 2 or 4 KiB of
// battery RAM at $6000 is mirrored through $7FFF by the base.
class NromBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {}
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
};

// UxROM: 16 KiB at $8000 from the latch, the last 16 KiB fixed at $C000.
class UxromBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? reg_ : lastBank16(), 16 * KIB, address);
    }
};

// Mapper 180 (UNROM with an AND gate): first 16 KiB fixed at $8000, bits 2-0 at $C000.
class Mapper180Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? 0 : reg_ & 7, 16 * KIB, address);
    }
};

// Mapper 94 (UN1ROM): bits 4-2 pick the 16 KiB at $8000.
class Un1romBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? (reg_ >> 2) & 7 : lastBank16(), 16 * KIB, address);
    }
};

// CNROM: fixed PRG, 8 KiB CHR bank in bits 3-0 (bits 1-0 on 32 KiB boards). Boards with
// security diodes (the simulator's submappers 8-11) feed bit 4 to CHR A12 and bit 5 to CHR A10
// through diodes: a bit away from its diode's blocking level (submapper bits 0 and 1) forces
// that address line to the bit's level.
class CnromBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
    uint32_t chrOffset(uint16_t address) const override {
        uint32_t a = address & 0x1FFF;
        if (submapper() >= 8 && submapper() <= 11) {
            const int blocking = submapper() - 8;
            const bool c = reg_ & 0x10, d = reg_ & 0x20;
            if (c != bool(blocking & 1))
                a = c ? (a | 0x1000) : (a & ~0x1000u);
            if (d != bool(blocking & 2))
                a = d ? (a | 0x0400) : (a & ~0x0400u);
        }
        return window(reg_ & 0x0F, 8 * KIB, uint16_t(a));
    }
};

// Mapper 185: CNROM whose CHR ROM answers only when bits 1-0 hold its chip-select value
// (submappers 4-7 name the values 0-3; without one the value is 0).
class Mapper185Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
    uint32_t chrOffset(uint16_t address) const override {
        const int wanted = submapper() >= 4 && submapper() <= 7 ? submapper() - 4 : 0;
        return (reg_ & 3) == wanted ? (address & 0x1FFFu) : NOT_DRIVEN;
    }
};

// AxROM: 32 KiB bank in bits 3-0, one-screen page in bit 4. ANROM/AN1ROM (submapper 1) gate
// the ROM off during writes; AMROM and the AOROMs that conflict are the default.
class AxromBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    bool hasBusConflicts() const override { return submapper() != 1; }
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_ & 0x0F, 32 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x10) ? Mirroring::SingleHigh : Mirroring::SingleLow;
    }
};

// Color Dreams: bits 1-0 the 32 KiB PRG bank, bits 7-4 the 8 KiB CHR bank.
class ColorDreamsBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_ & 3, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ >> 4, 8 * KIB, address);
    }
};

// CPROM: 16 KiB of CHR RAM; $0000-$0FFF always page 0, $1000-$1FFF the page in bits 1-0.
class CpromBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
    uint32_t chrRamOffset(uint16_t address) const override {
        return window(address < 0x1000 ? 0 : reg_ & 3, 4 * KIB, address);
    }
};

// Mapper 34 is two boards. BNROM (submapper 2, or CHR RAM without a submapper): the latch's
// value is the 32 KiB bank. NINA-001 (submapper 1, or CHR ROM): $7FFD PRG bank, $7FFE/$7FFF
// 4 KiB CHR banks, all three inside 8 KiB of work RAM that keeps what was written.
class Mapper34Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    bool nina() const { return submapper() == 1 || (submapper() != 2 && !chrIsRam()); }

    void resetRegisters() override {
        reg_ = undefinedValue();
        chr0_ = undefinedValue();
        chr1_ = undefinedValue();
        if (workRam_.empty())
            workRam_.assign(8 * KIB, 0);
    }
    bool hasBusConflicts() const override { return !nina(); }
    void writeRegister(uint16_t address, uint8_t value) override {
        if (!nina())
            LatchBoard::writeRegister(address, value);
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (!nina() || address < 0x6000)
            return false;
        workRam_[address & 0x1FFF] = value;
        if (address == 0x7FFD)
            reg_ = value;
        else if (address == 0x7FFE)
            chr0_ = value;
        else if (address == 0x7FFF)
            chr1_ = value;
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if (!nina() || address < 0x6000)
            return false;
        value = workRam_[address & 0x1FFF];
        return true;
    }
    uint32_t prgOffset(uint16_t address) const override {
        return window(nina() ? reg_ & 3 : reg_, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window((address < 0x1000 ? chr0_ : chr1_) & 0x0F, 4 * KIB, address);
    }

private:
    uint8_t chr0_ = 0, chr1_ = 0;
    std::vector<uint8_t> workRam_;
};

// GxROM: bits 5-4 (7-4 oversize) the 32 KiB PRG bank, bits 1-0 (3-0) the 8 KiB CHR bank.
class GxromBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_ >> 4, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ & 0x0F, 8 * KIB, address);
    }
};

// Mappers 70 and 152 (Bandai): 16 KiB PRG at $8000 from bits 7-4 (152: 6-4, bit 7 the
// one-screen page), the last 16 KiB fixed; 8 KiB CHR from bits 3-0.
class BandaiLatchBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    bool oneScreen() const { return mapper() == 152; }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t bank = oneScreen() ? (reg_ >> 4) & 7 : reg_ >> 4;
        return window(address < 0xC000 ? bank : lastBank16(), 16 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ & 0x0F, 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        if (!oneScreen())
            return headerMirroring_;
        return (reg_ & 0x80) ? Mirroring::SingleHigh : Mirroring::SingleLow;
    }
};

// Mapper 71 (Camerica): $C000-$FFFF bits 3-0 the 16 KiB at $8000, the last fixed; Fire Hawk
// (submapper 1) takes a one-screen page from bit 4 of writes to $9000-$9FFF. No conflicts.
class CamericaBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        bank_ = undefinedValue();
        page_ = undefinedValue() & 0x10;
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        if (address >= 0xC000)
            bank_ = value & 0x0F;
        else if (address >= 0x9000 && address < 0xA000)
            page_ = value & 0x10;
    }
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? bank_ : prgSize() / (16 * KIB) - 1, 16 * KIB, address);
    }
    Mirroring mirroring() const override {
        if (submapper() != 1)
            return headerMirroring_;
        return page_ ? Mirroring::SingleHigh : Mirroring::SingleLow;
    }

private:
    uint8_t bank_ = 0, page_ = 0;
};

// Mappers 72 and 92 (Jaleco JF-17 / JF-19): bits 3-0 load into the PRG bank when bit 7 goes
// from 0 to 1 and into the CHR bank when bit 6 does. 72 switches $8000 (last 16 KiB fixed at
// $C000), 92 switches $C000 (first 16 KiB fixed at $8000).
class JalecoEdgeBoard final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    void resetRegisters() override {
        reg_ = undefinedValue();
        prg_ = undefinedValue() & 0x0F;
        chr_ = undefinedValue() & 0x0F;
    }
    void writeRegister(uint16_t, uint8_t value) override {
        if ((value & 0x80) && !(reg_ & 0x80))
            prg_ = value & 0x0F;
        if ((value & 0x40) && !(reg_ & 0x40))
            chr_ = value & 0x0F;
        reg_ = value;
    }
    uint32_t prgOffset(uint16_t address) const override {
        if (mapper() == 92)
            return window(address < 0xC000 ? 0 : prg_, 16 * KIB, address);
        return window(address < 0xC000 ? prg_ : lastBank16(), 16 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override { return window(chr_, 8 * KIB, address); }

private:
    uint8_t prg_ = 0, chr_ = 0;
};

// Mapper 77 (Napoleon Senki): bits 3-0 the 32 KiB PRG bank, bits 7-4 the 2 KiB CHR ROM bank at
// PPU $0000-$07FF; an 8 KiB SRAM serves $0800-$1FFF (and, on the real board, the extra
// nametables).
class Mapper77Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_ & 0x0F, 32 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ >> 4, 2 * KIB, address);
    }
    bool chrRamAt(uint16_t address) const override { return chrIsRam() || address >= 0x0800; }
};

// Mapper 78: bits 2-0 the 16 KiB at $8000 (last fixed), bit 3 mirroring, bits 7-4 the 8 KiB
// CHR bank. Holy Diver (submapper 3, the default): bit 3 = 1 vertical; Cosmo Carrier
// (submapper 1): one-screen page.
class Mapper78Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? reg_ & 7 : lastBank16(), 16 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(reg_ >> 4, 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        const bool set = reg_ & 0x08;
        if (submapper() == 1)
            return set ? Mirroring::SingleHigh : Mirroring::SingleLow;
        return set ? Mirroring::Vertical : Mirroring::Horizontal;
    }
};

// Mapper 89 (Sunsoft-2, Sunsoft-3 PCB): bits 6-4 the 16 KiB at $8000 (last fixed), bit 3 the
// one-screen page, CHR bank = bit 7 (as bit 3) and bits 2-0.
class Mapper89Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? (reg_ >> 4) & 7 : lastBank16(), 16 * KIB, address);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return window(((reg_ >> 4) & 8) | (reg_ & 7), 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x08) ? Mirroring::SingleHigh : Mirroring::SingleLow;
    }
};

// Mapper 93 (Sunsoft-2, Sunsoft-3R PCB): bits 6-4 the 16 KiB at $8000 (last fixed); bit 0
// enables the CHR RAM (0: nothing drives the PPU bus).
class Mapper93Board final : public LatchBoard {
public:
    using LatchBoard::LatchBoard;

protected:
    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? (reg_ >> 4) & 7 : lastBank16(), 16 * KIB, address);
    }
    bool chrRamAt(uint16_t) const override { return chrIsRam() && (reg_ & 1); }
    uint32_t chrOffset(uint16_t address) const override {
        return chrIsRam() ? NOT_DRIVEN : address & 0x1FFFu;
    }
};

// Mapper 97 (Irem TAM-S1): writes to $8000-$BFFF put bits 3-0 as the 16 KiB bank at $C000;
// $8000-$BFFF shows the last 16 KiB; bit 7 chooses vertical (1) or horizontal mirroring. The
// ROM is off during register writes: no conflicts.
class Mapper97Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    void writeRegister(uint16_t address, uint8_t value) override {
        if (address < 0xC000)
            reg_ = value;
    }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t last = prgSize() / (16 * KIB) - 1;
        return window(address < 0xC000 ? last : reg_ & 0x0F, 16 * KIB, address);
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x80) ? Mirroring::Vertical : Mirroring::Horizontal;
    }

private:
    uint8_t reg_ = 0;
};

// Mapper 79 (AVE NINA-03/06): the latch at $4100 with mask $E100 (A8 set, $4200 is not a
// mirror): bit 3 the 32 KiB PRG bank, bits 2-0 the 8 KiB CHR bank.
class Nina03Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    bool writeLow(uint16_t address, uint8_t value) override {
        if ((address & 0xE100) != 0x4100)
            return false;
        reg_ = value;
        return true;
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

// Latches at $6000-$7FFF, no conflicts: 86 (JF-13, $6000-$6FFF and, by a decoding flaw,
// $E000-$FFFF), 87 (CHR bits swapped), 140 (GxROM layout), 184 (Sunsoft-1, two 4 KiB CHR
// banks, the upper one forced into banks 4-7).
class LowLatchBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = undefinedValue(); }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000)
            return false;
        if (mapper() != 86 || address < 0x7000)
            reg_ = value;
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        value = openBus(address);
        return address >= 0x6000;
    }
    void writeRegister(uint16_t address, uint8_t value) override {
        if (mapper() == 86 && address >= 0xE000)
            reg_ = value;
    }
    uint32_t prgOffset(uint16_t address) const override {
        switch (mapper()) {
        case 86:
        case 140:
            return window((reg_ >> 4) & 3, 32 * KIB, address);
        default:
            return address - 0x8000u;
        }
    }
    uint32_t chrOffset(uint16_t address) const override {
        switch (mapper()) {
        case 86:
            return window(((reg_ >> 4) & 4) | (reg_ & 3), 8 * KIB, address);
        case 87:
            return window(((reg_ & 1) << 1) | ((reg_ >> 1) & 1), 8 * KIB, address);
        case 140:
            return window(reg_ & 0x0F, 8 * KIB, address);
        default: // 184
            return window(address < 0x1000 ? reg_ & 7 : ((reg_ >> 4) & 7) | 4, 4 * KIB, address);
        }
    }

private:
    uint8_t reg_ = 0;
};

} // namespace

void addDiscreteBoards(std::vector<BoardType>& table) {
    table.push_back({0, "NROM", makeBoard<NromBoard>, 0, 0, 0, {}});
    table.push_back({2, "UxROM", makeBoard<UxromBoard>, 0, 0, 0, {}});
    table.push_back({3,
                     "CNROM",
                     makeBoard<CnromBoard>,
                     0,
                     0,
                     0,
                     {{"c0d0", 8}, {"c1d0", 9}, {"c0d1", 10}, {"c1d1", 11}}});
    table.push_back({7, "AxROM", makeBoard<AxromBoard>, 0, 0, 0, {{"anrom", 1}, {"amrom", 2}}});
    table.push_back({11, "Color Dreams", makeBoard<ColorDreamsBoard>, 0, 0, 0, {}});
    table.push_back({13, "CPROM", makeBoard<CpromBoard>, 0, 16 * KIB, 0, {}});
    table.push_back(
        {34, "BNROM/NINA-001", makeBoard<Mapper34Board>, 0, 0, 0, {{"nina001", 1}, {"bnrom", 2}}});
    table.push_back({66, "GxROM", makeBoard<GxromBoard>, 0, 0, 0, {}});
    table.push_back({70, "Bandai 74161", makeBoard<BandaiLatchBoard>, 0, 0, 0, {}});
    table.push_back({71, "Camerica", makeBoard<CamericaBoard>, 0, 0, 0, {{"firehawk", 1}}});
    table.push_back({72, "JF-17", makeBoard<JalecoEdgeBoard>, 0, 0, 0, {}});
    table.push_back({77, "Irem 77", makeBoard<Mapper77Board>, 0, 0, 8 * KIB, {}});
    table.push_back({78,
                     "Irem/Jaleco 78",
                     makeBoard<Mapper78Board>,
                     0,
                     0,
                     0,
                     {{"cosmocarrier", 1}, {"holydiver", 3}}});
    table.push_back({79, "NINA-03/06", makeBoard<Nina03Board>, 0, 0, 0, {}});
    table.push_back({86, "JF-13", makeBoard<LowLatchBoard>, 0, 0, 0, {}});
    table.push_back({87, "J87", makeBoard<LowLatchBoard>, 0, 0, 0, {}});
    table.push_back({89, "Sunsoft-2 (3 PCB)", makeBoard<Mapper89Board>, 0, 0, 0, {}});
    table.push_back({92, "JF-19", makeBoard<JalecoEdgeBoard>, 0, 0, 0, {}});
    table.push_back({93, "Sunsoft-2 (3R PCB)", makeBoard<Mapper93Board>, 0, 0, 0, {}});
    table.push_back({94, "UN1ROM", makeBoard<Un1romBoard>, 0, 0, 0, {}});
    table.push_back({97, "TAM-S1", makeBoard<Mapper97Board>, 0, 0, 0, {}});
    table.push_back({140, "JF-11/14", makeBoard<LowLatchBoard>, 0, 0, 0, {}});
    table.push_back({152, "Bandai 74161 1-screen", makeBoard<BandaiLatchBoard>, 0, 0, 0, {}});
    table.push_back({180, "UNROM AND", makeBoard<Mapper180Board>, 0, 0, 0, {}});
    table.push_back({184, "Sunsoft-1", makeBoard<LowLatchBoard>, 0, 0, 0, {}});
    table.push_back({185,
                     "CNROM chip select",
                     makeBoard<Mapper185Board>,
                     0,
                     0,
                     0,
                     {{"cs0", 4}, {"cs1", 5}, {"cs2", 6}, {"cs3", 7}}});
}
