// Times the worst lookups (a miss, and a hit on the last rows of both tables) over tables of the
// full database's size, and crc32 of the 8 KiB window identification reads.
#include <chrono>
#include <cstdio>
#include <vector>

#include "database.h"

namespace {

constexpr std::size_t fullRomRows = 2723;
constexpr std::size_t fullReleaseRows = 1163;

template <typename F> double nanosecondsPerCall(int calls, F&& call) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call(i);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / calls;
}

} // namespace

int main() {
    std::vector<RomEntry> roms(fullRomRows);
    std::vector<ReleaseEntry> releases(fullReleaseRows);
    for (std::size_t i = 0; i < fullRomRows; ++i)
        roms[i] = {u"Game (Japan)", 0, 0, uint32_t(0x10000 + i), 32768, 0, 8192, uint32_t(i), 0};
    for (std::size_t i = 0; i < fullReleaseRows; ++i)
        releases[i] = {
            u"Game ", u"1985/9/13", u"任天堂", u"ゲーム", 0, uint32_t(0x20000 + i), 32, 0, 8,
            0,        u"-"};
    // The last rom row's PRG CRC-32 is found only in the last release row.
    roms.back().prgCRC = releases.back().prgCRC;

    volatile uint32_t sink = 0;
    const int calls = 20000;
    const double miss = nanosecondsPerCall(calls, [&](int i) {
        CartridgeInfo info{};
        sink = sink + lookupCartridgeIn(roms.data(), roms.size(), releases.data(), releases.size(),
                                        0xFFFF0000u + uint32_t(i & 0xFF), &info);
    });
    const uint32_t lastKey = roms.back().idCRC;
    const double lastHit = nanosecondsPerCall(calls, [&](int) {
        CartridgeInfo info{};
        sink = sink + lookupCartridgeIn(roms.data(), roms.size(), releases.data(), releases.size(),
                                        lastKey, &info);
    });

    std::vector<unsigned char> window(8192);
    for (std::size_t i = 0; i < window.size(); ++i)
        window[i] = static_cast<unsigned char>(i * 7);
    const double crc = nanosecondsPerCall(2000, [&](int i) {
        window[0] = static_cast<unsigned char>(i);
        sink = sink + crc32(window.data(), uint32_t(window.size()));
    });

    std::printf("lookup miss over %zu + %zu rows:  %8.0f ns\n", roms.size(), releases.size(), miss);
    std::printf("lookup hit on the last rows:        %8.0f ns\n", lastHit);
    std::printf("crc32 of 8 KiB:                     %8.0f ns (%.0f MB/s)\n", crc,
                8192.0 / crc * 1000.0);
    return 0;
}
