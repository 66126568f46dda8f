#pragma once
// Cartridge images: the iNES file the simulator mounts, and the synthetic ones make-cart writes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Mirroring { Horizontal, Vertical, SingleLow, SingleHigh, FourScreen };

// What the CPU reads where nothing drives the bus.
enum class OpenBus {
    AddressByte, // CPU: the address's high byte; PPU: its low byte (address and data share pins)
    Ff,
    LastValue // the last byte on that bus
};

struct Cartridge {
    int mapper = 0;
    int submapper = 0; // the board variant (NES 2.0 submapper), 0 when the number has one wiring
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr; // empty: the board has CHR RAM
    bool battery = false;     // save memory kept by a battery (or an EEPROM)
    uint32_t saveSize = 0;    // its size in bytes; 0: the board's usual size
    bool flash = false;       // PRG and CHR are flash chips
    Mirroring mirroring = Mirroring::Horizontal;

    // How the slot behaves, set at mount; not part of the image.
    bool busConflicts = true; // where the board has them
    uint64_t powerOnSeed = 0; // 0: documented or zero power-on values; else seeds random ones
    // Every CMD_INIT draws new random power-on values instead of restoring the mount's one
    // power-on state.
    bool newPowerOnEachInit = false;
    OpenBus openBus = OpenBus::AddressByte;
};

constexpr uint32_t PRG_UNIT = 16 * 1024;
constexpr uint32_t CHR_UNIT = 8 * 1024;
constexpr uint32_t CHR_RAM_SIZE = 8 * 1024;
constexpr uint32_t SAVE_RAM_SIZE = 8 * 1024; // the usual battery RAM

// Appended after the CHR data of a flash cartridge's image; an image without it is a ROM board.
constexpr char FLASH_MARKER[8] = {'V', 'E', 'X', 'A', 'F', 'L', 'S', 'H'};

// Every 1 KiB starts with a 16-byte tag naming its memory and its bank numbers.
constexpr size_t TAG_SIZE = 16;

bool mapperSupported(int mapper);
// "0, 1, 2, ..." for error messages.
std::string supportedMappers();

// Reads an iNES or NES 2.0 image (NES 2.0 carries the submapper and the battery RAM size); on
// failure returns false with a one-line reason in `error`.
bool parseCartridge(const std::vector<uint8_t>& image, Cartridge& cart, std::string& error);
// NES 2.0 when the cartridge has a submapper, a save size, a mapper number above 255 or more
// PRG or CHR than plain iNES can count; plain iNES otherwise.
std::vector<uint8_t> cartridgeImage(const Cartridge& cart);

// Deterministic synthetic content for (mapper, sizes): tags plus pseudo-random filler.
Cartridge synthesizeCartridge(int mapper, uint32_t prgSize, uint32_t chrSize);
// Content shaped like a real game's: no tags; every 8 KiB of PRG ends in blank ($FF), the
// banks between the first and last 16 KiB hold a run of $00, and those two hold no byte below
// $40 (no bank number for a bus-conflict write to find); the first `gameSize` bytes repeat
// through the rest of the PRG (0: no repeat). CHR tiles $0F00-$0FFF and $1F00-$1FFF of each
// 8 KiB are blank, and so is the first 2 KiB.
Cartridge synthesizeRealCartridge(int mapper, uint32_t prgSize, uint32_t chrSize,
                                  uint32_t gameSize);
// MMC3, 256 KiB PRG, 128 KiB CHR, battery.
Cartridge demoCartridge();

// KiB index of the tag at `data` (its bytes 8-9), or -1 when `data` holds no tag of `kind`
// ("PRG" or "CHR").
int tagKib(const uint8_t* data, const char* kind);
