#!/usr/bin/env python3
"""Fuzz loop for the database table generator's row parser (gen_tables.py), in-process.

Usage: fuzz_gen_tables.py SECONDS [SEED]

Mutates the seed tables in corpus/gen_tables/ and feeds them to read_table and render. A table
must either be refused with exit status 1 and one "file:line: message" (or "file: message")
line, or be accepted and render to ASCII C++ whose string literals give back exactly the
accepted texts. Anything else is a finding: the input is saved in the current folder as
gen_tables-crash-N.tsv and the exit status is 1.
"""

import contextlib
import importlib.util
import io
import os
import random
import re
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
GEN = os.path.join(HERE, "..", "..", "src", "database", "gen_tables.py")
SEEDS = os.path.join(HERE, "corpus", "gen_tables")

spec = importlib.util.spec_from_file_location("gen_tables", GEN)
gen = importlib.util.module_from_spec(spec)
spec.loader.exec_module(gen)

# Pieces that sit on the parser's edges.
TOKENS = [b"\t", b"\n", b"\r", b"\r\n", b"0x", b"0X", b"-1", b"+1", b"1_0", b" 1", b"\xa0",
          b"4294967295", b"4294967296", b"2147483648", b"0xFFFFFFFF", b"0x100000000", b"256",
          b"?", b"??/", b"\"", b"\\", b"\x00", b"\x1f", b"\x7f", b"\xc2\x80", b"\xc2\x9f",
          b"\xc2\xa0", b"\xed\xa0\x80", b"\xf0\x9f\x98\x80", b"\xef\xbf\xbf", b"\xff", b"\xe3\x81",
          b"SRAM 8KB", b"??", b"-", b"\xe4\xbb\xbb" * 30, b"A" * 84, b"1985/9/13"]

LITERAL = re.compile(r'^const char16_t s\d+\[\] = u"((?:[^"\\]|\\.)*)";$')


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
        elif body[i + 1] == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        else:
            out.append(body[i + 1])
            i += 2
    return "".join(out)


def mutate(rnd, data):
    data = bytearray(data)
    for _ in range(rnd.randint(1, 6)):
        kind = rnd.randrange(6)
        at = rnd.randint(0, len(data))
        if kind == 0 and data:
            data[min(at, len(data) - 1)] = rnd.randrange(256)
        elif kind == 1:
            data[at:at] = rnd.choice(TOKENS)
        elif kind == 2 and data:
            del data[at:at + rnd.randint(1, 8)]
        elif kind == 3:
            # Replace one field of one row by a token.
            lines = bytes(data).split(b"\n")
            li = rnd.randrange(len(lines))
            fields = lines[li].split(b"\t")
            fields[rnd.randrange(len(fields))] = rnd.choice(TOKENS)
            lines[li] = b"\t".join(fields)
            data = bytearray(b"\n".join(lines))
        elif kind == 4:
            lines = bytes(data).split(b"\n")
            li = rnd.randrange(len(lines))
            lines.insert(rnd.randrange(len(lines) + 1), lines[li])
            data = bytearray(b"\n".join(lines))
        else:
            data = data[:at]
    return bytes(data)


def check(rom_bytes, release_bytes, folder):
    paths = []
    for name, content in (("rom.tsv", rom_bytes), ("release.tsv", release_bytes)):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(content)
        paths.append(path)
    err = io.StringIO()
    try:
        with contextlib.redirect_stderr(err):
            roms = gen.read_table(paths[0], gen.ROM_COLUMNS)
            releases = gen.read_table(paths[1], gen.RELEASE_COLUMNS)
    except SystemExit as e:
        lines = err.getvalue().splitlines()
        if e.code != 1 or len(lines) != 1 or not re.match(
                r"^%s/(rom|release)\.tsv(:\d+)?: \S" % re.escape(folder), lines[0]):
            return "refused with status %r and message %r" % (e.code, err.getvalue())
        return None
    source = gen.render(roms, releases)
    source.encode("ascii")
    texts = {v for row in roms + releases for v in row if isinstance(v, str)}
    found = set()
    for line in source.splitlines():
        if line.startswith("const char16_t"):
            m = LITERAL.match(line)
            if not m:
                return "unparsable literal line %r" % line
            found.add(unescape(m.group(1)))
    if found != texts:
        return "literals %r differ from the texts %r" % (found ^ texts, texts)
    if source.count("\n    {") != len(roms) + len(releases):
        return "row count differs"
    return ""


def main(argv):
    seconds = float(argv[1]) if len(argv) > 1 else 60
    rnd = random.Random(int(argv[2]) if len(argv) > 2 else time.time_ns())
    with open(os.path.join(SEEDS, "rom_table.tsv"), "rb") as f:
        rom_seed = f.read()
    with open(os.path.join(SEEDS, "release_table.tsv"), "rb") as f:
        release_seed = f.read()
    end = time.monotonic() + seconds
    runs = crashes = accepted = 0
    with tempfile.TemporaryDirectory() as folder:
        while time.monotonic() < end:
            rom_in, release_in = rom_seed, release_seed
            if rnd.random() < 0.5:
                rom_in = mutate(rnd, rom_in)
            else:
                release_in = mutate(rnd, release_in)
            try:
                problem = check(rom_in, release_in, folder)
            except Exception:
                problem = traceback.format_exc()
            runs += 1
            accepted += problem == ""
            if problem is not None and problem != "":
                crashes += 1
                name = "gen_tables-crash-%d.tsv" % crashes
                with open(name, "wb") as f:
                    f.write(b"# rom table\n" + rom_in + b"\n# release table\n" + release_in)
                sys.stderr.write("fuzz_gen_tables: %s: %s\n" % (name, problem))
                if crashes >= 10:
                    break
    print("fuzz_gen_tables: %d runs, %d accepted, %d findings" % (runs, accepted, crashes))
    return 1 if crashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
