// Bandai's FCG-1/2 and LZ93D50 boards (mappers 16, 153, 159): 1 KiB CHR banks, a 16 KiB PRG
// bank at $8000 and the last 16 KiB fixed at $C000; saves in a serial EEPROM clocked through
// $800D, or (153) battery RAM.

#include "families.h"

#include "eeprom.h"

#include <memory>

namespace {

constexpr uint32_t KIB = 1024;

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
// X24C01, 16's LZ93D50 carts a 24C02. EEPROM data reads back in bit 4 of $6000-$7FFF while the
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

    Mirroring mirroring() const override {
        static const Mirroring modes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                           Mirroring::SingleLow, Mirroring::SingleHigh};
        return modes[registers_[MIRRORING] & 3];
    }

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

} // namespace

void addBandaiBoards(std::vector<BoardType>& table) {
    table.push_back(
        {16, "Bandai FCG", makeBoard<FcgBoard>, 256, 0, 0, {{"fcg", 4, 0}, {"lz93d50", 5, 256}}});
    table.push_back({153, "Bandai LZ93D50 + SRAM", makeBoard<Jump2Board>, 0, 0, 0, {}});
    table.push_back({159, "Bandai LZ93D50 + X24C01", makeBoard<FcgBoard>, 128, 0, 0, {}});
}
