#pragma once
// Linux: which mounts count as drive letters. Tests point the two system paths at fixtures.

#include <string>
#include <vector>

struct PosixVolume {
    char letter;
    std::string mountPoint;
};

// Defaults: "/proc/self/mountinfo" and "/sys".
void setPosixSystemPaths(const std::string& mountInfoPath, const std::string& sysfsRoot);

// Removable volumes in mount-table order, lettered from D:; read afresh on every call.
std::vector<PosixVolume> posixRemovableVolumes();
