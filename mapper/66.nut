// Mapper 66, GxROM: GNROM and MHROM, one 74HC161 at $8000-$FFFF: bits 5-4 the 32 KiB PRG bank,
// bits 1-0 the 8 KiB CHR bank (oversize boards: bits 7-4 and 3-0, up to 512 KiB PRG and 128 KiB
// CHR). Bus conflicts: the whole PRG window moves, so the matching byte is looked for again in
// the visible bank after each PRG switch. No save memory.
// Flash: rewritable GxROM boards with PRG and CHR as JEDEC flash chips; the 32 KiB PRG and
// 8 KiB CHR windows put the command addresses 0x555 / 0x2AA at $8555 / $82AA and PPU
// $0555 / $02AA.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Hands every 32 KiB PRG bank, in file order, to `transfer` (cpu_read or prg_flash) at $8000.
function each_prg_bank(d, prg_size, transfer)
{
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x8000 != 0)
        throw "GxROM PRG must be 32 KiB to 512 KiB in steps of 32 KiB, not " + prg_size;
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        bc_write_scan(d, 0x8000, 0x8000, bank << 4);
        transfer(d, 0x8000, 0x8000);
    }
}

// Hands every 8 KiB CHR bank to `transfer` (ppu_read or chr_flash) at $0000; PRG bank 0 stays.
function each_chr_bank(d, chr_size, transfer)
{
    if (chr_size < 0x2000 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "GxROM CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
    bc_write_scan(d, 0x8000, 0x8000, 0);
    local table = bc_table(d, 0x8000, 0x8000);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        bc_write(d, table, bank, 0x8000);
        transfer(d, 0x0000, 0x2000);
    }
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x80000 || prg_size % 0x8000 != 0)
        throw "GxROM PRG must be 32 KiB to 512 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "GxROM CHR must be 8 KiB to 128 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    each_prg_bank(d, prg_size, cpu_read);
}

function ppu_dump(d, chr_size, id_crc)
{
    each_chr_bank(d, chr_size, ppu_read);
}

function cpu_erase(d, prg_size, unused)
{
    cpu_write_flash(d, PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x80,
                       PRG_CMD1, 0xAA, PRG_CMD2, 0x55, PRG_CMD1, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    ppu_write(d, CHR_CMD1, 0xAA, CHR_CMD2, 0x55, CHR_CMD1, 0x80,
                 CHR_CMD1, 0xAA, CHR_CMD2, 0x55, CHR_CMD1, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_prg_bank(d, prg_size, prg_flash);
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_chr_bank(d, chr_size, chr_flash);
}
