#!/usr/bin/env python3
"""Writes the seed corpora in corpus/<target>/ (run it again after changing it; the output is
committed). Each seed is a small, well-formed input of the kind the target reads, plus the
near misses that its checks must refuse."""

import os
import random
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")


def crc16_xmodem(data):
    crc = 0
    for b in data:
        crc ^= b << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def block(cls, op, address=0, count=0, data=b"", old_adapter=0, sealed=True):
    b = bytearray(512)
    b[0] = 0x5A
    b[1] = cls
    b[2] = op
    b[3] = old_adapter
    struct.pack_into("<H", b, 4, address)
    struct.pack_into("<H", b, 8, count)
    b[12:12 + len(data)] = data
    if sealed:
        struct.pack_into(">H", b, 510, crc16_xmodem(b[:510]))
    return bytes(b)


CART = 0x0E


def init(old=0):
    return block(CART, 0x01, old_adapter=old)


def cpu(address, value):
    return block(CART, 0x05, address, 1, bytes([value]))


def cpu_flash(address, value):
    return block(CART, 0x06, address, 1, bytes([value]))


def ppu(address, value):
    return block(CART, 0x08, address, 1, bytes([value]))


def flash_config(c1=0x8555, c2=0x82AA, d1=0x0555, d2=0x02AA):
    return block(CART, 0x0B, data=struct.pack("<IIII", c1, c2, d1, d2))


def prg_flash(address, payload):
    return block(CART, 0x09, address, len(payload), payload)


def chr_flash(address, payload):
    return block(CART, 0x0A, address, len(payload), payload)


def key():
    return block(0xF0, 0x04)


def erase(write, c1, c2):
    return b"".join(write(a, v) for a, v in
                    ((c1, 0xAA), (c2, 0x55), (c1, 0x80), (c1, 0xAA), (c2, 0x55), (c1, 0x10)))


def ines(mapper, prg_units, chr_units, flags6=0, tail=b"", fill=0x00):
    header = b"NES\x1a" + bytes([prg_units, chr_units, ((mapper & 0x0F) << 4) | flags6,
                                 mapper & 0xF0]) + bytes(8)
    body = bytes([fill]) * (prg_units * 16384 + chr_units * 8192)
    return header + body + tail


def write(target, name, data):
    d = os.path.join(OUT, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def main():
    # Slot byte for fuzz_command_file: bits 0-2 mapper index (0 1 2 3 4 7 4 1), bit 3 flash,
    # bit 4 empty slot, bit 7 seal every block in the harness.
    mmc3, nrom, mmc1 = 4, 0, 1
    write("fuzz_command_file", "init_sealed", bytes([mmc3]) + init())
    write("fuzz_command_file", "init_old_adapter", bytes([nrom]) + init(1))
    write("fuzz_command_file", "mmc3_banking", bytes([mmc3]) + init() + b"".join(
        cpu(a, v) for a, v in ((0x8000, 6), (0x8001, 3), (0x8000, 0), (0x8001, 4), (0xA000, 1),
                               (0xA001, 0x80), (0x6000, 0x42))))
    write("fuzz_command_file", "mmc1_serial", bytes([mmc1]) + init() + b"".join(
        cpu(0x8000 + (i // 5) * 0x2000, (0x0F >> (i % 5)) & 1) for i in range(20)))
    write("fuzz_command_file", "prg_flash_erase_program",
          bytes([mmc3 | 8]) + init() + flash_config() +
          erase(cpu_flash, 0x8555, 0x82AA) + key() + prg_flash(0x8000, bytes(range(240)) * 2))
    write("fuzz_command_file", "chr_flash_erase_program",
          bytes([nrom | 8]) + init() + flash_config() + erase(ppu, 0x0555, 0x02AA) +
          chr_flash(0x0000, bytes(480)) + chr_flash(0x1FE0, bytes(32)))
    write("fuzz_command_file", "flash_before_config",
          bytes([nrom | 8]) + init() + prg_flash(0x8000, b"\x01"))
    write("fuzz_command_file", "bad_count", bytes([2]) + init() + block(CART, 0x05, 0x8000, 2))
    write("fuzz_command_file", "unknown_command", bytes([3]) + init() + block(CART, 0x77))
    write("fuzz_command_file", "bad_check", bytes([nrom]) + init()[:511] + b"\x00")
    write("fuzz_command_file", "bad_marker", bytes([nrom]) + b"\x00" + init()[1:])
    write("fuzz_command_file", "incomplete", bytes([nrom]) + init() + init()[:100])
    write("fuzz_command_file", "empty_slot", bytes([0x10]) + init() + cpu(0x8000, 1) + key())
    write("fuzz_command_file", "harness_sealed", bytes([0x80 | 5]) + bytes(512) * 2)

    # fuzz_flash_file: what a user might pick to flash.
    write("fuzz_flash_file", "nrom_16k", ines(0, 1, 0))
    write("fuzz_flash_file", "mmc3_16k_8k", ines(4, 1, 1, fill=0xFF))
    write("fuzz_flash_file", "header_only", ines(0, 0, 0))
    write("fuzz_flash_file", "header_promises_more", ines(4, 2, 1)[:20000])
    write("fuzz_flash_file", "short_header", b"NES\x1a\x01")
    write("fuzz_flash_file", "not_ines", b"PK\x03\x04" + bytes(60))
    write("fuzz_flash_file", "empty", b"")

    # fuzz_save_file: byte 0 picks the RAM size (0 8K, 1 16K, 2 32K, then 0, 1, 16, 512, 513).
    rnd = random.Random(1)
    write("fuzz_save_file", "sav_8k", b"\x00" + bytes(rnd.randrange(256) for _ in range(8192)))
    write("fuzz_save_file", "sav_short", b"\x00" + bytes(4000))
    write("fuzz_save_file", "sav_512_of_513", b"\x07" + bytes(512))
    write("fuzz_save_file", "empty_wanted", b"\x03")

    # fuzz_cartridge_image: the simulator's --cart.
    write("fuzz_cartridge_image", "nrom", ines(0, 1, 1, flags6=1))
    write("fuzz_cartridge_image", "mmc1_battery", ines(1, 2, 0, flags6=2))
    write("fuzz_cartridge_image", "uxrom", ines(2, 2, 0))
    write("fuzz_cartridge_image", "cnrom", ines(3, 1, 2))
    write("fuzz_cartridge_image", "mmc3_flash", ines(4, 2, 1, flags6=2, tail=b"VEXAFLSH"))
    write("fuzz_cartridge_image", "axrom", ines(7, 2, 0))
    write("fuzz_cartridge_image", "trainer", ines(0, 1, 1, flags6=4) + bytes(512))
    write("fuzz_cartridge_image", "unsupported_mapper", ines(5, 1, 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
