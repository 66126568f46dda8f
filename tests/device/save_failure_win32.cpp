#include "save_failure.h"

#include <filesystem>

#include <windows.h>

namespace {

// A handle that shares nothing keeps the target from being replaced.
struct HeldOpen : SaveFailure {
    HANDLE file;
    explicit HeldOpen(const std::string& path) {
        file = CreateFileW(std::filesystem::u8path(path).wstring().c_str(), GENERIC_READ, 0,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~HeldOpen() override {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

} // namespace

std::unique_ptr<SaveFailure> breakNextSave(const std::string& path) {
    return std::make_unique<HeldOpen>(path);
}
