// What the checks of a dump's bytes and the settling of a verified dump's reads add to a clean
// dump of the simulated dumper's demo cartridge (MMC3, 256 KiB PRG, 128 KiB CHR), the dumper
// at full speed (the worst case: a real dumper is slower). The goal is at most 2 %.
// Usage: bench_dump_checks [--throughput BYTES_PER_S]; exit status 1 when a share is over 2 %.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

#include "bench_timing.h"
#include "database.h"
#include "dump_faults.h"
#include "famicom_thread.h"
#include "image_compare.h"
#include "sim_mount.h"
#include "worker_run.h"

namespace {

constexpr int PRG = 0x40000;
constexpr int CHR = 0x20000;
constexpr double GOAL = 0.02;

// Mean seconds of a clean dump, with or without Verify.
double dumpSeconds(const QTemporaryDir& dir, bool verify, int rounds) {
    FamicomThread worker;
    worker.scriptPath = QCoreApplication::applicationDirPath() + "/mapper/4.nut";
    worker.mmcType = 4;
    worker.mirType = MIR_AUTO;
    worker.operation = read_rom;
    worker.fileName = dir.filePath("demo.nes");
    worker.prgSize = PRG;
    worker.chrSize = CHR;
    worker.verify = verify;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        if (runWorker(worker).result != 1)
            return -1;
    }
    return clock.nsecsElapsed() / 1e9 / rounds;
}

// The transfers of the MMC3 script: 16 KiB of PRG, 8 KiB of CHR at a time, from `start` on.
std::vector<TransferRecord> transfers(uint64_t start) {
    std::vector<TransferRecord> list;
    for (size_t at = 0; at < PRG; at += 0x4000)
        list.push_back({16 + at, 0x4000, start++});
    for (size_t at = 0; at < CHR; at += 0x2000)
        list.push_back({16 + PRG + at, 0x2000, start++});
    return list;
}

bool report(const char* what, double addedSeconds, double dump) {
    const double share = addedSeconds / dump;
    std::printf("%-34s %8.3f ms  %5.2f %% of %.3f s  %s\n", what, addedSeconds * 1e3, share * 100,
                dump, share <= GOAL ? "ok" : "OVER 2 %");
    return share <= GOAL;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SimMount mount(dir.filePath("mnt"));
    if (!mount.start(QStringList{"--demo"} + app.arguments().mid(1))) {
        std::fprintf(stderr, "bench_dump_checks: cannot mount the simulated dumper\n");
        return 1;
    }
    const double plain = dumpSeconds(dir, false, 5);
    const double verified = dumpSeconds(dir, true, 5);
    if (plain <= 0 || verified <= 0) {
        std::fprintf(stderr, "bench_dump_checks: the dump failed\n");
        return 1;
    }

    std::vector<uint8_t> image(16 + PRG + CHR);
    std::mt19937 random(1);
    for (uint8_t& b : image)
        b = uint8_t(random());
    // Every dump: the checks of the PRG's and the CHR's bytes.
    const double checks = microseconds(20,
                                       [&] {
                                           findAreaFaults(image.data() + 16, PRG, 0x4000);
                                           findAreaFaults(image.data() + 16 + PRG, CHR, 0x2000);
                                       }) /
                          1e6;
    // A verified dump: the first read noted, the second padded out of step and compared.
    const double settling =
        microseconds(20,
                     [&] {
                         ReadSettler settler({{16, PRG}, {16 + PRG, CHR}}, image, transfers(0));
                         uint64_t now = 1000;
                         for (const TransferRecord& t : transfers(0))
                             now += settler.padsBefore(t.offset, t.length, now) + 1;
                         settler.addRead(image, transfers(1001));
                         settler.settle();
                     }) /
        1e6;
    const bool ok = report("checks of a dump's bytes", checks, plain) &
                    report("settling a verified dump's reads", settling + checks, verified);
    return ok ? 0 : 1;
}
