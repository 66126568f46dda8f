// Mapper 65, Irem H3001: the H3001 boards.
// PRG up to 512 KiB in 8 KiB banks ($E000 fixed to bank $3F, $C000 to $3E in layout 0), CHR
// ROM up to 256 KiB in 1 KiB banks. No save memory, no flash.
// The 512 KiB limit follows from the $3E/$3F numbering and is unchecked on hardware.

const PRG_8000 = 0x8000;
const LAYOUT = 0x9000; // bit 7 = 0: $8000 from the register, $C000 fixed
const CHR_BANK0 = 0xB000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x80000)
        throw "H3001 PRG must be 16 KiB to 512 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "H3001 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    cpu_write(d, LAYOUT, 0x00);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, PRG_8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        cpu_write(d, CHR_BANK0, bank, CHR_BANK0 + 1, bank + 1, CHR_BANK0 + 2, bank + 2,
                     CHR_BANK0 + 3, bank + 3, CHR_BANK0 + 4, bank + 4, CHR_BANK0 + 5, bank + 5,
                     CHR_BANK0 + 6, bank + 6, CHR_BANK0 + 7, bank + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
