// Mapper 87, J87: Jaleco, Konami and Taito boards with the latch at $6000-$7FFF selecting the
// 8 KiB CHR bank with its two bits swapped (bit 1 the low bit, bit 0 the high bit). PRG 16 or
// 32 KiB unbanked, CHR up to 32 KiB. No bus conflicts, no save memory, no rewritable version.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "J87 PRG must be 16 or 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x8000 || chr_size % 0x2000 != 0)
        throw "J87 CHR must be 8 KiB to 32 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x6000, ((bank & 1) << 1) | ((bank >> 1) & 1));
        ppu_read(d, 0x0000, 0x2000);
    }
}
