// How long a 512 KiB FLASH takes on the self-flashable homebrew boards, UNROM 512 (mapper 30:
// every chip cycle a command block of its own) and GTROM (mapper 111: the dumper's flash
// command), on the simulated dumper at a given link rate. The game has the blank areas of a
// real one; the cartridge holds other contents first. A second flash of the same file shows
// what keeping the sectors saves.
// Usage: bench_flash [--throughput BYTES_PER_S] (default 1000000) [--mapper 30|111]...

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "database.h"
#include "famicom_thread.h"
#include "sim_mount.h"
#include "worker_run.h"

namespace {

constexpr int PRG = 512 * 1024;

struct Board {
    int mapper;
    const char* variant; // make-cart --variant, or null
    const char* name;
};

bool flashOnce(FamicomThread& worker, const QString& file, int mapper, const char* label) {
    request(worker, write_flash, file, mapper, PRG, 0, 0);
    QElapsedTimer clock;
    clock.start();
    const WorkerOutcome outcome = runWorker(worker, {}, 4 * 3600 * 1000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QString erased;
    for (const QString& line : outcome.log)
        if (line.startsWith("Flash: "))
            erased = line.mid(7);
    std::printf("  %-22s %s %9.1f s  (%s)\n", label, outcome.result == 1 ? "ok    " : "FAILED",
                seconds, qPrintable(erased));
    std::fflush(stdout);
    return outcome.result == 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString throughput = "1000000";
    QList<int> only;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--throughput")
            throughput = args[i + 1];
        else if (args[i] == "--mapper")
            only << args[i + 1].toInt();
    }
    QTemporaryDir dir;
    const Board boards[] = {{30, "noconflicts", "UNROM 512"}, {111, nullptr, "GTROM"}};
    int failures = 0;
    for (const Board& b : boards) {
        if (!only.isEmpty() && !only.contains(b.mapper))
            continue;
        const QString cart = dir.filePath("cart.nes"), game = dir.filePath("game.nes");
        QStringList cartArgs{"--mapper", QString::number(b.mapper),
                             "--prg",    QString::number(PRG),
                             "--chr",    "0",
                             "--flash",  "-o",
                             cart};
        if (b.variant)
            cartArgs << "--variant" << b.variant;
        if (!makeCart(cartArgs) ||
            !makeCart({"--mapper", QString::number(b.mapper), "--prg", QString::number(PRG),
                       "--chr", "0", "--real", "-o", game})) {
            std::fprintf(stderr, "bench_flash: make-cart failed\n");
            return 1;
        }
        SimMount mount(dir.filePath("mnt"));
        if (!mount.start({"--cart", cart, "--throughput", throughput})) {
            std::fprintf(stderr, "bench_flash: cannot mount the simulated dumper\n");
            return 1;
        }
        std::printf("mapper %d %s, 512 KiB at %s bytes/s:\n", b.mapper, b.name,
                    qPrintable(throughput));
        FamicomThread worker;
        failures += !flashOnce(worker, game, b.mapper, "flash over other data");
        failures += !flashOnce(worker, game, b.mapper, "same file again");
    }
    return failures ? 1 : 0;
}
