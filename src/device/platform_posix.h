#pragma once
// Linux: which mounts count as drive letters. Tests point the two system paths at fixtures.

#include <string>
#include <sys/types.h>
#include <vector>

struct PosixVolume {
    char letter;
    std::string mountPoint;
    // The file system's device number when the volume was listed; the command file is written
    // only into a mount point that still has it.
    dev_t device = 0;
};

// Defaults: "/proc/self/mountinfo" and "/sys".
void setPosixSystemPaths(const std::string& mountInfoPath, const std::string& sysfsRoot);

// Removable volumes in mount-table order, lettered from D:; read afresh on every call.
std::vector<PosixVolume> posixRemovableVolumes();
