// Mapper 206, Namco 108: DxROM (Namco 108/109/118/119, Tengen MIMIC-1) and the 32 KiB boards.
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000, the last 16 KiB fixed), CHR ROM up
// to 64 KiB: R0/R1 are 2 KiB banks at PPU $0000/$0800, R2-R5 1 KiB banks at $1000-$1C00.
// Boards 3407/3417/3451 wire a 32 KiB ROM straight to the CPU; R6 = 0, R7 = 1 reads the same on
// both kinds, so 32 KiB is read in one piece. No save RAM, no rewritable version.

load_helper("mmc3.nut");
load_helper("namco108.nut");

// Names in the PRG and CHR messages, the CHR maximum, a 32 KiB PRG read in one piece.
n108 <- namco108_board("Namco 108", "Namco 108", 0x10000, true);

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
