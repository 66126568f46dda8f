#include "image_file.h"

#include <cstdint>

#include "channel.h"

namespace {

// A .nes file must hold the PRG and CHR that its header announces.
bool holdsHeaderSizes(const uint8_t* header, int64_t fileSize) {
    return int64_t(INES_HEADER_SIZE) + header[4] * INES_PRG_UNIT + header[5] * INES_CHR_UNIT <=
           fileSize;
}

} // namespace

bool flashFileComplete(const char* path) {
    const int64_t size = localFileSize(path);
    uint8_t header[INES_HEADER_SIZE];
    return size >= INES_HEADER_SIZE && size <= INT32_MAX &&
           readFileAt(path, header, INES_HEADER_SIZE, 0) == INES_HEADER_SIZE &&
           holdsHeaderSizes(header, size);
}

bool loadFilePrefix(const char* path, uint32_t length, std::vector<uint8_t>& image) {
    image.assign(length, 0);
    if (readFileAt(path, image.data(), length, 0) != length) {
        std::vector<uint8_t>().swap(image);
        return false;
    }
    return true;
}

bool loadFlashImage(const char* path, std::vector<uint8_t>& image) {
    const int64_t size = localFileSize(path);
    if (size < INES_HEADER_SIZE || size > INT32_MAX) {
        std::vector<uint8_t>().swap(image);
        return false;
    }
    if (!loadFilePrefix(path, uint32_t(size), image))
        return false;
    if (!holdsHeaderSizes(image.data(), size)) {
        std::vector<uint8_t>().swap(image);
        return false;
    }
    return true;
}
