// Local .nes/.sav files and the native backend's own rules.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "channel.h"
#include "check.h"
#include "fake_platform.h"
#include "platform.h"
#include "save_failure.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace fs = std::filesystem;

namespace {

// Directory iteration has no fixed order, so a caller that expects several names has to sort them
// first. Leftover temporary files would show up in the list too, which is what the save tests rely
// on.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder)))
        names.push_back(entry.path().filename().u8string());
    return names;
}

} // namespace

TEST_CASE("saving creates or replaces the file and leaves nothing else behind") {
    resetFakeMachine({});
    const std::string folder = scratchPath("saves");
    fs::create_directories(fs::u8path(folder));
    const std::string path = folder + "/game.sav";
    // The second content is shorter than the first on purpose: a save that wrote over the old file
    // without cutting it would leave 8092 old bytes behind the new 100.
    const std::vector<uint8_t> first = patternBytes(8192), second(100, 0x77);
    CHECK_EQ(saveFileAtomic(path.c_str(), first.data(), 8192), 8192u);
    CHECK(readFileBytes(path) == first);
    CHECK_EQ(saveFileAtomic(path.c_str(), second.data(), 100), 100u);
    CHECK(readFileBytes(path) == second);
    CHECK_EQ(localFileSize(path.c_str()), 100);
    CHECK(folderEntries(folder) == std::vector<std::string>{"game.sav"});
}

TEST_CASE("a failed save keeps the old file whole") {
    resetFakeMachine({});
    const std::string folder = scratchPath("failing");
    fs::create_directories(fs::u8path(folder));
    const std::string path = folder + "/cart.nes";
    const std::vector<uint8_t> old(1000, 0x11), fresh = patternBytes(64 * 1024);
    CHECK_EQ(saveFileAtomic(path.c_str(), old.data(), 1000), 1000u);
    {
        // The braces bound the lifetime of the object that breakNextSave returns. It has to be
        // kept in a variable, as a discarded result would be destroyed before the save runs.
        const auto failure = breakNextSave(path);
        CHECK_EQ(saveFileAtomic(path.c_str(), fresh.data(), 64 * 1024), 0u);
        // The system's own words: "File too large" or "There is not enough space on the disk".
        CHECK(!lastFailureReason().empty());
    }
    // The return value alone does not prove that the old file survived, so its bytes are compared,
    // and the folder is listed to show that no half-written file stayed beside it.
    CHECK(readFileBytes(path) == old);
    CHECK(folderEntries(folder) == std::vector<std::string>{"cart.nes"});
}

TEST_CASE("local files with Japanese and Chinese names are written and read by name") {
    resetFakeMachine({});
    const std::string folder = scratchPath("\xE3\x83\x80\xE3\x83\xB3\xE3\x83\x97"); // ダンプ
    fs::create_directories(fs::u8path(folder));
    const char* names[] = {"\xE3\x82\xB9\xE3\x83\xBC\xE3\x83\x91\xE3\x83\xBC\xE3\x83\x9E\xE3\x83"
                           "\xAA\xE3\x82\xAA.nes",                      // スーパーマリオ.nes
                           "\xE9\xAD\x82\xE6\x96\x97\xE7\xBD\x97.sav"}; // 魂斗罗.sav
    for (const char* name : names) {
        const std::string path = folder + "/" + name;
        const std::vector<uint8_t> data = patternBytes(40000);
        CHECK_ROW(name, saveFileAtomic(path.c_str(), data.data(), 40000) == 40000);
        CHECK_ROW(name, localFileSize(path.c_str()) == 40000);
        uint8_t header[16] = {};
        // Offset 0x8000 is 32768, well inside the 40000 bytes, so the full 16 arrive. At 39990
        // only 10 bytes are left, and the call must return that short count instead of failing.
        CHECK_ROW(name, readFileAt(path.c_str(), header, 16, 0x8000) == 16);
        CHECK_ROW(name, std::memcmp(header, data.data() + 0x8000, 16) == 0);
        CHECK_ROW(name, readFileAt(path.c_str(), header, 16, 39990) == 10);
    }
    std::vector<std::string> entries = folderEntries(folder);
    // Both lists are sorted by their UTF-8 bytes, which makes the comparison independent of
    // directory order. A name changed on its way to the file system would show up as a mismatch.
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    CHECK(entries == expected);
}

TEST_CASE("a save refuses names that hold no regular file and writes through links") {
    resetFakeMachine({});
    const std::string folder = scratchPath("special");
    const fs::path root = fs::u8path(folder);
    fs::create_directories(root / "a folder");
    const std::vector<uint8_t> data = patternBytes(4096), old(10, 0x22);
    auto refused = [&](const std::string& name) {
        const std::string path = folder + "/" + name;
        // With null data the call must already refuse the name, so a caller can ask before it has
        // anything to write. Both results are stored before they are combined, so the second save
        // runs even when the first gives the wrong answer, and the reason checked is that of the
        // second.
        const bool probeRefused = saveFileAtomic(path.c_str(), nullptr, 4096) == 0;
        const bool saveRefused = saveFileAtomic(path.c_str(), data.data(), 4096) == 0;
        return probeRefused && saveRefused &&
               lastFailureReason().find("not a regular file") != std::string::npos;
    };
    CHECK(refused("a folder"));
    CHECK(fs::is_directory(root / "a folder"));
#ifdef _WIN32
    CHECK(refused("NUL")); // the device, in any folder
#else
    // Opening a pipe for writing normally waits until a reader appears, and there is none here.
    // The save has to look at the file type first, or this test would hang.
    CHECK_EQ(::mkfifo((folder + "/fifo").c_str(), 0644), 0);
    CHECK(refused("fifo"));
    // A save that renamed a finished file over the name would have turned the pipe into a regular
    // file.
    CHECK(fs::is_fifo(root / "fifo"));
    // A character device as /dev/null is, where this user may make one.
    if (::mknod((folder + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        CHECK(refused("null"));
        CHECK(fs::is_character_file(root / "null"));
    }
    // The type that counts is that of the link's target, so a link to a pipe is refused like the
    // pipe itself.
    fs::create_symlink("fifo", root / "to-fifo");
    CHECK(refused("to-fifo"));
    // The two links name each other, so following them reaches no file. The save must give up with
    // a reason; its wording is left open here.
    fs::create_symlink("loop-b", root / "loop-a");
    fs::create_symlink("loop-a", root / "loop-b");
    CHECK_EQ(saveFileAtomic((folder + "/loop-a").c_str(), data.data(), 4096), 0u);
    CHECK(!lastFailureReason().empty());

    // Links stay links; what they name gets the data, whole, with no temporary left beside
    // either.
    fs::create_directories(root / "games");
    writeFileBytes(folder + "/games/kept.nes", old);
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory of the process.
    fs::create_symlink("games/kept.nes", root / "relative.nes");
    // The target does not exist yet. Saving through the link must create games/new.nes and not put
    // a regular file in place of the link.
    fs::create_symlink(fs::absolute(root / "games/new.nes"), root / "dangling.nes");
    // This takes two steps: chain.nes leads to relative.nes, which leads to games/kept.nes.
    // Stopping after one step would replace a link.
    fs::create_symlink("relative.nes", root / "chain.nes");
    const struct {
        const char* link;
        const char* target;
    } links[] = {{"relative.nes", "games/kept.nes"},
                 {"dangling.nes", "games/new.nes"},
                 {"chain.nes", "games/kept.nes"}};
    for (const auto& row : links) {
        CHECK_ROW(row.link, saveFileAtomic((folder + "/" + row.link).c_str(), data.data(),
                                           4096) == 4096);
        CHECK_ROW(row.link, fs::is_symlink(root / row.link));
        CHECK_ROW(row.link, readFileBytes(folder + "/" + row.target) == data);
    }
    std::vector<std::string> games = folderEntries(folder + "/games");
    std::sort(games.begin(), games.end());
    CHECK(games == (std::vector<std::string>{"kept.nes", "new.nes"}));
#endif
}

TEST_CASE("missing local files read nothing and have no size") {
    resetFakeMachine({});
    const std::string path = scratchPath("absent.nes");
    uint8_t buffer[16];
    CHECK_EQ(readFileAt(path.c_str(), buffer, 16, 0), 0u);
    // A null buffer is accepted here because the missing file ends the call with 0 bytes.
    CHECK_EQ(readFileAt(path.c_str(), nullptr, 16, 0), 0u);
    CHECK_EQ(localFileSize(path.c_str()), -1);
    // An empty name yields the scratch folder itself. A folder has no file size, so it gives the
    // same -1 as a missing file.
    CHECK_EQ(localFileSize(scratchPath("").c_str()), -1);
}

TEST_CASE("every failed local-file call says why, and a success clears it") {
    resetFakeMachine({});
    const std::string absent = scratchPath("absent.nes");
    // The parent folder is missing as well: a save does not create folders on the way, it fails.
    const std::string noFolder = scratchPath("no-folder/out.nes");
    const std::string folder = scratchPath("");
    const auto missing = [] {
        // POSIX, Windows and Wine words for a missing file or folder
        const std::string why = lastFailureReason();
        return why.find("No such file") != std::string::npos ||
               why.find("cannot find") != std::string::npos ||
               why.find("not found") != std::string::npos;
    };
    uint8_t buffer[16] = {};
    CHECK_EQ(readFileAt(absent.c_str(), buffer, 16, 0), 0u);
    CHECK(missing());
    CHECK_EQ(saveFileAtomic(noFolder.c_str(), buffer, 16), 0u);
    CHECK(missing());
    CHECK_EQ(localFileSize(absent.c_str()), -1);
    CHECK(missing());
    CHECK_EQ(localFileSize(folder.c_str()), -1);
    CHECK(lastFailureReason().find("not a regular file") != std::string::npos);
    const std::string saved = scratchPath("saved.sav");
    CHECK_EQ(saveFileAtomic(saved.c_str(), buffer, 16), 16u);
    // The folder check above left a reason behind, so an empty string here shows that the
    // successful save cleared it.
    CHECK(lastFailureReason().empty());
    CHECK_EQ(readFileAt(saved.c_str(), buffer, 32, 0), 16u);
    // A short read returns its 16 bytes and still leaves a reason, so a caller can tell the end of
    // the file from a full read.
    CHECK(lastFailureReason().find("16 of 32") != std::string::npos);
}

TEST_CASE("the native backend refuses an uncached read that is not sector-aligned") {
    resetFakeMachine({});
    const std::string path = scratchPath("DUMP.ROM");
    writeFileBytes(path, patternBytes(0x4000));
    std::vector<uint8_t> storage(0x3000);
    // A vector promises no sector alignment. The storage is larger than the 0x800 bytes read,
    // which leaves room to move the start up and to add the 16-byte shift of the last row.
    uint8_t* aligned = alignedStart(storage);
    struct Row {
        const char* name;
        uint64_t position;
        uint32_t length;
        size_t shift;
        bool ok;
    };
    // Each refused row breaks one condition and keeps the other two, so a failure names the check
    // at fault. With 512-byte sectors, 0x400 and 0x800 are multiples of the sector size while
    // 0x410 and 0x7FF are not.
    const Row rows[] = {{"aligned", 0x400, 0x800, 0, true},
                        {"odd position", 0x410, 0x800, 0, false},
                        {"odd length", 0x400, 0x7FF, 0, false},
                        {"odd buffer", 0x400, 0x800, 16, false}};
    const PlatformOps& native = nativePlatform();
    for (const Row& row : rows) {
        const PlatformFile file = native.openUncached(path.c_str());
        CHECK_ROW(row.name, file != PLATFORM_NO_FILE);
        // The odd start value shows that a refused read sets the count to 0 itself and does not
        // leave it untouched.
        uint32_t delivered = 12345;
        const bool ok =
            native.readUncached(file, row.position, aligned + row.shift, row.length, &delivered);
        native.closeFile(file);
        CHECK_ROW(row.name, ok == row.ok);
        CHECK_ROW(row.name, delivered == (row.ok ? row.length : 0));
        if (row.ok)
            CHECK_ROW(row.name,
                      aligned[0] == patternByte(0x400) && aligned[0x7FF] == patternByte(0xBFF));
    }
}

CHECK_MAIN
