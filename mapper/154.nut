// Mapper 154, NAMCOT-3453: Namco 108 board of Devil Man, CHR A16 from PPU A12, one-screen bit.
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000, the last 16 KiB fixed). CHR ROM up
// to 128 KiB: PPU $0000-$0FFF shows the first 64 KiB (R0/R1, 2 KiB banks), $1000-$1FFF the
// second (R2-R5, 1 KiB banks). Bit 6 of every write picks the one-screen page; the writes here
// keep it 0. No save RAM, no rewritable version.

load_helper("mmc3.nut");
load_helper("namco108.nut");

// Names in the PRG and CHR messages, the CHR maximum, a 32 KiB PRG read in one piece.
n108 <- namco108_board("NAMCOT-3453", "NAMCOT-3453", 0x20000, false);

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
    namco108_ppu_dump_a16(d, n108, chr_size);
}
