// Finding the dumper, the command file and the uncached reads, on a fake machine.
#include <algorithm>
#include <cstring>
#include <vector>

#include "channel.h"
#include "check.h"
#include "command_block.h"
#include "fake_platform.h"

namespace {

// Writes the file by which the probe knows a dumper. Leaving it out for a removable drive gives a
// volume that must be refused.
void giveResponseFile(char letter, uint32_t size) {
    writeFileBytes(driveFolder(letter) + "/K-DRIVER.DMP", patternBytes(size));
}

// Failed opens are recorded too, so false means that the letter was not even tried.
bool opened(char letter) {
    return std::count(fakeMachine.openedOn.begin(), fakeMachine.openedOn.end(), letter) != 0;
}

// Memory aligned for uncached reads, so a read can go straight into it.
struct AlignedArea {
    // Much larger than the longest read in the cases below, 0x2000 bytes, so that both the step to
    // the aligned start and the extra shift fit in.
    std::vector<uint8_t> storage = std::vector<uint8_t>(0x12000);
    uint8_t* at(size_t extra) { return alignedStart(storage) + extra; }
};

} // namespace

TEST_CASE("the scan takes the first removable drive that answers and stops there") {
    // A value inherited from the shell would name one drive and replace the scan.
    setEnvironment(DUMPER_ENVIRONMENT, nullptr);
    resetFakeMachine(
        {{'C', DriveKind::Removable}, {'E', DriveKind::Removable}, {'G', DriveKind::Removable}});
    for (char letter : {'C', 'E', 'G'})
        giveResponseFile(letter, 0x8010);
    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'E');
    // C is removable and holds a response file as well, yet the scan must pass over it.
    CHECK(!opened('C'));
    CHECK(!opened('G'));
    // Once E has answered, G must not even be asked for its type, which is a stronger demand than
    // not being opened.
    CHECK(std::find(fakeMachine.typeQueries.begin(), fakeMachine.typeQueries.end(), 'G') ==
          fakeMachine.typeQueries.end());
}

TEST_CASE("fixed and network drives are never probed, whatever they hold") {
    resetFakeMachine(
        {{'D', DriveKind::Fixed}, {'F', DriveKind::Network}, {'H', DriveKind::Removable}});
    for (char letter : {'D', 'F', 'H'})
        giveResponseFile(letter, 0x8010);
    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'H');
    // D and F hold the same response file as H, so only their drive type can keep them from being
    // taken.
    CHECK(!opened('D'));
    CHECK(!opened('F'));
}

TEST_CASE("a failed scan leaves the last letter tried and reads through it fail") {
    // D would answer but is fixed, and K is removable but has no response file, so neither can be
    // taken.
    resetFakeMachine({{'D', DriveKind::Fixed}, {'K', DriveKind::Removable}});
    giveResponseFile('D', 0x8010);
    uint8_t byte = 0;
    CHECK(!openDumper());
    CHECK_EQ(driveLetter, 'K');
    CHECK_EQ(readResponse(0x8000, &byte, 1), 0u);
    CHECK_EQ(readDumpData(0, &byte, 1), 0u);
    CHECK_EQ(fakeMachine.openFiles, 0);
}

TEST_CASE("a response file that ends before the device information still passes the probe") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    // 100 bytes are far fewer than the 0x8010 of the other cases, so the probe must not judge a
    // drive by the size of this file.
    giveResponseFile('E', 100);
    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'E');
}

TEST_CASE("VEXA_DUMPER picks exactly one drive, or the scan fails and says why") {
    struct Row {
        const char* chosen;
        char letter; // 0: openDumper fails
        // Compared as a prefix of the reported reason, so the rest of the message may vary and an
        // empty text matches anything.
        const char* reason;
    };
    // Each refused row fails for its own reason: F is fixed although it holds the file, H is
    // removable without the file, K is not attached, and the last is no drive letter.
    const Row rows[] = {
        {"G:", 'G', ""},
        {"g", 'G', ""},
        {"E:\\", 'E', ""},
        {"F:", 0, "F: is not a dumper: F: is not a removable volume"},
        {"H:", 0, "H: is not a dumper"},
        {"K:", 0, "K: is not an attached drive"},
        {"/mnt/x", 0, "/mnt/x is not a drive letter"},
    };
    for (const Row& row : rows) {
        // Resetting for each row clears the record of opened drives, so the check on E below sees
        // only this row's attempt.
        resetFakeMachine({{'E', DriveKind::Removable},
                          {'F', DriveKind::Fixed},
                          {'G', DriveKind::Removable},
                          {'H', DriveKind::Removable}});
        for (char letter : {'E', 'F', 'G'})
            giveResponseFile(letter, 0x8010);
        setEnvironment(DUMPER_ENVIRONMENT, row.chosen);
        const bool found = openDumper();
        CHECK_EQ(found, row.letter != 0);
        // Unlike a failed scan, which leaves the last letter tried, a refused choice leaves 0, and
        // the command sent below then fails.
        CHECK_EQ(driveLetter, row.letter);
        CHECK_EQ(lastFailureReason().compare(0, std::strlen(row.reason), row.reason), 0);
        if (!found) {
            CHECK(!lastFailureReason().empty());
            // A refused choice never falls back to the drive a scan would take.
            CHECK(!opened('E') || row.letter == 'E');
            uint8_t block[512] = {};
            CHECK_EQ(sendCommand(block, 512), 0u);
        }
    }
    // The environment belongs to the whole process, so the choice would carry over into the later
    // cases.
    setEnvironment(DUMPER_ENVIRONMENT, nullptr);
}

TEST_CASE("a volume swapped behind the dumper's letter gets no command and no read") {
    setEnvironment(DUMPER_ENVIRONMENT, nullptr);
    resetFakeMachine({{'E', DriveKind::Removable}});
    giveResponseFile('E', 0x8010);
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x10000));
    CHECK(openDumper());
    CHECK(lastFailureReason().empty());
    uint8_t byte = 0;
    CHECK_EQ(readDumpData(0x8000, &byte, 1), 1u);
    // The files stay where they are and only the volume key changes. The refusals below therefore
    // come from comparing keys, not from a missing file.
    fakeMachine.volumeSerial['E'] = 1;
    uint8_t block[512] = {};
    CHECK_EQ(sendCommand(block, 512), 0u);
    CHECK(lastFailureReason() == DUMPER_DISCONNECTED_REASON);
    // Holds for a missing file as well as an empty one: no block may have reached the new volume.
    CHECK_EQ(readFileBytes(driveFolder('E') + "/CMD.CMD").size(), size_t(0));
    CHECK_EQ(readDumpData(0x8000, &byte, 1), 0u);
    CHECK(lastFailureReason() == DUMPER_DISCONNECTED_REASON);
    // A fresh scan takes the new volume as it is.
    CHECK(openDumper());
    CHECK_EQ(readDumpData(0x8000, &byte, 1), 1u);
    fakeMachine.volumeSerial['E'] = 0; // the later cases name E: without a scan
    CHECK(openDumper());
}

TEST_CASE("a volume unmounted while it is probed is never taken for the dumper") {
    // Null leads to a scan and "E:" to a direct choice. The cast gives both list entries one type,
    // without which the list would not compile.
    for (const char* chosen : {static_cast<const char*>(nullptr), "E:"}) {
        setEnvironment(DUMPER_ENVIRONMENT, chosen);
        resetFakeMachine({{'E', DriveKind::Removable}});
        giveResponseFile('E', 0x8010);
        // The probe's read succeeds and the volume changes right after it, so openDumper has to
        // compare the key again after reading.
        fakeMachine.unplugAfterRead = 'E';
        CHECK(!openDumper());
        // A scan goes on to the other letters and ends with its own reason.
        CHECK(chosen == nullptr ||
              lastFailureReason().find(DUMPER_DISCONNECTED_REASON) != std::string::npos);
        CHECK_EQ(readFileBytes(driveFolder('E') + "/CMD.CMD").size(), size_t(0));
    }
    setEnvironment(DUMPER_ENVIRONMENT, nullptr);
}

TEST_CASE("uncached reads keep to the aligned window and deliver the bytes asked for") {
    struct Row {
        const char* name;
        uint32_t offset, length;
        // A shift other than 0 makes the caller's buffer unaligned, which rules out reading
        // straight into it.
        size_t bufferShift; // from an aligned address
        uint64_t readAt;
        uint32_t readLength;
        bool straight;
    };
    // Under 1024 bytes the window is 2048 long, from the offset rounded down to 1024; that
    // suffices, as 1023 + 1023 is 2046. Longer reads round the end up to 512: 0x400 bytes at
    // 0x8100 end at 0x8500, so 0x8000 to 0x8600 is read, 0x600 bytes. Only a long read whose
    // offset, length and buffer are all aligned goes straight into the buffer.
    const Row rows[] = {
        {"1 byte at 0xE000", 0xE000, 1, 0, 0xE000, 2048, false},
        {"16 bytes at 0x8000", 0x8000, 16, 0, 0x8000, 2048, false},
        {"100 bytes at 0x0410", 0x0410, 100, 0, 0x0400, 2048, false},
        {"1023 bytes staged", 0x2000, 1023, 0, 0x2000, 2048, false},
        {"exactly 1024 straight", 0x2000, 1024, 0, 0x2000, 1024, true},
        {"8 KiB bank straight", 0xE000, 0x2000, 0, 0xE000, 0x2000, true},
        {"8 KiB bank into the worker's unaligned image", 0xE000, 0x2000, 16, 0xE000, 0x2000, false},
        {"0x400 bytes at 0x8100", 0x8100, 0x400, 0, 0x8000, 0x600, false},
        {"long and odd-sized", 0x0000, 1500, 0, 0x0000, 1536, false},
        {"long, unaligned, near the end", 0xF3FF, 0x0C01, 3, 0xF000, 0x1000, false},
    };
    for (const Row& row : rows) {
        // Each row starts with empty records, so that reads[0] belongs to this row.
        resetFakeMachine({{'E', DriveKind::Removable}});
        writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x10000));
        driveLetter = 'E';
        AlignedArea area;
        uint8_t* buffer = area.at(row.bufferShift);
        CHECK_ROW(row.name, readDumpData(row.offset, buffer, row.length) == row.length);
        for (uint32_t i = 0; i < row.length; ++i)
            CHECK_ROW(row.name, buffer[i] == patternByte(row.offset + i));
        CHECK_ROW(row.name, fakeMachine.reads.size() == 1);
        const UncachedRead& read = fakeMachine.reads[0];
        CHECK_ROW(row.name, read.position == row.readAt);
        CHECK_ROW(row.name, read.length == row.readLength);
        // The same pointer means that the platform filled the caller's memory itself; a different
        // one means that the bytes were staged and copied.
        CHECK_ROW(row.name, (read.buffer == buffer) == row.straight);
        // Must hold for staged reads too, whatever the caller's buffer looks like.
        CHECK_ROW(row.name, reinterpret_cast<uintptr_t>(read.buffer) % UNBUFFERED_ALIGNMENT == 0);
        CHECK_ROW(row.name, fakeMachine.openFiles == 0);
    }
}

TEST_CASE("a short read past the end of the file fills the rest with zeros") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x8008));
    driveLetter = 'E';
    // Filled with 0xCC so that the zeros found later must have been written by the read.
    std::vector<uint8_t> buffer(32, 0xCC);
    // The file ends at 0x8008, so 24 of the 32 bytes come from it and the last 8 are filled in.
    // The full length is reported all the same.
    CHECK_EQ(readDumpData(0x7FF0, buffer.data(), 32), 32u);
    for (uint32_t i = 0; i < 32; ++i)
        CHECK_EQ(buffer[i], 0x7FF0 + i < 0x8008 ? patternByte(0x7FF0 + i) : 0);
    std::vector<uint8_t> beyond(16, 0xCC);
    // Even a short read wholly past the end counts as complete and gives zeros.
    CHECK_EQ(readDumpData(0x9000, beyond.data(), 16), 16u);
    CHECK(std::all_of(beyond.begin(), beyond.end(), [](uint8_t b) { return b == 0; }));
}

TEST_CASE("a long read that the file cuts short reports what it delivered") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x8008));
    driveLetter = 'E';
    std::vector<uint8_t> buffer(0x800);
    // From 0x7C00 to the end at 0x8008 there are 0x408 bytes. Unlike a short read, a long one
    // reports this number, and 0 when it starts past the end.
    CHECK_EQ(readDumpData(0x7C00, buffer.data(), 0x800), 0x408u);
    CHECK_EQ(buffer[0x407], patternByte(0x8007));
    CHECK_EQ(readDumpData(0x9000, buffer.data(), 0x800), 0u);
}

TEST_CASE("reads fail without a buffer or a file") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    driveLetter = 'E';
    uint8_t byte = 0;
    CHECK_EQ(readDumpData(0, nullptr, 16), 0u);
    CHECK_EQ(readDumpData(0, &byte, 1), 0u);
    // Neither call may get as far as a read: the first has no buffer, the second no file to open.
    CHECK(fakeMachine.reads.empty());
}

TEST_CASE("sendCommand seals every block and writes one file") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    driveLetter = 'E';
    std::vector<uint8_t> blocks(3 * COMMAND_BLOCK_SIZE);
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<uint8_t>(i * 13 + i / 512);
    CHECK_EQ(sendCommand(blocks.data(), 1536), 1536u);
    const std::vector<uint8_t> file = readFileBytes(driveFolder('E') + "/CMD.CMD");
    // The file also matches in the seal bytes, so sendCommand seals the caller's own buffer and
    // not a copy.
    CHECK(file == blocks);
    for (int k = 0; k < 3; ++k) {
        CHECK(commandBlockSealed(&file[k * COMMAND_BLOCK_SIZE]));
        // Bytes outside the seal must survive. For k = 1 the value is 513 * 13 + 1 = 6670, whose
        // low byte is 14.
        CHECK_EQ(file[k * COMMAND_BLOCK_SIZE + 1], static_cast<uint8_t>((k * 512 + 1) * 13 + k));
    }
    // Differing seals show that each block is sealed over its own content.
    CHECK(file[510] != file[512 + 510] || file[511] != file[512 + 511]);
}

TEST_CASE("sendCommand with length 0 writes an empty command file and returns 0") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    driveLetter = 'E';
    // The old 512 bytes must disappear, which shows that the file is replaced and not left alone.
    writeFileBytes(driveFolder('E') + "/CMD.CMD", std::vector<uint8_t>(512, 1));
    uint8_t unused[COMMAND_BLOCK_SIZE] = {};
    CHECK_EQ(sendCommand(unused, 0), 0u);
    // The return value is 0 for an empty command and for a failed one; only the file's size of 0,
    // instead of -1, tells them apart.
    CHECK_EQ(localFileSize((driveFolder('E') + "/CMD.CMD").c_str()), 0);
}

TEST_CASE("sendCommand fails when the command file cannot be created") {
    resetFakeMachine({});
    // Q is not attached, so its path leads into a folder that does not exist.
    driveLetter = 'Q';
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    CHECK_EQ(sendCommand(block, sizeof block), 0u);
}

TEST_CASE("the key request sends its block and reads the key from offset 0") {
    resetFakeMachine({{'E', DriveKind::Removable}});
    giveResponseFile('E', 0x8010);
    driveLetter = 'E';
    uint8_t key[16] = {};
    CHECK(requestFlashKey(key, sizeof key));
    for (uint32_t i = 0; i < 16; ++i)
        CHECK_EQ(key[i], patternByte(i));
    const std::vector<uint8_t> file = readFileBytes(driveFolder('E') + "/CMD.CMD");
    CHECK_EQ(file.size(), size_t(512));
    CHECK_EQ(file[1], 0xF0);
    CHECK_EQ(file[2], 0x04);
    // The request carries no data between its two command bytes and the seal, which is checked
    // next.
    CHECK(std::all_of(file.begin() + 3, file.begin() + 510, [](uint8_t b) { return b == 0; }));
    CHECK_EQ(file[510], 0x54);
    CHECK_EQ(file[511], 0x36);
}

TEST_CASE("a failed key request leaves the buffer alone") {
    // No drive: the command cannot be written and nothing is read.
    resetFakeMachine({});
    driveLetter = 'Q';
    uint8_t key[16];
    // A recognisable fill, so that any write to the buffer during a failed request shows up.
    std::memset(key, 0xCC, sizeof key);
    CHECK(!requestFlashKey(key, sizeof key));
    // When the command cannot be written, the response file must not even be opened, since it
    // could only hold an older answer.
    CHECK(fakeMachine.openedOn.empty());
    CHECK(std::all_of(key, key + 16, [](uint8_t b) { return b == 0xCC; }));
    // The command goes out but there is no response file to read the key from.
    resetFakeMachine({{'E', DriveKind::Removable}});
    driveLetter = 'E';
    CHECK(!requestFlashKey(key, sizeof key));
    // A full block was written, so this failure comes from the read and not from the send as
    // above.
    CHECK_EQ(localFileSize((driveFolder('E') + "/CMD.CMD").c_str()), 512);
    CHECK(std::all_of(key, key + 16, [](uint8_t b) { return b == 0xCC; }));
}

CHECK_MAIN
