#include "platform_posix.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"

namespace {

std::string mountInfoPath = "/proc/self/mountinfo";
std::string sysfsRoot = "/sys";
std::vector<PosixVolume> lettered;
bool letteredOnce = false;

constexpr const char* SIMULATOR_FS_TYPE = "fuse.vexa-dumper-sim";

// mountinfo escapes blanks and backslashes in paths as \ooo.
std::string unescapeMountField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool readFlag(const std::string& path, bool* value) {
    std::ifstream in(path);
    int flag = 0;
    if (!(in >> flag))
        return false;
    *value = flag != 0;
    return true;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A partition has no removable attribute of its own; the disk holding it does.
bool blockDeviceRemovable(const std::string& dir) {
    bool removable = false;
    if (readFlag(dir + "/removable", &removable))
        return removable;
    if (fileExists(dir + "/partition") && readFlag(dir + "/../removable", &removable))
        return removable;
    return false;
}

bool mountRemovable(const std::string& majorMinor, const std::string& fsType,
                    const std::string& source) {
    if (fsType == SIMULATOR_FS_TYPE)
        return true;
    const std::string byNumber = sysfsRoot + "/dev/block/" + majorMinor;
    if (fileExists(byNumber))
        return blockDeviceRemovable(byNumber);
    // Btrfs and the like report an anonymous number (0:n) but their source still names the
    // disk. Pseudo, FUSE and network file systems name no block device and stay unlettered.
    if (source.compare(0, 5, "/dev/") == 0) {
        const std::string byName =
            sysfsRoot + "/class/block/" + source.substr(source.rfind('/') + 1);
        if (fileExists(byName))
            return blockDeviceRemovable(byName);
    }
    return false;
}

const std::vector<PosixVolume>& volumes() {
    if (!letteredOnce) {
        lettered = posixRemovableVolumes();
        letteredOnce = true;
    }
    return lettered;
}

// "X:\NAME" on a lettered volume becomes a path under its mount point; other paths stay.
std::string resolve(const char* path) {
    const std::string p = path;
    if (p.size() >= 3 && p[1] == ':' && p[2] == '\\' && p[0] >= 'A' && p[0] <= 'Z') {
        for (const PosixVolume& v : volumes()) {
            if (v.letter == p[0]) {
                std::string rest = p.substr(3);
                for (char& c : rest)
                    if (c == '\\')
                        c = '/';
                return v.mountPoint + (v.mountPoint.back() == '/' ? "" : "/") + rest;
            }
        }
        return std::string();
    }
    return p;
}

bool fullWrite(int fd, const void* data, uint32_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t left = length;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<uint32_t>(n);
    }
    return true;
}

// Some file systems (the simulator among them) have nothing to sync; that is no failure.
bool syncFile(int fd) {
    if (::fsync(fd) == 0)
        return true;
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP;
}

uint32_t posixLogicalDrives() {
    lettered = posixRemovableVolumes();
    letteredOnce = true;
    uint32_t mask = 0;
    for (const PosixVolume& v : lettered)
        mask |= 1u << (v.letter - 'A');
    return mask;
}

bool posixDriveRemovable(char letter) {
    for (const PosixVolume& v : volumes())
        if (v.letter == letter)
            return true;
    return false;
}

PlatformFile posixOpenUncached(const char* path) {
    const std::string real = resolve(path);
    if (real.empty())
        return PLATFORM_NO_FILE;
    int fd = ::open(real.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0 && errno == EINVAL)
        fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC); // file system without O_DIRECT
    return fd < 0 ? PLATFORM_NO_FILE : static_cast<PlatformFile>(fd);
}

bool posixReadUncached(PlatformFile file, uint64_t position, void* buffer, uint32_t length,
                       uint32_t* delivered) {
    *delivered = 0;
    if (position % UNBUFFERED_SECTOR || length % UNBUFFERED_SECTOR ||
        reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT) {
        errno = EINVAL;
        return false;
    }
    uint8_t* p = static_cast<uint8_t*>(buffer);
    uint32_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(static_cast<int>(file), p + got, length - got,
                                  static_cast<off_t>(position + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<uint32_t>(n);
        if (got % UNBUFFERED_SECTOR)
            break; // end of file inside a sector
    }
    *delivered = got;
    return true;
}

void posixCloseFile(PlatformFile file) {
    ::close(static_cast<int>(file));
}

uint32_t posixWriteWholeFile(const char* path, const void* data, uint32_t length) {
    const std::string real = resolve(path);
    if (real.empty())
        return 0;
    const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    bool ok = fullWrite(fd, data, length) && syncFile(fd);
    // The simulated dumper executes the command when the file is flushed at close.
    if (::close(fd) != 0)
        ok = false;
    return ok ? length : 0;
}

uint32_t posixReadFileAt(const char* path, void* buffer, uint32_t length, uint64_t offset) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    uint8_t* p = static_cast<uint8_t*>(buffer);
    uint32_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, p + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<uint32_t>(n);
    }
    ::close(fd);
    return got;
}

uint32_t posixSaveFileAtomic(const char* path, const void* data, uint32_t length) {
    std::string temp = std::string(path) + ".XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0)
        return 0;
    bool ok = fullWrite(fd, data, length) && syncFile(fd);
    ok = ::fchmod(fd, 0644) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path) == 0)
        return length;
    ::unlink(temp.c_str());
    return 0;
}

int64_t posixLocalFileSize(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

const PlatformOps POSIX_PLATFORM = {
    posixLogicalDrives, posixDriveRemovable, posixOpenUncached,
    posixReadUncached,  posixCloseFile,      posixWriteWholeFile,
    posixReadFileAt,    posixSaveFileAtomic, posixLocalFileSize,
};

} // namespace

const PlatformOps& nativePlatform() {
    return POSIX_PLATFORM;
}

void setPosixSystemPaths(const std::string& mountInfo, const std::string& sysfs) {
    mountInfoPath = mountInfo;
    sysfsRoot = sysfs;
    letteredOnce = false;
}

std::vector<PosixVolume> posixRemovableVolumes() {
    std::vector<PosixVolume> found;
    std::ifstream in(mountInfoPath);
    std::string line;
    char next = 'D';
    while (next <= 'Z' && std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, parent, majorMinor, root, mountPoint, field;
        if (!(fields >> id >> parent >> majorMinor >> root >> mountPoint))
            continue;
        while (fields >> field && field != "-") {
        }
        std::string fsType, source;
        if (field != "-" || !(fields >> fsType >> source))
            continue;
        if (mountRemovable(majorMinor, fsType, unescapeMountField(source)))
            found.push_back({next++, unescapeMountField(mountPoint)});
    }
    return found;
}
