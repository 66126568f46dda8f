#!/usr/bin/env python3
"""The Linux side of the Wine drive tests.

layout DRIVES: writes the dumper's files into DRIVES/e (mapped to the removable E:) and a
decoy response file into DRIVES/d (a fixed D:), removing any old command file.
readback DRIVES: checks E:'s CMD.CMD as test_wine_drives.exe leaves it, block for block.
"""
import os
import sys

BLOCKS = 3


def pattern(offset):
    return (offset ^ (offset >> 8) ^ ((offset >> 10) * 37)) & 0xFF


def pattern_bytes(size):
    return bytes(pattern(i) for i in range(size))


def crc16_xmodem(data):
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def layout(drives):
    for letter in "de":
        os.makedirs(os.path.join(drives, letter), exist_ok=True)
    e = os.path.join(drives, "e")
    with open(os.path.join(e, "K-DRIVER.DMP"), "wb") as f:
        f.write(pattern_bytes(0x8010))
    with open(os.path.join(e, "DUMP.ROM"), "wb") as f:
        f.write(pattern_bytes(0x10000))
    with open(os.path.join(drives, "d", "K-DRIVER.DMP"), "wb") as f:
        f.write(pattern_bytes(0x8010))
    command = os.path.join(e, "CMD.CMD")
    if os.path.exists(command):
        os.remove(command)
    return 0


def readback(drives):
    with open(os.path.join(drives, "e", "CMD.CMD"), "rb") as f:
        data = f.read()
    if len(data) != BLOCKS * 512:
        print("CMD.CMD holds %d bytes, expected %d" % (len(data), BLOCKS * 512))
        return 1
    failures = 0
    for k in range(BLOCKS):
        block = data[k * 512:(k + 1) * 512]
        expected_body = bytes(pattern(k * 512 + i) for i in range(1, 510))
        check = crc16_xmodem(block[:510])
        problems = []
        if block[0] != 0x5A:
            problems.append("marker %02X" % block[0])
        if block[1:510] != expected_body:
            problems.append("command fields differ")
        if block[510] != check >> 8 or block[511] != check & 0xFF:
            problems.append("check value %02X %02X, expected %04X" % (block[510], block[511], check))
        print("block %d: %s" % (k, ", ".join(problems) if problems else "ok"))
        failures += bool(problems)
    print("%d passed, %d failed" % (BLOCKS - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit({"layout": layout, "readback": readback}[sys.argv[1]](sys.argv[2]))
