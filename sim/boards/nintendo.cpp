// Nintendo's ASIC boards: MMC1 (SxROM) and MMC3 / MMC6 (TxROM, HKROM).

#include "families.h"
#include "mmc1_core.h"
#include "mmc3_core.h"

#include <algorithm>
#include <iterator>

namespace {

// MMC1: serial 5-bit writes. The board wiring follows the sizes: 32 KiB PRG is SEROM/SHROM
// (PRG A14 from the CPU, the PRG register does nothing), more than 256 KiB is SUROM/SXROM
// (CHR register bit 4 = PRG A18), 16 KiB of RAM SOROM (bit 3 picks the chip) or SZROM with
// CHR ROM (bit 4), 32 KiB SXROM (bits 3-2), 8 KiB with CHR RAM SNROM (bit 4 = 1 switches the
// RAM off). PRG register bit 4 = 1 switches the RAM off (MMC1B). Variant sorom: SOROM whose
// battery memory is the second chip alone.
class Mmc1Board final : public Mmc1Core {
public:
    static constexpr int SOROM = 8;

    Mmc1Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Mmc1Core(cart, clock, timing), workRam_(8 * KIB) {
        for (uint8_t& b : workRam_)
            b = undefinedValue();
    }

protected:
    uint32_t prgOffset(uint16_t address) const override {
        if (prgSize() <= 32 * KIB)
            return address - 0x8000u;
        const uint32_t outer = prgSize() > 256 * KIB ? ((chr0_ >> 4) & 1) * 256 * KIB : 0;
        // The fixed bank is the last of the 256 KiB window, also on ROMs of no power-of-two size.
        const bool fixedLast = (control_ & 0x0C) == 0x0C && address >= 0xC000;
        const uint32_t bank =
            fixedLast ? std::min(prgSize(), 256 * KIB) / (16 * KIB) - 1 : mmc1PrgBank(address);
        return outer + bank * 16 * KIB + (address & 0x3FFF);
    }

    uint32_t saveSize() const { return uint32_t(saveRam().size()); }

    bool saveRamEnabled() const override { return !(prg_ & 0x10) && (sorom() || !snromRamOff()); }

    // SOROM with its battery memory alone (variant sorom): CHR bit 3 = 0 picks chip 0, work
    // RAM without a battery, which comes up in a power-on state of its own at every mount.
    bool sorom() const { return submapper() == SOROM; }
    bool workRamPage() const { return sorom() && !(chr0_ & 0x08); }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000 || !workRamPage())
            return false;
        value = saveRamEnabled() ? workRam_[address & 0x1FFF] : openBus(address);
        return true;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address < 0x6000 || !workRamPage())
            return false;
        if (saveRamEnabled())
            workRam_[address & 0x1FFF] = value;
        return true;
    }

    uint32_t saveRamOffset(uint16_t address) const override {
        uint32_t page = 0;
        if (sorom())
            return address & 0x1FFF;
        if (saveSize() == 32 * KIB)
            page = (chr0_ >> 2) & 3;
        else if (saveSize() == 16 * KIB)
            page = chrIsRam() ? (chr0_ >> 3) & 1 : (chr0_ >> 4) & 1;
        return page * 8 * KIB + (address & 0x1FFF);
    }

private:
    std::vector<uint8_t> workRam_;
};

// MMC3 (TxROM). Power-on: R0-R7 = 0, 2, 4, 5, 6, 7, 0, 1, bank select 0 and save RAM
// disabled ($A001 = 0), all random with a power-on seed; mirroring from the header.
// $E000-$FFFF always shows the last 8 KiB.
// MMC6 (submapper 1, HKROM): 1 KiB inside the chip at $7000-$73FF, mirrored to $7FFF, enabled
// by $8000 bit 5; $A001 bits 7/6 read/write the upper 512 bytes, 5/4 the lower; one readable
// half makes the other read $00.
class Mmc3Board final : public Mmc3Core {
public:
    using Mmc3Core::Mmc3Core;

protected:
    bool mmc6() const { return submapper() == 1; }

    void resetRegisters() override {
        static const uint8_t start[8] = {0, 2, 4, 5, 6, 7, 0, 1};
        for (int i = 0; i < 8; ++i)
            regs_[i] = uint8_t(start[i] ^ undefinedValue());
        select_ = undefinedValue();
        // The MMC6 holds $A001 at 0 while $8000 bit 5 is clear.
        ramControl_ = mmc6() && !(select_ & 0x20) ? 0 : undefinedValue();
        mirror_ = headerMirroring_ == Mirroring::Horizontal;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const bool ramControl = (address & 0xE001) == 0xA001;
        if (mmc6() && ramControl && !(select_ & 0x20))
            return;
        Mmc3Core::writeRegister(address, value);
        if (mmc6() && (address & 0xE000) == 0x8000 && !(select_ & 0x20))
            ramControl_ = 0;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (!mmc6())
            return false;
        const bool upper = address & 0x0200;
        const bool lowReadable = ramControl_ & 0x20, highReadable = ramControl_ & 0x80;
        if (address < 0x7000 || !(select_ & 0x20) || !(lowReadable || highReadable) ||
            !hasSaveRam()) {
            value = openBus(address);
        } else if (upper ? !highReadable : !lowReadable) {
            value = 0;
        } else {
            value = saveRam()[(address & 0x03FF) % saveRam().size()];
        }
        return true;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (!mmc6())
            return false;
        const bool upper = address & 0x0200;
        const uint8_t bits = upper ? (ramControl_ >> 6) : (ramControl_ >> 4);
        if (address >= 0x7000 && (select_ & 0x20) && (bits & 3) == 3 && hasSaveRam())
            saveRam()[(address & 0x03FF) % saveRam().size()] = value;
        return true;
    }

    // The last two 8 KiB banks of the ROM, also on ROMs of no power-of-two size.
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t banks = prgSize() / (8 * KIB);
        return mmc3PrgBank(address, banks - 2, banks - 1) * 8 * KIB + (address & 0x1FFF);
    }
};

} // namespace

void addNintendoBoards(std::vector<BoardType>& table) {
    const std::vector<BoardVariant> mmc1{{"serom", 5}, {"sorom", Mmc1Board::SOROM, 8 * KIB}};
    table.push_back({1, "MMC1", makeBoard<Mmc1Board>, 0, 0, 0, mmc1});
    table.push_back({4, "MMC3", makeBoard<Mmc3Board>, 0, 0, 0, {{"mmc3", 0}, {"mmc6", 1, 1024}}});
}
