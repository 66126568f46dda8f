#include "board.h"

#include <algorithm>

namespace {

constexpr uint32_t KIB = 1024;

// NROM: 16 KiB PRG mirrored or 32 KiB, 8 KiB CHR; no registers.
class NromBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {}
    void writeRegister(uint16_t, uint8_t) override {}
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
};

// MMC1 (SxROM): serial 5-bit writes, 512 KiB SUROM through CHR register bit 4,
// PRG RAM enable in the PRG register's bit 4 (0 enables it, MMC1B).
class Mmc1Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        shift_ = 0;
        shiftCount_ = 0;
        control_ = 0x0C; // PRG mode 3: the last bank sits fixed at $C000
        chr0_ = chr1_ = prg_ = 0;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (value & 0x80) {
            shift_ = 0;
            shiftCount_ = 0;
            control_ |= 0x0C;
            return;
        }
        shift_ |= uint8_t((value & 1) << shiftCount_);
        if (++shiftCount_ < 5)
            return;
        switch ((address >> 13) & 3) {
        case 0:
            control_ = shift_;
            break;
        case 1:
            chr0_ = shift_;
            break;
        case 2:
            chr1_ = shift_;
            break;
        case 3:
            prg_ = shift_;
            break;
        }
        shift_ = 0;
        shiftCount_ = 0;
    }

    uint32_t prgOffset(uint16_t address) const override {
        // SUROM: bit 4 of the CHR register picks the 256 KiB half.
        const uint32_t outer = prgSize() > 256 * KIB ? ((chr0_ >> 4) & 1) * 256 * KIB : 0;
        const uint32_t lastBank = (std::min(prgSize(), 256 * KIB) / (16 * KIB)) - 1;
        const uint32_t bank = prg_ & 0x0F;
        uint32_t offset;
        switch ((control_ >> 2) & 3) {
        case 0:
        case 1:
            offset = (bank & 0x0E) * 16 * KIB + (address - 0x8000u);
            break;
        case 2:
            offset = (address < 0xC000 ? 0 : bank) * 16 * KIB + (address & 0x3FFF);
            break;
        default:
            offset = (address < 0xC000 ? bank : lastBank) * 16 * KIB + (address & 0x3FFF);
            break;
        }
        return outer + offset;
    }

    uint32_t chrOffset(uint16_t address) const override {
        if (control_ & 0x10)
            return (address < 0x1000 ? chr0_ : chr1_) * 4 * KIB + (address & 0x0FFF);
        return (chr0_ & 0x1E) * 4 * KIB + (address & 0x1FFF);
    }

    Mirroring mirroring() const override {
        static const Mirroring modes[4] = {Mirroring::SingleLow, Mirroring::SingleHigh,
                                           Mirroring::Vertical, Mirroring::Horizontal};
        return modes[control_ & 3];
    }

    bool saveRamEnabled() const override { return (prg_ & 0x10) == 0; }
    bool saveRamWritable() const override { return saveRamEnabled(); }

private:
    uint8_t shift_ = 0, shiftCount_ = 0;
    uint8_t control_ = 0x0C, chr0_ = 0, chr1_ = 0, prg_ = 0;
};

// UxROM: 16 KiB switchable at $8000, the last 16 KiB fixed at $C000.
class UxromBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { bank_ = 0; }
    void writeRegister(uint16_t, uint8_t value) override { bank_ = value; }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t bank = address < 0xC000 ? bank_ : prgSize() / (16 * KIB) - 1;
        return bank * 16 * KIB + (address & 0x3FFF);
    }

private:
    uint8_t bank_ = 0;
};

// CNROM: fixed PRG, 8 KiB CHR bank.
class CnromBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { bank_ = 0; }
    void writeRegister(uint16_t, uint8_t value) override { bank_ = value; }
    uint32_t prgOffset(uint16_t address) const override { return address - 0x8000u; }
    uint32_t chrOffset(uint16_t address) const override {
        return bank_ * 8 * KIB + (address & 0x1FFF);
    }

private:
    uint8_t bank_ = 0;
};

// MMC3 (TxROM). Power-on: bank select 0, R0-R7 = 0, 2, 4, 5, 6, 7, 0, 1, mirroring from the
// header, save RAM disabled ($A001 = 0) until a script enables it. $E000-$FFFF always shows the
// last 8 KiB, so the identification window is fixed from power-on.
class Mmc3Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        static const uint8_t start[8] = {0, 2, 4, 5, 6, 7, 0, 1};
        std::copy(std::begin(start), std::end(start), banks_);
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
            break;
        case 0xA000:
            if (odd)
                ramControl_ = value;
            else if (headerMirroring_ != Mirroring::FourScreen)
                mirroring_ = (value & 1) ? Mirroring::Horizontal : Mirroring::Vertical;
            break;
        default:
            break; // $C000-$FFFF: the scanline IRQ, which has nothing to do here
        }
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

// AxROM: 32 KiB PRG bank in bits 0-3, one-screen nametable page in bit 4; power-on 0.
class AxromBoard final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override { reg_ = 0; }
    void writeRegister(uint16_t, uint8_t value) override { reg_ = value; }
    uint32_t prgOffset(uint16_t address) const override {
        return (reg_ & 0x0F) * 32 * KIB + (address - 0x8000u);
    }
    Mirroring mirroring() const override {
        return (reg_ & 0x10) ? Mirroring::SingleHigh : Mirroring::SingleLow;
    }

private:
    uint8_t reg_ = 0;
};

} // namespace

Board::Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
    : headerMirroring_(cart.mirroring), mapper_(cart.mapper), flash_(cart.flash),
      chrRam_(cart.chr.empty()), prg_(cart.prg), chr_(cart.chr) {
    if (chrRam_)
        chr_.assign(CHR_RAM_SIZE, 0);
    // Four-screen boards bring the other 2 KiB of nametable RAM themselves.
    nametables_.assign(cart.mirroring == Mirroring::FourScreen ? 4 * KIB : 2 * KIB, 0);
    if (cart.battery)
        saveRam_.assign(SAVE_RAM_SIZE, 0);
    if (flash_) {
        prgChip_ = std::make_unique<FlashChip>(prg_, clock, timing);
        if (!chrRam_)
            chrChip_ = std::make_unique<FlashChip>(chr_, clock, timing);
    }
}

void Board::powerOn() {
    resetRegisters();
    if (prgChip_)
        prgChip_->resetCommandState();
    if (chrChip_)
        chrChip_->resetCommandState();
}

uint32_t Board::prgAddress(uint16_t address) const {
    return prgOffset(address) % prgSize();
}

uint32_t Board::chrAddress(uint16_t address) const {
    return chrOffset(address) % chrSize();
}

uint16_t Board::nametableIndex(uint16_t address) const {
    const uint16_t table = (address >> 10) & 3;
    uint16_t page = table;
    switch (mirroring()) {
    case Mirroring::Horizontal:
        page = table >> 1;
        break;
    case Mirroring::Vertical:
        page = table & 1;
        break;
    case Mirroring::SingleLow:
        page = 0;
        break;
    case Mirroring::SingleHigh:
        page = 1;
        break;
    case Mirroring::FourScreen:
        break;
    }
    return uint16_t(page * KIB + (address & 0x03FF));
}

uint8_t Board::cpuRead(uint16_t address) {
    if (address >= 0x8000)
        return prgChip_ ? prgChip_->read(prgAddress(address)) : prg_[prgAddress(address)];
    if (address >= 0x6000 && hasSaveRam() && saveRamEnabled())
        return saveRam_[address - 0x6000];
    return openBus(address);
}

uint8_t Board::ppuRead(uint16_t address) {
    address &= 0x3FFF;
    if (address < 0x2000)
        return chrChip_ ? chrChip_->read(chrAddress(address)) : chr_[chrAddress(address)];
    // $3F00-$3FFF: the palette lives inside the PPU; the cartridge bus sees nametable RAM there.
    return nametables_[nametableIndex(address)];
}

void Board::cpuWrite(uint16_t address, uint8_t value) {
    if (address >= 0x8000)
        writeRegister(address, value);
    else if (address >= 0x6000 && hasSaveRam() && saveRamWritable())
        saveRam_[address - 0x6000] = value;
}

void Board::cpuWriteFlash(uint16_t address, uint8_t value) {
    if (address >= 0x8000 && prgChip_)
        prgChip_->write(prgAddress(address), value);
}

void Board::ppuWrite(uint16_t address, uint8_t value) {
    address &= 0x3FFF;
    if (address >= 0x2000)
        nametables_[nametableIndex(address)] = value;
    else if (chrChip_)
        chrChip_->write(chrAddress(address), value);
    else if (chrRam_)
        chr_[chrAddress(address)] = value;
}

std::unique_ptr<Board> createBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing) {
    std::unique_ptr<Board> board;
    switch (cart.mapper) {
    case 0:
        board = std::make_unique<NromBoard>(cart, clock, timing);
        break;
    case 1:
        board = std::make_unique<Mmc1Board>(cart, clock, timing);
        break;
    case 2:
        board = std::make_unique<UxromBoard>(cart, clock, timing);
        break;
    case 3:
        board = std::make_unique<CnromBoard>(cart, clock, timing);
        break;
    case 4:
        board = std::make_unique<Mmc3Board>(cart, clock, timing);
        break;
    case 7:
        board = std::make_unique<AxromBoard>(cart, clock, timing);
        break;
    default:
        return nullptr;
    }
    board->powerOn();
    return board;
}
