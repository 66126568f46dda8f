#pragma once
// Makes the next local save into `path` fail part-way, in whatever way this system allows.
// The guard undoes it when it goes out of scope.

#include <memory>
#include <string>

struct SaveFailure {
    virtual ~SaveFailure() = default;
};

std::unique_ptr<SaveFailure> breakNextSave(const std::string& path);
