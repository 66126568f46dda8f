// The .nes file to flash: the launch's header check, the completeness check before the dumper
// is opened, and the worker's load. Whatever they accept must hold what its header announces.

#include "fuzz_file.h"
#include "image_file.h"
#include "launch_checks.h"
#include "nes_header.h"

#include <cstring>
#include <vector>

// Puts the input through the header check, the completeness check and the loader by way of one
// scratch file, and aborts when their answers disagree. The header check is held against the raw
// bytes, the completeness verdict against the loader's outcome, and a loaded image against the
// sizes in its own header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile(data, size);
    const std::string& path = scratchFile();

    const FlashHeaderCheck check = checkFlashHeader(QString::fromStdString(path));
    const bool magic = size >= 16 && std::memcmp(data, "NES\x1A", 4) == 0;
    if (check.valid != magic || (!check.valid && check.message.isEmpty()))
        std::abort();
    if (check.valid && check.mapper != headerMapper(data))
        std::abort();

    int64_t judgedSize = 0;
    const FlashFileVerdict verdict = judgeFlashFile(path.c_str(), &judgedSize);
    const bool complete = verdict == FlashFileVerdict::Complete;
    if (judgedSize != int64_t(size) || verdict == FlashFileVerdict::TooLarge ||
        complete != flashFileComplete(path.c_str()))
        std::abort();
    // Starts with three bytes in it, so a failed load that leaves the old contents behind is
    // caught below.
    std::vector<uint8_t> image{1, 2, 3};
    const bool loaded = loadFlashImage(path.c_str(), image);
    if (complete != loaded || loaded != !image.empty())
        std::abort();
    if (!loaded)
        return 0;
    const int64_t prg = headerPrgSize(image.data());
    const int64_t chr = headerChrSize(image.data());
    const int64_t chrEnd = NES_HEADER_BYTES + trainerSize(image.data()) + prg + chr;
    // The announced end may fall short of the file's: extra bytes after CHR are accepted and
    // loaded with the rest.
    if (prg <= 0 || chr < 0 || image.size() != size || chrEnd > int64_t(image.size()) ||
        std::memcmp(image.data(), data, size))
        std::abort();
    return 0;
}
