#include "channel.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "command_block.h"
#include "platform.h"

char driveLetter = 0;

namespace {

const PlatformOps* currentPlatform = nullptr;

// Short requests are widened to this window at the 1024-aligned position below them.
constexpr uint32_t READ_ALIGNMENT = 1024;
constexpr uint32_t STAGING_WINDOW = 2048;

struct DumperPath {
    char text[32];
    explicit DumperPath(const char* format) {
        std::snprintf(text, sizeof text, format, driveLetter);
    }
};

// Memory aligned for uncached reads, owned for one read.
class AlignedBuffer {
public:
    explicit AlignedBuffer(size_t size) : storage_(size + UNBUFFERED_ALIGNMENT) {
        void* p = storage_.data();
        size_t space = storage_.size();
        data_ = static_cast<uint8_t*>(std::align(UNBUFFERED_ALIGNMENT, size, p, space));
    }
    uint8_t* data() const { return data_; }

private:
    std::vector<uint8_t> storage_;
    uint8_t* data_;
};

uint32_t roundUpToSector(uint64_t n) {
    return static_cast<uint32_t>((n + UNBUFFERED_SECTOR - 1) / UNBUFFERED_SECTOR *
                                 UNBUFFERED_SECTOR);
}

bool readsStraightInto(const void* buffer, uint32_t length) {
    return reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT == 0 &&
           length % UNBUFFERED_SECTOR == 0;
}

} // namespace

const PlatformOps& platform() {
    return currentPlatform ? *currentPlatform : nativePlatform();
}

void setPlatform(const PlatformOps& ops) {
    currentPlatform = &ops;
}

bool openDumper() {
    const uint32_t drives = platform().logicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if ((drives & (1u << (letter - 'A'))) && probeDrive(letter))
            return true;
    }
    return false;
}

bool probeDrive(char letter) {
    driveLetter = letter;
    if (!platform().driveRemovable(letter))
        return false;
    DeviceInfo info{};
    return readResponse(RESPONSE_DEVICE_INFO_OFFSET, info.bytes, sizeof info.bytes) != 0;
}

uint32_t sendCommand(uint8_t* buffer, uint32_t length) {
    for (uint32_t k = 0; k + COMMAND_BLOCK_SIZE <= length; k += COMMAND_BLOCK_SIZE)
        sealCommandBlock(buffer + k);
    return writeWholeFile(DumperPath(DUMPER_COMMAND_FILE).text, buffer, length);
}

bool requestFlashKey(uint8_t* buffer, uint32_t length) {
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    block[BLOCK_CLASS] = CMD_CLASS_KEY;
    block[BLOCK_OPERATION] = CMD_FLASH_KEY;
    if (sendCommand(block, sizeof block) == 0)
        return false;
    return readResponse(RESPONSE_KEY_OFFSET, buffer, length) != 0;
}

uint32_t readResponse(uint32_t offset, void* buffer, uint32_t length) {
    return readUnbuffered(DumperPath(DUMPER_RESPONSE_FILE).text, buffer, length, offset);
}

uint32_t readDumpData(uint32_t offset, void* buffer, uint32_t length) {
    return readUnbuffered(DumperPath(DUMPER_DATA_FILE).text, buffer, length, offset);
}

uint32_t readUnbuffered(const char* path, void* buffer, uint32_t length, uint32_t offset) {
    if (buffer == nullptr)
        return 0;
    const PlatformOps& ops = platform();
    const PlatformFile file = ops.openUncached(path);
    if (file == PLATFORM_NO_FILE)
        return 0;

    const uint32_t base = offset / READ_ALIGNMENT * READ_ALIGNMENT;
    const uint32_t skip = offset - base;
    uint32_t result = 0;
    uint32_t delivered = 0;
    if (length >= READ_ALIGNMENT) {
        if (skip == 0 && readsStraightInto(buffer, length)) {
            if (ops.readUncached(file, base, buffer, length, &delivered))
                result = delivered;
        } else {
            // An unaligned start still gets its own bytes, not those of the aligned position.
            const uint32_t span = roundUpToSector(uint64_t(skip) + length);
            AlignedBuffer staging(span);
            if (ops.readUncached(file, base, staging.data(), span, &delivered) &&
                delivered > skip) {
                result = delivered - skip < length ? delivered - skip : length;
                std::memcpy(buffer, staging.data() + skip, result);
            }
        }
    } else {
        AlignedBuffer staging(STAGING_WINDOW);
        if (ops.readUncached(file, base, staging.data(), STAGING_WINDOW, &delivered)) {
            // What the file did not fill reads as zeros, never as stale memory.
            if (delivered < STAGING_WINDOW)
                std::memset(staging.data() + delivered, 0, STAGING_WINDOW - delivered);
            std::memcpy(buffer, staging.data() + skip, length);
            result = length;
        }
    }
    ops.closeFile(file);
    return result;
}

uint32_t readFileAt(const char* path, void* buffer, uint32_t length, uint32_t offset) {
    if (buffer == nullptr || path == nullptr)
        return 0;
    return platform().readFileAt(path, buffer, length, offset);
}

uint32_t writeWholeFile(const char* path, const void* data, uint32_t length) {
    if (path == nullptr || (data == nullptr && length != 0))
        return 0;
    return platform().writeWholeFile(path, data, length);
}

uint32_t saveFileAtomic(const char* path, const void* data, uint32_t length) {
    if (path == nullptr || (data == nullptr && length != 0))
        return 0;
    return platform().saveFileAtomic(path, data, length);
}

int64_t localFileSize(const char* path) {
    if (path == nullptr)
        return -1;
    return platform().localFileSize(path);
}
