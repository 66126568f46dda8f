// vexa-dumper-sim: mount, run, make-cart.

#include "cartridge.h"
#include "crc_forge.h"
#include "dumper.h"
#include "volume.h"

#include "channel.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Also the status for failures at run time, such as a trace file that cannot be opened, because
// main turns every Failure into it. A command under "run" can return 2 as well.
constexpr int EXIT_USAGE = 2;
constexpr const char* MOUNT_ENV = "VEXA_SIM_MOUNT";

const char* const USAGE =
    "usage: vexa-dumper-sim mount DIR [--cart FILE.nes | --demo] [--sram FILE.sav] [--erase-ms N]\n"
    "                       [--unstable P] [--empty] [--stuck-erase] [--throughput BYTES_PER_S]\n"
    "                       [--trace FILE] [--short-read N] [--refuse-commands-after N]\n"
    "                       [--no-contact] [--no-bus-conflicts] [--open-bus address|ff|last]\n"
    "                       [--power-on-seed N] [--new-power-on-each-init] [--drop-write N]\n"
    "                       [--corrupt-every N] [--seed N] [--stuck-data-line [cpu:|ppu:]N=0|1]\n"
    "                       [--stuck-address-line N]\n"
    "       vexa-dumper-sim run [the same options] -- COMMAND [ARGS...]\n"
    "       vexa-dumper-sim make-cart --mapper N --prg SIZE --chr SIZE [--battery] [--save SIZE]\n"
    "                       [--variant NAME] [--flash] [--mirroring h|v|4] [--id-crc HEX]\n"
    "                       [--real] [--game SIZE] -o FILE.nes\n";

// Carries a message for the user up to main. It is thrown rather than ending the process on the
// spot, so that unwinding closes the trace file and removes the temporary folder.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) {
    throw Failure{message};
}

// Moves `i` on to the value, so the caller's loop step then lands on the next option. The next
// word is taken as it stands, even if it looks like an option itself.
std::string takeValue(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size())
        fail(args[i] + " needs a value");
    return args[++i];
}

// Whole-string number parse; `base` 0 accepts 0x.
unsigned long long parseNumber(const std::string& text, const std::string& option, int base = 10) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, base);
    // strtoull would accept "-1" and wrap it to a huge value, so a leading minus is refused here.
    // `*end` catches trailing characters as in "12x", and errno catches a value that overflows.
    if (text.empty() || text[0] == '-' || *end || errno)
        fail(option + ": \"" + text + "\" is not a number");
    return value;
}

// A number where 0 would mean nothing; `whenZero` tells what to give instead.
unsigned long long parsePositive(const std::string& text, const std::string& option,
                                 const char* whenZero) {
    const unsigned long long value = parseNumber(text, option);
    if (value == 0)
        fail(option + ": " + whenZero);
    return value;
}

// Bytes, or KiB with K, MiB with M; a bare number below 8192 counts as KiB ("--prg 32").
uint32_t parseSize(const std::string& text, const std::string& option) {
    std::string digits = text;
    uint64_t unit = 0;
    if (!digits.empty() && (digits.back() == 'K' || digits.back() == 'k'))
        unit = 1024;
    else if (!digits.empty() && (digits.back() == 'M' || digits.back() == 'm'))
        unit = 1024 * 1024;
    if (unit)
        digits.pop_back();
    const uint64_t n = parseNumber(digits, option);
    // "32" becomes 32 * 1024 = 32768 bytes, and "32768" gives the same size because it is not
    // below 8192 and so counts as bytes.
    if (!unit)
        unit = n < 8192 ? 1024 : 1;
    if (n * unit > 0xFFFFFFFFull)
        fail(option + ": " + text + " is too large");
    return uint32_t(n * unit);
}

std::vector<uint8_t> readWholeFile(const std::string& path, const char* what) {
    const int64_t size = localFileSize(path.c_str());
    if (size < 0)
        fail("cannot read " + std::string(what) + " " + path);
    // The largest image: 64 MiB of PRG and 32 MiB of CHR with header and trainer.
    if (size > 97 * 1024 * 1024)
        fail(std::string(what) + " " + path + " is too large");
    // An empty file skips the read and comes back as an empty vector, so judging its content is
    // left to the caller. The size limit above also keeps the 32-bit casts exact.
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && readFileAt(path.c_str(), bytes.data(), uint32_t(size), 0) != uint32_t(size))
        fail("cannot read " + std::string(what) + " " + path);
    return bytes;
}

// --- make-cart ---------------------------------------------------------------------------

int makeCart(const std::vector<std::string>& args) {
    int mapper = -1;
    uint32_t prgSize = 0, chrSize = 0, saveSize = 0;
    std::string variant;
    // The "given" flags are needed because 0 is a meaningful value: a CHR size of 0 asks for CHR
    // RAM, and 0 is a CRC one can ask for. The mapper starts at -1 for the same reason.
    bool prgGiven = false, chrGiven = false, battery = false, flash = false, idGiven = false;
    bool real = false;
    uint32_t gameSize = 0;
    Mirroring mirroring = Mirroring::Horizontal;
    uint32_t idCrc = 0;
    std::string output;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--mapper") {
            const unsigned long long n = parseNumber(takeValue(args, i), a);
            if (n > 4095)
                fail("--mapper: " + std::to_string(n) + " is not a mapper number (0-4095)");
            mapper = int(n);
        } else if (a == "--prg") {
            prgSize = parseSize(takeValue(args, i), a);
            prgGiven = true;
        } else if (a == "--chr") {
            chrSize = parseSize(takeValue(args, i), a);
            chrGiven = true;
        } else if (a == "--battery") {
            battery = true;
        } else if (a == "--save") {
            const std::string text = takeValue(args, i);
            // Bytes unless K or M follows: save memories start at 128 bytes.
            const bool unit = !text.empty() && std::strchr("KkMm", text.back());
            saveSize = unit ? parseSize(text, a) : uint32_t(parseNumber(text, a));
            // A power of two shares no bit with the number below it: 8192 & 8191 is 0, while 8000
            // & 7999 is 0x1F00 and is refused.
            if (saveSize < 64 || saveSize > 2 * 1024 * 1024 || (saveSize & (saveSize - 1)))
                fail("--save: the save memory size must be a power of two from 64 bytes to 2M");
            // A save size implies a battery, so --battery need not be given with it.
            battery = true;
        } else if (a == "--variant") {
            variant = takeValue(args, i);
        } else if (a == "--flash") {
            flash = true;
        } else if (a == "--real") {
            real = true;
        } else if (a == "--game") {
            gameSize = parseSize(takeValue(args, i), a);
            // Only the --real path takes a game size, so --game switches it on.
            real = true;
        } else if (a == "--mirroring") {
            const std::string m = takeValue(args, i);
            if (m == "h")
                mirroring = Mirroring::Horizontal;
            else if (m == "v")
                mirroring = Mirroring::Vertical;
            else if (m == "4")
                mirroring = Mirroring::FourScreen;
            else
                fail("--mirroring: \"" + m + "\" is not h, v or 4");
        } else if (a == "--id-crc") {
            // The prefix goes first so that the length test below counts digits only: "0x1A2B3C4D"
            // passes with eight, while nine digits are refused even when the leading ones are
            // zeros.
            std::string hex = takeValue(args, i);
            if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X'))
                hex = hex.substr(2);
            const unsigned long long n = parseNumber(hex, a, 16);
            if (hex.size() > 8 || n > 0xFFFFFFFFull)
                fail("--id-crc: \"" + hex + "\" is not a 32-bit hexadecimal value");
            idCrc = uint32_t(n);
            idGiven = true;
        } else if (a == "-o") {
            output = takeValue(args, i);
        } else {
            fail("make-cart: unknown option " + a);
        }
    }
    if (mapper < 0 || !prgGiven || !chrGiven || output.empty())
        fail("make-cart needs --mapper N, --prg SIZE, --chr SIZE and -o FILE.nes");
    if (!mapperSupported(mapper))
        fail("mapper " + std::to_string(mapper) + " is not simulated (" + supportedMappers() +
             " are)");
    // Stays 0 when no variant is named; a negative answer from the lookup means the name is
    // unknown for this mapper, and the error then lists the names that exist.
    int submapper = 0;
    if (!variant.empty()) {
        submapper = variantSubmapper(mapper, variant);
        if (submapper < 0) {
            std::string names;
            for (const BoardVariant& v : findBoardType(mapper)->variants)
                names += std::string(names.empty() ? "" : ", ") + v.name;
            fail("--variant: mapper " + std::to_string(mapper) + " has no variant \"" + variant +
                 "\"" + (names.empty() ? std::string(" (it has none)") : " (" + names + ")"));
        }
    }
    // Above 255 units the image gets an NES 2.0 header, which counts up to 4095, and 64 MiB in
    // its exponent form.
    if (prgSize == 0 || prgSize % PRG_UNIT ||
        (prgSize / PRG_UNIT > 4095 && prgSize != 64u * 1024 * 1024))
        fail("--prg: PRG size must be 16 KiB to 65520 KiB in steps of 16 KiB, or 64 MiB");
    if (chrSize % CHR_UNIT || chrSize / CHR_UNIT > 4095)
        fail("--chr: CHR size must be 0 (CHR RAM) to 32760 KiB in steps of 8 KiB");
    if (mapper == 4 && prgSize < 2 * PRG_UNIT)
        fail("--prg: an MMC3 board needs at least 32 KiB of PRG");
    if (mapper == 547) {
        // Taking the smaller of the two keeps the unsigned subtraction from wrapping: 64 KiB of
        // PRG leaves 0, which the lower bound refuses, and 384 KiB leaves a 256 KiB cartridge,
        // which passes.
        const uint32_t cartridge = prgSize - std::min(prgSize, 128u * 1024);
        if (cartridge < 16 * 1024 || cartridge > 512 * 1024 || (cartridge & (cartridge - 1)))
            fail("--prg: mapper 547 is the adapter's 128 KiB plus a cartridge of 16 to 512 KiB "
                 "(a power of two)");
        if (chrSize < CHR_UNIT || chrSize > 128 * 1024 || (chrSize & (chrSize - 1)))
            fail("--chr: mapper 547's CHR is its kanji ROM, 8 to 128 KiB (a power of two)");
    }

    // A game size of 0 means none was given. A 256 KiB game fits a 512 KiB PRG twice and passes;
    // 384 KiB is refused because 512 is not a multiple of it.
    if (gameSize && (gameSize % PRG_UNIT || gameSize > prgSize || prgSize % gameSize))
        fail("--game: the game's PRG must be a multiple of 16 KiB that divides the PRG size");
    Cartridge cart = real ? synthesizeRealCartridge(mapper, prgSize, chrSize, gameSize)
                          : synthesizeCartridge(mapper, prgSize, chrSize);
    cart.battery = battery;
    cart.saveSize = saveSize;
    cart.submapper = submapper;
    cart.flash = flash;
    cart.mirroring = mirroring;
    // Runs after the board's fields are set, since what appears at $E000 after power-on depends on
    // the board, and before the image is built, so that the file carries the result.
    if (idGiven && !forgeIdCrc(cart, idCrc))
        fail("--id-crc: mapper " + std::to_string(mapper) +
             " shows no 8 KiB of PRG ROM at $E000 after power-on");
    const std::vector<uint8_t> image = cartridgeImage(cart);
    if (saveFileAtomic(output.c_str(), image.data(), uint32_t(image.size())) != image.size())
        fail("cannot write " + output + ": " + std::strerror(errno));
    return 0;
}

// --- mount and run -------------------------------------------------------------------------

struct MountOptions {
    std::string mountPoint;
    std::string cartPath;
    bool demo = false;
    bool empty = false;
    std::string sramPath;
    std::string tracePath;
    DumperSettings dumper;
    uint64_t throughput = 0;
    bool noBusConflicts = false;
    OpenBus openBus = OpenBus::AddressByte;
    uint64_t powerOnSeed = 0;
    bool newPowerOnEachInit = false;
    std::vector<std::string> command; // run only
};

// "3=1", "cpu:3=1" or "ppu:0=0": the bus, the data line and the value it always reads.
void parseStuckDataLine(const std::string& text, DumperSettings& dumper) {
    std::string rest = text;
    // Without a prefix the line belongs to the CPU bus.
    int* line = &dumper.stuckCpuDataLine;
    if (rest.rfind("cpu:", 0) == 0 || rest.rfind("ppu:", 0) == 0) {
        if (rest[0] == 'p')
            line = &dumper.stuckPpuDataLine;
        rest.erase(0, 4);
    }
    const size_t equals = rest.find('=');
    if (equals == std::string::npos || rest.size() != equals + 2 ||
        (rest[equals + 1] != '0' && rest[equals + 1] != '1'))
        fail("--stuck-data-line: \"" + text + "\" is not [cpu:|ppu:]LINE=0 or =1");
    const unsigned long long n = parseNumber(rest.substr(0, equals), "--stuck-data-line");
    if (n > 7)
        fail("--stuck-data-line: the data lines are 0 to 7");
    *line = int(n);
    // The settings hold one value for both buses, so when the option is given for each of them,
    // the last one decides the level of both lines.
    dumper.stuckDataValue = rest[equals + 1] - '0';
}

// Collects options up to "--" or the end. `run` decides what else is allowed: with it a command
// must follow "--" and a folder is refused as an unknown option; without it one folder is required
// and a command is refused.
MountOptions parseMountOptions(const std::vector<std::string>& args, bool run) {
    MountOptions o;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        // This reference keeps naming the option after takeValue has moved `i`, so the error
        // messages below show the option and not its value.
        const std::string& a = args[i];
        if (a == "--") {
            // Steps past the separator, so `i` is the index of the command's first word, which the
            // code after the loop relies on.
            ++i;
            break;
        } else if (a == "--cart") {
            o.cartPath = takeValue(args, i);
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--empty") {
            o.empty = true;
        } else if (a == "--sram") {
            o.sramPath = takeValue(args, i);
        } else if (a == "--trace") {
            o.tracePath = takeValue(args, i);
        } else if (a == "--erase-ms") {
            const unsigned long long ms = parseNumber(takeValue(args, i), a);
            // The chip multiplies this by 1000 to get microseconds; a day gives 86,400,000,000,
            // far inside 64 bits.
            if (ms > 24ull * 3600 * 1000)
                fail("--erase-ms: give at most a day (86400000); --stuck-erase never ends");
            o.dumper.timing.eraseMs = int64_t(ms);
        } else if (a == "--stuck-erase") {
            o.dumper.timing.stuck = true;
        } else if (a == "--unstable") {
            const std::string v = takeValue(args, i);
            char* end = nullptr;
            const double p = std::strtod(v.c_str(), &end);
            // Written as a negated range so that "nan", which strtod accepts, is refused too:
            // every comparison with it is false.
            if (v.empty() || *end || !(p >= 0 && p <= 1))
                fail("--unstable: \"" + v + "\" is not a probability from 0 to 1");
            o.dumper.unstable = p;
        } else if (a == "--short-read") {
            o.dumper.shortReadAt = parsePositive(takeValue(args, i), a, "count reads from 1");
        } else if (a == "--refuse-commands-after") {
            o.dumper.refuseCommandsAfter =
                parsePositive(takeValue(args, i), a, "give at least 1 (the initialisation)");
        } else if (a == "--no-contact") {
            o.dumper.noContact = true;
        } else if (a == "--drop-write") {
            o.dumper.dropWriteAt = parsePositive(takeValue(args, i), a, "count writes from 1");
        } else if (a == "--corrupt-every") {
            o.dumper.corruptEvery = parsePositive(takeValue(args, i), a, "count reads from 1");
        } else if (a == "--stuck-data-line") {
            parseStuckDataLine(takeValue(args, i), o.dumper);
        } else if (a == "--stuck-address-line") {
            const unsigned long long line = parseNumber(takeValue(args, i), a);
            if (line > 14)
                fail("--stuck-address-line: the CPU address lines of the cartridge are 0 to 14");
            o.dumper.stuckCpuAddressLine = int(line);
        } else if (a == "--seed") {
            // 0 is refused because the settings use it to mean a seed from the system, which would
            // not repeat.
            o.dumper.seed = parsePositive(takeValue(args, i), a, "give a number above 0");
        } else if (a == "--no-bus-conflicts") {
            o.noBusConflicts = true;
        } else if (a == "--open-bus") {
            const std::string v = takeValue(args, i);
            if (v == "address")
                o.openBus = OpenBus::AddressByte;
            else if (v == "ff")
                o.openBus = OpenBus::Ff;
            else if (v == "last")
                o.openBus = OpenBus::LastValue;
            else
                fail("--open-bus: \"" + v + "\" is not address, ff or last");
        } else if (a == "--power-on-seed") {
            o.powerOnSeed = parseNumber(takeValue(args, i), a);
        } else if (a == "--new-power-on-each-init") {
            o.newPowerOnEachInit = true;
        } else if (a == "--throughput") {
            o.throughput =
                parsePositive(takeValue(args, i), a, "give a rate above 0 bytes per second");
        } else if (!run && o.mountPoint.empty() && a.rfind("--", 0) != 0) {
            o.mountPoint = a;
        } else {
            fail(std::string(run ? "run" : "mount") + ": unknown option " + a);
        }
    }
    // When "--" is missing, `i` stands at the end, so the command comes out empty and the error
    // below covers both cases.
    if (run) {
        o.command.assign(args.begin() + long(i), args.end());
        if (o.command.empty())
            fail("run needs -- COMMAND [ARGS...]");
    } else if (i < args.size()) {
        fail("mount takes no command; use run");
    } else if (o.mountPoint.empty()) {
        fail("mount needs a folder: mount DIR");
    }
    if (!o.cartPath.empty() && o.demo)
        fail("give --cart FILE.nes or --demo, not both");
    return o;
}

// Expects --demo or an image path to be set. The settings from the command line are laid over the
// cartridge last, because both ways of getting one replace `cart` or fill it.
Cartridge loadCartridge(const MountOptions& o) {
    Cartridge cart;
    std::string error;
    if (o.demo)
        cart = demoCartridge();
    else if (!parseCartridge(readWholeFile(o.cartPath, "cartridge image"), cart, error))
        fail(o.cartPath + ": " + error);
    cart.busConflicts = !o.noBusConflicts;
    cart.openBus = o.openBus;
    cart.powerOnSeed = o.powerOnSeed;
    cart.newPowerOnEachInit = o.newPowerOnEachInit;
    return cart;
}

// Fills the board's save memory before the volume is served. An empty file counts like a missing
// one; any other size must match the board exactly, so that the assignment at the end cannot
// resize the memory under the board.
void loadSaveRam(Board& board, const std::string& path) {
    const int64_t size = localFileSize(path.c_str());
    if (size < 0)
        return; // no battery file yet: the RAM starts cleared and the file appears at unmount
    if (size == 0)
        return;
    if (uint64_t(size) != board.saveRam().size())
        fail("save file " + path + " holds " + std::to_string(size) + " bytes, not " +
             std::to_string(board.saveRam().size()));
    board.saveRam() = readWholeFile(path, "save file");
}

// Does nothing, but has to exist: an ignored signal would not interrupt a blocking read, and the
// default action of SIGUSR1 would end the process.
extern "C" void wakeLoop(int) {}

// Ctrl-C and Ctrl-\ on the terminal go to its whole foreground process group, the command
// included when it shares ours: passing them on would deliver them twice, and a second Ctrl-C
// means "stop at once" to vexa3-cli.
bool reachedCommandAlready(int signal, const siginfo_t& info, pid_t child) {
    // The terminal's signals come from the kernel and carry SI_KERNEL, while those sent with kill
    // carry another code and must be passed on. The group test covers a command that has moved to
    // a process group of its own and so was not reached.
    return (signal == SIGINT || signal == SIGQUIT) && info.si_code == SI_KERNEL &&
           getpgid(child) == getpgrp();
}

std::string makeTempMountPoint() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so the string
    // afterwards holds the name of the folder it made.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexa-dumper-sim.XXXXXX";
    if (!mkdtemp(pattern.data()))
        fail("cannot create a temporary mount folder: " + std::string(std::strerror(errno)));
    return pattern;
}

// Returns the child's process ID in the parent only; the child either becomes the command or
// exits. The volume must already be mounted, because the command may look at it at once.
pid_t startCommand(const std::vector<std::string>& command, const std::string& mountPoint,
                   const sigset_t& originalMask) {
    const pid_t child = fork();
    if (child < 0)
        fail("cannot start " + command[0] + ": " + std::strerror(errno));
    if (child == 0) {
        signal(SIGUSR1, SIG_DFL);
        // A signal mask survives exec. Without this the command would start with SIGINT, SIGTERM
        // and SIGCHLD blocked, and Ctrl-C would not stop it.
        sigprocmask(SIG_SETMASK, &originalMask, nullptr);
        setenv(MOUNT_ENV, mountPoint.c_str(), 1);
        // The command talks to this volume only, whatever else is mounted.
        setenv(DUMPER_ENVIRONMENT, mountPoint.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& s : command)
            argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails, as it does not return otherwise. _exit leaves without
        // running the parent's exit handlers or flushing its copied buffers, and the parent passes
        // the 127 on as its own status.
        std::fprintf(stderr, "vexa-dumper-sim: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return child;
}

// Serves the dumper's volume until a signal, an unmount or the end of the command. The order
// matters: cartridge and save RAM are loaded first, then signals are blocked, then the volume
// starts and the command is launched. At the end the volume stops before the save RAM goes back to
// its file. Returns the command's status, or 0 for a plain mount.
int mountAndServe(const MountOptions& o) {
    // Without a cartridge, or with --empty (the cartridge pulled out), the slot is empty; a
    // given image is still checked.
    std::unique_ptr<Cartridge> cart;
    if (!o.cartPath.empty() || o.demo)
        cart = std::make_unique<Cartridge>(loadCartridge(o));
    if (o.empty)
        cart.reset();
    // Past this point a save path implies a cartridge in the slot, which is why dumper.board() is
    // dereferenced below without a null test.
    if (!o.sramPath.empty() && (!cart || !cart->battery))
        fail("--sram needs a cartridge with battery save RAM in the slot");

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, std::fclose);
    if (!o.tracePath.empty()) {
        traceFile.reset(std::fopen(o.tracePath.c_str(), "w"));
        if (!traceFile)
            fail("cannot write the trace file " + o.tracePath + ": " + std::strerror(errno));
    }
    std::FILE* traceOut = traceFile.get();
    TraceSink trace;
    if (traceOut)
        // Each line names the process served, so that a test can tell its program's requests
        // from those of others that look at every attached dumper.
        trace = [traceOut](const std::string& line) {
            const long caller = Volume::callerPid();
            if (caller > 0)
                std::fprintf(traceOut, "%s (pid %ld)\n", line.c_str(), caller);
            else
                std::fprintf(traceOut, "%s\n", line.c_str());
            // Flushed line by line, so that a test can follow the file while the volume is still
            // mounted.
            std::fflush(traceOut);
        };

    // Declared before the dumper because the dumper's BusClock keeps a reference to it and must
    // not outlive it.
    SteadyClock clock;
    Dumper dumper(cart.get(), clock, o.dumper, trace);
    if (!o.sramPath.empty())
        loadSaveRam(*dumper.board(), o.sramPath);

    // Signals are taken with sigwaitinfo on this thread; the volume's thread gets SIGUSR1 only.
    struct sigaction wake {};
    wake.sa_handler = wakeLoop; // no SA_RESTART: the loop's read() must return EINTR
    sigaction(SIGUSR1, &wake, nullptr);
    sigset_t waited, originalMask;
    sigemptyset(&waited);
    for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGUSR2})
        sigaddset(&waited, s);
    // Must come before the volume and the command start. A new thread inherits the mask, which
    // leaves these signals to sigwaitinfo here, and a command that ends at once leaves its SIGCHLD
    // pending instead of lost.
    sigprocmask(SIG_BLOCK, &waited, &originalMask);

    const bool run = !o.command.empty();
    const std::string mountPoint = run ? makeTempMountPoint() : o.mountPoint;
    // Removes the temporary folder on every way out of this function, failures included. It is
    // declared before the volume so that it is destroyed after it, and rmdir only takes an empty
    // folder. For a plain mount the path is empty and the user's folder stays.
    struct TempFolder {
        std::string path;
        ~TempFolder() {
            if (!path.empty())
                rmdir(path.c_str());
        }
    } tempFolder{run ? mountPoint : std::string()};

    Volume volume(dumper, o.throughput, trace);
    std::string error;
    if (!volume.mount(mountPoint, error))
        fail(error);
    volume.start();

    int status = 0;
    pid_t child = -1;
    try {
        if (run)
            child = startCommand(o.command, mountPoint, originalMask);
    } catch (const Failure&) {
        volume.stop();
        throw;
    }
    for (;;) {
        siginfo_t info{};
        const int signal = sigwaitinfo(&waited, &info);
        // An interrupted wait is simply repeated.
        if (signal < 0)
            continue;
        if (signal == SIGCHLD && child > 0) {
            int wstatus = 0;
            // SIGCHLD also arrives when the command is merely stopped or continued. WNOHANG then
            // returns 0 and the loop goes on instead of blocking.
            if (waitpid(child, &wstatus, WNOHANG) == child) {
                // Follows the shell's convention for a command killed by a signal: SIGTERM, number
                // 15, gives 143.
                status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
                break;
            }
        } else if (signal == SIGINT || signal == SIGQUIT || signal == SIGTERM || signal == SIGHUP) {
            // With a plain mount the signal ends the serving. With a command it is only handed on,
            // and the loop keeps running until SIGCHLD reports the end, so the command can still
            // use the volume while it cleans up.
            if (child <= 0)
                break;
            // The command ends first, then the volume goes.
            if (!reachedCommandAlready(signal, info, child))
                kill(child, signal);
        } else if (signal == SIGUSR2 && child <= 0) {
            break; // unmounted from outside
        }
    }
    volume.stop();
    if (!o.sramPath.empty()) {
        // Read only after the volume has stopped, since command files served through it can still
        // change the save RAM. With --no-contact, board() still gives the cartridge, so its save
        // is kept.
        const std::vector<uint8_t>& ram = dumper.board()->saveRam();
        // A failed save takes precedence over the command's own status: the failure reaches main,
        // which returns 2.
        if (saveFileAtomic(o.sramPath.c_str(), ram.data(), uint32_t(ram.size())) != ram.size())
            fail("cannot save the save RAM to " + o.sramPath + ": " + std::strerror(errno));
    }
    // The signals stay blocked: the loop's SIGUSR2 is still pending and would end the process.
    return status;
}

} // namespace

// Takes the verb off the list and hands the rest to its parser. Failures from all verbs end here
// as one line on stderr; help that was asked for goes to stdout with status 0, while a call
// without arguments prints it to stderr as an error.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(USAGE, stderr);
        return EXIT_USAGE;
    }
    const std::string verb = args[0];
    args.erase(args.begin());
    try {
        if (verb == "-h" || verb == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (verb == "make-cart")
            return makeCart(args);
        if (verb == "mount" || verb == "run")
            return mountAndServe(parseMountOptions(args, verb == "run"));
        fail("unknown command " + verb + " (mount, run or make-cart)");
    } catch (const Failure& f) {
        std::fprintf(stderr, "vexa-dumper-sim: %s\n", f.message.c_str());
        return EXIT_USAGE;
    }
}
