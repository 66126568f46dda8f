// How long the operations take on the simulated dumper's demo cartridge (MMC3, 256 KiB PRG,
// 128 KiB CHR, battery). Usage: bench_operations [--throughput BYTES_PER_S]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "database.h"
#include "famicom_thread.h"
#include "sim_mount.h"
#include "worker_run.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SimMount mount(dir.filePath("mnt"));
    // The program's own arguments follow --demo, which is how --throughput reaches the simulator.
    if (!mount.start(QStringList{"--demo"} + app.arguments().mid(1))) {
        std::fprintf(stderr, "bench_operations: cannot mount the simulated dumper\n");
        return 1;
    }
    struct Step {
        const char* name;
        int operation;
        int bytes;
    };
    // The order matters: both save-RAM steps use demo.sav, so the write comes after the read.
    // `bytes` serves only the printed rate; 0x60000 is the PRG's 0x40000 plus the CHR's 0x20000.
    const Step steps[] = {{"dump 384 KiB", read_rom, 0x60000},
                          {"read save RAM", read_ram, 0x2000},
                          {"write save RAM", write_ram, 0x2000}};
    // One worker runs all the steps, so the script, mapper and mirroring set here hold for each of
    // them.
    FamicomThread worker;
    worker.scriptPath = QCoreApplication::applicationDirPath() + "/mapper/4.nut";
    worker.mmcType = 4;
    worker.mirType = MIR_AUTO;
    for (const Step& step : steps) {
        worker.operation = step.operation;
        worker.fileName = dir.filePath(step.operation == read_rom ? "demo.nes" : "demo.sav");
        worker.prgSize = 0x40000;
        worker.chrSize = 0x20000;
        worker.ramSize = 0x2000;
        QElapsedTimer clock;
        clock.start();
        const WorkerOutcome outcome = runWorker(worker);
        const double seconds = clock.nsecsElapsed() / 1e9;
        // The rate is KiB over seconds: 0x2000 bytes in 0.5 s print as 16 KiB/s. A failed step is
        // marked and the next one still runs.
        std::printf("%-16s %s %8.3f s %10.0f KiB/s\n", step.name,
                    outcome.result == 1 ? "ok    " : "FAILED", seconds,
                    step.bytes / 1024.0 / seconds);
    }
    return 0;
}
