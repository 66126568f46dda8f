#include "platform_posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "channel.h"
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

struct MountEntry {
    std::string majorMinor, mountPoint, fsType, source;
};

bool parseMountLine(const std::string& line, MountEntry* entry) {
    std::istringstream fields(line);
    std::string id, parent, root, mountPoint, field;
    if (!(fields >> id >> parent >> entry->majorMinor >> root >> mountPoint))
        return false;
    while (fields >> field && field != "-") {
    }
    std::string source;
    if (field != "-" || !(fields >> entry->fsType >> source))
        return false;
    entry->mountPoint = unescapeMountField(mountPoint);
    entry->source = unescapeMountField(source);
    return true;
}

bool anyMountAt(const std::string& path) {
    std::ifstream in(mountInfoPath);
    std::string line;
    MountEntry entry;
    while (std::getline(in, line)) {
        if (parseMountLine(line, &entry) && entry.mountPoint == path)
            return true;
    }
    return false;
}

// Letters stay with their volume while it stays mounted, as drive letters do: a disk mounted or
// unmounted elsewhere must not move the dumper's letter in the middle of an operation.
void refreshLetters() {
    std::vector<PosixVolume> fresh = posixRemovableVolumes();
    uint32_t taken = 0;
    std::vector<bool> known(fresh.size(), false);
    for (size_t i = 0; i < fresh.size(); ++i) {
        for (const PosixVolume& old : lettered) {
            if (old.mountPoint == fresh[i].mountPoint && !(taken & (1u << (old.letter - 'A')))) {
                fresh[i].letter = old.letter;
                taken |= 1u << (old.letter - 'A');
                known[i] = true;
                break;
            }
        }
    }
    char next = 'D';
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (known[i])
            continue;
        while (next <= 'Z' && (taken & (1u << (next - 'A'))))
            ++next;
        fresh[i].letter = next <= 'Z' ? next : 0;
        if (next <= 'Z')
            taken |= 1u << (next - 'A');
    }
    fresh.erase(std::remove_if(fresh.begin(), fresh.end(),
                               [](const PosixVolume& v) { return v.letter == 0; }),
                fresh.end());
    lettered = std::move(fresh);
    letteredOnce = true;
}

const std::vector<PosixVolume>& volumes() {
    if (!letteredOnce)
        refreshLetters();
    return lettered;
}

const PosixVolume* volumeOf(char letter) {
    for (const PosixVolume& v : volumes())
        if (v.letter == letter)
            return &v;
    return nullptr;
}

// "X:\NAME" on a lettered volume becomes a path under its mount point; other paths stay.
std::string resolve(const char* path) {
    const std::string p = path;
    if (p.size() >= 3 && p[1] == ':' && p[2] == '\\' && p[0] >= 'A' && p[0] <= 'Z') {
        const PosixVolume* v = volumeOf(p[0]);
        if (v == nullptr)
            return std::string();
        std::string rest = p.substr(3);
        for (char& c : rest)
            if (c == '\\')
                c = '/';
        return v->mountPoint + (v->mountPoint.back() == '/' ? "" : "/") + rest;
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
    refreshLetters();
    uint32_t mask = 0;
    for (const PosixVolume& v : lettered)
        mask |= 1u << (v.letter - 'A');
    return mask;
}

// A mount point is named by its path; a symbolic link or a relative path to it will do.
char posixChosenVolumeLetter(const char* name) {
    char real[PATH_MAX];
    if (::realpath(name, real) == nullptr) {
        noteFailure(std::string(name) + ": " + std::strerror(errno));
        return 0;
    }
    refreshLetters();
    for (const PosixVolume& v : lettered) {
        if (v.mountPoint == real)
            return v.letter;
    }
    noteFailure(std::string(name) + (anyMountAt(real) ? " is mounted but not a removable volume"
                                                      : " is not a mounted volume"));
    return 0;
}

std::string posixVolumeName(char letter) {
    const PosixVolume* v = volumeOf(letter);
    return v == nullptr ? std::string() : std::string(1, letter) + ": (" + v->mountPoint + ")";
}

// The device number of what is mounted at `mountPoint`; empty (errno set) when it cannot be read.
std::string deviceKey(const std::string& mountPoint) {
    struct stat st;
    if (::stat(mountPoint.c_str(), &st) != 0)
        return std::string();
    return "dev-" + std::to_string(major(st.st_dev)) + "-" + std::to_string(minor(st.st_dev));
}

std::string posixVolumeKey(char letter) {
    const PosixVolume* v = volumeOf(letter);
    if (v == nullptr) {
        noteFailure(std::string(1, letter) + ": is not a mounted removable volume");
        return std::string();
    }
    const std::string key = deviceKey(v->mountPoint);
    if (key.empty())
        noteSystemFailure();
    return key;
}

// After an unmount the mount point is a plain folder of the file system beneath, with that
// file system's device number.
bool posixVolumeUnchanged(char letter, const std::string& key) {
    const PosixVolume* v = volumeOf(letter);
    if (v == nullptr)
        return false;
    const std::string now = deviceKey(v->mountPoint);
    return !now.empty() && now == key;
}

bool posixDriveRemovable(char letter) {
    return volumeOf(letter) != nullptr;
}

PlatformFile posixOpenUncached(const char* path) {
    const std::string real = resolve(path);
    if (real.empty()) {
        noteFailure(std::string(1, path[0]) + ": is not a mounted removable volume");
        return PLATFORM_NO_FILE;
    }
    int fd = ::open(real.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0 && errno == EINVAL)
        fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC); // file system without O_DIRECT
    if (fd < 0)
        noteFailure(real + ": " + std::strerror(errno));
    return fd < 0 ? PLATFORM_NO_FILE : static_cast<PlatformFile>(fd);
}

bool posixReadUncached(PlatformFile file, uint64_t position, void* buffer, uint32_t length,
                       uint32_t* delivered) {
    *delivered = 0;
    if (position % UNBUFFERED_SECTOR || length % UNBUFFERED_SECTOR ||
        reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT) {
        errno = EINVAL;
        noteSystemFailure();
        return false;
    }
    uint8_t* p = static_cast<uint8_t*>(buffer);
    uint32_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(static_cast<int>(file), p + got, length - got,
                                  static_cast<off_t>(position + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            noteSystemFailure();
            return false;
        }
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

// Opens a file of a lettered volume for writing, created when missing. The mount point is opened
// first and its device checked, so a volume unmounted a moment before can never have the file
// created in the folder it leaves behind.
int openOnVolume(const char* path) {
    const std::string real = resolve(path);
    if (real.empty()) {
        noteFailure(std::string(1, path[0]) + ": is not a mounted removable volume");
        return -1;
    }
    const PosixVolume* v = real == path ? nullptr : volumeOf(path[0]);
    if (v == nullptr) {
        const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            noteFailure(real + ": " + std::strerror(errno));
        return fd;
    }
    const int root = ::open(v->mountPoint.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (root < 0 || ::fstat(root, &st) != 0 || st.st_dev != v->device) {
        if (root >= 0)
            ::close(root);
        noteFailure(DUMPER_DISCONNECTED_REASON);
        return -1;
    }
    std::string rest = real.substr(v->mountPoint.size());
    rest.erase(0, rest.find_first_not_of('/'));
    const int fd = ::openat(root, rest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        noteFailure(real + ": " + std::strerror(errno));
    ::close(root);
    return fd;
}

uint32_t posixWriteWholeFile(const char* path, const void* data, uint32_t length) {
    const int fd = openOnVolume(path);
    if (fd < 0)
        return 0;
    bool ok = fullWrite(fd, data, length) && syncFile(fd);
    if (!ok)
        noteSystemFailure();
    // The simulated dumper executes the command when the file is flushed at close.
    if (::close(fd) != 0) {
        if (ok)
            noteSystemFailure();
        ok = false;
    }
    return ok ? length : 0;
}

uint32_t posixReadFileAt(const char* path, void* buffer, uint32_t length, uint64_t offset) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        noteSystemFailure();
        return 0;
    }
    uint8_t* p = static_cast<uint8_t*>(buffer);
    uint32_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, p + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            noteSystemFailure();
        if (n <= 0)
            break;
        got += static_cast<uint32_t>(n);
    }
    ::close(fd);
    return got;
}

bool writeZeros(int fd, uint32_t length) {
    static const uint8_t zeros[64 * 1024] = {};
    for (uint32_t left = length; left > 0;) {
        const uint32_t chunk = left < sizeof zeros ? left : uint32_t(sizeof zeros);
        if (!fullWrite(fd, zeros, chunk))
            return false;
        left -= chunk;
    }
    return true;
}

// Where a save lands. A symbolic link stays and its target gets the data; a name that holds
// anything but a regular file (a device node, a FIFO, a folder) is refused, as replacing it
// would destroy it and writing into it would not keep the data.
bool saveTarget(const char* path, std::string* target) {
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                noteFailure(at + ": " + std::strerror(errno));
                return false;
            }
            *target = at;
            return true;
        }
        if (S_ISREG(st.st_mode)) {
            *target = at;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            noteFailure(at + " exists and is not a regular file");
            return false;
        }
        std::string link(static_cast<size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(at.c_str(), &link[0], link.size());
        if (n < 0 || size_t(n) >= link.size()) {
            noteFailure(at + ": " + (n < 0 ? std::strerror(errno) : "the link is too long"));
            return false;
        }
        link.resize(size_t(n));
        const size_t slash = at.find_last_of('/');
        at = link[0] == '/' || slash == std::string::npos ? link : at.substr(0, slash + 1) + link;
    }
    noteFailure(std::string(path) + ": " + std::strerror(ELOOP));
    return false;
}

uint32_t posixSaveFileAtomic(const char* path, const void* data, uint32_t length) {
    std::string target;
    if (!saveTarget(path, &target))
        return 0;
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        noteSystemFailure();
        return 0;
    }
    if (!data) {
        const bool ok = writeZeros(fd, length) && syncFile(fd);
        if (!ok)
            noteSystemFailure();
        ::close(fd);
        ::unlink(temp.c_str());
        return ok ? length : 0;
    }
    // The first failure's reason is the one that counts.
    bool ok = fullWrite(fd, data, length) && syncFile(fd);
    if (!ok)
        noteSystemFailure();
    if (::fchmod(fd, 0644) != 0 && ok) {
        noteSystemFailure();
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        noteSystemFailure();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0)
        return length;
    if (ok)
        noteSystemFailure();
    ::unlink(temp.c_str());
    return 0;
}

int64_t posixLocalFileSize(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0) {
        noteSystemFailure();
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        noteFailure(std::string(path) + " is not a regular file");
        return -1;
    }
    return static_cast<int64_t>(st.st_size);
}

const PlatformOps POSIX_PLATFORM = {
    posixLogicalDrives,   posixChosenVolumeLetter, posixVolumeName,   posixVolumeKey,
    posixVolumeUnchanged, posixDriveRemovable,     posixOpenUncached, posixReadUncached,
    posixCloseFile,       posixWriteWholeFile,     posixReadFileAt,   posixSaveFileAtomic,
    posixLocalFileSize,
};

// Shared by every user of the machine, so that two users' programs also keep apart.
constexpr const char* LOCK_FOLDER = "/tmp";

std::string holderText(int fd) {
    char text[256] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder = n > 0 ? std::string(text, size_t(n)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0'))
        holder.pop_back();
    return holder;
}

} // namespace

void noteSystemFailure() {
    noteFailure(std::strerror(errno));
}

// flock: the lock goes with the holder's open file, so a holder that dies frees it.
PlatformFile lockVolumeKey(const std::string& key, std::string* holder, bool* busy) {
    *busy = false;
    const std::string path = std::string(LOCK_FOLDER) + "/vexa-dumper-" + key + ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0)
        ::fchmod(fd, 0666); // another user's program must be able to take it too
    else if (errno == EACCES)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        noteFailure(path + ": " + std::strerror(errno));
        return PLATFORM_NO_FILE;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK) {
            *busy = true;
            *holder = holderText(fd);
        } else {
            noteFailure(path + ": " + std::strerror(errno));
        }
        ::close(fd);
        return PLATFORM_NO_FILE;
    }
    const std::string me =
        std::string(program_invocation_short_name) + " (pid " + std::to_string(::getpid()) + ")\n";
    // Without the name a second program only says less; the lock itself holds.
    const bool named = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, me.data(), me.size(), 0) > 0;
    (void)named;
    return static_cast<PlatformFile>(fd);
}

void unlockVolumeKey(PlatformFile lock) {
    const int fd = static_cast<int>(lock);
    // A name left behind is harmless: it is read only while the lock is held.
    const bool cleared = ::ftruncate(fd, 0) == 0;
    (void)cleared;
    ::close(fd);
}

const PlatformOps& nativePlatform() {
    return POSIX_PLATFORM;
}

void setPosixSystemPaths(const std::string& mountInfo, const std::string& sysfs) {
    mountInfoPath = mountInfo;
    sysfsRoot = sysfs;
    lettered.clear();
    letteredOnce = false;
}

std::vector<PosixVolume> posixRemovableVolumes() {
    std::vector<PosixVolume> found;
    std::ifstream in(mountInfoPath);
    std::string line;
    char next = 'D';
    MountEntry entry;
    while (next <= 'Z' && std::getline(in, line)) {
        if (parseMountLine(line, &entry) &&
            mountRemovable(entry.majorMinor, entry.fsType, entry.source))
        {
            struct stat st;
            const dev_t device = ::stat(entry.mountPoint.c_str(), &st) == 0 ? st.st_dev : 0;
            found.push_back({next++, entry.mountPoint, device});
        }
    }
    return found;
}
