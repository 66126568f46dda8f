#!/usr/bin/env python3
"""Makes a synthetic cartridge image pose fully as a row of the cartridge database.

    pose_as_row.py CART.nes TITLE [ROM_TABLE]

`vexa-dumper-sim make-cart --id-crc` already gives the power-on window ($E000-$FFFF) the row's
checksum, which is what identification looks at. A dump is then compared with the row's PRG
and CHR checksums as well, so this changes the first four bytes of the PRG and of the CHR
(outside that window) until the whole PRG and CHR have the row's CRC-32s too. Sizes must
already match the row.
"""
import os
import sys
import zlib

HEADER = 16


def forge(data, at, target):
    """`data` with bytes at..at+3 changed so that its CRC-32 is `target`.

    CRC-32 is affine over GF(2): flipping a bit of the data flips a fixed set of bits of the
    checksum. Solve for the flips that take the checksum to the target."""
    base = zlib.crc32(data)
    effects = []
    for bit in range(32):
        flipped = bytearray(data)
        flipped[at + bit // 8] ^= 1 << (bit % 8)
        effects.append(zlib.crc32(bytes(flipped)) ^ base)
    # Gaussian elimination: rows are (effect, set of flipped bits).
    rows = [(effects[b], 1 << b) for b in range(32)]
    need = base ^ target
    flips = 0
    for pivot in range(32):
        mask = 1 << pivot
        index = next((i for i in range(pivot, 32) if rows[i][0] & mask), None)
        if index is None:
            raise ValueError("four bytes cannot reach every checksum here")
        rows[pivot], rows[index] = rows[index], rows[pivot]
        for i in range(32):
            if i != pivot and rows[i][0] & mask:
                rows[i] = (rows[i][0] ^ rows[pivot][0], rows[i][1] ^ rows[pivot][1])
    for pivot in range(32):
        if need & (1 << pivot):
            flips ^= rows[pivot][1]
    out = bytearray(data)
    for bit in range(32):
        if flips & (1 << bit):
            out[at + bit // 8] ^= 1 << (bit % 8)
    assert zlib.crc32(bytes(out)) == target
    return bytes(out)


def row_of(table, title):
    with open(table, encoding="utf-8") as f:
        names = f.readline().rstrip("\n").split("\t")
        for line in f:
            row = dict(zip(names, line.rstrip("\n").split("\t")))
            if row.get("title") == title:
                return row
    raise SystemExit("no row titled %r in %s" % (title, table))


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    cart, title = sys.argv[1], sys.argv[2]
    table = sys.argv[3] if len(sys.argv) == 4 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "rom_table.tsv")
    row = row_of(table, title)
    prg_size, chr_size = int(row["prgSize"], 0), int(row["chrSize"], 0)
    with open(cart, "rb") as f:
        image = f.read()
    if len(image) != HEADER + prg_size + chr_size:
        raise SystemExit("%s holds %d bytes of ROM, the row %d" % (cart, len(image) - HEADER, prg_size + chr_size))
    prg = forge(image[HEADER:HEADER + prg_size], 0, int(row["prgCRC"], 0))
    chr_ = image[HEADER + prg_size:]
    if chr_size:
        chr_ = forge(chr_, 0, int(row["chrCRC"], 0))
    with open(cart, "wb") as f:
        f.write(image[:HEADER] + prg + chr_)


if __name__ == "__main__":
    main()
