/*
 * Runs the device tests against folders instead of real drives. A reset makes a new numbered
 * folder below one temporary root, clears the records and installs a table of fake operations.
 * Those answer drive questions from fakeMachine, turn drive paths into paths below the current
 * folder and leave the file work to the native platform. A test has to reset before it asks for
 * any folder or path, since these are built on the current folder.
 */
#include "fake_platform.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <cstdlib>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

FakeMachine fakeMachine;

namespace {

// Chosen once per process and removed at exit, while current moves to a new subfolder at each
// reset.
fs::path root;
fs::path current;

fs::path utf8Path(const std::string& s) {
    return fs::u8path(s);
}

// With E attached, "E:\CMD.CMD" becomes CMD.CMD in the folder of E. An unattached letter leads
// into a folder that is not created here, so opening a file there fails. Paths without a drive
// prefix pass unchanged.
std::string mapDrivePath(const char* path) {
    const std::string p = path;
    if (p.size() < 3 || p[1] != ':' || p[2] != '\\')
        return p;
    for (const FakeDrive& d : fakeMachine.drives)
        if (d.letter == p[0])
            return driveFolder(d.letter) + "/" + p.substr(3);
    return scratchPath("no-such-drive/" + p.substr(3));
}

uint32_t fakeLogicalDrives() {
    uint32_t mask = 0;
    // Bit 0 stands for A, so E sets 0x10. Letters in the drive list must be upper case.
    for (const FakeDrive& d : fakeMachine.drives)
        mask |= 1u << (d.letter - 'A');
    return mask;
}

// Drive letters as on Windows: "E", "E:" or "E:\\".
char fakeChosenVolumeLetter(const char* name) {
    const std::string text = name;
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text[1] != ':')) {
        noteFailure(text + " is not a drive letter");
        return 0;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

std::string fakeVolumeName(char letter) {
    return std::string(1, letter) + ":";
}

// Unique to this test's folders: the lock it keys lies in the machine-wide lock folder.
std::string fakeVolumeKey(char letter) {
    // The key changes with the folder, the letter and the serial, so raising volumeSerial makes an
    // earlier key stale. A letter without a serial counts as 0.
    return "fake-" + std::to_string(std::hash<std::string>()(current.u8string())) + "-" +
           std::string(1, letter) + std::to_string(fakeMachine.volumeSerial[letter]);
}

bool fakeVolumeUnchanged(char letter, const std::string& key) {
    return fakeVolumeKey(letter) == key;
}

bool fakeDriveRemovable(char letter) {
    fakeMachine.typeQueries.push_back(letter);
    for (const FakeDrive& d : fakeMachine.drives)
        if (d.letter == letter)
            return d.kind == DriveKind::Removable;
    return false;
}

PlatformFile fakeOpenUncached(const char* path) {
    // Noted before the attempt, so a failed open leaves a record too, while openFiles counts
    // successful ones only.
    fakeMachine.openedOn.push_back(path[0]);
    const PlatformFile f = nativePlatform().openUncached(mapDrivePath(path).c_str());
    if (f != PLATFORM_NO_FILE)
        ++fakeMachine.openFiles;
    return f;
}

bool fakeReadUncached(PlatformFile file, uint64_t position, void* buffer, uint32_t length,
                      uint32_t* delivered) {
    fakeMachine.reads.push_back({position, length, buffer});
    const bool ok = nativePlatform().readUncached(file, position, buffer, length, delivered);
    // The read itself still delivers its data; only afterwards does the serial rise, once, so a
    // key taken earlier no longer matches.
    if (fakeMachine.unplugAfterRead != 0) {
        ++fakeMachine.volumeSerial[fakeMachine.unplugAfterRead];
        fakeMachine.unplugAfterRead = 0;
    }
    return ok;
}

void fakeCloseFile(PlatformFile file) {
    --fakeMachine.openFiles;
    nativePlatform().closeFile(file);
}

uint32_t fakeWriteWholeFile(const char* path, const void* data, uint32_t length) {
    return nativePlatform().writeWholeFile(mapDrivePath(path).c_str(), data, length);
}

uint32_t fakeReadFileAt(const char* path, void* buffer, uint32_t length, uint64_t offset) {
    return nativePlatform().readFileAt(path, buffer, length, offset);
}

uint32_t fakeSaveFileAtomic(const char* path, const void* data, uint32_t length) {
    return nativePlatform().saveFileAtomic(path, data, length);
}

int64_t fakeLocalFileSize(const char* path) {
    return nativePlatform().localFileSize(path);
}

// The entries are matched by position, so they must follow the member order of PlatformOps.
const PlatformOps FAKE_PLATFORM = {
    fakeLogicalDrives,   fakeChosenVolumeLetter, fakeVolumeName,   fakeVolumeKey,
    fakeVolumeUnchanged, fakeDriveRemovable,     fakeOpenUncached, fakeReadUncached,
    fakeCloseFile,       fakeWriteWholeFile,     fakeReadFileAt,   fakeSaveFileAtomic,
    fakeLocalFileSize,
};

} // namespace

void resetFakeMachine(const std::vector<FakeDrive>& drives) {
    static int serial = 0;
    if (root.empty()) {
        std::random_device random;
        root = fs::temp_directory_path() / ("vexa-device-test-" + std::to_string(random()));
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(root, ec);
        });
    }
    current = root / std::to_string(++serial);
    fs::create_directories(current);
    // Replacing the whole object drops logs, serials and a pending unplug, so the drives can only
    // be set after it.
    fakeMachine = FakeMachine();
    fakeMachine.drives = drives;
    setPlatform(FAKE_PLATFORM);
}

std::string driveFolder(char letter) {
    const fs::path folder = current / std::string(1, letter);
    fs::create_directories(folder);
    return folder.u8string();
}

std::string scratchPath(const std::string& name) {
    return (current / utf8Path(name)).u8string();
}

void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(utf8Path(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(utf8Path(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

uint8_t* alignedStart(std::vector<uint8_t>& storage) {
    const auto p = reinterpret_cast<uintptr_t>(storage.data());
    // With an alignment of 512, address 1000 leaves 488 and moves on 24 to 1024. The outer
    // remainder keeps an aligned address where it is. The storage needs room for the bytes
    // skipped.
    return storage.data() +
           (UNBUFFERED_ALIGNMENT - p % UNBUFFERED_ALIGNMENT) % UNBUFFERED_ALIGNMENT;
}

uint8_t patternByte(uint32_t offset) {
    // For 0x8000 the terms are 0x8000, 0x80 and 32 * 37 = 0x4A0, whose low bytes combine to 0x20.
    return static_cast<uint8_t>(offset ^ (offset >> 8) ^ ((offset >> 10) * 37));
}

std::vector<uint8_t> patternBytes(uint32_t size) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i)
        bytes[i] = patternByte(i);
    return bytes;
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // On Windows an empty value removes the variable.
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}
