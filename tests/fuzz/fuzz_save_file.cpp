// The .sav that Write RAM sends: the worker loads the first RAM-size bytes, and a shorter file
// must fail rather than send a partly blank save. The first byte picks the RAM size.

#include "fuzz_file.h"
#include "image_file.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The settings' sizes, and a few small ones so that short inputs reach both outcomes.
    static const uint32_t sizes[] = {8192, 16384, 32768, 0, 1, 16, 512, 513};
    const uint32_t length = sizes[data[0] % (sizeof sizes / sizeof sizes[0])];
    ++data;
    --size;
    writeScratchFile(data, size);

    std::vector<uint8_t> image(7, 0xAA);
    const bool loaded = loadFilePrefix(scratchFile().c_str(), length, image);
    if (loaded != (size >= length))
        std::abort();
    if (loaded && (image.size() != length || (length && std::memcmp(image.data(), data, length))))
        std::abort();
    if (!loaded && !image.empty())
        std::abort();
    return 0;
}
