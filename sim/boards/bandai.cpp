// Bandai's FCG-1/2 and LZ93D50 boards (mappers 16, 153, 157, 159): 1 KiB CHR banks, a 16 KiB
// PRG bank at $8000 and the last 16 KiB fixed at $C000; saves in a serial EEPROM clocked through
// $800D, or (153) battery RAM. Also the latch boards of Oeka Kids (96) and Karaoke Studio (188).

#include "families.h"

#include "eeprom.h"

#include <memory>

namespace {

// Register offsets (address bits 3-0).
constexpr int PRG_BANK = 8;
constexpr int MIRRORING = 9;
constexpr int EEPROM_CONTROL = 0xD;
// $800D bits.
constexpr uint8_t SCL = 0x20;
constexpr uint8_t SDA = 0x40;
constexpr uint8_t SDA_RELEASED = 0x80;

// Mapper 16 answers at $6000-$7FFF (FCG-1/2, submapper 4), at $8000-$FFFF (LZ93D50,
// submapper 5) or, when the chip is unknown (submapper 0), at both; 159 is an LZ93D50 with an
// X24C01, 16's LZ93D50 carts a 24C02, as does the Datach base unit (157, CHR RAM; the second
// EEPROM of Battle Rush is not modelled). EEPROM data reads back in bit 4 of $6000-$7FFF while the
// chip has released SDA; the other bits are open bus.
class FcgBoard : public Board {
public:
    FcgBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Board(cart, clock, timing) {
        if (hasSaveRam() && mapper() != 153)
            eeprom_ = std::make_unique<SerialEeprom>(mapper() == 159 ? SerialEeprom::Kind::X24C01
                                                                     : SerialEeprom::Kind::C24C02,
                                                     saveRam(), clock);
    }

protected:
    bool lowRegisters() const { return mapper() == 16 && submapper() != 5; }
    bool highRegisters() const { return mapper() != 16 || submapper() != 4; }

    void resetRegisters() override {
        for (uint8_t& r : registers_)
            r = undefinedValue();
        registers_[EEPROM_CONTROL] = 0;
        if (eeprom_) {
            eeprom_->reset();
            eeprom_->setLines(true, true);
        }
    }

    virtual void write(int reg, uint8_t value) {
        registers_[reg] = value;
        if (reg == EEPROM_CONTROL && eeprom_)
            eeprom_->setLines(value & SCL, (value & SDA_RELEASED) || (value & SDA));
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (highRegisters())
            write(address & 0x0F, value);
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000 || mapper() == 153)
            return false;
        if (lowRegisters())
            write(address & 0x0F, value);
        return true;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000 || mapper() == 153)
            return false;
        value = openBus(address);
        if (eeprom_ && (registers_[EEPROM_CONTROL] & SDA_RELEASED))
            value = uint8_t((value & ~0x10) | (eeprom_->sdaOut() ? 0x10 : 0));
        return true;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t bank = address < 0xC000 ? (registers_[PRG_BANK] & 0x0F) : 0x0F;
        return bank * 16 * KIB + (address & 0x3FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return registers_[(address >> 10) & 7] * KIB + (address & 0x03FF);
    }

    Mirroring mirroring() const override { return fourWay(registers_[MIRRORING]); }

    // The EEPROM is no memory at $6000: only the $800D lines reach it.
    bool saveRamEnabled() const override { return false; }

    uint8_t registers_[16] = {};

private:
    std::unique_ptr<SerialEeprom> eeprom_;
};

// Mapper 153 (BA-JUMP2): the outputs of CHR registers 0-3 are PRG A18 for the whole of
// $8000-$FFFF, picked by PPU A11-A10; $800D bit 5 switches the 8 KiB battery RAM on.
class Jump2Board final : public FcgBoard {
public:
    using FcgBoard::FcgBoard;

protected:
    void onPpuAddress(uint16_t address) override { ppuAddress_ = address; }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t outer = registers_[(ppuAddress_ >> 10) & 3] & 1;
        return outer * 256 * KIB + FcgBoard::prgOffset(address);
    }

    uint32_t chrOffset(uint16_t address) const override { return address & 0x1FFF; }
    bool saveRamEnabled() const override { return registers_[EEPROM_CONTROL] & SCL; }

private:
    uint16_t ppuAddress_ = 0;
};

// Oeka Kids (96): a 74161 with bus conflicts (bits 1-0 the 32 KiB PRG bank, bit 2 the CHR RAM
// half) and a PPU-side latch that keeps A9-A8 whenever the PPU address enters $2000-$2FFF:
// the 4 KiB page at $0000; $1000-$1FFF always shows page 3 of the half.
class OekaKidsBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        latch_ = undefinedValue();
        page_ = undefinedValue() & 3;
    }
    bool hasBusConflicts() const override { return true; }
    void writeRegister(uint16_t, uint8_t value) override { latch_ = value; }

    void onPpuAddress(uint16_t address) override {
        const bool inside = (address & 0x3000) == 0x2000;
        if (inside && !inside_)
            page_ = (address >> 8) & 3;
        inside_ = inside;
    }

    uint32_t prgOffset(uint16_t address) const override {
        return (latch_ & 3) * 32 * KIB + (address & 0x7FFF);
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        const uint32_t page = ((latch_ >> 2) & 1) * 4 + (address < 0x1000 ? page_ : 3);
        return page * 4 * KIB + (address & 0x0FFF);
    }
    Mirroring mirroring() const override { return Mirroring::Vertical; }

private:
    uint8_t latch_ = 0, page_ = 0;
    bool inside_ = false;
};

// Karaoke Studio (188): a latch with bus conflicts; bits 3-0 the 16 KiB bank at $8000, bit 4
// the game's own ROM (1) or the expansion cartridge's (0), bit 5 the mirroring. A 256 KiB image
// is the 128 KiB game ROM and a 128 KiB expansion; a smaller one has no expansion, whose side
// reads open bus. $C000 is the last 16 KiB of the game ROM. $6000-$7FFF reads buttons and
// microphone in bits 2-0 (1: not pressed, silent).
class KaraokeBoard final : public Board {
public:
    using Board::Board;

protected:
    uint32_t internalSize() const { return prgSize() > 128 * KIB ? 128 * KIB : prgSize(); }

    void resetRegisters() override { latch_ = undefinedValue(); }
    bool hasBusConflicts() const override { return true; }
    void writeRegister(uint16_t, uint8_t value) override { latch_ = value & 0x7F; }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        value = uint8_t((openBus(address) & 0xF8) | 0x07);
        return true;
    }

    uint32_t prgOffset(uint16_t address) const override {
        if (address >= 0xC000)
            return internalSize() - 16 * KIB + (address & 0x3FFF);
        const uint32_t inBank = (latch_ & 0x0F) * 16 * KIB + (address & 0x3FFF);
        if (latch_ & 0x10)
            return inBank % internalSize();
        if (prgSize() <= 128 * KIB)
            return NOT_DRIVEN;
        return 128 * KIB + inBank % (prgSize() - 128 * KIB);
    }
    Mirroring mirroring() const override {
        return (latch_ & 0x20) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t latch_ = 0;
};

} // namespace

void addBandaiBoards(std::vector<BoardType>& table) {
    table.push_back(
        {16, "Bandai FCG", makeBoard<FcgBoard>, 256, 0, 0, {{"fcg", 4, 0}, {"lz93d50", 5, 256}}});
    table.push_back({96, "Bandai Oeka Kids", makeBoard<OekaKidsBoard>, 0, 32 * KIB, 0, {}});
    table.push_back({153, "Bandai LZ93D50 + SRAM", makeBoard<Jump2Board>, 0, 0, 0, {}});
    table.push_back({157, "Bandai Datach", makeBoard<FcgBoard>, 256, 0, 0, {}});
    table.push_back({159, "Bandai LZ93D50 + X24C01", makeBoard<FcgBoard>, 128, 0, 0, {}});
    table.push_back({188, "Bandai Karaoke Studio", makeBoard<KaraokeBoard>, 0, 0, 0, {}});
}
