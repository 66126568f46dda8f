// Mapper 18, Jaleco SS88006: Jaleco's SS 88006 ASIC boards.
// PRG up to 512 KiB in 8 KiB banks (the last fixed at $E000), CHR ROM up to 256 KiB in 1 KiB
// banks. Only D3-D0 reach the chip: every bank number is two writes, the low nibble to the even
// address, the high nibble to the next.
// Save: 8 KiB battery RAM at $6000, on and writable through $9002. No flash.

const PRG_8000 = 0x8000;
const RAM_CONTROL = 0x9002;
const RAM_ON_WRITABLE = 0x03;
// The eight 1 KiB CHR registers: PPU $0000, $0400, ... $1C00.
CHR_REGISTERS <- [0xA000, 0xA002, 0xB000, 0xB002, 0xC000, 0xC002, 0xD000, 0xD002];

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x80000)
        throw "SS88006 PRG must be 16 KiB to 512 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "SS88006 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function nibbles(d, register, value)
{
    cpu_write(d, register, value & 0x0F, register + 1, value >> 4);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        nibbles(d, PRG_8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        foreach (i, register in CHR_REGISTERS)
            nibbles(d, register, bank + i);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "SS88006 save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, RAM_CONTROL, RAM_ON_WRITABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_CONTROL, 0x00);
}
