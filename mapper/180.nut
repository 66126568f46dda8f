// Mapper 180, UNROM AND: UNROM with a 74HC08 (Crazy Climber): the first 16 KiB fixed at $8000,
// bits 2-0 of any write to $8000-$FFFF the 16 KiB bank at $C000. PRG up to 128 KiB, CHR RAM.
// Bus conflicts: values are written where the fixed bank holds the same byte. No save memory,
// no rewritable version.

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "UNROM AND PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 180 has CHR RAM only; set the CHR size to none, not " + chr_size;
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
    throw "Mapper 180 has CHR RAM only; set the CHR size to none, not " + chr_size;
}
