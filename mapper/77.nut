// Mapper 77, Irem 77: Napoleon Senki. A latch at $8000-$FFFF: bits 3-0 the 32 KiB PRG bank,
// bits 7-4 the 2 KiB CHR ROM bank at PPU $0000-$07FF; PPU $0800-$1FFF is CHR RAM. PRG up to
// 512 KiB, CHR ROM up to 32 KiB. Bus conflicts: the whole PRG window moves, so the matching
// byte is looked for again in the visible bank after each PRG switch. No save memory, no
// rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x8000 != 0)
        throw "Irem 77 PRG must be 32 KiB to 512 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x8000 || chr_size % 0x2000 != 0)
        throw "Irem 77 CHR must be 8 KiB to 32 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write_scan(d, 0x8000, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// Only the 2 KiB window holds ROM; PRG bank 0 stays selected, so one table serves.
function ppu_dump(d, chr_size, id_crc)
{
    bc_write_scan(d, 0x8000, 0x8000, 0);
    local table = bc_table(d, 0x8000, 0x8000);
    for (local bank = 0; bank < chr_size / 0x800; bank++) {
        bc_write(d, table, bank << 4, 0x8000);
        ppu_read(d, 0x0000, 0x800);
    }
}
