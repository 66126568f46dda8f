// Mapper 141, Sachen 8259A (TC-A003-72): 32 KiB PRG banks up to 256 KiB, 4 KiB CHR banks up to 256 KiB
// Index at $4100, data at $4101. PRG through R5; CHR in simple mode (R7 bit 0, every slot from
// R0), where PPU A11 passes to the ROM, so $0000-$0FFF shows the whole 4 KiB bank R4:R0.
// Every register is written for every bank: their power-on values are unknown.

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x40000 || prg_size % 0x8000 != 0)
        throw "Mapper 141 PRG must be 32 KiB to 256 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "Mapper 141 CHR must be 8 KiB to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x4100, 5, 0x4101, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        cpu_write(d, 0x4100, 7, 0x4101, 1, 0x4100, 4, 0x4101, bank >> 3, 0x4100, 0, 0x4101, bank & 7);
        ppu_read(d, 0x0000, 0x1000);
    }
}
