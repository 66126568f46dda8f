// Mapper 80, Taito X1-005: X1-005 boards with the chip's mirroring register.
// PRG up to 256 KiB in 8 KiB banks (the last fixed at $E000), CHR ROM up to 256 KiB in 1 KiB
// banks, read through the 1 KiB registers $7EF2-$7EF5 (PPU $1000-$1FFF). The PRG register
// addresses are unchecked; each is written at both addresses of its pair, which also covers a
// chip that decodes only one of them.
// Save: 128 bytes of battery-backed RAM inside the X1-005 at $7F00-$7F7F, opened by $A3 in
// $7EF8. No flash.

const CHR_1000 = 0x7EF2;
const PRG_8000 = 0x7EFA; // and 0x7EFB
const RAM_KEY = 0x7EF8;  // and 0x7EF9
const RAM_OPEN = 0xA3;
const RAM = 0x7F00;
const RAM_SIZE = 128;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "X1-005 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x40000)
        throw "X1-005 CHR must be at most 256 KiB in 4 KiB steps here, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, PRG_8000, bank, PRG_8000 + 1, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, CHR_1000, bank, CHR_1000 + 1, bank + 1, CHR_1000 + 2, bank + 2,
                     CHR_1000 + 3, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != RAM_SIZE)
        throw "the X1-005 holds 128 bytes of save RAM, not " + ram_size;
    cpu_write(d, RAM_KEY, RAM_OPEN, RAM_KEY + 1, RAM_OPEN);
    ram_read_write(d, RAM, ram_size);
    cpu_write(d, RAM_KEY, 0x00, RAM_KEY + 1, 0x00);
}
