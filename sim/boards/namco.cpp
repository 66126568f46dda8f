// Namco's boards: the Namco 108 family (206 and its CHR wirings 76, 88, 95, 154), the Namco
// 129/163 (19) and the cut-down Namco 175/340 (210).

#include "families.h"

namespace {

// Namco 108 (DxROM): the MMC3 register pair fixed to its mode 0, no IRQ, no RAM. The mapper
// number picks the CHR wiring; submapper 1 of 206 wires a 32 KiB PRG ROM straight to the CPU.
class Namco108Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        select_ = undefinedValue() & 7;
        page_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (mapper() == 154)
            page_ = (value >> 6) & 1; // any write, whatever the address
        if (address >= 0xA000)
            return;
        if (address & 1)
            regs_[select_] = value;
        else
            select_ = value & 7;
    }

    uint32_t prgOffset(uint16_t address) const override {
        if (mapper() == 206 && submapper() == 1)
            return address - 0x8000u;
        const uint32_t banks = prgSize() / (8 * KIB);
        uint32_t bank;
        switch ((address >> 13) & 3) {
        case 0:
            bank = regs_[6] & 0x0F;
            break;
        case 1:
            bank = regs_[7] & 0x0F;
            break;
        case 2:
            bank = banks - 2;
            break;
        default:
            bank = banks - 1;
            break;
        }
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        if (mapper() == 76) // R2-R5: four 2 KiB banks
            return (regs_[2 + (address >> 11)] & 0x3F) * 2 * KIB + (address & 0x07FF);
        uint32_t offset;
        if (address < 0x1000)
            offset = (regs_[address >> 11] & 0x3E) * KIB + (address & 0x07FF);
        else
            offset = (regs_[2 + ((address - 0x1000) >> 10)] & 0x3F) * KIB + (address & 0x03FF);
        if (mapper() == 88 || mapper() == 154) // CHR A16 = PPU A12
            offset = (offset & 0xFFFF) | (address & 0x1000 ? 0x10000u : 0);
        return offset;
    }

    // 95: R0 bit 5 pages $2000-$27FF, R1 bit 5 $2800-$2FFF.
    int nametablePage(uint16_t address) const override {
        if (mapper() == 95)
            return (regs_[(address >> 11) & 1] >> 5) & 1;
        return Board::nametablePage(address);
    }
    Mirroring mirroring() const override {
        if (mapper() == 154)
            return page_ ? Mirroring::SingleHigh : Mirroring::SingleLow;
        return headerMirroring_;
    }

private:
    uint8_t regs_[8] = {};
    uint8_t select_ = 0;
    uint8_t page_ = 0;
};

// Namco 129/163. Registers $800 bytes wide. The 128-byte chip RAM sits behind the data port
// $4800 at the address in $F800; it is the save when the battery has no WRAM beside it (a save
// of 128 bytes), otherwise the save is the WRAM at $6000-$7FFF, guarded by the $F800 nibble.
// CHR values $E0-$FF pick nametable RAM unless $E800 bit 6/7 says ROM; the model keeps that
// RAM as the board's extra 2 KiB.
class Namco163Board final : public Board {
public:
    using Board::Board;

protected:
    bool saveInChip() const { return saveRam().size() > 0 && saveRam().size() <= 128; }
    uint8_t& chipRam(uint8_t index) {
        return saveInChip() ? saveRam()[index % saveRam().size()] : chipRam_[index];
    }

    void resetRegisters() override {
        for (uint8_t& r : chr_)
            r = undefinedValue();
        for (uint8_t& r : nametable_)
            r = undefinedValue();
        for (uint8_t& r : prg_)
            r = undefinedValue();
        ramAddress_ = undefinedValue();
        irqLow_ = irqHigh_ = 0;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        switch (address & 0xF800) {
        case 0x4800:
            value = chipRam(ramAddress_ & 0x7F);
            advance();
            return true;
        case 0x5000:
            value = irqLow_;
            return true;
        case 0x5800:
            value = irqHigh_;
            return true;
        default:
            return false;
        }
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        switch (address & 0xF800) {
        case 0x4800:
            chipRam(ramAddress_ & 0x7F) = value;
            advance();
            return true;
        case 0x5000:
            irqLow_ = value;
            return true;
        case 0x5800:
            irqHigh_ = value;
            return true;
        default:
            break;
        }
        if (address >= 0x6000 && hasSaveRam() && !saveInChip()) {
            if (wramWritable(address))
                saveRam()[(address - 0x6000u) % saveRam().size()] = value;
            return true;
        }
        return false;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const unsigned slot = (address - 0x8000u) >> 11; // 0-15
        if (slot < 8)
            chr_[slot] = value;
        else if (slot < 12)
            nametable_[slot - 8] = value;
        else if (slot < 15)
            prg_[slot - 12] = value;
        else
            ramAddress_ = value;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const unsigned window = (address - 0x8000u) >> 13;
        const uint32_t bank = window == 3 ? prgSize() / (8 * KIB) - 1 : (prg_[window] & 0x3F);
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    bool nametableAsChr(uint16_t address) const {
        const uint8_t value = chr_[address >> 10];
        const uint8_t romBit = address < 0x1000 ? 0x40 : 0x80;
        return value >= 0xE0 && !(prg_[1] & romBit);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return chr_[address >> 10] * KIB + (address & 0x03FF);
    }
    bool chrRamAt(uint16_t address) const override { return chrIsRam() || nametableAsChr(address); }
    uint32_t chrRamOffset(uint16_t address) const override {
        if (chrIsRam())
            return address & 0x1FFF;
        return (chr_[address >> 10] & 1) * KIB + (address & 0x03FF);
    }

    // Values $E0-$FF: nametable RAM page in bit 0. Below, CHR ROM as nametables, which is not
    // modelled: the header's mirroring answers.
    int nametablePage(uint16_t address) const override {
        const uint8_t r = nametable_[(address >> 10) & 3];
        return r >= 0xE0 ? r & 1 : Board::nametablePage(address);
    }

    bool saveRamEnabled() const override { return !saveInChip(); }
    // Writes need %0100 in the upper nibble of $F800; bits 0-3 guard the four 2 KiB quarters.
    bool wramWritable(uint16_t address) const {
        return (ramAddress_ & 0xF0) == 0x40 && !(ramAddress_ & (1 << ((address >> 11) & 3)));
    }

private:
    void advance() {
        if (ramAddress_ & 0x80)
            ramAddress_ = uint8_t(0x80 | ((ramAddress_ + 1) & 0x7F));
    }

    uint8_t chr_[8] = {};
    uint8_t nametable_[4] = {};
    uint8_t prg_[3] = {};
    uint8_t ramAddress_ = 0;
    uint8_t irqLow_ = 0, irqHigh_ = 0;
    uint8_t chipRam_[128] = {};
};

// Namco 175 (submapper 1: RAM enable at $C000) and 340 (submapper 2: mirroring in $E000).
class Namco175Board final : public Board {
public:
    using Board::Board;

protected:
    bool n340() const { return submapper() == 2; }

    void resetRegisters() override {
        for (uint8_t& r : chr_)
            r = undefinedValue();
        for (uint8_t& r : prg_)
            r = undefinedValue();
        ramEnable_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const unsigned slot = (address - 0x8000u) >> 11;
        if (slot < 8)
            chr_[slot] = value;
        else if (slot == 8)
            ramEnable_ = value & 1;
        else if (slot >= 12 && slot < 15)
            prg_[slot - 12] = value;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const unsigned window = (address - 0x8000u) >> 13;
        const uint32_t bank = window == 3 ? prgSize() / (8 * KIB) - 1 : (prg_[window] & 0x3F);
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return chr_[address >> 10] * KIB + (address & 0x03FF);
    }

    Mirroring mirroring() const override {
        if (!n340())
            return headerMirroring_;
        static const Mirroring modes[4] = {Mirroring::SingleLow, Mirroring::Vertical,
                                           Mirroring::SingleHigh, Mirroring::Horizontal};
        return modes[prg_[0] >> 6];
    }

    bool saveRamEnabled() const override { return !n340() && ramEnable_; }

private:
    uint8_t chr_[8] = {};
    uint8_t prg_[3] = {};
    uint8_t ramEnable_ = 0;
};

} // namespace

void addNamcoBoards(std::vector<BoardType>& table) {
    table.push_back(
        {206, "Namco 108", makeBoard<Namco108Board>, 0, 0, 0, {{"dxrom", 0}, {"3407", 1}}});
    table.push_back({76, "NAMCOT-3446", makeBoard<Namco108Board>, 0, 0, 0, {}});
    table.push_back({88, "Namco 108 CHR A16", makeBoard<Namco108Board>, 0, 0, 0, {}});
    table.push_back({95, "NAMCOT-3425", makeBoard<Namco108Board>, 0, 0, 0, {}});
    table.push_back({154, "NAMCOT-3453", makeBoard<Namco108Board>, 0, 0, 0, {}});
    table.push_back({19, "Namco 163", makeBoard<Namco163Board>, 0, 0, 2 * KIB, {}});
    table.push_back(
        {210, "Namco 175/340", makeBoard<Namco175Board>, 0, 0, 0, {{"n175", 1}, {"n340", 2}}});
}
