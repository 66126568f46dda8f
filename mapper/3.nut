// Mapper 3, CNROM: 16 or 32 KiB of unbanked PRG, CHR ROM of 16 KiB to 2 MiB in 8 KiB banks
// selected by any write to $8000-$FFFF.

function cpu_dump(d, prg_size, id_crc)
{
    if (prg_size <= 0 || prg_size > 0x8000 || prg_size % 0x4000 != 0)
        throw "CNROM PRG must be 16 or 32 KiB, not " + prg_size;
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size % 0x2000 != 0)
        throw "CNROM CHR must be a multiple of 8 KiB, not " + chr_size;
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
