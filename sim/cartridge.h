#pragma once
// Cartridge images: the iNES file the simulator mounts, and the synthetic ones make-cart writes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Mirroring { Horizontal, Vertical, SingleLow, SingleHigh, FourScreen };

struct Cartridge {
    int mapper = 0;
    std::vector<uint8_t> prg;
    std::vector<uint8_t> chr; // empty: the board has 8 KiB of CHR RAM
    bool battery = false;     // 8 KiB save RAM at $6000-$7FFF
    bool flash = false;       // PRG and CHR are flash chips
    Mirroring mirroring = Mirroring::Horizontal;
};

constexpr uint32_t PRG_UNIT = 16 * 1024;
constexpr uint32_t CHR_UNIT = 8 * 1024;
constexpr uint32_t CHR_RAM_SIZE = 8 * 1024;
constexpr uint32_t SAVE_RAM_SIZE = 8 * 1024;

// Appended after the CHR data of a flash cartridge's image; an image without it is a ROM board.
constexpr char FLASH_MARKER[8] = {'V', 'E', 'X', 'A', 'F', 'L', 'S', 'H'};

// Every 1 KiB starts with a 16-byte tag naming its memory and its bank numbers.
constexpr size_t TAG_SIZE = 16;

bool mapperSupported(int mapper);

// Reads an iNES image; on failure returns false with a one-line reason in `error`.
bool parseCartridge(const std::vector<uint8_t>& image, Cartridge& cart, std::string& error);
std::vector<uint8_t> cartridgeImage(const Cartridge& cart);

// Deterministic synthetic content for (mapper, sizes): tags plus pseudo-random filler.
Cartridge synthesizeCartridge(int mapper, uint32_t prgSize, uint32_t chrSize);
// MMC3, 256 KiB PRG, 128 KiB CHR, battery.
Cartridge demoCartridge();

// KiB index of the tag at `data` (its bytes 8-9), or -1 when `data` holds no tag of `kind`
// ("PRG" or "CHR").
int tagKib(const uint8_t* data, const char* kind);
