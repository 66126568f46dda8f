#pragma once
// A cartridge board as the dumper's bus sees it: mapper registers, banking, CHR RAM,
// nametable RAM, save memory and, on flash boards, the two flash chips. The base class does
// what every board shares (bus conflicts, open bus, RAM windows, flash chips); a board family
// file (sim/boards/*.cpp) adds the registers of each board and registers it in the table.

#include "cartridge.h"
#include "flash_chip.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class Board {
public:
    Board(const Cartridge& cart, const Clock& clock, EraseTiming timing);
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Power-on state of the registers; memories and a running erase are kept. The same state
    // every time, unless the slot asks for a new one at each power-on.
    void powerOn();
    // The console's lockout chip resets the board's logic (only some boards listen).
    void cicReset() { onCicReset(); }

    uint8_t cpuRead(uint16_t address);
    uint8_t ppuRead(uint16_t address); // 14-bit PPU address
    // A CPU write reaches the mapper registers and the save RAM, never the PRG flash chip.
    void cpuWrite(uint16_t address, uint8_t value);
    // A write cycle that only the PRG flash chip sees ($8000-$FFFF through the PRG banking).
    void cpuWriteFlash(uint16_t address, uint8_t value);
    // CHR RAM, the CHR flash chip's command cycles, nametable RAM.
    void ppuWrite(uint16_t address, uint8_t value);

    int mapper() const { return mapper_; }
    int submapper() const { return submapper_; }
    bool flash() const { return flash_; }
    // The battery-kept memory, whatever its kind (RAM window, chip-internal RAM, EEPROM); its
    // size is the size of the save file.
    bool hasSaveRam() const { return !saveRam_.empty(); }
    std::vector<uint8_t>& saveRam() { return saveRam_; }
    const std::vector<uint8_t>& saveRam() const { return saveRam_; }
    const std::vector<uint8_t>& prg() const { return prg_; }
    const std::vector<uint8_t>& chr() const { return chr_; }

    // Offset in PRG of CPU $8000-$FFFF and in CHR of PPU $0000-$1FFF under the current banking;
    // NOT_DRIVEN where no ROM answers.
    static constexpr uint32_t NOT_DRIVEN = 0xFFFFFFFFu;
    uint32_t prgAddress(uint16_t address) const;
    uint32_t chrAddress(uint16_t address) const;
    // The byte the memory behind CPU $8000-$FFFF / PPU $0000-$1FFF holds under the current
    // banking (CHR RAM where the board routes the address there), without a bus cycle: no
    // chip status, no latches. False where nothing drives the bus.
    bool storedPrg(uint16_t address, uint8_t& value) const;
    bool storedChr(uint16_t address, uint8_t& value) const;

protected:
    // Power-on values of the board's registers.
    virtual void resetRegisters() = 0;
    // A write to $8000-$FFFF; on boards with bus conflicts `value` is already ANDed with the ROM.
    virtual void writeRegister(uint16_t address, uint8_t value) { (void)address, (void)value; }
    // $4020-$7FFF. Return true when the board took the access; otherwise the base offers it to
    // the save RAM window ($6000-$7FFF) and then to open bus.
    virtual bool writeLow(uint16_t address, uint8_t value) {
        return (void)address, (void)value, false;
    }
    virtual bool readLow(uint16_t address, uint8_t& value) {
        return (void)address, (void)value, false;
    }
    // $8000-$FFFF reads a chip answers itself instead of the ROM (the VRC5's translator).
    virtual bool readRegister(uint16_t address, uint8_t& value) {
        return (void)address, (void)value, false;
    }
    // Unbounded offsets; the base wraps them at the memory size. NOT_DRIVEN: open bus.
    virtual uint32_t prgOffset(uint16_t address) const = 0;
    virtual uint32_t chrOffset(uint16_t address) const { return address & 0x1FFF; }
    // PPU $0000-$1FFF parts served by CHR RAM on a board that also has CHR ROM.
    virtual bool chrRamAt(uint16_t address) const { return (void)address, chrRam_; }
    // PPU $0000-$1FFF reads the board answers itself (the VRC5's generated bit plane).
    virtual bool readPattern(uint16_t address, uint8_t& value) {
        return (void)address, (void)value, false;
    }
    virtual uint32_t chrRamOffset(uint16_t address) const { return address & 0x1FFF; }
    virtual Mirroring mirroring() const { return headerMirroring_; }
    // PPU $2000-$3FFF: which 1 KiB page of nametable RAM answers (CIRAM A10, or 0-3 on
    // four-screen boards); the default follows mirroring(). Boards whose CHR lines drive
    // CIRAM A10 override it; boards with ROM or chip nametables take the access themselves
    // in readNametable / writeNametable (return true).
    virtual int nametablePage(uint16_t address) const;
    virtual bool readNametable(uint16_t address, uint8_t& value) {
        return (void)address, (void)value, false;
    }
    virtual bool writeNametable(uint16_t address, uint8_t value) {
        return (void)address, (void)value, false;
    }
    // The board's latch sits in $8000-$FFFF with the ROM still driving the bus during writes.
    virtual bool hasBusConflicts() const { return false; }
    // A PPU write to $0000-$1FFF where CHR ROM answers (the ROM ignores it; a board may latch it).
    virtual void onChrRomWrite(uint16_t address, uint8_t value) { (void)address, (void)value; }
    // Every address the reader puts on the PPU bus, before the access; after a read.
    virtual void onPpuAddress(uint16_t address) { (void)address; }
    virtual void afterPpuRead(uint16_t address) { (void)address; }
    virtual void onCicReset() {}
    // The save RAM window at $6000-$7FFF (mirrored at its size).
    virtual bool saveRamEnabled() const { return true; }
    virtual bool saveRamWritable() const { return saveRamEnabled(); }
    virtual uint32_t saveRamOffset(uint16_t address) const { return address - 0x6000u; }

    // A register the hardware leaves undefined at power-on: 0, or random when the slot asks
    // for random power-on values (so that a script which forgets a write fails).
    uint8_t undefinedValue();
    uint8_t openBus(uint16_t address) const;
    uint8_t chrOpenBus(uint16_t address) const;

    Mirroring headerMirroring_;
    uint32_t prgSize() const { return uint32_t(prg_.size()); }
    uint32_t chrSize() const { return uint32_t(chr_.size()); }
    bool chrIsRam() const { return chrRam_; }
    // CHR RAM: the whole CHR memory on boards without CHR ROM, else the RAM beside it.
    const std::vector<uint8_t>& chrRamMemory() const { return chrRam_ ? chr_ : extraRam_; }
    std::vector<uint8_t>& chrRamMemory() { return chrRam_ ? chr_ : extraRam_; }

private:
    uint16_t nametableIndex(uint16_t address) const;
    uint8_t readPrg(uint16_t address);
    // What an undriven bus reads in the slot's open-bus mode.
    uint8_t undriven(uint8_t last, uint8_t addressByte) const;

    int mapper_;
    int submapper_;
    bool flash_;
    bool chrRam_;
    bool busConflicts_;
    OpenBus openBusMode_;
    uint8_t lastCpu_ = 0, lastPpu_ = 0;
    std::mt19937 powerOnRandom_;
    uint32_t powerOnSeed_;
    bool randomPowerOn_;
    bool newPowerOnEachInit_;
    std::vector<uint8_t> prg_;
    std::vector<uint8_t> chr_;
    std::vector<uint8_t> extraRam_; // CHR RAM beside CHR ROM, extra nametables
    std::vector<uint8_t> nametables_;
    std::vector<uint8_t> saveRam_;
    std::unique_ptr<FlashChip> prgChip_;
    std::unique_ptr<FlashChip> chrChip_;
};

// One board in the table: the mapper number, the names of its variants (NES 2.0 submappers)
// and the sizes of its memories.
struct BoardVariant {
    const char* name;
    int submapper;
    uint32_t saveSize = 0; // battery memory of this variant when the image gives none
};

struct BoardType {
    int mapper;
    const char* name;
    std::unique_ptr<Board> (*create)(const Cartridge&, const Clock&, EraseTiming);
    uint32_t saveSize;     // battery memory when the image gives none (0: 8 KiB)
    uint32_t chrRamSize;   // CHR RAM when the image has no CHR ROM (0: 8 KiB)
    uint32_t extraRamSize; // CHR RAM or nametable RAM beside CHR ROM
    std::vector<BoardVariant> variants;
    bool sstFlash = false; // the PRG flash is an SST39SF0x0 (else a 29F-class chip)
};

template <class B>
std::unique_ptr<Board> makeBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing) {
    return std::make_unique<B>(cart, clock, timing);
}

const std::vector<BoardType>& boardTypes();
const BoardType* findBoardType(int mapper);
// The submapper of `name` for `mapper`, or -1.
int variantSubmapper(int mapper, const std::string& name);

// The board for the cartridge's mapper, powered on; null for a mapper that is not simulated.
std::unique_ptr<Board> createBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing);
