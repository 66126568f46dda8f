// Mapper 13, CPROM: 32 KiB of unbanked PRG and 16 KiB of CHR RAM paged at PPU $1000 (Videomation).
// There is no CHR ROM to dump and no save memory.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "CPROM PRG must be 16 or 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "CPROM has CHR RAM only; set the CHR size to none, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    throw "CPROM has CHR RAM only; set the CHR size to none, not " + chr_size;
}
