// Nintendo's other ASIC boards: MMC2 (9) and MMC4 (10).

#include "families.h"

namespace {

constexpr uint32_t KIB = 1024;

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

} // namespace

void addNintendoAsicBoards(std::vector<BoardType>& table) {
    table.push_back({9, "MMC2", makeBoard<Mmc2Board>, 0, 0, 0, {}});
    table.push_back({10, "MMC4", makeBoard<Mmc2Board>, 0, 0, 0, {}});
}
