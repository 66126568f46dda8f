// Mapper 148, Sachen SA-008-A / Tengen 800008: 32 KiB PRG banks up to 64 KiB, 8 KiB CHR banks up to 64 KiB
// One latch [.... PCCC] with bus conflicts, decoded at $8000-$9FFF only on the Sachen board:
// every value goes where $8000-$9FFF of the visible bank holds the same byte, looked up anew
// after every switch.

load_helper("bus_conflicts.nut");

function check_sizes(prg_size, chr_size)
{
    if (prg_size != 0x8000 && prg_size != 0x10000)
        throw "Mapper 148 PRG must be 32 or 64 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x10000 || chr_size % 0x2000 != 0)
        throw "Mapper 148 CHR must be 8 KiB to 64 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write_scan(d, 0x8000, 0x2000, bank << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        bc_write_scan(d, 0x8000, 0x2000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
