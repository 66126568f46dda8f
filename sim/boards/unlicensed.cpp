// Unlicensed boards: Asian multicarts and the boards of unlicensed publishers.

#include "families.h"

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
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_, 32 * KIB, address);
    }

private:
    uint8_t reg_ = 0;
};

} // namespace

void addUnlicensedBoards(std::vector<BoardType>& table) {
    table.push_back({58, "NROM/CNROM multicart", makeBoard<Mapper58Board>, 0, 0, 0, {}});
    table.push_back({241, "BxROM + WRAM", makeBoard<Mapper241Board>, 0, 0, 0, {}});
}
