// Mapper 32, Irem G-101: the G-101 boards, Major League (submapper 1) included.
// PRG up to 256 KiB in 8 KiB banks (second-last and last fixed at $C000/$E000 in PRG mode 0),
// CHR ROM up to 256 KiB in 1 KiB banks. No save memory, no flash.

const PRG_8000 = 0x8000;
const CONTROL = 0x9000; // bit 1 = 0: PRG mode 0 (absent on Major League, which is always 0)
const CHR_BANK0 = 0xB000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "G-101 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "G-101 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    cpu_write(d, CONTROL, 0x00);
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
