// Mapper 89, Sunsoft-2: Tenka no Goikenban on the Sunsoft-3 PCB: bits 6-4 the 16 KiB PRG
// bank at $8000 (last fixed at $C000), bit 3 the one-screen page, CHR bank bit 3 in bit 7 and
// bits 2-0 in bits 2-0. PRG and CHR up to 128 KiB. Bus conflicts: values are written where the
// fixed bank holds the same byte. No save memory, no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "Sunsoft-2 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "Sunsoft-2 CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    // The last bank stays at $C000: the table comes from it, and it is read last through the
    // switchable window like any other bank.
    local table = bc_table(d, 0xC000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, bank << 4, 0xC000);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    local table = bc_table(d, 0xC000, 0x4000);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        bc_write(d, table, ((bank & 8) << 4) | (bank & 7), 0xC000);
        ppu_read(d, 0x0000, 0x2000);
    }
}
