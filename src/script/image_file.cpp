/*
 * Checks a .nes file against the sizes its own header announces and loads local files into memory.
 * judgeFlashFile reads only the header; loadFlashImage repeats the size checks on the bytes it has
 * loaded, and every failed load passes through release, which leaves the image empty.
 */
#include "image_file.h"

#include <cstdint>
#include <new>

#include "channel.h"
#include "nes_header.h"

namespace {

// The file size the header announces; -1 when a size is beyond counting.
int64_t announcedSize(const uint8_t* header) {
    const int64_t prg = headerPrgSize(header);
    const int64_t chr = headerChrSize(header);
    // A trainer, 32 KiB of PRG and 8 KiB of CHR give 16 + 512 + 32768 + 8192 = 41488.
    return prg < 0 || chr < 0 ? -1 : int64_t(NES_HEADER_BYTES) + trainerSize(header) + prg + chr;
}

bool holdsHeaderSizes(const uint8_t* header, int64_t fileSize) {
    const int64_t announced = announcedSize(header);
    // The file may be longer than announced; bytes after the CHR do not make it fail.
    return headerPrgSize(header) > 0 && announced >= 0 && announced <= fileSize;
}

// clear() would keep the capacity; the swap gives the memory back.
void release(std::vector<uint8_t>& image) {
    std::vector<uint8_t>().swap(image);
}

} // namespace

int trainerSize(const uint8_t* header) {
    return (header[6] & 0x04) ? INES_TRAINER_SIZE : 0;
}

FlashFileVerdict judgeFlashFile(const char* path, int64_t* size, uint8_t* header,
                                int64_t* announced) {
    const int64_t length = localFileSize(path);
    if (size)
        *size = length;
    if (length > MAX_FLASH_FILE)
        return FlashFileVerdict::TooLarge;
    uint8_t ownHeader[NES_HEADER_BYTES];
    // The verdict needs the header even when the caller does not want it.
    if (header == nullptr)
        header = ownHeader;
    if (length < NES_HEADER_BYTES ||
        readFileAt(path, header, NES_HEADER_BYTES, 0) != NES_HEADER_BYTES)
        return FlashFileVerdict::Unreadable;
    if (announced)
        *announced = announcedSize(header);
    // This has to come before holdsHeaderSizes, which also fails on zero PRG and would turn the
    // verdict into Truncated.
    if (headerPrgSize(header) == 0)
        return FlashFileVerdict::NoPrg;
    return holdsHeaderSizes(header, length) ? FlashFileVerdict::Complete
                                            : FlashFileVerdict::Truncated;
}

bool flashFileComplete(const char* path) {
    return judgeFlashFile(path) == FlashFileVerdict::Complete;
}

bool loadFilePrefix(const char* path, uint32_t length, std::vector<uint8_t>& image) {
    try {
        image.assign(length, 0);
    } catch (const std::bad_alloc&) {
        release(image);
        return false;
    }
    if (readFileAt(path, image.data(), length, 0) != length) {
        release(image);
        return false;
    }
    return true;
}

bool loadFlashImage(const char* path, std::vector<uint8_t>& image) {
    const int64_t size = localFileSize(path);
    if (size < NES_HEADER_BYTES || size > MAX_FLASH_FILE) {
        release(image);
        return false;
    }
    if (!loadFilePrefix(path, uint32_t(size), image))
        return false;
    if (!holdsHeaderSizes(image.data(), size)) {
        release(image);
        return false;
    }
    return true;
}
