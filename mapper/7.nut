// Mapper 7, AxROM: ANROM, AN1ROM, AMROM (128 KiB), AOROM (256 KiB), 32 KiB PRG banks at $8000
// selected by the low bits of any write to $8000-$FFFF, single-screen mirroring, CHR RAM.
// AMROM and some AOROMs have bus conflicts: each bank number is written where the bank visible
// at that moment holds the same byte (the whole window moves, so it is looked for again
// after every switch).
// Flash: rewritable AxROM boards with PRG as a JEDEC flash chip. The PRG window is 32 KiB, so
// $8555 / $82AA reach the chip's command addresses 0x555 / 0x2AA whatever bank is selected.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
// AxROM has no CHR chip; the CHR pair only completes the configuration.
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Hands every 32 KiB PRG bank, in file order, to `transfer` (cpu_read or prg_flash) at $8000.
function each_prg_bank(d, prg_size, transfer)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x8000 != 0)
        throw "AxROM PRG must be 32 KiB to 256 KiB in steps of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write_scan(d, 0x8000, 0x8000, bank);
        transfer(d, 0x8000, 0x8000);
    }
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x8000 != 0)
        throw "AxROM PRG must be 32 KiB to 256 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "AxROM has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function cpu_dump(d, prg_size, id_crc)
{
    each_prg_bank(d, prg_size, cpu_read);
}

function cpu_erase(d, prg_size, unused)
{
    cpu_write_flash(d, PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x80,
                       PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_prg_bank(d, prg_size, prg_flash);
}
