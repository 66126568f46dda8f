#!/usr/bin/env python3
"""Turn rom_table.tsv and release_table.tsv into a C++ source defining the cartridge tables.

Usage: gen_tables.py ROM_TSV RELEASE_TSV OUTPUT_CPP

Each file is UTF-8, tab-separated, one header line naming the columns, one row a line.
A malformed row is reported as "file:line: message" on stderr with exit status 1 and
nothing is written, so the build stops instead of shipping a half table.
"""

import os
import sys

RAM_NOTES = ("-", "SRAM 2KB", "SRAM 4KB", "SRAM 8KB", "SRAM 16KB", "SRAM 32KB", "EEP 1Kb",
             "EEP 2Kb", "?KB", "??")
MIRRORING_CODES = (0, 1, 3, 4)


class RowError(Exception):
    pass


def text(max_len):
    def parse(value):
        if not value:
            raise RowError("empty text")
        if len(value) > max_len:
            raise RowError("text of %d characters, at most %d allowed" % (len(value), max_len))
        for ch in value:
            code = ord(ch)
            if code < 0x20 or 0x7F <= code <= 0x9F:
                raise RowError("control character U+%04X in text" % code)
            if code > 0xFFFF:
                raise RowError("character U+%X lies outside the Basic Multilingual Plane" % code)
        return value
    return parse


def ram_note(value):
    if value not in RAM_NOTES:
        raise RowError("RAM note %r is none of %s" % (value, ", ".join(RAM_NOTES)))
    return value


def number(low, high, allowed=None):
    def parse(value):
        digits, base = (value[2:], 16) if value[:2] in ("0x", "0X") else (value, 10)
        allowed_digits = "0123456789abcdefABCDEF" if base == 16 else "0123456789"
        # int() alone would also take blanks, signs and underscores.
        if not digits or any(c not in allowed_digits for c in digits):
            raise RowError("%r is not a decimal or 0x hexadecimal number" % value)
        result = int(digits, base)
        if not low <= result <= high:
            raise RowError("%s out of range %d..%d" % (value, low, high))
        if allowed is not None and result not in allowed:
            raise RowError("%s is none of %s" % (value, ", ".join(map(str, allowed))))
        return result
    return parse


UINT32 = number(0, 0xFFFFFFFF)
INT32 = number(0, 0x7FFFFFFF)
MAPPER = number(0, 255)
MIRRORING = number(0, 4, MIRRORING_CODES)

ROM_COLUMNS = (
    ("title", text(83)),
    ("mirType", MIRRORING),
    ("battery", number(0, 1)),
    ("prgCRC", UINT32),
    ("prgSize", UINT32),
    ("chrCRC", UINT32),
    ("chrSize", UINT32),
    ("idCRC", UINT32),
    ("mmcType", MAPPER),
)

RELEASE_COLUMNS = (
    ("titleEn", text(77)),
    ("releaseDate", text(10)),
    ("publisher", text(16)),
    ("titleJp", text(42)),
    ("mirType", MIRRORING),
    ("prgCRC", UINT32),
    ("prgKB", INT32),
    ("chrCRC", UINT32),
    ("chrKB", INT32),
    ("mmcType", MAPPER),
    ("ramNote", ram_note),
)


def fail(path, line, message):
    where = "%s:%d" % (path, line) if line else path
    sys.stderr.write("%s: %s\n" % (where, message))
    sys.exit(1)


def read_table(path, columns):
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        fail(path, None, "cannot read: %s" % e.strerror)
    lines = raw.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if not lines:
        fail(path, 1, "missing header line")
    rows = []
    for number_, raw_line in enumerate(lines, 1):
        if raw_line.endswith(b"\r"):
            raw_line = raw_line[:-1]
        try:
            line = raw_line.decode("utf-8")
        except UnicodeDecodeError as e:
            fail(path, number_, "not UTF-8 (byte %d)" % (e.start + 1))
        fields = line.split("\t")
        if number_ == 1:
            expected = [name for name, _ in columns]
            if fields != expected:
                fail(path, 1, "header must be %s" % " ".join(expected))
            continue
        if len(fields) != len(columns):
            fail(path, number_, "%d columns, expected %d" % (len(fields), len(columns)))
        row = []
        for (name, parse), value in zip(columns, fields):
            try:
                row.append(parse(value))
            except RowError as e:
                fail(path, number_, "%s: %s" % (name, e))
        rows.append(row)
    if not rows:
        fail(path, len(lines), "no rows")
    return rows


def cpp_string(value):
    out = []
    for ch in value:
        code = ord(ch)
        if ch in '"\\?':
            out.append("\\" + ch)  # '?' too, so "??/" never reads as a trigraph
        elif code < 0x80:
            out.append(ch)
        else:
            out.append("\\u%04X" % code)
    return 'u"%s"' % "".join(out)


class Strings:
    """Equal texts share one array."""

    def __init__(self):
        self.names = {}

    def ref(self, value):
        if value not in self.names:
            self.names[value] = "s%d" % len(self.names)
        return self.names[value]

    def definitions(self):
        return ["const char16_t %s[] = %s;" % (name, cpp_string(value))
                for value, name in self.names.items()]


def render(roms, releases):
    strings = Strings()

    def cells(row, columns):
        out = []
        for (name, parse), value in zip(columns, row):
            if isinstance(value, str):
                out.append(strings.ref(value))
            elif name.endswith("CRC"):
                out.append("0x%08Xu" % value)
            else:
                out.append("%du" % value if value > 0x7FFFFFFF else str(value))
        return "    {" + ", ".join(out) + "},"

    rom_lines = [cells(r, ROM_COLUMNS) for r in roms]
    release_lines = [cells(r, RELEASE_COLUMNS) for r in releases]
    return "\n".join(
        ["// Generated by gen_tables.py from the cartridge table files; do not edit.",
         '#include "database.h"', "", "namespace {"] + strings.definitions() +
        ["} // namespace", "", "const RomEntry romTable[] = {"] + rom_lines +
        ["};", "const std::size_t romTableSize = sizeof(romTable) / sizeof(romTable[0]);", "",
         "const ReleaseEntry releaseTable[] = {"] + release_lines +
        ["};",
         "const std::size_t releaseTableSize = sizeof(releaseTable) / sizeof(releaseTable[0]);",
         ""])


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: %s ROM_TSV RELEASE_TSV OUTPUT_CPP\n" % argv[0])
        return 2
    roms = read_table(argv[1], ROM_COLUMNS)
    releases = read_table(argv[2], RELEASE_COLUMNS)
    source = render(roms, releases)
    # Write beside the target and rename, so a failed run never leaves a half file behind.
    temp = argv[3] + ".tmp"
    with open(temp, "w", encoding="ascii", newline="\n") as f:
        f.write(source)
    os.replace(temp, argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
