// Mapper 3, CNROM: 16 or 32 KiB of unbanked PRG, CHR ROM of 8 KiB to 2 MiB in 8 KiB banks
// selected by any write to $8000-$FFFF.
// Flash: rewritable CNROM boards with PRG and CHR as JEDEC flash chips. PRG has no banking and
// the CHR window is 8 KiB, so $8555 / $82AA and PPU $0555 / $02AA reach the chips' command
// addresses 0x555 / 0x2AA whatever bank is selected.

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

function check_prg(prg_size)
{
    if (prg_size <= 0 || prg_size > 0x8000 || prg_size % 0x4000 != 0)
        throw "CNROM PRG must be 16 or 32 KiB, not " + prg_size;
}

// Hands every 8 KiB CHR bank, in file order, to `transfer` (ppu_read or chr_flash) at $0000.
function each_chr_bank(d, chr_size, transfer)
{
    if (chr_size % 0x2000 != 0)
        throw "CNROM CHR must be a multiple of 8 KiB, not " + chr_size;
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000, bank);
        transfer(d, 0x0000, 0x2000);
    }
}

// 16 KiB of PRG is mirrored at $C000; the last copy ends at $FFFF either way.
function cpu_dump(d, prg_size, id_crc)
{
    check_prg(prg_size);
    cpu_read(d, 0x10000 - prg_size, prg_size);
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
    check_prg(prg_size);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    prg_flash(d, 0x10000 - prg_size, prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    each_chr_bank(d, chr_size, chr_flash);
}
