// Mapper 2, UxROM: UNROM (128 KiB), UOROM (256 KiB) and oversize boards of the same kind up to
// 4 MiB, 16 KiB PRG banks at $8000 (last bank fixed at $C000), CHR RAM. The bank count comes
// from the PRG size. Bank numbers are written where the fixed bank holds the same byte, so
// Nintendo's boards with bus conflicts switch right.
// Flash: rewritable UxROM boards with PRG (and CHR, where there is CHR ROM) as JEDEC flash
// chips. The PRG window at $8000 is 16 KiB, so $8555 / $82AA reach the chip's command
// addresses 0x555 / 0x2AA whatever bank is selected.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

// The shared bank-write helpers (bc_table, bc_write, bc_write_scan) beside this script.
load_helper("bus_conflicts.nut");

// Hands every 16 KiB PRG bank, in file order, to `transfer` (cpu_read or prg_flash) at $8000.
function each_prg_bank(d, prg_size, transfer)
{
    if (prg_size <= 0 || prg_size > 0x400000 || prg_size % 0x4000 != 0)
        throw "UxROM PRG must be 16 KiB to 4 MiB in steps of 16 KiB, not " + prg_size;
    // The last bank stays at $C000; a flash chip still erased reads $FF there, which also works.
    local table = bc_table(d, 0xC000, 0x4000);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        bc_write(d, table, bank & 0xFF, 0xC000);
        transfer(d, 0x8000, 0x4000);
    }
}

// UxROM has CHR RAM; should a board carry 8 KiB of CHR ROM anyway, it is unbanked.
function check_chr(chr_size)
{
    if (chr_size > 0x2000)
        throw "UxROM CHR must be at most 8 KiB, not " + chr_size;
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x400000 || prg_size % 0x4000 != 0)
        throw "UxROM PRG must be 16 KiB to 4 MiB in steps of 16 KiB, not " + prg_size;
    check_chr(chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    each_prg_bank(d, prg_size, cpu_read);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_chr(chr_size);
    ppu_read(d, 0x0000, chr_size);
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
    check_chr(chr_size);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    chr_flash(d, 0x0000, chr_size);
}
