#pragma once
// Reading the local files an operation starts from: the .nes image to flash and the .sav to
// write. Qt-free, so that they can be driven directly with any file contents.

#include <cstdint>
#include <vector>

constexpr int INES_HEADER_SIZE = 16;
constexpr int INES_PRG_UNIT = 16384;
constexpr int INES_CHR_UNIT = 8192;

// True when the file holds at least a header and the PRG and CHR its header announces.
bool flashFileComplete(const char* path);

// Loads the whole .nes file to flash, checking again what flashFileComplete checks: the
// file may have changed in between. On failure `image` is left empty.
bool loadFlashImage(const char* path, std::vector<uint8_t>& image);

// Loads the first `length` bytes of a file (a .sav to write); a shorter file fails and leaves
// `image` empty.
bool loadFilePrefix(const char* path, uint32_t length, std::vector<uint8_t>& image);
