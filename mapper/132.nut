// Mapper 132, TXC 01-22270-000 / 01-22111-100 (UNL-22211): 32 KiB PRG banks up to 64 KiB, 8 KiB CHR banks up to 32 KiB
// The bank value goes through the TXC chip: Invert and Mode cleared, Input loaded, $4100 copies
// Input to the chip's register, and a write to $8000 copies the register to the bank lines
// (its data is ignored; the byte the ROM shows there is written, so nothing fights the ROM).
// Every register is written for every bank: their power-on values are unknown.

function check_sizes(prg_size, chr_size)
{
    if (prg_size != 0x8000 && prg_size != 0x10000)
        throw "Mapper 132 PRG must be 32 or 64 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x8000 || chr_size % 0x2000 != 0)
        throw "Mapper 132 CHR must be 8 KiB to 32 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// Bits 1-0 CHR A14-A13, bit 2 PRG A15.
function select(d, value)
{
    cpu_write(d, 0x4101, 0, 0x4103, 0, 0x4102, value, 0x4100, 0);
    cpu_write(d, 0x8000, cpu_peek(d, 0x8000, 1)[0]);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        select(d, bank << 2);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        select(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
