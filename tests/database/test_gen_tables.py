#!/usr/bin/env python3
"""Table file checks of gen_tables.py: each malformed row fails the run with file:line.

Usage: test_gen_tables.py GEN_TABLES_PY
"""

import os
import re
import subprocess
import sys
import tempfile

ROM_HEADER = "title\tmirType\tbattery\tprgCRC\tprgSize\tchrCRC\tchrSize\tidCRC\tmmcType"
RELEASE_HEADER = ("titleEn\treleaseDate\tpublisher\ttitleJp\tmirType\tprgCRC\tprgKB\tchrCRC"
                  "\tchrKB\tmmcType\tramNote")
ROM_ROW = "Game (Japan)\t1\t0\t0x5CF548D3\t32768\t0x867B51AD\t8192\t0xD79B6C3D\t0"
RELEASE_ROW = "Game \t1985/9/13\t任天堂\tゲーム [V1.0]\t0\t0x5CF548D3\t32\t0x867B51AD\t8\t0\t-"


def rom(**changes):
    return replaced(ROM_ROW, ROM_HEADER, changes)


def release(**changes):
    return replaced(RELEASE_ROW, RELEASE_HEADER, changes)


def replaced(row, header, changes):
    names = header.split("\t")
    fields = row.split("\t")
    for name, value in changes.items():
        fields[names.index(name)] = value
    return "\t".join(fields)


# (name, table that holds the fault, its content, line reported)
BAD = [
    ("too few columns", "rom", [ROM_ROW, "Game (Japan)\t1\t0"], 3),
    ("too many columns", "release", [RELEASE_ROW + "\textra"], 2),
    ("blank line", "rom", [ROM_ROW, ""], 3),
    ("word for number", "rom", [rom(prgSize="big")], 2),
    ("hex without digits", "rom", [rom(idCRC="0x")], 2),
    ("bad hex digit", "release", [release(prgCRC="0x5CF548DG")], 2),
    ("signed number", "rom", [rom(mmcType="-1")], 2),
    ("blank around number", "rom", [rom(chrSize=" 8192")], 2),
    ("number over 32 bits", "rom", [rom(prgCRC="0x100000000")], 2),
    ("mirroring code 2", "release", [release(mirType="2")], 2),
    ("mapper over 255", "rom", [rom(mmcType="256")], 2),
    ("control character", "rom", [rom(title="Game\x01 (Japan)")], 2),
    ("DEL in text", "release", [release(publisher="任\x7f天堂")], 2),
    ("character outside the BMP", "release", [release(titleJp="ゲーム\U0001F600")], 2),
    ("empty text", "release", [release(releaseDate="")], 2),
    ("title of 84", "rom", [ROM_ROW, rom(title="T" * 84)], 3),
    ("titleEn of 78", "release", [release(titleEn="T" * 78)], 2),
    ("releaseDate of 11", "release", [release(releaseDate="1985/09/13x")], 2),
    ("publisher of 17", "release", [release(publisher="任" * 17)], 2),
    ("titleJp of 43", "release", [release(titleJp="ゲ" * 43)], 2),
    ("unknown RAM note", "release", [release(ramNote="SRAM 64KB")], 2),
    ("wrong header", "rom", None, 1),
    ("no rows", "release", [], 1),
]

# Longest texts allowed, non-ASCII, and characters C++ would otherwise misread.
GOOD_ROM = [rom(title="T" * 83), rom(title='Quote " back\\slash ??/ trigraph')]
GOOD_RELEASE = [release(titleEn="E" * 77, releaseDate="19??/??/??", publisher="任" * 16,
                        titleJp="ゲ" * 42, ramNote="SRAM 32KB"), RELEASE_ROW, RELEASE_ROW]


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join([header] + rows) + "\n")


def run(generator, folder, roms, releases, rom_header=ROM_HEADER):
    rom_path = os.path.join(folder, "rom_table.tsv")
    release_path = os.path.join(folder, "release_table.tsv")
    output = os.path.join(folder, "tables.cpp")
    if os.path.exists(output):
        os.remove(output)
    write(rom_path, rom_header, roms)
    write(release_path, RELEASE_HEADER, releases)
    result = subprocess.run([sys.executable, generator, rom_path, release_path, output],
                            capture_output=True, text=True, timeout=60)
    return result, rom_path, release_path, output


def main():
    generator = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, table, rows, line in BAD:
            roms, releases, header = [ROM_ROW], [RELEASE_ROW], ROM_HEADER
            if rows is None:
                header = ROM_HEADER.replace("idCRC", "keyCRC")
            elif table == "rom":
                roms = rows
            else:
                releases = rows
            result, rom_path, release_path, output = run(generator, folder, roms, releases,
                                                         header)
            path = rom_path if table == "rom" else release_path
            expected = re.escape("%s:%d: " % (path, line))
            if result.returncode != 1:
                failures.append("%s: exit status %d, expected 1" % (name, result.returncode))
            if not re.match(expected, result.stderr):
                failures.append("%s: stderr %r does not start with %s:%d:" %
                                (name, result.stderr, path, line))
            if os.path.exists(output):
                failures.append("%s: output written despite the error" % name)

        result, _, _, output = run(generator, folder, GOOD_ROM, GOOD_RELEASE)
        if result.returncode != 0:
            failures.append("valid tables rejected: %s" % result.stderr)
        else:
            with open(output, "rb") as f:
                source = f.read()
            try:
                source.decode("ascii")
            except UnicodeDecodeError:
                failures.append("generated source is not pure ASCII")
            for needle in (b'u"Quote \\" back\\\\slash \\?\\?/ trigraph"', b"\\u4EFB\\u5929\\u5802",
                           b"0x5CF548D3u"):
                if needle not in source:
                    failures.append("generated source lacks %r" % needle)
            if source.count(b'"\\u4EFB\\u5929\\u5802"') != 1:
                failures.append("equal texts are not shared")

    for failure in failures:
        print(failure, file=sys.stderr)
    print("test_gen_tables: %d failure(s) over %d cases" % (len(failures), len(BAD) + 1))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
