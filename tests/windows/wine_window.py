#!/usr/bin/env python3
"""vexa3.exe from the Windows zip, under Wine on the X display in DISPLAY (scripts/test-windows.sh
starts an Xvfb), against the simulated dumper on Linux: the title with version and build date,
the three tabs, the catalogue that the language picks, Info, and a Dump from the window to its
end, byte for byte. Saves a screenshot of each step in SHOTS.

    wine_window.py --zip ZIP --native-bin DIR --drive DIR --letter F: --work DIR --shots DIR
                   [--langs en,ja]
"""
import argparse
import datetime
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_cli import Failure, bench_parser, check, read, run_bench  # noqa: E402

TITLES = {
    "en": ("C.UTF-8", "Vexa Driver 3.0 build - "),
    "ja": ("ja_JP.UTF-8", "vexa3 3.0 ビルド - "),
    "zh": ("zh_CN.UTF-8", "vexa3 3.0 构建 - "),
}
# The cartridge poses as a row of the built-in database, so Info names it and Dump proposes
# the title as the file name.
TITLE_FILE = "Rad Racer II (USA).nes"
POSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pose_as_row.py")


def xdotool(*arguments, timeout=30):
    done = subprocess.run(["xdotool", *arguments], capture_output=True, timeout=timeout)
    return done.stdout.decode("utf-8", "replace").strip()


def windows_named(pattern):
    found = xdotool("search", "--onlyvisible", "--name", pattern)
    return [w for w in found.split() if w]


def wait_window(pattern, timeout=60, exclude=()):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in windows_named(pattern):
            if window not in exclude:
                return window
        time.sleep(0.2)
    raise Failure("no window named %r appeared" % pattern)


def shot(window, path):
    subprocess.run(["import", "-window", window, path], check=True, timeout=30,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click(window, x, y):
    xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")


def right_column_buttons(window, width, work):
    """Centres of the buttons in the column at the right of the settings panel, top to bottom
    (Info, Dump, Read RAM, FLASH, Write RAM): the fonts Wine offers lay the window out otherwise
    than on Linux, so they are found on a screenshot, by the one-pixel borders a column a few
    pixels inside the buttons' left edge crosses."""
    png = os.path.join(work, "column.png")
    shot(window, png)
    x = width - 98
    text = subprocess.run(["convert", png, "-crop", "1x4000+%d+0" % x, "-depth", "8", "txt:-"],
                          capture_output=True, check=True, timeout=30).stdout.decode()
    dark = [int(m.group(1)) for m in re.finditer(r"^\d+,(\d+): \((\d+),(\d+),(\d+)", text, re.M)
            if sum(int(m.group(i)) for i in (2, 3, 4)) < 3 * 190]
    runs = []
    for y in dark:
        if runs and y == runs[-1][1] + 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    # The first one-pixel line is the top of the tab's frame.
    edges = [a for a, b in runs if a == b][1:]
    buttons = []
    i = 0
    while i + 1 < len(edges):
        if 12 < edges[i + 1] - edges[i] < 90:
            buttons.append((x + 30, (edges[i] + edges[i + 1]) // 2))
            i += 2
        else:
            i += 1
    check(len(buttons) >= 5, "found %d buttons at the right, not 5: %r" % (len(buttons), runs))
    return buttons


def run_language(bench, lang, shots):
    locale, title = TITLES[lang]
    env = bench.env(locale)
    exe = os.path.join(bench.program, "vexa3.exe")
    before = set(windows_named("."))
    app = subprocess.Popen(["wine", exe], cwd=bench.work, env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_window("^(Vexa|vexa3) ", exclude=before)
        time.sleep(2)
        name = xdotool("getwindowname", window)
        check(name.startswith(title), "%s: the title is %r, not %r..." % (lang, name, title))
        date = name[len(title):]
        check(re.fullmatch(r"[A-Z][a-z]{2} \d{1,2} \d{4}", date),
              "%s: no build date in the title %r" % (lang, name))
        geometry = xdotool("getwindowgeometry", window)
        width = int(re.search(r"Geometry: (\d+)x(\d+)", geometry).group(1))

        xdotool("windowfocus", window)
        info, dump = right_column_buttons(window, width, bench.work)[:2]
        click(window, *info)
        time.sleep(3)
        shot(window, os.path.join(shots, "%s-1-operations.png" % lang))
        for n, tab in ((2, "update"), (3, "about")):
            xdotool("key", "--window", window, "ctrl+Tab")
            time.sleep(0.5)
            shot(window, os.path.join(shots, "%s-%d-%s.png" % (lang, n, tab)))
        xdotool("key", "--window", window, "ctrl+Tab")
        time.sleep(0.5)

        out = bench.path(TITLE_FILE)
        if os.path.exists(out):
            os.remove(out)
        before_dialog = set(windows_named("."))
        click(window, *dump)
        deadline = time.time() + 30
        dialog = None
        while time.time() < deadline and dialog is None:
            fresh = [w for w in windows_named(".") if w not in before_dialog and w != window]
            dialog = fresh[0] if fresh else None
            time.sleep(0.2)
        check(dialog is not None, "%s: the Dump dialog did not appear" % lang)
        time.sleep(1.5)
        shot(dialog, os.path.join(shots, "%s-4-dump-dialog.png" % lang))
        xdotool("windowfocus", dialog)
        xdotool("key", "--window", dialog, "Return")
        time.sleep(1.5)
        shot(window, os.path.join(shots, "%s-5-dumping.png" % lang))
        deadline = time.time() + 60
        while time.time() < deadline and not os.path.exists(out):
            time.sleep(0.2)
        check(os.path.exists(out), "%s: the dump %s never appeared" % (lang, TITLE_FILE))
        time.sleep(1.5)
        shot(window, os.path.join(shots, "%s-6-dumped.png" % lang))
        return out
    finally:
        app.terminate()
        try:
            app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()


def main():
    parser = bench_parser()
    parser.add_argument("--shots", required=True)
    parser.add_argument("--langs", default="en,ja")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("FAIL window: no DISPLAY (scripts/test-windows.sh starts an Xvfb)")
        return 1
    os.makedirs(args.shots, exist_ok=True)

    def dump_in_each_language(bench):
        cart = bench.make_cart("rad.nes", "--mapper", "4", "--prg", "64K", "--chr", "64K",
                               "--id-crc", "7410338E")
        subprocess.run([sys.executable, POSE, cart, "Rad Racer II (USA)"], check=True, timeout=60)
        bench.mount("--cart", cart, "--throughput", "32768")
        for lang in args.langs.split(","):
            out = run_language(bench, lang, args.shots)
            check(read(out)[16:] == read(cart)[16:], "%s: the window's dump differs from the cartridge" % lang)
            os.remove(out)

    return run_bench(args, "window", dump_in_each_language)


if __name__ == "__main__":
    sys.exit(main())
