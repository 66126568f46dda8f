#include "save_failure.h"

#include <csignal>

#include <sys/resource.h>

namespace {

// A file-size limit makes the write of the temporary file run out of room mid-way.
struct SizeLimit : SaveFailure {
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
    SizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SizeLimit() override {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
};

} // namespace

std::unique_ptr<SaveFailure> breakNextSave(const std::string&) {
    return std::make_unique<SizeLimit>();
}
