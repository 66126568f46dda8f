/*
 * Simulates a cartridge as seen from the CPU and PPU buses. Each access asks the board's own
 * register and mapping methods first, then the memory behind the address, and falls back to an
 * open-bus value when nothing drives the bus. lastCpu_ and lastPpu_ carry the latest byte on each
 * bus from one access to the next for that fallback. Boards are made through createBoard, which
 * finds the mapper in the table of board types, builds the board and powers it on.
 */
#include "board.h"

#include "boards/families.h"

#include <algorithm>

// The power-on seed is folded to 32 bits by XORing its halves: 0x0000000100000002 seeds the
// generator with 3. Whether power-on values are random at all is decided on the unfolded seed, so
// two equal halves, which fold to 0, still count as random.
Board::Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
    : headerMirroring_(cart.mirroring), mapper_(cart.mapper), submapper_(cart.submapper),
      flash_(cart.flash), chrRam_(cart.chr.empty()), busConflicts_(cart.busConflicts),
      openBusMode_(cart.openBus),
      powerOnRandom_(uint32_t(cart.powerOnSeed ^ (cart.powerOnSeed >> 32))),
      powerOnSeed_(uint32_t(cart.powerOnSeed ^ (cart.powerOnSeed >> 32))),
      randomPowerOn_(cart.powerOnSeed != 0), newPowerOnEachInit_(cart.newPowerOnEachInit),
      prg_(cart.prg), chr_(cart.chr) {
    // Null for a mapper missing from the table; the uses below test for it and fall back to
    // default sizes.
    const BoardType* type = findBoardType(cart.mapper);
    // A cartridge without CHR data gets CHR RAM instead. The type's extra RAM is added only next
    // to CHR ROM.
    if (chrRam_)
        chr_.assign(type && type->chrRamSize ? type->chrRamSize : CHR_RAM_SIZE, 0);
    else if (type && type->extraRamSize)
        extraRam_.assign(type->extraRamSize, 0);
    // Four-screen boards bring the other 2 KiB of nametable RAM themselves.
    nametables_.assign(cart.mirroring == Mirroring::FourScreen ? 4 * KIB : 2 * KIB, 0);
    // The save size is the first one given of: the cartridge's own, that of the variant with its
    // submapper, the board type's, SAVE_RAM_SIZE.
    if (cart.battery) {
        uint32_t size = type && type->saveSize ? type->saveSize : SAVE_RAM_SIZE;
        if (type)
            for (const BoardVariant& v : type->variants)
                if (v.submapper == cart.submapper && v.saveSize)
                    size = v.saveSize;
        saveRam_.assign(cart.saveSize ? cart.saveSize : size, 0);
    }
    if (flash_) {
        prgChip_ = std::make_unique<FlashChip>(
            prg_, clock, timing, type && type->sstFlash ? sstFlash(prgSize()) : amdFlash());
        if (!chrRam_)
            chrChip_ = std::make_unique<FlashChip>(chr_, clock, timing);
    }
}

// Reseeding makes each power-on repeat the same values; with newPowerOnEachInit_ the generator
// runs on instead and the next power-on gets others. It must precede resetRegisters(), so that
// whatever the reset draws from undefinedValue() starts at the head of the sequence. Memory
// contents are not touched here.
void Board::powerOn() {
    if (!newPowerOnEachInit_)
        powerOnRandom_.seed(powerOnSeed_);
    resetRegisters();
    if (prgChip_)
        prgChip_->resetCommandState();
    if (chrChip_)
        chrChip_->resetCommandState();
}

uint8_t Board::undefinedValue() {
    return randomPowerOn_ ? uint8_t(powerOnRandom_()) : 0;
}

// The value read when nothing answers. By default it is a byte of the address: the high one on the
// CPU bus, so $5123 reads 0x51, and the low one on the PPU bus, so $1234 reads 0x34.
uint8_t Board::undriven(uint8_t last, uint8_t addressByte) const {
    switch (openBusMode_) {
    case OpenBus::Ff:
        return 0xFF;
    case OpenBus::LastValue:
        return last;
    default:
        return addressByte;
    }
}

uint8_t Board::openBus(uint16_t address) const {
    return undriven(lastCpu_, uint8_t(address >> 8));
}

uint8_t Board::chrOpenBus(uint16_t address) const {
    return undriven(lastPpu_, uint8_t(address));
}

// Offsets past the end wrap, as unused high address lines would: 0x48000 in a 256 KiB ROM is
// 0x8000. NOT_DRIVEN has to be tested before the modulo, which would turn it into an ordinary
// offset.
uint32_t Board::prgAddress(uint16_t address) const {
    const uint32_t offset = prgOffset(address);
    return offset == NOT_DRIVEN ? NOT_DRIVEN : offset % prgSize();
}

uint32_t Board::chrAddress(uint16_t address) const {
    const uint32_t offset = chrOffset(address);
    return offset == NOT_DRIVEN ? NOT_DRIVEN : offset % chrSize();
}

// Looks at the PRG array under the current banks without a bus access: no register or flash chip
// answers, and lastCpu_ stays as it was. On false, `value` is left unset.
bool Board::storedPrg(uint16_t address, uint8_t& value) const {
    const uint32_t at = prgAddress(address);
    if (at == NOT_DRIVEN)
        return false;
    value = prg_[at];
    return true;
}

// The CHR counterpart, which likewise skips the address and pattern methods that ppuRead() calls.
bool Board::storedChr(uint16_t address, uint8_t& value) const {
    address &= 0x1FFF;
    if (chrRamAt(address)) {
        const std::vector<uint8_t>& ram = chrRamMemory();
        value = ram[chrRamOffset(address) % ram.size()];
        return true;
    }
    const uint32_t at = chrAddress(address);
    if (at == NOT_DRIVEN)
        return false;
    value = chr_[at];
    return true;
}

// Maps the four tables from $2000, $2400, $2800 and $2C00 to pages: 0, 0, 1, 1 when horizontal, 0,
// 1, 0, 1 when vertical, and a page each in the remaining case.
int Board::nametablePage(uint16_t address) const {
    const int table = (address >> 10) & 3;
    switch (mirroring()) {
    case Mirroring::Horizontal:
        return table >> 1;
    case Mirroring::Vertical:
        return table & 1;
    case Mirroring::SingleLow:
        return 0;
    case Mirroring::SingleHigh:
        return 1;
    default:
        return table;
    }
}

// With vertical mirroring $2C05 is page 1, index 0x405. The modulo keeps four-page results inside
// a 2 KiB memory, where page 3 lands on page 1.
uint16_t Board::nametableIndex(uint16_t address) const {
    return uint16_t((nametablePage(address) * KIB + (address & 0x03FF)) % nametables_.size());
}

uint8_t Board::readPrg(uint16_t address) {
    const uint32_t at = prgAddress(address);
    if (at == NOT_DRIVEN)
        return openBus(address);
    return prgChip_ ? prgChip_->read(at) : prg_[at];
}

uint8_t Board::cpuRead(uint16_t address) {
    uint8_t value;
    if (address >= 0x8000) {
        if (!readRegister(address, value))
            value = readPrg(address);
    } else if (address >= 0x4020 && readLow(address, value))
        ;
    else if (address >= 0x6000 && hasSaveRam() && saveRamEnabled())
        value = saveRam_[saveRamOffset(address) % saveRam_.size()];
    else
        value = openBus(address);
    // Stored only now, because openBus() above needs the byte of the access before this one.
    lastCpu_ = value;
    return value;
}

uint8_t Board::ppuRead(uint16_t address) {
    address &= 0x3FFF;
    // Called before the fetch, so a bank change made in response to the address already applies to
    // this read; afterPpuRead() below can affect only later ones.
    onPpuAddress(address);
    uint8_t value;
    if (address >= 0x2000) {
        // $3F00-$3FFF: the palette lives inside the PPU; the cartridge bus sees nametable RAM.
        if (!readNametable(address, value))
            value = nametables_[nametableIndex(address)];
    } else if (readPattern(address, value)) {
    } else if (chrRamAt(address)) {
        const std::vector<uint8_t>& ram = chrRamMemory();
        value = ram[chrRamOffset(address) % ram.size()];
    } else {
        const uint32_t at = chrAddress(address);
        if (at == NOT_DRIVEN)
            value = chrOpenBus(address);
        else
            value = chrChip_ ? chrChip_->read(at) : chr_[at];
    }
    afterPpuRead(address);
    lastPpu_ = value;
    return value;
}

void Board::cpuWrite(uint16_t address, uint8_t value) {
    // Keeps the byte as the CPU sent it, before a bus conflict can clear bits.
    lastCpu_ = value;
    if (address >= 0x8000) {
        // For example, 0x0F written where the ROM holds 0x3C reaches the register as 0x0C. Where
        // no ROM is driven, the value passes unchanged.
        if (busConflicts_ && hasBusConflicts()) {
            // The ROM drives the bus too; zeros win.
            const uint32_t at = prgAddress(address);
            if (at != NOT_DRIVEN)
                value &= prgChip_ ? prgChip_->read(at) : prg_[at];
        }
        writeRegister(address, value);
    } else if (address >= 0x4020 && writeLow(address, value)) {
        return;
    } else if (address >= 0x6000 && hasSaveRam() && saveRamWritable()) {
        saveRam_[saveRamOffset(address) % saveRam_.size()] = value;
    }
}

// A path of its own to the PRG flash chip: the write lands in the bank now mapped at the address,
// with no register write, bus conflict or change of lastCpu_. Without a chip, or below $8000, it
// does nothing.
void Board::cpuWriteFlash(uint16_t address, uint8_t value) {
    if (address < 0x8000 || !prgChip_)
        return;
    const uint32_t at = prgAddress(address);
    if (at != NOT_DRIVEN)
        prgChip_->write(at, value);
}

void Board::ppuWrite(uint16_t address, uint8_t value) {
    address &= 0x3FFF;
    onPpuAddress(address);
    lastPpu_ = value;
    if (address >= 0x2000) {
        if (!writeNametable(address, value))
            nametables_[nametableIndex(address)] = value;
    } else if (chrRamAt(address)) {
        std::vector<uint8_t>& ram = chrRamMemory();
        ram[chrRamOffset(address) % ram.size()] = value;
    } else {
        // Told of the write even when there is no CHR chip. The chip's address is worked out
        // afterwards, so it follows any bank change made here.
        onChrRomWrite(address, value);
        if (chrChip_) {
            const uint32_t at = chrAddress(address);
            if (at != NOT_DRIVEN)
                chrChip_->write(at, value);
        }
    }
}

const std::vector<BoardType>& boardTypes() {
    // Built once, on the first call, and constant from then on, so the pointers findBoardType()
    // returns stay valid while the program runs.
    static const std::vector<BoardType> types = [] {
        std::vector<BoardType> t;
        addNintendoBoards(t);
        addDiscreteBoards(t);
        addNintendoAsicBoards(t);
        addNamcoBoards(t);
        addKonamiBoards(t);
        addKonamiVrc5Boards(t);
        addBandaiBoards(t);
        addJalecoIremBoards(t);
        addTaitoBoards(t);
        addSunsoftTengenBoards(t);
        addHomebrewFlashBoards(t);
        addUnlicensedBoards(t);
        // Gives supportedMappers() its ascending order. std::sort does not keep equal elements in
        // order, and findBoardType() takes the first match, so each mapper number should appear
        // once.
        std::sort(t.begin(), t.end(),
                  [](const BoardType& a, const BoardType& b) { return a.mapper < b.mapper; });
        return t;
    }();
    return types;
}

const BoardType* findBoardType(int mapper) {
    for (const BoardType& t : boardTypes())
        if (t.mapper == mapper)
            return &t;
    return nullptr;
}

// Gives -1 both for an unknown mapper and for a name that none of its variants has.
int variantSubmapper(int mapper, const std::string& name) {
    if (const BoardType* t = findBoardType(mapper))
        for (const BoardVariant& v : t->variants)
            if (name == v.name)
                return v.submapper;
    return -1;
}

bool mapperSupported(int mapper) {
    return findBoardType(mapper) != nullptr;
}

std::string supportedMappers() {
    std::string list;
    for (const BoardType& t : boardTypes())
        list += (list.empty() ? "" : ", ") + std::to_string(t.mapper);
    return list;
}

// Null for an unsupported mapper. Power-on waits until create() has returned the finished board,
// whose registers it resets.
std::unique_ptr<Board> createBoard(const Cartridge& cart, const Clock& clock, EraseTiming timing) {
    const BoardType* type = findBoardType(cart.mapper);
    if (!type)
        return nullptr;
    std::unique_ptr<Board> board = type->create(cart, clock, timing);
    board->powerOn();
    return board;
}
