// Mapper 92, JF-19: Jaleco JF-19 (Moero!! Pro Soccer): as mapper 72, but the first 16 KiB
// stay fixed at $8000 and the PRG bank switches $C000; PRG up to 256 KiB, CHR up to 128 KiB.
// Bus conflicts: values are written where the fixed bank holds the same byte. No save memory,
// no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Bits 3-0 load only when bit 7 (PRG) or bit 6 (CHR) goes from 0 to 1, so every load is
// $00, then the command, then $00 again; bits 5-4 stay 0 to keep the speech chip in reset.
function load(d, table, command)
{
    bc_write(d, table, 0x00, 0x8000);
    bc_write(d, table, command, 0x8000);
    bc_write(d, table, 0x00, 0x8000);
}

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "JF-19 PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "JF-19 CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    local table = bc_table(d, 0x8000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        load(d, table, 0x80 | bank);
        cpu_read(d, 0xC000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    local table = bc_table(d, 0x8000, 0x4000);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        load(d, table, 0x40 | bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
