// Linux: which mounts get drive letters, read from fixture copies of mountinfo and sysfs,
// and the native backend end to end on a folder standing in for the simulator's mount.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "channel.h"
#include "check.h"
#include "fake_platform.h"
#include "platform.h"
#include "platform_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the code
// under test can read the file at once. An existing file is replaced, which lets a test swap its
// mount table halfway.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A disk (with partitions) in the fixture's sysfs, linked from class/block and dev/block.
void addDisk(const fs::path& sysfs, const std::string& bus, const std::string& disk, int major,
             int firstMinor, bool removable, const std::vector<std::string>& parts) {
    // Minor numbers count up from the disk's own. A disk at 8:16 therefore has its first partition
    // at 8:17, and the mount lines in the tests must use these same numbers.
    const auto number = [&](int minor) {
        return std::to_string(major) + ":" + std::to_string(firstMinor + minor);
    };
    const fs::path dir = sysfs / "devices" / bus / disk;
    // The flag is written for the disk alone. A partition's folder lies inside the disk's folder,
    // so code that starts from a partition has to go up one level to learn whether it is
    // removable.
    put(dir / "removable", removable ? "1\n" : "0\n");
    fs::create_directories(sysfs / "class/block");
    fs::create_directories(sysfs / "dev/block");
    fs::create_directory_symlink(dir, sysfs / "class/block" / disk);
    fs::create_directory_symlink(dir, sysfs / "dev/block" / number(0));
    int minor = 1;
    for (const std::string& part : parts) {
        put(dir / part / "partition", std::to_string(minor) + "\n");
        fs::create_directory_symlink(dir / part, sysfs / "class/block" / part);
        fs::create_directory_symlink(dir / part, sysfs / "dev/block" / number(minor));
        ++minor;
    }
}

std::string mountLine(int id, const std::string& number, const std::string& at,
                      const std::string& type, const std::string& source) {
    // The fields follow mountinfo: id, parent, device number, root, mount point, options, an
    // optional tag, then a lone dash before type and source. The mount point goes in as it is, so
    // a caller must pass spaces already escaped as \040.
    return std::to_string(id) + " 1 " + number + " / " + at +
           " rw,relatime shared:" + std::to_string(id) + " - " + type + " " + source + " rw\n";
}

} // namespace

TEST_CASE("only removable disks and the simulator get letters, in mount-table order") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("machine"));
    const fs::path sysfs = root / "sys";
    addDisk(sysfs, "ata", "sda", 8, 0, false, {"sda1", "sda2"});
    addDisk(sysfs, "usb1", "sdb", 8, 16, true, {"sdb1"});
    addDisk(sysfs, "usb2", "sdc", 8, 32, true, {});
    addDisk(sysfs, "virtual", "loop0", 7, 0, false, {});
    std::string table;
    table += mountLine(20, "8:1", "/", "ext4", "/dev/sda1");
    table += mountLine(21, "0:20", "/proc", "proc", "proc");
    table += mountLine(22, "0:30", "/tmp", "tmpfs", "tmpfs");
    // Thirty mounts of a fixed loop device come before the first removable one. If they used up
    // letters, the 23 from D to Z would be gone before the real volumes were reached.
    for (int i = 0; i < 30; ++i)
        table +=
            mountLine(100 + i, "7:0", "/snap/app/" + std::to_string(i), "squashfs", "/dev/loop0");
    // The kernel writes a space in a path as octal \040, and the reader has to turn it back: the
    // expected mount point is "/media/usb stick". Number 8:17 is sdb1, whose parent disk sdb is
    // marked removable.
    table += mountLine(23, "8:17", "/media/usb\\040stick", "vfat", "/dev/sdb1");
    table += mountLine(24, "8:2", "/home", "ext4", "/dev/sda2");
    table += mountLine(25, "0:55", "/mnt/sim", "fuse.vexa-dumper-sim", "vexa-dumper-sim");
    // This mount has no block device behind it, so the file system type is what qualifies it. The
    // sshfs line below is also a FUSE mount and must get no letter.
    table += mountLine(26, "0:56", "/mnt/other", "fuse.sshfs", "host:/");
    table += mountLine(27, "8:32", "/media/card", "exfat", "/dev/sdc");
    table += mountLine(28, "0:57", "/net/share", "nfs", "server:/share");
    // Btrfs shows an anonymous device number; the source decides.
    table += mountLine(29, "0:70", "/media/btrfs-stick", "btrfs", "/dev/sdb1");
    table += mountLine(30, "0:71", "/srv", "btrfs", "/dev/sda2");
    table += mountLine(31, "0:72", "/run/user/1000/doc", "fuse.portal", "/dev/fuse");
    put(root / "mountinfo", table);

    // The paths are state that outlives the test, so they are set back to the real system
    // locations at its end.
    setPosixSystemPaths((root / "mountinfo").string(), sysfs.string());
    const std::vector<PosixVolume> volumes = posixRemovableVolumes();
    CHECK_EQ(volumes.size(), size_t(4));
    CHECK(volumes[0].letter == 'D' && volumes[0].mountPoint == "/media/usb stick");
    CHECK(volumes[1].letter == 'E' && volumes[1].mountPoint == "/mnt/sim");
    CHECK(volumes[2].letter == 'F' && volumes[2].mountPoint == "/media/card");
    CHECK(volumes[3].letter == 'G' && volumes[3].mountPoint == "/media/btrfs-stick");
    // Bit 0 stands for A, so D to G are bits 3 to 6.
    CHECK_EQ(nativePlatform().logicalDrives(), (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6));
    CHECK(nativePlatform().driveRemovable('E'));
    CHECK(!nativePlatform().driveRemovable('H'));
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

TEST_CASE("letters end at Z: however many removable volumes there are") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("many"));
    std::string table;
    // D to Z are 23 letters for 30 mounts: /mnt/s0 gets D, /mnt/s22 gets Z, and the last seven go
    // without. Nothing is written to the sysfs folder, since the simulator type does not depend on
    // it.
    for (int i = 0; i < 30; ++i)
        table += mountLine(i, "0:" + std::to_string(60 + i), "/mnt/s" + std::to_string(i),
                           "fuse.vexa-dumper-sim", "sim");
    put(root / "mountinfo", table);
    setPosixSystemPaths((root / "mountinfo").string(), (root / "sys").string());
    const std::vector<PosixVolume> volumes = posixRemovableVolumes();
    CHECK_EQ(volumes.size(), size_t(23));
    CHECK(volumes.back().letter == 'Z' && volumes.back().mountPoint == "/mnt/s22");
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

TEST_CASE("a volume keeps its letter while others come and go, as a drive letter does") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("letters"));
    auto table = [](const std::vector<std::string>& points) {
        std::string text;
        // Numbers restart at 40 in each table, so /mnt/b is 0:41 in the first and 0:40 in the
        // second. A letter tied to the device number or to the line's place would move; it has to
        // follow the mount point.
        int id = 40;
        for (const std::string& point : points) {
            text += mountLine(id, "0:" + std::to_string(id), point, "fuse.vexa-dumper-sim", "sim");
            ++id;
        }
        return text;
    };
    put(root / "mountinfo", table({"/mnt/a", "/mnt/b"}));
    setPosixSystemPaths((root / "mountinfo").string(), (root / "sys").string());
    // The drives must be listed before the table changes, as this hands out the letters that are
    // to be kept.
    CHECK_EQ(nativePlatform().logicalDrives(), (1u << 3) | (1u << 4)); // a: D, b: E
    // a goes away and c arrives: b stays E, c takes the lowest free letter.
    put(root / "mountinfo", table({"/mnt/b", "/mnt/c"}));
    CHECK_EQ(nativePlatform().logicalDrives(), (1u << 3) | (1u << 4));
    // The mask is the same before and after the change, so only the names show which volume is
    // behind each letter.
    CHECK(nativePlatform().volumeName('E').find("/mnt/b") != std::string::npos);
    CHECK(nativePlatform().volumeName('D').find("/mnt/c") != std::string::npos);
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

TEST_CASE("the native backend finds a simulator mount and talks to files at its root") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("native"));
    const fs::path volume = root / "sim volume";
    fs::create_directories(volume);
    const fs::path fixed = root / "fixed";
    fs::create_directories(fixed);
    // The fixed folder holds the same driver file as a decoy. Its mount is listed first, so a
    // search that ignored the kind of mount would pick it.
    writeFileBytes((fixed / "K-DRIVER.DMP").string(), patternBytes(0x8010));
    writeFileBytes((volume / "K-DRIVER.DMP").string(), patternBytes(0x8010));
    writeFileBytes((volume / "DUMP.ROM").string(), patternBytes(0x10000));
    put(root / "mountinfo", mountLine(30, "0:40", fixed.string(), "ext4", "/dev/sda9") +
                                mountLine(31, "0:41", "/mnt/x\\134y", "tmpfs", "tmpfs") +
                                mountLine(32, "0:42", root.string() + "/sim\\040volume",
                                          "fuse.vexa-dumper-sim", "vexa-dumper-sim"));
    setPosixSystemPaths((root / "mountinfo").string(), (root / "sys").string());
    // From here on the channel functions go through the real backend and touch the files in the
    // scratch folder, in place of the fake one.
    setPlatform(nativePlatform());

    CHECK(openDumper());
    CHECK_EQ(driveLetter, 'D');
    std::vector<uint8_t> bank(0x2010);
    // The target starts 16 bytes into a vector, so it cannot be counted on to be sector-aligned,
    // although the backend's uncached read demands that. The last byte comes from 0xE000 + 0x1FFF
    // = 0xFFFF.
    CHECK_EQ(readDumpData(0xE000, bank.data() + 16, 0x2000), 0x2000u);
    CHECK_EQ(bank[16 + 0x1FFF], patternByte(0xFFFF));
    uint8_t byte = 0;
    // A single byte at an odd position is not a valid uncached request either, so readDumpData
    // must fetch the sectors around it and pick the byte out.
    CHECK_EQ(readDumpData(0x8123, &byte, 1), 1u);
    CHECK_EQ(byte, patternByte(0x8123));
    uint8_t block[512] = {};
    block[1] = 0x0E;
    CHECK_EQ(sendCommand(block, 512), 512u);
    // The command must arrive as a file of exactly one block at the root of the volume.
    CHECK_EQ(localFileSize((volume / "CMD.CMD").string().c_str()), 512);
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

// A writable folder on another file system than `near`, or empty when there is none.
std::string folderOnAnotherDevice(const fs::path& near) {
    struct stat here;
    if (::stat(near.c_str(), &here) != 0)
        return std::string();
    for (const char* base : {"/dev/shm", "/run/lock", "/var/tmp", "/tmp"}) {
        struct stat there;
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer, and the string then holds the finished path. The caller has to delete
        // that folder, which lies outside the scratch area.
        std::string pattern = std::string(base) + "/vexa-unplug.XXXXXX";
        if (::stat(base, &there) == 0 && there.st_dev != here.st_dev &&
            ::mkdtemp(&pattern[0]) != nullptr)
            return pattern;
    }
    return std::string();
}

TEST_CASE("a mount point that shows another device number was unplugged: no command lands") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("unplug"));
    const fs::path volume = root / "volume";
    fs::create_directories(volume);
    const std::string leftBehind = folderOnAnotherDevice(root);
    if (leftBehind.empty()) {
        std::printf("  (no second file system to stand for the folder left behind; skipped)\n");
        return;
    }
    // The mount point reaches the volume through a link; re-pointing the link to a folder of
    // another file system is what an unmount does to the path: same name, another device.
    const fs::path mountPoint = root / "mnt";
    fs::create_directory_symlink(volume, mountPoint);
    writeFileBytes((volume / "K-DRIVER.DMP").string(), patternBytes(0x8010));
    // The folder left behind also has a driver file. Looking for that file would not reveal the
    // change, so the device number has to.
    writeFileBytes(leftBehind + "/K-DRIVER.DMP", patternBytes(0x8010));
    put(root / "mountinfo",
        mountLine(40, "0:90", mountPoint.string(), "fuse.vexa-dumper-sim", "vexa-dumper-sim"));
    setPosixSystemPaths((root / "mountinfo").string(), (root / "sys").string());
    setPlatform(nativePlatform());

    CHECK(openDumper());
    uint8_t block[512] = {};
    block[1] = 0x0E;
    CHECK_EQ(sendCommand(block, 512), 512u);
    // Removing the path deletes the link and leaves the volume folder alone. The dumper is not
    // opened again before the next send, so the check must compare with what was known from the
    // earlier open.
    fs::remove(mountPoint);
    fs::create_directory_symlink(fs::path(leftBehind), mountPoint);
    CHECK_EQ(sendCommand(block, 512), 0u);
    CHECK(lastFailureReason() == DUMPER_DISCONNECTED_REASON);
    // The refusal has to come before the command file is created, or a stray file would end up on
    // the computer's own disk.
    CHECK(!fs::exists(fs::path(leftBehind) / "CMD.CMD"));
    uint8_t byte = 0;
    CHECK_EQ(readResponse(0x8000, &byte, 1), 0u);
    CHECK(lastFailureReason() == DUMPER_DISCONNECTED_REASON);
    fs::remove_all(fs::path(leftBehind));
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

TEST_CASE("one process at a time holds a dumper; nesting counts, and a holder that dies frees it") {
    resetFakeMachine({});
    const fs::path root = fs::u8path(scratchPath("locked"));
    const fs::path volume = root / "volume";
    fs::create_directories(volume);
    writeFileBytes((volume / "K-DRIVER.DMP").string(), patternBytes(0x8010));
    put(root / "mountinfo",
        mountLine(50, "0:91", volume.string(), "fuse.vexa-dumper-sim", "vexa-dumper-sim"));
    setPosixSystemPaths((root / "mountinfo").string(), (root / "sys").string());
    setPlatform(nativePlatform());
    CHECK(openDumper());

    // Within one process the lock nests: the inner release keeps it.
    CHECK(lockDumper());
    CHECK(lockDumper());
    unlockDumper();
    int toChild[2], fromChild[2];
    CHECK(::pipe(toChild) == 0 && ::pipe(fromChild) == 0);
    pid_t child = ::fork();
    if (child == 0) {
        // The fork shares this process's record of its locks; the file lock is what counts.
        std::string other;
        bool busy = false;
        // The child inherits a copy of the parent's lock count, so lockDumper could simply count
        // one higher and succeed. Asking for the volume's lock directly tests what another process
        // would meet.
        const PlatformFile lock =
            lockVolumeKey(nativePlatform().volumeKey(driveLetter), &other, &busy);
        // B needs both signs, no lock file and the busy flag. A lock that failed for some other
        // reason is reported as L and fails the test.
        char answer = lock == PLATFORM_NO_FILE && busy ? 'B' : 'L';
        if (::write(fromChild[1], &answer, 1) != 1)
            ::_exit(2);
        ::_exit(0);
    }
    char answer = 0;
    CHECK(::read(fromChild[0], &answer, 1) == 1);
    CHECK_EQ(answer, 'B');
    ::waitpid(child, nullptr, 0);
    unlockDumper();

    // A holder that ends without unlocking leaves the dumper free.
    child = ::fork();
    if (child == 0) {
        // The parent has let go by now, so the child can take the lock. It then waits in read,
        // which keeps it alive and holding the lock while the parent runs its checks.
        char held = openDumper() && lockDumper() ? 'L' : 'B';
        if (::write(fromChild[1], &held, 1) != 1 || ::read(toChild[0], &held, 1) != 1)
            ::_exit(2);
        ::_exit(0); // no unlockDumper
    }
    CHECK(::read(fromChild[0], &answer, 1) == 1);
    CHECK_EQ(answer, 'L');
    std::string holder;
    CHECK(!lockDumper(&holder));
    CHECK(lastFailureReason() == DUMPER_BUSY_REASON);
    // The expected text contains the name of this test program, so renaming the executable means
    // changing it here too.
    CHECK(holder == "test_device_posix_volumes (pid " + std::to_string(child) + ")");
    // The byte's value does not matter; its arrival lets the child's read return, and the child
    // exits without unlocking.
    CHECK(::write(toChild[1], "x", 1) == 1);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so the system has already closed its files and dropped its
    // lock. Trying earlier could still find the dumper busy.
    CHECK(lockDumper());
    unlockDumper();
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        ::close(fd);
    setPosixSystemPaths("/proc/self/mountinfo", "/sys");
}

TEST_CASE("uncached opens drop O_DIRECT only where the file system refuses it") {
    resetFakeMachine({});
    const PlatformOps& native = nativePlatform();
    // On this backend the handle is a plain file descriptor, so its flags can be read back to see
    // how the file was really opened.
    const auto directFlag = [](PlatformFile file) {
        return (::fcntl(static_cast<int>(file), F_GETFL) & O_DIRECT) != 0;
    };
    // A file system that takes O_DIRECT keeps it: every read must reach the device.
    const std::string path = scratchPath("DUMP.ROM");
    writeFileBytes(path, patternBytes(0x1000));
    // Whether O_DIRECT works depends on the file system under the scratch folder, so a direct open
    // asks first. If it is refused, this half is skipped, as there is no flag to keep.
    const int probe = ::open(path.c_str(), O_RDONLY | O_DIRECT);
    if (probe >= 0) {
        ::close(probe);
        const PlatformFile file = native.openUncached(path.c_str());
        CHECK(file != PLATFORM_NO_FILE && directFlag(file));
        native.closeFile(file);
    }
    // procfs refuses O_DIRECT: the file is still read, through the cache.
    const PlatformFile refused = native.openUncached("/proc/self/mountinfo");
    CHECK(refused != PLATFORM_NO_FILE && !directFlag(refused));
    std::vector<uint8_t> storage(0x2000);
    uint32_t delivered = 0;
    CHECK(native.readUncached(refused, 0, alignedStart(storage), 512, &delivered));
    // The length of the mount table differs between machines, so the test asks for some bytes and
    // not for the full 512.
    CHECK(delivered > 0);
    native.closeFile(refused);
    // A missing file is no refusal.
    CHECK(native.openUncached(scratchPath("absent").c_str()) == PLATFORM_NO_FILE);
}

CHECK_MAIN
