// Mapper 64, Tengen RAMBO-1: Tengen's RAMBO-1 boards.
// PRG up to 256 KiB in 8 KiB banks (the last fixed at $E000; PRG mode 0 only, the mode-1
// rotation being unchecked), CHR ROM up to 256 KiB in 1 KiB banks. No save memory, no flash.

const BANK_SELECT = 0x8000; // bits 7, 6, 5 = 0: no CHR inversion, PRG mode 0, 2 KiB CHR mode
const BANK_DATA = 0x8001;
const R_CHR_1000 = 2; // R2-R5: 1 KiB at PPU $1000-$1C00
const R_PRG_8000 = 6;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "RAMBO-1 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x40000)
        throw "RAMBO-1 CHR must be at most 256 KiB in 4 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, BANK_SELECT, R_PRG_8000, BANK_DATA, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, BANK_SELECT, R_CHR_1000, BANK_DATA, bank,
                     BANK_SELECT, R_CHR_1000 + 1, BANK_DATA, bank + 1,
                     BANK_SELECT, R_CHR_1000 + 2, BANK_DATA, bank + 2,
                     BANK_SELECT, R_CHR_1000 + 3, BANK_DATA, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}
