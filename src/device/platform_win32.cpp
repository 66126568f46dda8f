/*
 * Implements the platform table on Win32: finding and checking drives, uncached reads and flushed
 * writes of the dumper's files, access to local files, and the lock that keeps two processes off
 * one volume. Failures become text through noteDumperFailure, which recognises a volume that went
 * away, or through noteSystemFailure. Both start from GetLastError, so they have to run before any
 * cleanup call that could replace the code. The key from win32VolumeKey ties the link to one
 * volume: win32VolumeUnchanged compares against it later, and lockVolumeKey builds the name of its
 * lock file from it.
 */
#include "platform.h"

#include <cctype>
#include <string>

#include <windows.h>

#include "channel.h"

namespace {

std::string systemMessage(DWORD code) {
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // `text`, hence the cast and the LocalFree after copying. On failure `text` stays null, which
    // LocalFree accepts.
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n != 0 && text != nullptr ? std::string(text, n) : std::string();
    LocalFree(text);
    // System messages usually end in a period and a line break; without them the text can follow a
    // path and a colon on one line.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "system error " + std::to_string(code) : message;
}

// The dumper's files fail this way when its volume has gone away. Other failures name the file
// when there is one, as the POSIX backend does.
void noteDumperFailure(const char* path = nullptr) {
    const DWORD code = GetLastError();
    switch (code) {
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_INVALID_DRIVE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_UNRECOGNIZED_VOLUME:
        noteFailure(DUMPER_DISCONNECTED_REASON);
        break;
    default:
        noteFailure(path != nullptr ? std::string(path) + ": " + systemMessage(code)
                                    : systemMessage(code));
    }
}

// The dumper's own paths are plain ASCII and go through the 8-bit API; local files can
// carry any name the file dialogs return, so they go through the wide API.
std::wstring widePath(const char* utf8) {
    // The length -1 makes the count include the terminator, which the resize drops again: "a.nes"
    // gives n = 6 and a result of 5 characters. Invalid UTF-8 gives 0 and so an empty string,
    // which callers report as an invalid file name.
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, &wide[0], n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

bool seekTo(HANDLE file, uint64_t position) {
    LONG high = static_cast<LONG>(position >> 32);
    // The position travels in two halves: 0x100000200 becomes high 1 and low 0x200. A low half of
    // 0xFFFFFFFF is also the error value, so the last error has to decide between the two.
    const DWORD low =
        SetFilePointer(file, static_cast<LONG>(position & 0xFFFFFFFFu), &high, FILE_BEGIN);
    return !(low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR);
}

bool writeAndFlush(HANDLE file, const void* data, uint32_t length) {
    DWORD written = 0;
    // A short write counts as a failure even when WriteFile itself succeeds. Length 0 skips the
    // write but still flushes.
    if (length != 0 && (!WriteFile(file, data, length, &written, nullptr) || written != length))
        return false;
    return FlushFileBuffers(file) != 0;
}

bool writeZerosAndFlush(HANDLE file, uint32_t length) {
    static const char zeros[64 * 1024] = {};
    // Writes in pieces of at most 64 KiB: 150000 bytes go out as 65536, 65536 and 18928.
    for (uint32_t left = length; left > 0;) {
        const DWORD chunk = left < sizeof zeros ? left : DWORD(sizeof zeros);
        DWORD written = 0;
        if (!WriteFile(file, zeros, chunk, &written, nullptr) || written != chunk)
            return false;
        left -= chunk;
    }
    return FlushFileBuffers(file) != 0;
}

uint32_t win32LogicalDrives() {
    return GetLogicalDrives();
}

// "E", "e:" or "E:\\" name drive E:.
char win32ChosenVolumeLetter(const char* name) {
    const std::string text = name;
    // toupper is undefined for negative values, and a char of a UTF-8 name can be negative, hence
    // the cast.
    const char letter = text.empty() ? 0 : char(std::toupper(static_cast<unsigned char>(text[0])));
    const bool plain =
        text.size() == 1 ||
        (text.size() >= 2 && text[1] == ':' &&
         (text.size() == 2 || (text.size() == 3 && (text[2] == '\\' || text[2] == '/'))));
    if (letter < 'A' || letter > 'Z' || !plain) {
        noteFailure(text + " is not a drive letter");
        return 0;
    }
    return letter;
}

std::string win32VolumeName(char letter) {
    return std::string(1, letter) + ":";
}

std::string win32VolumeKey(char letter) {
    const char root[4] = {letter, ':', '\\', '\0'};
    DWORD serial = 0;
    if (!GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        noteDumperFailure();
        return std::string();
    }
    char key[16];
    // The serial has 32 bits, so the key is "vol-" and eight digits, 0x1A2B3C4D giving
    // "vol-1a2b3c4d"; with the terminator that is 13 of the 16 bytes.
    snprintf(key, sizeof key, "vol-%08lx", static_cast<unsigned long>(serial));
    return key;
}

// A removed volume takes its drive letter along, but a letter can also outlive the dumper in
// front of something else (a reused letter, a folder mapped to it): the same serial number and
// the answer file still in place, or no command may go there.
bool win32VolumeUnchanged(char letter, const std::string& key) {
    // A volume that cannot be queried yields an empty key, which differs from any key taken from a
    // readable volume.
    if (win32VolumeKey(letter) != key)
        return false;
    char answer[32];
    // DUMPER_RESPONSE_FILE is a format string that takes the drive letter. Asking for the
    // attributes shows that the file exists without opening it for reading.
    snprintf(answer, sizeof answer, DUMPER_RESPONSE_FILE, letter);
    return GetFileAttributesA(answer) != INVALID_FILE_ATTRIBUTES;
}

bool win32DriveRemovable(char letter) {
    const char root[4] = {letter, ':', '\\', '\0'};
    // The call wants a root path with its trailing backslash. A missing drive and a fixed disk get
    // other type values, so both answer false.
    return GetDriveTypeA(root) == DRIVE_REMOVABLE;
}

PlatformFile win32OpenUncached(const char* path) {
    // Without FILE_FLAG_NO_BUFFERING a repeated read could be answered from the system's cache
    // instead of the device. The flag is also what brings in the alignment rules that
    // win32ReadUncached checks.
    const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteDumperFailure(path);
        return PLATFORM_NO_FILE;
    }
    return reinterpret_cast<PlatformFile>(file);
}

bool win32ReadUncached(PlatformFile handle, uint64_t position, void* buffer, uint32_t length,
                       uint32_t* delivered) {
    *delivered = 0;
    // Windows refuses unaligned uncached reads on real volumes (Wine does not), so the
    // rule is enforced here for every caller.
    if (position % UNBUFFERED_SECTOR || length % UNBUFFERED_SECTOR ||
        reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT) {
        // No system call has failed at this point, so the code is set by hand for
        // noteDumperFailure to find.
        SetLastError(ERROR_INVALID_PARAMETER);
        noteDumperFailure();
        return false;
    }
    const HANDLE file = reinterpret_cast<HANDLE>(handle);
    DWORD got = 0;
    // Reaching the end of the file is no failure: the call then succeeds with fewer bytes, and the
    // caller has to look at the delivered count.
    if (!seekTo(file, position) || !ReadFile(file, buffer, length, &got, nullptr)) {
        noteDumperFailure();
        return false;
    }
    *delivered = got;
    return true;
}

void win32CloseFile(PlatformFile handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

uint32_t win32WriteWholeFile(const char* path, const void* data, uint32_t length) {
    // Share mode 0 keeps others from opening the file until it is closed, so nobody reads it half
    // written.
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteDumperFailure(path);
        return 0;
    }
    bool ok = writeAndFlush(file, data, length);
    if (!ok)
        noteDumperFailure(path);
    // CloseHandle stands first in the condition so that the handle is closed even after a failed
    // write. Its own failure is noted only when the write went well, which keeps the first reason.
    if (!CloseHandle(file) && ok) {
        noteDumperFailure(path);
        ok = false;
    }
    return ok ? length : 0;
}

uint32_t win32ReadFileAt(const char* path, void* buffer, uint32_t length, uint64_t offset) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        noteFailure(std::string(path) + " is not a valid file name");
        return 0;
    }
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteSystemFailure();
        return 0;
    }
    DWORD got = 0;
    // An offset at or past the end of the file reads 0 bytes without an error, so a result of 0
    // does not by itself mean that a reason was noted.
    if (!seekTo(file, offset) || !ReadFile(file, buffer, length, &got, nullptr)) {
        noteSystemFailure();
        got = 0;
    }
    CloseHandle(file);
    return got;
}

// Where a save lands. A symbolic link stays and its target gets the data; a name that holds
// anything but a file on a disk (a folder, a device such as NUL or COM1) is refused, as
// replacing it would destroy it and writing into it would not keep the data.
bool saveTarget(const char* path, std::wstring* target) {
    // Access 0 asks for attributes only and the share flags admit other users of the file, so the
    // check disturbs nobody. FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder, which could
    // not be recognised as one otherwise.
    const HANDLE existing =
        CreateFileW(target->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (existing == INVALID_HANDLE_VALUE)
        return true; // nothing there yet, or nothing this check may open: the save says why
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool regular = GetFileType(existing) == FILE_TYPE_DISK &&
                         GetFileInformationByHandle(existing, &info) &&
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    // The handle above followed a symbolic link, so `info` describes the target; this call
    // describes the name itself and reveals the link.
    const DWORD own = GetFileAttributesW(target->c_str());
    if (regular && own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT)) {
        std::wstring final(32768, L'\0');
        const DWORD n = GetFinalPathNameByHandleW(existing, &final[0], DWORD(final.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        // On success n is the length without the terminator; a value of the buffer size or more
        // would be the size needed, with no path stored.
        if (n > 0 && n < final.size()) {
            final.resize(n);
            *target = final;
        }
    }
    CloseHandle(existing);
    if (!regular)
        noteFailure(std::string(path) + " exists and is not a regular file");
    return regular;
}

uint32_t win32SaveFileAtomic(const char* path, const void* data, uint32_t length) {
    std::wstring target = widePath(path);
    if (target.empty()) {
        noteFailure(std::string(path) + " is not a valid file name");
        return 0;
    }
    if (!saveTarget(path, &target))
        return 0;
    static unsigned serial = 0;
    // The temporary file lies beside the resolved target, so the final move stays within one
    // folder. Process id and counter keep names apart, as in "game.sav.tmp1234-1", and CREATE_NEW
    // refuses a name that exists instead of overwriting it.
    const std::wstring temp = target + L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++serial);
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteSystemFailure();
        return 0;
    }
    // A trial run: it shows whether the folder takes a new file and has room for `length` bytes.
    if (!data) {
        const bool ok = writeZerosAndFlush(file, length);
        if (!ok)
            noteSystemFailure();
        CloseHandle(file);
        DeleteFileW(temp.c_str());
        return ok ? length : 0;
    }
    // The first failure's reason is the one that counts.
    bool ok = writeAndFlush(file, data, length);
    if (!ok)
        noteSystemFailure();
    if (!CloseHandle(file) && ok) {
        noteSystemFailure();
        ok = false;
    }
    // Up to here the old file is untouched. The data is flushed and the handle closed before the
    // move; with share mode 0 an open handle would block the rename.
    if (ok && MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return length;
    if (ok)
        noteSystemFailure();
    // Reached after any failure from the write on, so no temporary file is meant to stay behind.
    DeleteFileW(temp.c_str());
    return 0;
}

int64_t win32LocalFileSize(const char* path) {
    const std::wstring wide = widePath(path);
    WIN32_FILE_ATTRIBUTE_DATA info;
    // The empty name is tested first, so the system is not asked about it and the branch below can
    // tell the two failures apart.
    if (wide.empty() || !GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info)) {
        if (wide.empty())
            noteFailure(std::string(path) + " is not a valid file name");
        else
            noteSystemFailure();
        return -1;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        noteFailure(std::string(path) + " is not a regular file");
        return -1;
    }
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // For 5 GiB the halves are 1 and 0x40000000.
    return (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// The entries are matched by position, so they must follow the field order of PlatformOps.
// win32VolumeName and win32VolumeKey have the same signature, and swapping them would still
// compile.
const PlatformOps WIN32_PLATFORM = {
    win32LogicalDrives,   win32ChosenVolumeLetter, win32VolumeName,   win32VolumeKey,
    win32VolumeUnchanged, win32DriveRemovable,     win32OpenUncached, win32ReadUncached,
    win32CloseFile,       win32WriteWholeFile,     win32ReadFileAt,   win32SaveFileAtomic,
    win32LocalFileSize,
};

// Far past any holder name, so the name stays readable while the range is locked.
constexpr DWORD LOCK_OFFSET_HIGH = 1;

std::string programName() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name(path, n);
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    // Turns "vexa3-cli.exe" into "vexa3-cli". The comparison is case-sensitive, and a file called
    // just ".exe" keeps its name.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
        name.resize(name.size() - 4);
    return name;
}

std::string holderText(HANDLE file) {
    char text[256] = {};
    DWORD got = 0;
    // Called by the process that failed to get the lock, through its own handle. That works
    // because the locked byte lies away from the text; a failed read gives an empty string,
    // meaning the holder is unknown.
    if (!seekTo(file, 0) || !ReadFile(file, text, sizeof text - 1, &got, nullptr))
        return std::string();
    std::string holder(text, got);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r'))
        holder.pop_back();
    return holder;
}

} // namespace

void noteSystemFailure() {
    noteFailure(systemMessage(GetLastError()));
}

// A byte-range lock on a file in the temporary folder; Windows drops it when the holder ends.
PlatformFile lockVolumeKey(const std::string& key, std::string* holder, bool* busy) {
    *busy = false;
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(MAX_PATH, folder);
    // A result above MAX_PATH is the buffer size needed, not the length of a path that was stored.
    if (n == 0 || n > MAX_PATH) {
        noteSystemFailure();
        return PLATFORM_NO_FILE;
    }
    const std::string path = std::string(folder) + "vexa-dumper-" + key + ".lock";
    // Sharing lets a second process get as far as the lock test and read the holder's name;
    // without it the open itself would fail and not count as busy. OPEN_ALWAYS keeps the existing
    // content, so that name survives the open.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteFailure(path + ": " + systemMessage(GetLastError()));
        return PLATFORM_NO_FILE;
    }
    // The structure carries the position of the locked byte: high half 1 and low half 0 is 4 GiB.
    // A range past the end of the file may be locked and does not make it grow.
    OVERLAPPED range{};
    range.OffsetHigh = LOCK_OFFSET_HIGH;
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
        // Saved at once, since reading the holder's name can change the last error. A busy lock
        // sets `busy` and `holder` and notes no reason; other failures note one.
        const DWORD code = GetLastError();
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
            *busy = true;
            *holder = holderText(file);
        } else {
            noteFailure(path + ": " + systemMessage(code));
        }
        CloseHandle(file);
        return PLATFORM_NO_FILE;
    }
    const std::string me = programName() + " (pid " + std::to_string(GetCurrentProcessId()) + ")\n";
    DWORD written = 0;
    // The file is emptied first so that a short name leaves no tail of a longer one. A failure
    // here costs only the name; the lock is held either way until the returned handle is closed.
    if (seekTo(file, 0) && SetEndOfFile(file))
        WriteFile(file, me.data(), DWORD(me.size()), &written, nullptr);
    return reinterpret_cast<PlatformFile>(file);
}

void unlockVolumeKey(PlatformFile lock) {
    const HANDLE file = reinterpret_cast<HANDLE>(lock);
    // The name is cleared while the lock is still held; after the unlock this could wipe the name
    // of the next holder.
    if (seekTo(file, 0))
        SetEndOfFile(file);
    OVERLAPPED range{};
    range.OffsetHigh = LOCK_OFFSET_HIGH;
    // The range has to be exactly the one locked in lockVolumeKey.
    UnlockFileEx(file, 0, 1, 0, &range);
    CloseHandle(file);
}

const PlatformOps& nativePlatform() {
    return WIN32_PLATFORM;
}
