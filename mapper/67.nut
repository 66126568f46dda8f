// Mapper 67, Sunsoft-3: the Sunsoft-3 boards.
// PRG up to 256 KiB in 16 KiB banks (the last fixed at $C000), CHR ROM up to 128 KiB in 2 KiB
// banks. No save memory, no flash.

// CHR registers $8800, $9800, $A800, $B800 hold PPU $0000, $0800, $1000, $1800.
const PRG_8000 = 0xF800;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "Sunsoft-3 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x20000)
        throw "Sunsoft-3 CHR must be at most 128 KiB in 8 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, PRG_8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, 0x8800, bank, 0x9800, bank + 1, 0xA800, bank + 2, 0xB800, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
