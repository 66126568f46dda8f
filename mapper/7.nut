// Mapper 7, AxROM: ANROM, AN1ROM, AMROM (128 KiB), AOROM (256 KiB) and larger boards of the
// same kind, 32 KiB PRG banks at $8000 selected by the low bits of any write to $8000-$FFFF,
// single-screen mirroring, CHR RAM.

function cpu_dump(d, prg_size, id_crc)
{
    if (prg_size <= 0 || prg_size % 0x8000 != 0)
        throw "AxROM PRG must be a multiple of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}
