#pragma once
// Reading the local files an operation starts from: the .nes image to flash and the .sav to
// write. Qt-free, so that they can be driven directly with any file contents.

#include <cstdint>
#include <vector>

#include "nes_header.h"

constexpr int INES_TRAINER_SIZE = 512;
// The largest image the settings can describe: a trainer, 2048 KiB of PRG, 1024 KiB of CHR.
constexpr int64_t MAX_FLASH_FILE = NES_HEADER_BYTES + INES_TRAINER_SIZE + 2048 * 1024 + 1024 * 1024;

enum class FlashFileVerdict {
    Complete,
    Unreadable, // missing, not a file, or shorter than a header
    NoPrg,      // the header announces no PRG ROM
    Truncated,  // shorter than the trainer, PRG and CHR its header announces
    TooLarge,
};

// 512 when the header announces a trainer before the PRG, else 0.
int trainerSize(const uint8_t* header);

// A file is complete when it holds a header, at least one PRG unit, and the trainer, PRG and
// CHR its header announces; a file larger than MAX_FLASH_FILE is judged without being read.
// `size` receives the file's size (-1 when it cannot be examined), `header` (16 bytes) the
// header judged, valid when the file is Complete; `announced` the size the header announces
// (-1 when it names a size beyond counting).
FlashFileVerdict judgeFlashFile(const char* path, int64_t* size = nullptr,
                                uint8_t* header = nullptr, int64_t* announced = nullptr);
bool flashFileComplete(const char* path);

// Loads the whole .nes file to flash, checking again what judgeFlashFile checks: the file may
// have changed in between. On failure (or when memory runs out) `image` is left empty.
bool loadFlashImage(const char* path, std::vector<uint8_t>& image);

// Loads the first `length` bytes of a file (a .sav to write); a shorter file fails and leaves
// `image` empty.
bool loadFilePrefix(const char* path, uint32_t length, std::vector<uint8_t>& image);
