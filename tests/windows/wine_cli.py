#!/usr/bin/env python3
"""vexa3-cli.exe from the Windows zip, under Wine, against the simulated dumper on Linux.

    wine_cli.py CASE --zip ZIP --native-bin DIR --drive DIR --letter F: --work DIR

The zip is unpacked into a folder whose name has spaces and Japanese letters; the simulator
(the Linux build's, from --native-bin) is mounted on DIR, which the Wine prefix (WINEPREFIX,
prepared by scripts/test-windows.sh) shows as the removable drive LETTER. Where the Linux
vexa3-cli can do the same, its result is the reference: the same bytes, the same exit status.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time
import zipfile

FOLDER = "テスト フォルダ 工具"  # where the zip is unpacked
TIMEOUT = 120


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def windows_path(path):
    """Wine shows the Linux root as Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def pattern(size, seed):
    return bytes(((i * 7 + i // 256 + seed) * 13) & 0xFF for i in range(size))


class Bench:
    def __init__(self, args):
        self.args = args
        self.work = os.path.abspath(args.work)
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.sim = os.path.join(args.native_bin, "vexa-dumper-sim")
        self.native_cli = os.path.join(args.native_bin, "vexa3-cli")
        self.drive = os.path.abspath(args.drive)
        self.letter = args.letter
        self.mounted = None
        root = os.path.join(self.work, FOLDER)
        with zipfile.ZipFile(args.zip) as z:
            z.extractall(root)
        tops = os.listdir(root)
        check(len(tops) == 1, "the zip holds %r at its top, not one folder" % tops)
        self.program = os.path.join(root, tops[0])
        self.exe = os.path.join(self.program, "vexa3-cli.exe")
        check(os.path.isfile(self.exe), "no vexa3-cli.exe in the zip's folder")

    def path(self, name):
        return os.path.join(self.work, name)

    # The simulated dumper on the drive's folder.
    def make_cart(self, name, *options):
        os.makedirs(self.path("carts"), exist_ok=True)
        out = self.path(os.path.join("carts", name))
        subprocess.run([self.sim, "make-cart", *options, "-o", out], check=True,
                       stdout=subprocess.DEVNULL, timeout=TIMEOUT)
        return out

    def mount(self, *options):
        self.unmount()
        os.makedirs(self.drive, exist_ok=True)
        check(not os.listdir(self.drive), "the drive folder %s is not empty" % self.drive)
        self.mounted = subprocess.Popen([self.sim, "mount", self.drive, *options],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.time() + 20
        while time.time() < deadline:
            if self.is_mounted():
                return
            if self.mounted.poll() is not None:
                raise Failure("the simulator did not mount: " + self.mounted.stderr.read().decode())
            time.sleep(0.05)
        raise Failure("the simulator did not mount within 20 s")

    def is_mounted(self):
        with open("/proc/self/mountinfo") as f:
            return any(line.split()[4] == self.drive for line in f)

    def unmount(self):
        if self.mounted is None:
            return
        if self.is_mounted():
            subprocess.run(["fusermount3", "-u", "-z", self.drive], check=False)
        try:
            self.mounted.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.mounted.kill()
            self.mounted.wait()
        self.mounted = None

    # The programs.
    # The C locale gives the source texts on both sides; LANGUAGE would name a language anyway.
    def env(self, lang):
        env = dict(os.environ)
        env.pop("LANGUAGE", None)
        env.update(LANG=lang, LC_ALL=lang, VEXA_DUMPER=self.letter)
        return env

    def windows(self, *arguments, lang="C.UTF-8", start=False):
        """vexa3-cli.exe ARGUMENTS in the work folder, its file names as Windows paths."""
        command = ["wine", self.exe, *arguments]
        if start:
            return subprocess.Popen(command, cwd=self.work, env=self.env(lang),
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    stdin=subprocess.DEVNULL)
        done = subprocess.run(command, cwd=self.work, env=self.env(lang), capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT)
        return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")

    def linux(self, *arguments, lang="C.UTF-8"):
        env = dict(os.environ)
        env.pop("LANGUAGE", None)
        env.update(LANG=lang, LC_ALL=lang, VEXA_DUMPER=self.drive)
        done = subprocess.run([self.native_cli, *arguments], cwd=self.work, env=env,
                              capture_output=True, stdin=subprocess.DEVNULL, timeout=TIMEOUT)
        return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")

    def leftovers(self):
        return sorted(n for n in os.listdir(self.work) if n not in (FOLDER, "carts"))


def wait_for(process, text, seen, timeout=60):
    """Reads the process's standard output until `text` shows; returns what it read."""
    os.set_blocking(process.stdout.fileno(), False)
    deadline = time.time() + timeout
    while text not in seen:
        chunk = process.stdout.read()
        if chunk:
            seen += chunk.decode("utf-8", "replace")
            continue
        if process.poll() is not None or time.time() > deadline:
            raise Failure("never printed %r; printed:\n%s" % (text, seen))
        time.sleep(0.05)
    return seen


def finish(process, seen, timeout=TIMEOUT):
    os.set_blocking(process.stdout.fileno(), True)
    out, err = process.communicate(timeout=timeout)
    return process.returncode, seen + out.decode("utf-8", "replace"), err.decode("utf-8", "replace")


# ---------------------------------------------------------------------------------------------

DUMPS = [
    # name, make-cart options, dump options
    ("MMC3 with CHR and battery", ["--mapper", "4", "--prg", "256K", "--chr", "128K", "--battery"],
     ["--mapper", "4", "--prg", "256K", "--chr", "128K", "--ram", "8K"]),
    ("UNROM, bus conflicts", ["--mapper", "2", "--prg", "128K", "--chr", "0"],
     ["--mapper", "2", "--prg", "128K", "--chr", "0"]),
    ("CNROM, bus conflicts", ["--mapper", "3", "--prg", "32K", "--chr", "32K"],
     ["--mapper", "3", "--prg", "32K", "--chr", "32K"]),
]


def case_dumps(bench):
    """Each board dumped by vexa3-cli.exe into a Japanese name: the cartridge's bytes, and the
    very file the Linux build writes."""
    for number, (name, cart_options, dump_options) in enumerate(DUMPS):
        cart = bench.make_cart("cart%d.nes" % number, *cart_options)
        bench.mount("--cart", cart)
        out = "ダンプ %d 吸い出し.nes" % number
        status, stdout, stderr = bench.windows("dump", out, *dump_options)
        check(status == 0, "%s: exit %d\n%s%s" % (name, status, stdout, stderr))
        check(stdout.endswith(">Success!\n\n"), "%s: no success line:\n%s" % (name, stdout))
        check(("Using dumper %s" % bench.letter in stdout) or ("using %s." % bench.letter in stdout),
              "%s: the dumper line:\n%s" % (name, stdout))
        dumped = read(bench.path(out))
        check(dumped[16:] == read(cart)[16:], "%s: the dump differs from the cartridge" % name)
        status, stdout, stderr = bench.linux("dump", "linux.nes", *dump_options)
        check(status == 0, "%s: Linux exit %d\n%s%s" % (name, status, stdout, stderr))
        check(read(bench.path("linux.nes")) == dumped, "%s: the Linux build wrote other bytes" % name)
        bench.unmount()


def case_saves(bench):
    """Write RAM then Read RAM through vexa3-cli.exe: the battery holds the file, and the file
    read back is the battery."""
    cart = bench.make_cart("mmc3.nes", "--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery")
    battery = bench.path("carts/battery.sav")
    save = pattern(8192, 3)
    write(bench.path("セーブ.sav"), save)
    bench.mount("--cart", cart, "--sram", battery)
    status, stdout, stderr = bench.windows("write-ram", "セーブ.sav", "--mapper", "4", "--ram", "8K")
    check(status == 0 and stdout.endswith(">Success!\n\n"), "write-ram: exit %d\n%s%s" % (status, stdout, stderr))
    status, stdout, stderr = bench.windows("read-ram", "読み出し.sav", "--mapper", "4", "--ram", "8K")
    check(status == 0 and stdout.endswith(">Success!\n\n"), "read-ram: exit %d\n%s%s" % (status, stdout, stderr))
    check(read(bench.path("読み出し.sav")) == save, "the save read back differs from the one written")
    bench.unmount()
    check(read(battery) == save, "the battery does not hold the save written")


def case_flash(bench):
    """FLASH through vexa3-cli.exe onto a rewritable MMC3 cartridge, then dump it back."""
    blank = bench.make_cart("flash.nes", "--mapper", "4", "--prg", "128K", "--chr", "128K", "--flash")
    image = bench.make_cart("image.nes", "--mapper", "4", "--prg", "128K", "--chr", "128K")
    bench.mount("--cart", blank, "--erase-ms", "200")
    shutil.copy(image, bench.path("イメージ.nes"))
    status, stdout, stderr = bench.windows("flash", "イメージ.nes")
    check(status == 0 and stdout.endswith(">Success!\n\n"), "flash: exit %d\n%s%s" % (status, stdout, stderr))
    status, stdout, stderr = bench.windows("dump", "back.nes", "--mapper", "4", "--prg", "128K", "--chr", "128K")
    check(status == 0, "dump after flash: exit %d\n%s%s" % (status, stdout, stderr))
    check(read(bench.path("back.nes"))[16:] == read(image)[16:], "the flashed cartridge differs from the image")
    bench.unmount()


def case_identify(bench):
    """Info names the cartridge from the built-in database; check --dat finds a dump in a list
    and exits 1 for one that is not there, as on Linux."""
    cart = bench.make_cart("rad.nes", "--mapper", "4", "--prg", "64K", "--chr", "64K", "--id-crc", "7410338E")
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pose_as_row.py"),
                    cart, "Rad Racer II (USA)"], check=True, timeout=60)
    bench.mount("--cart", cart)
    win = bench.windows("info")
    lin = bench.linux("info")
    check(win[0] == 0 and "Rad Racer II" in win[1], "info: exit %d\n%s%s" % win)
    # The same lines but the one naming the dumper, which names a drive letter on Windows.
    # Other dumpers may be attached on either side (the tests' own E:, other simulators).
    strip = lambda text: [l for l in text.splitlines()
                          if not l.startswith("Using dumper") and "dumpers are attached" not in l]
    check(strip(win[1]) == strip(lin[1]), "info differs from Linux:\n%s\n---\n%s" % (win[1], lin[1]))
    status, stdout, stderr = bench.windows("dump", "rad.nes")
    check(status == 0, "dump from the database: exit %d\n%s%s" % (status, stdout, stderr))
    bench.unmount()

    import zlib
    body = read(bench.path("rad.nes"))[16:]
    crc = "%08x" % (zlib.crc32(body) & 0xFFFFFFFF)
    write(bench.path("リスト.dat"), (
        '<?xml version="1.0"?>\n<datafile>\n<header><name>test</name></header>\n'
        '<game name="Rad Racer II (USA)"><rom name="Rad Racer II (USA).nes" size="%d" crc="%s"/></game>\n'
        '</datafile>\n' % (len(body), crc)).encode())
    write(bench.path("other.dat"), (
        '<?xml version="1.0"?>\n<datafile>\n<game name="Other"><rom name="o.nes" size="16" crc="01234567"/></game>\n'
        '</datafile>\n').encode())
    for listed, want in (("リスト.dat", 0), ("other.dat", 1)):
        win = bench.windows("check", "rad.nes", "--dat", listed)
        lin = bench.linux("check", "rad.nes", "--dat", listed)
        check(win[0] == want, "check --dat %s: exit %d, not %d\n%s%s" % (listed, win[0], want, win[1], win[2]))
        check(win == lin, "check --dat %s differs from Linux:\n%r\n%r" % (listed, win, lin))


def case_busy_and_unplug(bench):
    """A second vexa3-cli.exe is turned away while the first dumps; a dumper taken away in the
    middle of a dump fails it, and no file is left."""
    cart = bench.make_cart("mmc3.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K")
    dump = ["--mapper", "4", "--prg", "256K", "--chr", "128K"]
    bench.mount("--cart", cart, "--throughput", "65536")
    first = bench.windows("dump", "first.nes", *dump, start=True)
    try:
        seen = wait_for(first, "Start dump PRG...", "")
        status, stdout, stderr = bench.windows("dump", "second.nes", *dump)
        check(status == 1, "the second program: exit %d\n%s%s" % (status, stdout, stderr))
        check(stderr.startswith("The dumper is busy: vexa3-cli") and "is using it." in stderr,
              "the second program did not say the dumper is busy:\n%s%s" % (stdout, stderr))
        check(not os.path.exists(bench.path("second.nes")), "the second program wrote a file")
        status, stdout, stderr = finish(first, seen)
        check(status == 0, "the first program: exit %d\n%s%s" % (status, stdout, stderr))
        check(read(bench.path("first.nes"))[16:] == read(cart)[16:], "the first dump differs")
    finally:
        if first.poll() is None:
            first.kill()

    before = bench.leftovers()
    cli = bench.windows("dump", "unplugged.nes", *dump, start=True)
    try:
        seen = wait_for(cli, "Start dump PRG...", "")
        bench.unmount()
        status, stdout, stderr = finish(cli, seen)
        check(status == 1, "unplugged: exit %d\n%s%s" % (status, stdout, stderr))
        check(stdout.endswith(">Operation failure.\n\n"), "unplugged: no failure line:\n%s" % stdout)
        check("disconnected" in stdout + stderr, "unplugged: the log does not say why:\n%s%s" % (stdout, stderr))
        check(bench.leftovers() == before, "unplugged: files left: %r" % sorted(set(bench.leftovers()) - set(before)))
        check(os.listdir(bench.drive) == [], "the folder left behind received %r" % os.listdir(bench.drive))
    finally:
        if cli.poll() is None:
            cli.kill()


def case_console(bench):
    """Japanese and Chinese on a pipe and on a console, --quiet, the exit statuses, and Ctrl-C
    that leaves no file."""
    for lang in ("ja_JP.UTF-8", "zh_CN.UTF-8"):
        win = bench.windows("--help", lang=lang)
        lin = bench.linux("--help", lang=lang)
        check(win[0] == 0 and win[1] == lin[1], "%s --help on a pipe differs from Linux:\n%s\n---\n%s" % (lang, win[1], lin[1]))
        check(any(ord(c) > 0x3000 for c in win[1]), "%s --help is not translated:\n%s" % (lang, win[1]))
        # On a terminal Wine gives the program a console: wide characters, shown as UTF-8.
        shown = subprocess.run(["script", "-qec", "wine '%s' --help" % bench.exe, "/dev/null"],
                               cwd=bench.work, env=bench.env(lang), capture_output=True,
                               stdin=subprocess.DEVNULL, timeout=TIMEOUT).stdout.decode("utf-8", "replace")
        first_line = lin[1].splitlines()[0]
        check(first_line in shown.replace("\r\n", "\n"), "%s --help on a console:\n%s" % (lang, shown))

    cart = bench.make_cart("nrom.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K")
    bench.mount("--cart", cart)
    for arguments in (["dump", "q.nes", "--mapper", "0", "--prg", "32K", "--chr", "8K", "--quiet"],
                      ["dump", "q.nes", "--mapper", "0", "--prg", "3K"],
                      ["dump", "u.nes"],
                      ["flash", "missing.nes"]):
        win = bench.windows(*arguments)
        lin = bench.linux(*arguments)
        check(win[0] == lin[0], "%s: exit %d on Windows, %d on Linux\n%s%s" % (arguments, win[0], lin[0], win[1], win[2]))
        if "--quiet" in arguments:
            check(win[1] == lin[1] == ">Success!\n", "--quiet printed %r" % win[1])
    bench.unmount()

    # Ctrl-C twice during a dump: the first only warns, the second stops at once; the file that
    # was there stays as it was and nothing is left beside it.
    bench.mount("--cart", bench.make_cart("slow.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K"),
                "--throughput", "20000")
    write(bench.path("keep.nes"), b"OLD")
    before = bench.leftovers()
    cli = bench.windows("dump", "keep.nes", "--mapper", "4", "--prg", "256K", "--chr", "128K", start=True)
    try:
        seen = wait_for(cli, "Start dump PRG...", "")
        cli.send_signal(signal.SIGINT)
        time.sleep(1.0)
        cli.send_signal(signal.SIGINT)
        status, stdout, stderr = finish(cli, seen, timeout=60)
        check(status != 0, "interrupted: exit 0\n%s%s" % (stdout, stderr))
        check("Success" not in stdout, "interrupted, yet:\n%s" % stdout)
        check(read(bench.path("keep.nes")) == b"OLD", "the file that was there changed")
        check(bench.leftovers() == before, "interrupted: files left: %r" % sorted(set(bench.leftovers()) - set(before)))
    finally:
        if cli.poll() is None:
            cli.kill()


CASES = {
    "dumps": case_dumps,
    "saves": case_saves,
    "flash": case_flash,
    "identify": case_identify,
    "busy_and_unplug": case_busy_and_unplug,
    "console": case_console,
}


def bench_parser():
    """The options every test of the zip takes."""
    parser = argparse.ArgumentParser()
    for option in ("--zip", "--native-bin", "--drive", "--letter", "--work"):
        parser.add_argument(option, required=True)
    return parser


def run_bench(args, name, body):
    """body(bench) on a fresh bench; prints PASS NAME or FAIL NAME and why, returns the status."""
    if not os.path.isfile(args.zip):
        print("FAIL %s: no zip at %s (scripts/package-windows.sh)" % (name, args.zip))
        return 1
    bench = Bench(args)
    try:
        body(bench)
    except Failure as failure:
        print("FAIL %s: %s" % (name, failure))
        return 1
    finally:
        bench.unmount()
    print("PASS %s" % name)
    return 0


def main():
    parser = bench_parser()
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    return run_bench(args, args.case, CASES[args.case])


if __name__ == "__main__":
    sys.exit(main())
