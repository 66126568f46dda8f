// Windows: the real Win32 backend against drives that the test script mapped in Wine:
// a removable E: holding the dumper's files and a fixed D: holding a decoy response file
// (laid out by wine_drives.py). A recording layer over the backend shows what was touched.
#include <algorithm>
#include <vector>

#include "channel.h"
#include "check.h"
#include "command_block.h"
#include "fake_platform.h"
#include "platform.h"

namespace {

// Runs the dumper's file access through the real Windows calls and checks both the results and the
// calls made to get them. Two wrappers take the place of the native open and read, note what they
// were given in the vectors here and pass it on unchanged. Installing them also empties the
// vectors, so each test, and each row of the read table, judges its own calls. The tests share the
// global drive letter, which the read and command tests set by hand instead of opening the dumper
// first.
std::vector<char> openedOn;
std::vector<UncachedRead> reads;

PlatformFile recordOpen(const char* path) {
    openedOn.push_back(path[0]);
    // Goes to the native table and not to the installed one, which would lead straight back here.
    return nativePlatform().openUncached(path);
}

bool recordRead(PlatformFile file, uint64_t position, void* buffer, uint32_t length,
                uint32_t* delivered) {
    reads.push_back({position, length, buffer});
    return nativePlatform().readUncached(file, position, buffer, length, delivered);
}

void useRecordingBackend() {
    // Static, so the table stays valid until the program ends, whatever setPlatform keeps of it.
    static PlatformOps recording = nativePlatform();
    recording.openUncached = recordOpen;
    recording.readUncached = recordRead;
    setPlatform(recording);
    openedOn.clear();
    reads.clear();
}

} // namespace

TEST_CASE("openDumper finds the removable E: and never probes the fixed D:") {
    useRecordingBackend();
    const uint32_t drives = nativePlatform().logicalDrives();
    CHECK((drives & (1u << 3)) && (drives & (1u << 4)));
    CHECK(!nativePlatform().driveRemovable('D'));
    CHECK(nativePlatform().driveRemovable('E'));
    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'E');
    // The whole record is compared, so even a failed open on D: would show as an extra entry.
    CHECK(openedOn == std::vector<char>{'E'});
}

TEST_CASE("VEXA_DUMPER chooses a drive letter, and the chosen dumper can be locked") {
    useRecordingBackend();
    setEnvironment(DUMPER_ENVIRONMENT, "D:");
    CHECK(!openDumper());
    CHECK(lastFailureReason().find("D: is not a dumper") == 0);
    // A lower-case letter without a colon is accepted too, and driveLetter ends up as the capital
    // 'E'.
    setEnvironment(DUMPER_ENVIRONMENT, "e");
    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'E');
    CHECK(dumperVolumeName() == "E:");
    CHECK(!nativePlatform().volumeKey('E').empty());
    CHECK(lockDumper());
    CHECK(lockDumper());
    unlockDumper();
    unlockDumper();
    // The environment belongs to the whole process, so the choice must not reach later tests.
    setEnvironment(DUMPER_ENVIRONMENT, nullptr);
}

TEST_CASE("every read shape reaches ReadFile aligned and delivers the bytes asked for") {
    struct Row {
        const char* name;
        bool response;
        uint32_t offset, length;
        // Bytes past an aligned address at which the caller's buffer starts; with 3, 5, 7 or 16
        // the destination tests a different alignment from the plain rows.
        size_t shift;
    };
    const Row rows[] = {
        {"device info", true, 0x8000, 16, 0},
        {"key block", true, 0x0000, 16, 5},
        {"response past its end", true, 0x8008, 16, 0},
        {"erase poll byte", false, 0xE000, 1, 0},
        {"100 at 0x0410", false, 0x0410, 100, 3},
        {"1023 staged", false, 0x2000, 1023, 0},
        {"exactly 1024", false, 0x2000, 1024, 0},
        {"8 KiB bank into the image", false, 0xE000, 0x2000, 16},
        {"8 KiB bank, aligned buffer", false, 0x6000, 0x2000, 0},
        {"0x400 at 0x8100", false, 0x8100, 0x400, 0},
        {"long, unaligned, to the end", false, 0xF3FF, 0x0C01, 7},
    };
    driveLetter = 'E';
    for (const Row& row : rows) {
        useRecordingBackend();
        // The 0xCC fill makes a byte that was not delivered differ from the zeros expected past
        // the file's end.
        std::vector<uint8_t> storage(0x6000, 0xCC);
        uint8_t* buffer = alignedStart(storage) + row.shift;
        const uint32_t got = row.response ? readResponse(row.offset, buffer, row.length)
                                          : readDumpData(row.offset, buffer, row.length);
        CHECK_ROW(row.name, got == row.length);
        const uint32_t fileSize = row.response ? 0x8010 : 0x10000;
        for (uint32_t i = 0; i < row.length; ++i) {
            const uint32_t at = row.offset + i;
            // The response file ends at 0x8010, so 16 bytes from 0x8008 are eight of pattern and
            // then eight zeros, and the count returned is still 16.
            CHECK_ROW(row.name, buffer[i] == (at < fileSize ? patternByte(at) : 0));
        }
        CHECK_ROW(row.name, reads.size() == 1);
        // Windows refuses unbuffered reads unless position, length and buffer address are all
        // aligned, so a request such as 100 bytes at 0x0410 has to be widened before it gets here.
        CHECK_ROW(row.name,
                  reads[0].position % UNBUFFERED_SECTOR == 0 &&
                      reads[0].length % UNBUFFERED_SECTOR == 0 &&
                      reinterpret_cast<uintptr_t>(reads[0].buffer) % UNBUFFERED_ALIGNMENT == 0);
    }
}

TEST_CASE("sendCommand writes E:\\CMD.CMD for the Linux side to read back") {
    useRecordingBackend();
    driveLetter = 'E';
    std::vector<uint8_t> blocks(3 * COMMAND_BLOCK_SIZE);
    for (uint32_t i = 0; i < blocks.size(); ++i)
        blocks[i] = patternByte(i);
    CHECK_EQ(sendCommand(blocks.data(), static_cast<uint32_t>(blocks.size())), 1536u);
    uint8_t back[1536] = {};
    CHECK_EQ(readFileAt("E:\\CMD.CMD", back, sizeof back, 0), 1536u);
    CHECK(std::equal(back, back + 1536, blocks.begin()));
}

CHECK_MAIN
