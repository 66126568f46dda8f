// Konami's QTa adapter with the VRC5 (547) and a game cartridge in it: the image holds the
// adapter's 128 KiB PRG, then the cartridge's PRG, and as CHR the kanji ROM in its own order.

#include "families.h"

#include <algorithm>

namespace {

constexpr uint32_t ADAPTER_PRG = 128 * KIB;
constexpr uint8_t CHIP_CARTRIDGE = 0x40; // $D200-$D400
constexpr uint8_t RAM_ADAPTER = 0x08;    // $D000/$D100
constexpr uint8_t QT_KANJI = 0x40;       // QTRAM byte: kanji ROM instead of CHR RAM
constexpr uint8_t QT_PLANE1 = 0x80;      // QTRAM byte: the generated second bit plane
constexpr int SUBMAPPER_PAIR = 9;

// Registers fill 256-byte pages ($D000-$DDFF; the chip sees CPU A8-A14 only), with bus
// conflicts, which are not documented either way: the harsher guess. Whether a latched QTRAM
// byte serves every later pattern read ("hold", the default) or only the PPU's plane pair that
// follows a nametable fetch ("pair") is not documented either; both are variants. The
// translator's JIS-to-glyph table is not documented: a linear stand-in answers. The IRQ
// counter is not modelled (the dumper cannot see /IRQ).
class Vrc5Board final : public Board {
public:
    Vrc5Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Board(cart, clock, timing), qtram_(2 * KIB, 0), adapterRam_(8 * KIB, 0),
          cartridgeRam_(8 * KIB, 0) {}

protected:
    void resetRegisters() override {
        for (uint8_t& r : ram_)
            r = undefinedValue() & 0x09;
        for (uint8_t& p : prg_)
            p = undefinedValue() & 0x7F;
        spritePage_ = undefinedValue() & 1;
        control_ = undefinedValue() & 3;
        quarter_ = undefinedValue() & 7;
        column_ = undefinedValue() & 0x7F;
        row_ = undefinedValue() & 0x7F;
        latch_ = undefinedValue();
        fetchesLeft_ = undefinedValue() & 1 ? 2 : 0;
    }

    bool hasBusConflicts() const override { return true; }

    void writeRegister(uint16_t address, uint8_t value) override {
        if ((address & 0xF000) != 0xD000)
            return;
        switch ((address >> 8) & 0x0F) {
        case 0x0:
        case 0x1:
            ram_[(address >> 8) & 1] = value & 0x09;
            break;
        case 0x2:
        case 0x3:
        case 0x4:
            prg_[((address >> 8) & 0x0F) - 2] = value & 0x7F;
            break;
        case 0x5:
            spritePage_ = value & 1;
            break;
        case 0xA:
            control_ = value & 3;
            break;
        case 0xB:
            quarter_ = value & 7;
            break;
        case 0xC:
            column_ = value & 0x7F;
            break;
        case 0xD:
            row_ = value & 0x7F;
            break;
        default:
            break; // $D600-$D900: the IRQ
        }
    }

    bool readRegister(uint16_t address, uint8_t& value) override {
        const uint16_t page = address & 0xFF00;
        if (page != 0xDC00 && page != 0xDD00)
            return false;
        // Four 8x8 quarters per 16x16 glyph, 256 tiles per 4 KiB kanji page.
        const uint32_t tile = ((uint32_t(row_) << 7 | column_) << 2) | (quarter_ & 3);
        if (page == 0xDC00)
            value = uint8_t(tile);
        else
            value = uint8_t(QT_KANJI | ((tile >> 8) & 0x3F) | (quarter_ & 4 ? QT_PLANE1 : 0));
        return true;
    }

    uint32_t cartridgeSize() const { return prgSize() > ADAPTER_PRG ? prgSize() - ADAPTER_PRG : 0; }

    uint32_t prgOffset(uint16_t address) const override {
        const unsigned window = (address - 0x8000u) >> 13;
        const uint32_t within = address & 0x1FFF;
        const uint8_t bank = window == 3 ? CHIP_CARTRIDGE | 0x3F : prg_[window];
        if (!(bank & CHIP_CARTRIDGE))
            return ((bank & 0x3Fu) * 8 * KIB) % std::min(prgSize(), ADAPTER_PRG) + within;
        if (cartridgeSize() == 0)
            return NOT_DRIVEN;
        return ADAPTER_PRG + ((bank & 0x3Fu) * 8 * KIB) % cartridgeSize() + within;
    }

    // $6000-$7FFF: two 4 KiB pages out of the cartridge's RAM (the battery file when it has
    // one) and the adapter's.
    uint8_t* workRam(uint16_t address) {
        const uint8_t page = ram_[(address >> 12) & 1];
        const uint32_t offset = (page & 1u) * 4 * KIB + (address & 0x0FFF);
        if (page & RAM_ADAPTER)
            return &adapterRam_[offset];
        if (hasSaveRam())
            return &saveRam()[offset % saveRam().size()];
        return &cartridgeRam_[offset];
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        value = *workRam(address);
        return true;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000)
            return false;
        *workRam(address) = value;
        return true;
    }

    Mirroring mirroring() const override {
        return control_ & 2 ? Mirroring::Horizontal : Mirroring::Vertical;
    }

    uint32_t qtramIndex(uint16_t address) const {
        return uint32_t(nametablePage(address) * KIB + (address & 0x03FF)) % qtram_.size();
    }

    bool writeNametable(uint16_t address, uint8_t value) override {
        if (!(control_ & 1) || address >= 0x3000)
            return false;
        qtram_[qtramIndex(address)] = value;
        return true;
    }

    // A nametable fetch (not an attribute fetch) latches the QTRAM byte behind it.
    void afterPpuRead(uint16_t address) override {
        if (address >= 0x2000 && address < 0x3000 && (address & 0x03C0) != 0x03C0) {
            latch_ = qtram_[qtramIndex(address)];
            fetchesLeft_ = 2;
        } else if (address < 0x2000 && submapper() == SUBMAPPER_PAIR && fetchesLeft_ > 0) {
            --fetchesLeft_;
        }
    }

    bool latchServes() const { return submapper() != SUBMAPPER_PAIR || fetchesLeft_ > 0; }

    // Writes reach CHR RAM through the plain pages: $D500 for $0000-$0FFF, page 1 above.
    bool chrRamAt(uint16_t address) const override { return (void)address, true; }
    uint32_t chrRamOffset(uint16_t address) const override {
        return (address < 0x1000 ? spritePage_ : 1u) * 4 * KIB + (address & 0x0FFF);
    }

    uint8_t chrRamByte(uint32_t offset) {
        const std::vector<uint8_t>& ram = chrRamMemory();
        return ram[offset % ram.size()];
    }

    bool readPattern(uint16_t address, uint8_t& value) override {
        if (!latchServes()) {
            value = chrRamByte(chrRamOffset(address));
            return true;
        }
        if (!(latch_ & QT_KANJI)) {
            value = chrRamByte((latch_ & 1u) * 4 * KIB + (address & 0x0FFF));
            return true;
        }
        if (address & 8) {
            value = latch_ & QT_PLANE1 ? 0xFF : 0x00;
            return true;
        }
        if (chrIsRam()) {
            value = chrOpenBus(address);
            return true;
        }
        // ROM A0 = PPU A4, A1-A3 = PPU A0-A2, A4-A10 = PPU A5-A11, A11-A16 = QTRAM bits 5-0.
        const uint32_t rom = (latch_ & 0x3Fu) << 11 | ((address >> 1) & 0x7F0u) |
                             ((address & 7u) << 1) | ((address >> 4) & 1u);
        value = chr()[rom % chrSize()];
        return true;
    }

private:
    std::vector<uint8_t> qtram_;
    std::vector<uint8_t> adapterRam_;
    std::vector<uint8_t> cartridgeRam_; // when the cartridge has no battery file
    uint8_t ram_[2] = {};
    uint8_t prg_[3] = {};
    uint8_t spritePage_ = 0, control_ = 0;
    uint8_t quarter_ = 0, column_ = 0, row_ = 0;
    uint8_t latch_ = 0;
    int fetchesLeft_ = 0;
};

} // namespace

void addKonamiVrc5Boards(std::vector<BoardType>& table) {
    table.push_back(
        {547, "VRC5 (QTa)", makeBoard<Vrc5Board>, 0, 0, 8 * KIB, {{"hold", 8}, {"pair", 9}}});
}
