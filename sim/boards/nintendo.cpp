// Nintendo's ASIC boards: MMC1 (SxROM) and MMC3 / MMC6 (TxROM, HKROM).

#include "families.h"
#include "mmc1_core.h"

#include <algorithm>
#include <iterator>

namespace {

// MMC1: serial 5-bit writes. The board wiring follows the sizes: 32 KiB PRG is SEROM/SHROM
// (PRG A14 from the CPU, the PRG register does nothing), more than 256 KiB is SUROM/SXROM
// (CHR register bit 4 = PRG A18), 16 KiB of RAM SOROM (bit 3 picks the chip) or SZROM with
// CHR ROM (bit 4), 32 KiB SXROM (bits 3-2), 8 KiB with CHR RAM SNROM (bit 4 = 1 switches the
// RAM off). PRG register bit 4 = 1 switches the RAM off (MMC1B).
class Mmc1Board final : public Mmc1Core {
public:
    using Mmc1Core::Mmc1Core;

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

    bool snrom() const { return prgSize() <= 256 * KIB && chrIsRam() && saveSize() <= 8 * KIB; }
    uint32_t saveSize() const { return uint32_t(saveRam().size()); }

    bool saveRamEnabled() const override {
        if (prg_ & 0x10)
            return false;
        return !(snrom() && (chr0_ & 0x10));
    }

    uint32_t saveRamOffset(uint16_t address) const override {
        uint32_t page = 0;
        if (saveSize() == 32 * KIB)
            page = (chr0_ >> 2) & 3;
        else if (saveSize() == 16 * KIB)
            page = chrIsRam() ? (chr0_ >> 3) & 1 : (chr0_ >> 4) & 1;
        return page * 8 * KIB + (address & 0x1FFF);
    }
};

// MMC3 (TxROM). Power-on: bank select 0, R0-R7 = 0, 2, 4, 5, 6, 7, 0, 1 (random with a
// power-on seed), mirroring from the header, save RAM disabled ($A001 = 0) until a script
// enables it. $E000-$FFFF always shows the last 8 KiB.
// MMC6 (submapper 1, HKROM): 1 KiB inside the chip at $7000-$73FF, mirrored to $7FFF, enabled
// by $8000 bit 5; $A001 bits 7/6 read/write the upper 512 bytes, 5/4 the lower; one readable
// half makes the other read $00.
class Mmc3Board final : public Board {
public:
    using Board::Board;

protected:
    bool mmc6() const { return submapper() == 1; }

    void resetRegisters() override {
        static const uint8_t start[8] = {0, 2, 4, 5, 6, 7, 0, 1};
        for (int i = 0; i < 8; ++i)
            banks_[i] = uint8_t(start[i] ^ undefinedValue());
        select_ = 0;
        ramControl_ = 0;
        mirroring_ = headerMirroring_;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const bool odd = address & 1;
        switch (address & 0xE000) {
        case 0x8000:
            if (odd)
                banks_[select_ & 7] = value;
            else
                select_ = value;
            if (mmc6() && !(select_ & 0x20))
                ramControl_ = 0;
            break;
        case 0xA000:
            if (odd) {
                if (!mmc6() || (select_ & 0x20))
                    ramControl_ = value;
            } else if (headerMirroring_ != Mirroring::FourScreen) {
                mirroring_ = (value & 1) ? Mirroring::Horizontal : Mirroring::Vertical;
            }
            break;
        default:
            break; // $C000-$FFFF: the scanline IRQ, which has nothing to do here
        }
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

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t banks = prgSize() / (8 * KIB);
        const uint32_t secondLast = banks - 2, last = banks - 1;
        const bool swapped = select_ & 0x40;
        uint32_t bank;
        switch ((address >> 13) & 3) {
        case 0:
            bank = swapped ? secondLast : (banks_[6] & 0x3F);
            break;
        case 1:
            bank = banks_[7] & 0x3F;
            break;
        case 2:
            bank = swapped ? (banks_[6] & 0x3F) : secondLast;
            break;
        default:
            bank = last;
            break;
        }
        return bank * 8 * KIB + (address & 0x1FFF);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const uint16_t a = (select_ & 0x80) ? (address ^ 0x1000) : address;
        if (a < 0x1000) // two 2 KiB banks from R0, R1 (low bit ignored)
            return (banks_[a >> 11] & 0xFE) * KIB + (a & 0x07FF);
        return banks_[2 + ((a - 0x1000) >> 10)] * KIB + (a & 0x03FF);
    }

    Mirroring mirroring() const override { return mirroring_; }
    bool saveRamEnabled() const override { return ramControl_ & 0x80; }
    bool saveRamWritable() const override { return saveRamEnabled() && !(ramControl_ & 0x40); }

private:
    uint8_t banks_[8] = {};
    uint8_t select_ = 0;
    uint8_t ramControl_ = 0;
    Mirroring mirroring_ = Mirroring::Vertical;
};

} // namespace

void addNintendoBoards(std::vector<BoardType>& table) {
    table.push_back({1, "MMC1", makeBoard<Mmc1Board>, 0, 0, 0, {{"serom", 5}}});
    table.push_back({4, "MMC3", makeBoard<Mmc3Board>, 0, 0, 0, {{"mmc3", 0}, {"mmc6", 1, 1024}}});
}
