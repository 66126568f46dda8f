// Mapper 184, Sunsoft-1: the latch at $6000-$7FFF: bits 2-0 the 4 KiB CHR bank at PPU $0000,
// bits 6-4 the one at $1000 (its top bit forced to 1). PRG 16 or 32 KiB unbanked, CHR up to
// 32 KiB, all read through the $0000 window. No bus conflicts, no save memory, no rewritable
// version.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "Sunsoft-1 PRG must be 16 or 32 KiB, not " + prg_size;
    if (chr_size < 0x1000 || chr_size > 0x8000 || chr_size % 0x1000 != 0)
        throw "Sunsoft-1 CHR must be 4 KiB to 32 KiB in steps of 4 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        cpu_write(d, 0x6000, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
}
