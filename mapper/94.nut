// Mapper 94, UN1ROM: Senjou no Ookami: bits 4-2 the 16 KiB PRG bank at $8000 (last fixed at
// $C000), CHR RAM. PRG up to 128 KiB. Bus conflicts: values are written where the fixed bank
// holds the same byte. No save memory, no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "UN1ROM PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "UN1ROM has CHR RAM only; set the CHR size to none, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    // The last bank stays at $C000: the table comes from it, and it is read last through the
    // switchable window like any other bank.
    local table = bc_table(d, 0xC000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, bank << 2, 0xC000);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    throw "UN1ROM has CHR RAM only; set the CHR size to none, not " + chr_size;
}
