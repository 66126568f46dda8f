// Mapper 2, UxROM: UNROM (128 KiB), UOROM (256 KiB) and smaller or larger boards of the same
// kind, 16 KiB PRG banks at $8000 (last bank fixed at $C000), CHR RAM. The bank count comes
// from the PRG size.

function cpu_dump(d, prg_size, id_crc)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0)
        throw "UxROM PRG must be a multiple of 16 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// UxROM has CHR RAM; should a board carry 8 KiB of CHR ROM anyway, it is unbanked.
function ppu_dump(d, chr_size, id_crc)
{
    if (chr_size > 0x2000)
        throw "UxROM CHR must be at most 8 KiB, not " + chr_size;
    ppu_read(d, 0x0000, chr_size);
}
