// Mapper 76, NAMCOT-3446: Namco 108 board of Megami Tensei with four 2 KiB CHR banks.
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000, the last 16 KiB fixed), CHR ROM up
// to 128 KiB: R2-R5 are 2 KiB banks at PPU $0000, $0800, $1000, $1800. No save RAM, no
// rewritable version.

load_helper("mmc3.nut");

const PRG_MAX = 0x20000;
const CHR_MAX = 0x20000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > PRG_MAX || prg_size % 0x4000 != 0)
        throw "NAMCOT-3446 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size <= 0 || chr_size > CHR_MAX || chr_size % 0x2000 != 0)
        throw "NAMCOT-3446 CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        mmc3_select_r2_r5(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
