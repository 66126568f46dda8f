// Mapper 0, NROM: NROM-128 (16 KiB PRG), NROM-256 (32 KiB PRG) and the rare 8 KiB PRG boards,
// with 8 KiB of CHR ROM or CHR RAM. No registers: smaller PRG is mirrored up to $FFFF.
// Save: Family BASIC's battery RAM, 2 KiB (4 KiB on V3) at $6000, always enabled (the cart's
// backup switch must be on).
// Flash: rewritable NROM boards with PRG and CHR as JEDEC flash chips. NROM has no banking,
// so the chips' command addresses 0x555 / 0x2AA sit at $8555 / $82AA and PPU $0555 / $02AA.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

function check_sizes(prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x8000 || prg_size % 0x2000 != 0)
        throw "NROM PRG must be 8, 16 or 32 KiB, not " + prg_size;
    if (chr_size > 0x2000)
        throw "NROM CHR must be at most 8 KiB, not " + chr_size;
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    // The last copy ends at $FFFF whatever the size.
    cpu_read(d, 0x10000 - prg_size, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    ppu_read(d, 0x0000, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x800 && ram_size != 0x1000)
        throw "NROM save RAM (Family BASIC) is 2 or 4 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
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
    check_sizes(prg_size, 0);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    prg_flash(d, 0x10000 - prg_size, prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    check_sizes(0x8000, chr_size);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    chr_flash(d, 0x0000, chr_size);
}
