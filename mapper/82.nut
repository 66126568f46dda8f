// Mapper 82, Taito X1-017: X1-017 boards, in mapper 82's bank order.
// PRG up to 128 KiB in 8 KiB banks (the last fixed at $E000), CHR ROM up to 256 KiB, read
// through the 1 KiB registers $7EF2-$7EF5 (PPU $1000-$1FFF, no CHR inversion).
// The image comes out in mapper 82's bank order: the register's bits 5-2 are the bank number.
// The same cartridge stored as mapper 552 holds the 8 KiB banks in the other order (position b
// holds bank rev4(b) for 128 KiB); convert the file, or dump it with a mapper-552 script.
// Save: the 5 KiB of battery-backed RAM inside the X1-017 at $6000-$73FF, opened in three
// parts by $CA, $69 and $84. No flash.

const CHR_1000 = 0x7EF2;
const CONTROL = 0x7EF6; // bit 1 = 0: no CHR inversion
// The three RAM parts and their keys: $6000-$67FF, $6800-$6FFF, $7000-$73FF.
const RAM_KEY0 = 0x7EF7;
const RAM_KEY1 = 0x7EF8;
const RAM_KEY2 = 0x7EF9;
const PRG_8000 = 0x7EFA;
const RAM = 0x6000;
const RAM_SIZE = 0x1400;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x20000)
        throw "X1-017 (mapper 82) PRG must be 16 KiB to 128 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x40000)
        throw "X1-017 CHR must be at most 256 KiB in 4 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, PRG_8000, bank << 2);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    cpu_write(d, CONTROL, 0x00);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, CHR_1000, bank, CHR_1000 + 1, bank + 1, CHR_1000 + 2, bank + 2,
                     CHR_1000 + 3, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != RAM_SIZE)
        throw "the X1-017 holds 5 KiB (5120 bytes) of save RAM, not " + ram_size;
    cpu_write(d, RAM_KEY0, 0xCA, RAM_KEY1, 0x69, RAM_KEY2, 0x84);
    ram_read_write(d, RAM, ram_size);
    cpu_write(d, RAM_KEY0, 0x00, RAM_KEY1, 0x00, RAM_KEY2, 0x00);
}
