// Mapper 95, NAMCOT-3425: Namco 108 board of Dragon Buster, R0/R1 bit 5 paging the nametables.
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000, the last 16 KiB fixed), CHR ROM up
// to 64 KiB read through R2-R5 (1 KiB banks at PPU $1000-$1C00), which leave the nametables
// alone. No save RAM, no rewritable version.

load_helper("mmc3.nut");
load_helper("namco108.nut");

// Names in the PRG and CHR messages, the CHR maximum, a 32 KiB PRG read in one piece.
n108 <- namco108_board("NAMCOT-3425", "NAMCOT-3425", 0x10000, true);

function board_sizes(d, prg_size, chr_size)
{
    namco108_sizes(n108, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    namco108_cpu_dump(d, n108, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    namco108_ppu_dump(d, n108, chr_size);
}
