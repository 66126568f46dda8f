// Mapper 88, Namco 108 CHR A16: Namco 108 with CHR A16 taken from PPU A12 (three Namco games).
// PRG up to 128 KiB in 8 KiB banks (R6 at $8000, R7 at $A000, the last 16 KiB fixed). CHR ROM up
// to 128 KiB: PPU $0000-$0FFF shows the first 64 KiB (R0/R1, 2 KiB banks), $1000-$1FFF the
// second (R2-R5, 1 KiB banks). No save RAM, no rewritable version.

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const PRG_MAX = 0x20000;
const CHR_MAX = 0x20000;
const HALF = 0x10000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > PRG_MAX || prg_size % 0x4000 != 0)
        throw "Namco 108 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size <= 0 || chr_size > CHR_MAX || chr_size % 0x2000 != 0)
        throw "Namco 108 CHR A16 CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function select_prg(d, bank)
{
    cpu_write(d, BANK_SELECT, 6, BANK_DATA, bank, BANK_SELECT, 7, BANK_DATA, bank + 1);
}

// `bank` counts 1 KiB units inside a 64 KiB half. R0/R1 for the first half, R2-R5 the second.
function select_low_chr(d, bank)
{
    cpu_write(d, BANK_SELECT, 0, BANK_DATA, bank, BANK_SELECT, 1, BANK_DATA, bank + 2);
}

function select_high_chr(d, bank)
{
    cpu_write(d, BANK_SELECT, 2, BANK_DATA, bank, BANK_SELECT, 3, BANK_DATA, bank + 1,
                 BANK_SELECT, 4, BANK_DATA, bank + 2, BANK_SELECT, 5, BANK_DATA, bank + 3);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// A CHR ROM of 64 KiB or less sits in the first half only; PPU $1000-$1FFF then mirrors it.
function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    local low = chr_size < HALF ? chr_size : HALF;
    for (local bank = 0; bank < low / 0x400; bank += 4) {
        select_low_chr(d, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
    for (local bank = 0; bank < (chr_size - low) / 0x400; bank += 4) {
        select_high_chr(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
}
