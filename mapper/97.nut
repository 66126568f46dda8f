// Mapper 97, TAM-S1: Irem's Kaiketsu Yanchamaru. Writes to $8000-$BFFF put bits 3-0 as the
// 16 KiB PRG bank at $C000; $8000-$BFFF shows the last 16 KiB. Bit 7 picks the mirroring and
// stays 0. PRG up to 256 KiB; 8 KiB of CHR, ROM or RAM, unbanked. Whether the retail board has
// bus conflicts is not known: values are written inside $8000-$BFFF where the fixed bank holds
// the same byte, which is right with and without them. No save memory, no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "TAM-S1 PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0 && chr_size != 0x2000)
        throw "TAM-S1 CHR is 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    local table = bc_table(d, 0x8000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, bank, 0x8000);
        cpu_read(d, 0xC000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    ppu_read(d, 0x0000, 0x2000);
}
