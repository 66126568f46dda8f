#include "platform.h"

#include <string>

#include <windows.h>

namespace {

// The dumper's own paths are plain ASCII and go through the 8-bit API; local files can
// carry any name the file dialogs return, so they go through the wide API.
std::wstring widePath(const char* utf8) {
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
    const DWORD low =
        SetFilePointer(file, static_cast<LONG>(position & 0xFFFFFFFFu), &high, FILE_BEGIN);
    return !(low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR);
}

bool writeAndFlush(HANDLE file, const void* data, uint32_t length) {
    DWORD written = 0;
    if (length != 0 && (!WriteFile(file, data, length, &written, nullptr) || written != length))
        return false;
    return FlushFileBuffers(file) != 0;
}

uint32_t win32LogicalDrives() {
    return GetLogicalDrives();
}

bool win32DriveRemovable(char letter) {
    const char root[4] = {letter, ':', '\\', '\0'};
    return GetDriveTypeA(root) == DRIVE_REMOVABLE;
}

PlatformFile win32OpenUncached(const char* path) {
    const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
    return file == INVALID_HANDLE_VALUE ? PLATFORM_NO_FILE : reinterpret_cast<PlatformFile>(file);
}

bool win32ReadUncached(PlatformFile handle, uint64_t position, void* buffer, uint32_t length,
                       uint32_t* delivered) {
    *delivered = 0;
    // Windows refuses unaligned uncached reads on real volumes (Wine does not), so the
    // rule is enforced here for every caller.
    if (position % UNBUFFERED_SECTOR || length % UNBUFFERED_SECTOR ||
        reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const HANDLE file = reinterpret_cast<HANDLE>(handle);
    DWORD got = 0;
    if (!seekTo(file, position) || !ReadFile(file, buffer, length, &got, nullptr))
        return false;
    *delivered = got;
    return true;
}

void win32CloseFile(PlatformFile handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

uint32_t win32WriteWholeFile(const char* path, const void* data, uint32_t length) {
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    const bool ok = writeAndFlush(file, data, length);
    return CloseHandle(file) && ok ? length : 0;
}

uint32_t win32ReadFileAt(const char* path, void* buffer, uint32_t length, uint64_t offset) {
    const std::wstring wide = widePath(path);
    if (wide.empty())
        return 0;
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD got = 0;
    if (!seekTo(file, offset) || !ReadFile(file, buffer, length, &got, nullptr))
        got = 0;
    CloseHandle(file);
    return got;
}

uint32_t win32SaveFileAtomic(const char* path, const void* data, uint32_t length) {
    const std::wstring target = widePath(path);
    if (target.empty())
        return 0;
    static unsigned serial = 0;
    const std::wstring temp = target + L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++serial);
    const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    bool ok = writeAndFlush(file, data, length);
    ok = CloseHandle(file) && ok;
    if (ok && MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return length;
    DeleteFileW(temp.c_str());
    return 0;
}

int64_t win32LocalFileSize(const char* path) {
    const std::wstring wide = widePath(path);
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (wide.empty() || !GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    return (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

const PlatformOps WIN32_PLATFORM = {
    win32LogicalDrives, win32DriveRemovable, win32OpenUncached,
    win32ReadUncached,  win32CloseFile,      win32WriteWholeFile,
    win32ReadFileAt,    win32SaveFileAtomic, win32LocalFileSize,
};

} // namespace

const PlatformOps& nativePlatform() {
    return WIN32_PLATFORM;
}
