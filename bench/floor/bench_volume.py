#!/usr/bin/env python3
"""Program against floor: runs vexa3-cli and volume_floor, interleaved, on the simulated dumper.

Usage: bench_volume.py BIN_DIR [--rounds N] [--case NAME]... [--no-window]

For each case and link (unlimited, and 1 MB/s through the simulator's --throughput) it mounts
the simulator, records one run of vexa3-cli with volume_recorder, then times ROUNDS runs of the
program and ROUNDS replays of its volume traffic by volume_floor, alternating, both timed as
whole processes (spawn to exit, wall clock). Prints the medians, the ratio program/floor, the
peak RSS of vexa3-cli and where the recorded run's time went (spawn to the end of its first
volume step, first to last step, last step to exit); then the peak RSS of the window three
seconds after its start (QT_QPA_PLATFORM=offscreen).
"""

import argparse
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

LINKS = [("unlimited", None), ("1 MB/s", 1000000)]


def mounted(folder):
    with open("/proc/self/mountinfo") as f:
        return any(line.split()[4] == folder for line in f)


class Mount:
    def __init__(self, bin_dir, folder, options):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.process = subprocess.Popen(
            [os.path.join(bin_dir, "vexa-dumper-sim"), "mount", folder] + options,
            stdout=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not mounted(folder):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError("the simulator did not mount %s" % folder)
            time.sleep(0.02)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if mounted(self.folder):
            subprocess.call(["fusermount3", "-u", self.folder])


def run_program(argv, env, allowed=(0,)):
    start = time.monotonic_ns()
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    end = time.monotonic_ns()
    seconds = (end - start) / 1e9
    error = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code not in allowed:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(argv), code, error.strip()))
    return seconds, usage.ru_maxrss, start, end  # RSS in KiB


def breakdown(log, spawned, ended):
    """Start-up (spawn to the end of the first volume step), traffic (first to last step) and
    the rest (last step to exit) of the recorded run, in seconds."""
    with open(log) as f:
        times = [int(line.split()[0]) for line in f if line.strip()]
    return ((times[0] - spawned) / 1e9, (times[-1] - times[0]) / 1e9, (ended - times[-1]) / 1e9)


def run_floor(bin_dir, log, folder):
    """Wall time of the whole floor process, timed like the program's."""
    start = time.monotonic_ns()
    out = subprocess.run([os.path.join(bin_dir, "volume_floor"), log, folder],
                         capture_output=True, text=True)
    seconds = (time.monotonic_ns() - start) / 1e9
    if out.returncode != 0:
        raise RuntimeError("volume_floor: " + out.stderr.strip())
    return seconds


def make_files(bin_dir, work):
    sim = os.path.join(bin_dir, "vexa-dumper-sim")

    def cart(name, *options):
        path = os.path.join(work, name)
        subprocess.check_call([sim, "make-cart"] + list(options) + ["-o", path],
                              stdout=subprocess.DEVNULL)
        return path

    files = {
        "nrom": cart("nrom40.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K"),
        "flash_board": cart("flash_board.nes", "--mapper", "4", "--prg", "256K", "--chr", "0",
                            "--flash"),
        "flash_image": cart("image256.nes", "--mapper", "4", "--prg", "256K", "--chr", "0"),
        "sav": os.path.join(work, "in.sav"),
    }
    with open(files["sav"], "wb") as f:
        f.write(bytes(random.Random(7).randrange(256) for _ in range(8192)))
    return files


def cases(files, work):
    out = os.path.join(work, "out")
    return [
        # The demo cartridge is in no database: info ends with status 3 after the full read.
        ("info", ["--demo"], ["info"]),
        ("dump demo 384K", ["--demo"],
         ["dump", out + ".nes", "--mapper", "4", "--prg", "256K", "--chr", "128K", "--ram",
          "8K"]),
        ("dump NROM 40K", ["--cart", files["nrom"]],
         ["dump", out + ".nes", "--mapper", "0", "--prg", "32K", "--chr", "8K"]),
        ("write RAM 8K", ["--demo"],
         ["write-ram", files["sav"], "--mapper", "4", "--ram", "8K"]),
        ("flash 256K", ["--cart", files["flash_board"], "--erase-ms", "300"],
         ["flash", files["flash_image"]]),
    ]


def window_rss(bin_dir, work):
    mount = Mount(bin_dir, os.path.join(work, "mnt-window"), ["--demo"])
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        process = subprocess.Popen([os.path.join(bin_dir, "vexa3")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        hwm = None
        with open("/proc/%d/status" % process.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    hwm = int(line.split()[1])
        process.terminate()
        process.wait(10)
        return hwm
    finally:
        mount.close()


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--case", action="append")
    parser.add_argument("--no-window", action="store_true")
    args = parser.parse_args(argv[1:])
    bin_dir = os.path.abspath(args.bin_dir)
    cli = os.path.join(bin_dir, "vexa3-cli")
    recorder = os.path.join(bin_dir, "volume_recorder.so")

    with tempfile.TemporaryDirectory(prefix="vexa-bench-") as work:
        files = make_files(bin_dir, work)
        print("%-16s %-10s %10s %10s %7s %9s   %s" % (
            "case", "link", "program", "floor", "ratio", "cli RSS",
            "recorded run, ms: start-up / traffic / after"))
        for link_name, throughput in LINKS:
            for name, sim_options, cli_args in cases(files, work):
                if args.case and name not in args.case:
                    continue
                folder = os.path.join(work, "mnt")
                options = sim_options + (["--throughput", str(throughput)] if throughput else [])
                mount = Mount(bin_dir, folder, options)
                try:
                    log = os.path.join(work, "volume.log")
                    env = dict(os.environ, LD_PRELOAD=recorder, VEXA_RECORD_VOLUME=folder,
                               VEXA_RECORD_LOG=log)
                    allowed = (0, 3) if cli_args[0] == "info" else (0,)
                    _, _, spawned, ended = run_program([cli] + cli_args, env, allowed)
                    parts = breakdown(log, spawned, ended)
                    program, floor, rss = [], [], 0
                    for _ in range(args.rounds):
                        seconds, peak, _, _ = run_program([cli] + cli_args, dict(os.environ), allowed)
                        program.append(seconds)
                        rss = max(rss, peak)
                        floor.append(run_floor(bin_dir, log, folder))
                finally:
                    mount.close()
                p, f = statistics.median(program), statistics.median(floor)
                print("%-16s %-10s %9.3fs %9.3fs %7.2f %6.1f MB   %6.0f %8.0f %6.0f" %
                      (name, link_name, p, f, p / f, rss / 1024.0, parts[0] * 1000,
                       parts[1] * 1000, parts[2] * 1000), flush=True)
        if not args.no_window:
            hwm = window_rss(bin_dir, work)
            print("window (vexa3) peak RSS three seconds after start: %.1f MB" % (hwm / 1024.0))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
