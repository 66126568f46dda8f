#pragma once
// A cartridge board as the dumper's bus sees it: mapper registers, banking, CHR RAM,
// nametable RAM, battery save RAM and, on flash boards, the two flash chips.

#include "cartridge.h"
#include "flash_chip.h"

#include <cstdint>
#include <memory>
#include <vector>

class Board {
public:
    Board(const Cartridge& cart, const Clock& clock, EraseTiming timing);
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Power-on state of the registers; memories and a running erase are kept.
    void powerOn();

    uint8_t cpuRead(uint16_t address);
    uint8_t ppuRead(uint16_t address); // 14-bit PPU address
    // A CPU write reaches the mapper registers and the save RAM, never the PRG flash chip.
    void cpuWrite(uint16_t address, uint8_t value);
    // A write cycle that only the PRG flash chip sees ($8000-$FFFF through the PRG banking).
    void cpuWriteFlash(uint16_t address, uint8_t value);
    // CHR RAM, the CHR flash chip's command cycles, nametable RAM.
    void ppuWrite(uint16_t address, uint8_t value);

    int mapper() const { return mapper_; }
    bool flash() const { return flash_; }
    bool hasSaveRam() const { return !saveRam_.empty(); }
    std::vector<uint8_t>& saveRam() { return saveRam_; }
    const std::vector<uint8_t>& prg() const { return prg_; }
    const std::vector<uint8_t>& chr() const { return chr_; }

    // Offset in PRG of CPU $8000-$FFFF and in CHR of PPU $0000-$1FFF under the current banking.
    uint32_t prgAddress(uint16_t address) const;
    uint32_t chrAddress(uint16_t address) const;

protected:
    virtual void resetRegisters() = 0;
    // Writes to $8000-$FFFF.
    virtual void writeRegister(uint16_t address, uint8_t value) = 0;
    // Unbounded offsets; the base class wraps them at the memory size.
    virtual uint32_t prgOffset(uint16_t address) const = 0;
    virtual uint32_t chrOffset(uint16_t address) const { return address & 0x1FFF; }
    virtual Mirroring mirroring() const { return headerMirroring_; }
    virtual bool saveRamEnabled() const { return true; }
    virtual bool saveRamWritable() const { return true; }

    Mirroring headerMirroring_;
    uint32_t prgSize() const { return uint32_t(prg_.size()); }
    uint32_t chrSize() const { return uint32_t(chr_.size()); }

private:
    uint16_t nametableIndex(uint16_t address) const;

    int mapper_;
    bool flash_;
    bool chrRam_;
    std::vector<uint8_t> prg_;
    std::vector<uint8_t> chr_;
    std::vector<uint8_t> nametables_;
    std::vector<uint8_t> saveRam_;
    std::unique_ptr<FlashChip> prgChip_;
    std::unique_ptr<FlashChip> chrChip_;
};

// The board for the cartridge's mapper, powered on; null for a mapper that is not simulated.
std::unique_ptr<Board> createBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing);

// CPU reads where nothing drives the bus ($0000-$5FFF, disabled save RAM) see the high byte of
// the address, the last byte the CPU itself put on the bus.
inline uint8_t openBus(uint16_t address) {
    return uint8_t(address >> 8);
}
