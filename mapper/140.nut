// Mapper 140, JF-11/14: Jaleco's GxROM-like boards with the latch at $6000-$7FFF: bits 5-4 the
// 32 KiB PRG bank, bits 3-0 the 8 KiB CHR bank. PRG and CHR up to 128 KiB. No bus conflicts, no
// save memory, no rewritable version.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x20000 || prg_size % 0x8000 != 0)
        throw "JF-11/14 PRG must be 32 KiB to 128 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "JF-11/14 CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x6000, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x6000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
