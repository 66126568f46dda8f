// Serves a small FUSE file system in which a command file can be written and two read-only files
// take their contents from the Dumper at read time. The free functions are libfuse callbacks;
// those that need the Volume find it through the context's private_data, which mount() sets by
// passing `this` to fuse_new. Command bytes gather in a CommandFile tied to the open handle, and
// the flush at close hands them to executeCommand(). The order of use is mount(), start(), stop():
// the loop runs on its own thread and must have ended before the unmount.
#define FUSE_USE_VERSION 31
#include "volume.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fuse.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class FileId { None, Root, Command, Response, Data };

constexpr const char* COMMAND_NAME = "CMD.CMD";
constexpr const char* RESPONSE_NAME = "K-DRIVER.DMP";
constexpr const char* DATA_NAME = "DUMP.ROM";
// Larger command files are refused: the biggest the program sends (8 KiB of save RAM, one
// block per byte) is 4 MiB.
constexpr uint64_t COMMAND_FILE_LIMIT = 64u * 1024 * 1024;

// Taken when the program's statics are initialised and shared by all entries, so timestamps do not
// tell whether a command has run.
const time_t mountTime = std::time(nullptr);

// The comparison is exact and case-sensitive. Only the leading slash is skipped, so "/sub/CMD.CMD"
// is compared as "sub/CMD.CMD" and gives None.
FileId fileOf(const char* path) {
    if (std::strcmp(path, "/") == 0)
        return FileId::Root;
    if (path[0] != '/')
        return FileId::None;
    if (std::strcmp(path + 1, COMMAND_NAME) == 0)
        return FileId::Command;
    if (std::strcmp(path + 1, RESPONSE_NAME) == 0)
        return FileId::Response;
    if (std::strcmp(path + 1, DATA_NAME) == 0)
        return FileId::Data;
    return FileId::None;
}

Volume& volume() {
    return *static_cast<Volume*>(fuse_get_context()->private_data);
}

using CommandFile = Volume::CommandFile;

// `fh` carries the pointer from openCommand() as an integer; 0 means the handle has no command
// buffer, so callers test it first.
CommandFile* commandFile(fuse_file_info* fi) {
    return reinterpret_cast<CommandFile*>(fi->fh);
}

void* onInit(fuse_conn_info*, fuse_config* cfg) {
    // Every lookup and attribute request reaches us: the files change behind the kernel's back.
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->kernel_cache = 0;
    // libfuse stores this return value as the new private_data, so anything but the same pointer
    // would break volume().
    return fuse_get_context()->private_data;
}

int onGetattr(const char* path, struct stat* st, fuse_file_info*) {
    std::memset(st, 0, sizeof *st);
    st->st_uid = getuid();
    st->st_gid = getgid();
    st->st_atime = st->st_mtime = st->st_ctime = mountTime;
    st->st_nlink = 1;
    switch (fileOf(path)) {
    case FileId::Root:
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    case FileId::Command:
        st->st_mode = S_IFREG | 0666;
        // The size of the last accepted command, not of the bytes now being written through an
        // open handle.
        st->st_size = off_t(volume().lastCommandSize());
        return 0;
    case FileId::Response:
        st->st_mode = S_IFREG | 0444;
        st->st_size = Dumper::RESPONSE_FILE_SIZE;
        return 0;
    case FileId::Data:
        st->st_mode = S_IFREG | 0444;
        st->st_size = Dumper::DATA_FILE_SIZE;
        return 0;
    case FileId::None:
        break;
    }
    return -ENOENT;
}

int onReaddir(const char* path, void* buf, fuse_fill_dir_t filler, off_t, fuse_file_info*,
              fuse_readdir_flags) {
    if (fileOf(path) != FileId::Root)
        return -ENOTDIR;
    // Offset 0 in each filler call makes libfuse take the whole listing in one pass, which is why
    // the callback's own offset is ignored.
    for (const char* name : {".", "..", COMMAND_NAME, RESPONSE_NAME, DATA_NAME})
        filler(buf, name, nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int openFile(const char* path, fuse_file_info* fi) {
    const FileId id = fileOf(path);
    const int access = fi->flags & O_ACCMODE;
    switch (id) {
    case FileId::Command:
        // Each open gets a buffer of its own, so two writers cannot mix their bytes.
        fi->fh = reinterpret_cast<uint64_t>(volume().openCommand());
        fi->direct_io = 1;
        return 0;
    case FileId::Response:
    case FileId::Data:
        if (access != O_RDONLY)
            return -EACCES;
        fi->direct_io = 1; // every read must reach the board
        fi->keep_cache = 0;
        return 0;
    case FileId::Root:
        return -EISDIR;
    case FileId::None:
        break;
    }
    return -ENOENT;
}

int onOpen(const char* path, fuse_file_info* fi) {
    return openFile(path, fi);
}

int onCreate(const char* path, mode_t, fuse_file_info* fi) {
    if (fileOf(path) != FileId::Command)
        return -EACCES; // the volume holds its three files and nothing else
    return openFile(path, fi);
}

int onTruncate(const char* path, off_t size, fuse_file_info* fi) {
    if (fileOf(path) != FileId::Command)
        return -EACCES;
    // A truncate by path has no buffer to resize and still succeeds. With a handle only the buffer
    // changes: `written` stays as it was, so truncating alone runs no command.
    if (fi && fi->fh)
        commandFile(fi)->bytes.resize(size_t(size));
    return 0;
}

int onWrite(const char* path, const char* data, size_t size, off_t offset, fuse_file_info* fi) {
    if (fileOf(path) != FileId::Command || !fi->fh)
        return -EACCES;
    // The limit is on the end of the write: 4096 bytes at 64 MiB - 4096 just fit, one byte more
    // gives EFBIG.
    if (uint64_t(offset) + size > COMMAND_FILE_LIMIT)
        return -EFBIG;
    CommandFile& file = *commandFile(fi);
    // The buffer grows but never shrinks here, and a gap is filled with zeros: with 10 bytes held,
    // 4 bytes at offset 12 make 16, bytes 10 and 11 being zero.
    if (file.bytes.size() < size_t(offset) + size)
        file.bytes.resize(size_t(offset) + size);
    std::memcpy(file.bytes.data() + offset, data, size);
    file.written = true;
    return int(size);
}

// The command runs when its writer closes the file, before close() returns.
int onFlush(const char* path, fuse_file_info* fi) {
    if (fileOf(path) == FileId::Command && fi->fh) {
        CommandFile& file = *commandFile(fi);
        // Closing a handle that was never written to must not run an empty command.
        if (file.written) {
            const bool accepted = volume().executeCommand(file.bytes);
            // Cleared whatever the outcome, because flush can come several times for one open file
            // (once for each duplicated descriptor) and release calls it again; the command must
            // not run twice.
            file.bytes.clear();
            file.written = false;
            if (!accepted)
                return -EIO;
        }
    }
    return 0;
}

// Reports success without running anything: the command waits for the flush.
int onFsync(const char*, int, fuse_file_info*) {
    return 0;
}

int onRelease(const char* path, fuse_file_info* fi) {
    if (fileOf(path) == FileId::Command && fi->fh) {
        // Picks up bytes written after the last flush. Its result is dropped, since nobody waits
        // for the outcome of a release.
        onFlush(path, fi);
        volume().closeCommand(commandFile(fi));
        fi->fh = 0;
    }
    return 0;
}

int onRead(const char* path, char* out, size_t size, off_t offset, fuse_file_info*) {
    Volume& v = volume();
    size_t count = 0;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(out);
    switch (fileOf(path)) {
    case FileId::Data:
        count = v.dumper().readData(uint64_t(offset), bytes, size);
        break;
    case FileId::Response:
        count = v.dumper().readResponse(uint64_t(offset), bytes, size);
        break;
    case FileId::Command:
        // The command file reads as empty even when onGetattr() shows a size for it.
        return 0;
    default:
        return -ENOENT;
    }
    // Sleeping before the reply makes the reader see the configured speed; a count of 0 costs no
    // time.
    v.throttle(count);
    return int(count);
}

int onUnlink(const char*) {
    return -EACCES;
}

fuse_operations makeOperations() {
    // Zeroed first, so operations not set below stay null and libfuse handles them by itself.
    fuse_operations ops{};
    ops.init = onInit;
    ops.getattr = onGetattr;
    ops.readdir = onReaddir;
    ops.open = onOpen;
    ops.create = onCreate;
    ops.truncate = onTruncate;
    ops.write = onWrite;
    ops.flush = onFlush;
    ops.fsync = onFsync;
    ops.release = onRelease;
    ops.read = onRead;
    ops.unlink = onUnlink;
    return ops;
}

// libfuse reports mount failures on stderr; keep its first line for our own one-line error.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        // Text still buffered belongs to the real stderr and must leave before the descriptor is
        // redirected.
        std::fflush(stderr);
        if (file_ && saved_ >= 0)
            dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        restore();
        if (file_)
            std::fclose(file_);
    }
    std::string firstLine() {
        // Restoring first flushes pending text into the temporary file and lets later messages
        // reach the real stderr again.
        restore();
        char line[512] = "";
        if (!file_ || (std::rewind(file_), !std::fgets(line, sizeof line, file_)))
            return {};
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

private:
    void restore() {
        // Runs once: `saved_` becomes -1, so the destructor's call after firstLine() does nothing.
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_;
};

} // namespace

namespace {
// The library's per-thread context can be asked for only once a file system exists.
std::atomic<bool> contextReady{false};
} // namespace

long Volume::callerPid() {
    if (!contextReady.load())
        return 0;
    const fuse_context* context = fuse_get_context();
    if (context == nullptr || context->private_data == nullptr || context->pid <= 0)
        return 0;
    // The kernel names the calling thread; its process is the thread group.
    std::ifstream status("/proc/" + std::to_string(context->pid) + "/status");
    std::string line;
    // A line such as "Tgid:\t1234" gives 1234, as atol skips the tab. If the status file cannot be
    // read, the thread's own id is returned below.
    while (std::getline(status, line))
        if (line.rfind("Tgid:", 0) == 0)
            return std::atol(line.c_str() + 5);
    return long(context->pid);
}

Volume::Volume(Dumper& dumper, uint64_t throughput, TraceSink trace)
    : dumper_(dumper), throughput_(throughput), trace_(std::move(trace)) {}

Volume::~Volume() {
    // The loop thread uses `fuse_`, so it has to be joined before the object is destroyed.
    stop();
    if (fuse_)
        fuse_destroy(fuse_);
}

bool Volume::mount(const std::string& mountPoint, std::string& error) {
    struct stat st;
    if (stat(mountPoint.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "mount point " + mountPoint + " is not a folder";
        return false;
    }
    const std::string options = std::string("subtype=") + SUBTYPE + ",fsname=" + SUBTYPE;
    const char* argv[] = {SUBTYPE, "-o", options.c_str()};
    fuse_args args = FUSE_ARGS_INIT(3, const_cast<char**>(argv));
    static const fuse_operations ops = makeOperations();
    StderrCapture capture;
    fuse_ = fuse_new(&args, &ops, sizeof ops, this);
    if (fuse_ != nullptr)
        contextReady = true;
    fuse_opt_free_args(&args); // fuse_new's option parsing copies the arguments
    if (fuse_ && fuse_mount(fuse_, mountPoint.c_str()) == 0) {
        mounted_ = true;
        return true;
    }
    const std::string reason = capture.firstLine();
    // Set back to null so that the destructor does not destroy it a second time.
    if (fuse_) {
        fuse_destroy(fuse_);
        fuse_ = nullptr;
    }
    error = "cannot mount on " + mountPoint + (reason.empty() ? "" : ": " + reason);
    return false;
}

void Volume::start() {
    thread_ = std::thread([this] {
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, SIGUSR1);
        // A new thread inherits its creator's signal mask; were SIGUSR1 blocked here, stop() could
        // not interrupt the loop's read.
        pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);
        fuse_loop(fuse_);
        // Set before SIGUSR2 is raised, so whoever reacts to that signal finds the loop already
        // marked as ended.
        loopDone_ = true;
        kill(getpid(), SIGUSR2);
    });
}

void Volume::stop() {
    if (thread_.joinable()) {
        fuse_exit(fuse_);
        // The loop sits in read() on /dev/fuse; a signal makes it look at the exit flag. Repeat
        // in case it arrives just before the loop blocks again.
        while (!loopDone_) {
            pthread_kill(thread_.native_handle(), SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        thread_.join();
    }
    // The flag makes a second stop(), such as the destructor's, harmless.
    if (mounted_) {
        fuse_unmount(fuse_);
        mounted_ = false;
    }
}

Volume::CommandFile* Volume::openCommand() {
    // A std::list never moves its elements, so the pointer kept in `fh` stays valid while other
    // handles open and close.
    return &openCommands_.emplace_back();
}

void Volume::closeCommand(CommandFile* file) {
    openCommands_.remove_if([file](const CommandFile& open) { return &open == file; });
}

void Volume::throttle(size_t bytes) const {
    // Throughput is in bytes per second and 0 means no delay: 1,000,000 bytes at 500,000 take 2
    // seconds. The sleep holds up the serving thread.
    if (throughput_ && bytes)
        std::this_thread::sleep_for(std::chrono::duration<double>(double(bytes) / throughput_));
}

bool Volume::executeCommand(const std::vector<uint8_t>& command) {
    // Checked before anything changes, so a refused command leaves the size shown for the file as
    // it was.
    if (!dumper_.acceptsCommandFile())
        return false;
    lastCommandSize_ = command.size();
    dumper_.executeCommandFile(command.data(), command.size());
    throttle(command.size());
    return true;
}
