// Mapper 1, MMC1 (SxROM): SAROM, SBROM, SCROM, SEROM, SGROM, SKROM, SLROM, SNROM, SOROM,
// SUROM, SXROM and their kin. PRG 32 KiB to 512 KiB, read in 32 KiB mode so that SEROM, SHROM
// and SH1ROM (PRG A14 straight from the CPU) dump the same way as banked boards; SUROM/SXROM
// pick the 256 KiB half with bit 4 of CHR register 0 (8 KiB CHR mode, so only that register
// drives it). CHR ROM up to 128 KiB in 4 KiB banks or CHR RAM, battery save RAM of 8 KiB
// (SOROM 16 KiB, SXROM 32 KiB, banked by the CHR registers).
// Flash: rewritable MMC1 boards with PRG and CHR as JEDEC flash chips. The PRG window at $8000
// is 32 KiB and the CHR window at $0000 4 KiB, so $8555 / $82AA and PPU $0555 / $02AA reach
// the chips' command addresses 0x555 / 0x2AA whatever bank is selected.

const CONTROL = 0x8000;
const CHR0 = 0xA000;
const CHR1 = 0xC000;
const PRG = 0xE000;

// PRG mode 3 (16 KiB at $8000, last bank fixed at $C000), CHR in two 4 KiB banks.
const CONTROL_4K_CHR = 0x1C;
// PRG mode 0 (32 KiB at $8000), CHR in one 8 KiB bank.
const CONTROL_32K_PRG = 0x00;
// Bit 4 of the PRG register switches the save RAM off.
const RAM_OFF = 0x10;

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

load_helper("mmc1.nut");

// Hands the PRG, 32 KiB at a time in file order, to `transfer` (cpu_read or prg_flash) at
// $8000; 16 KiB boards in one piece.
function each_prg_bank(d, prg_size, transfer)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "MMC1 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_32K_PRG);
    local window = prg_size < 0x8000 ? prg_size : 0x8000;
    local outer = -1;
    for (local bank = 0; bank < prg_size / 0x4000; bank += 2) {
        if ((bank & 0x10) != outer) {
            outer = bank & 0x10;
            mmc1_write(d, CHR0, outer);
            mmc1_write(d, CHR1, outer);
        }
        mmc1_write(d, PRG, RAM_OFF | (bank & 0x0E));
        transfer(d, 0x8000, window);
    }
}

// Hands every 4 KiB CHR bank, in file order, to `transfer` (ppu_read or chr_flash) at $0000.
function each_chr_bank(d, chr_size, transfer)
{
    if (chr_size % 0x1000 != 0 || chr_size > 0x20000)
        throw "MMC1 CHR must be at most 128 KiB in steps of 4 KiB, not " + chr_size;
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_4K_CHR);
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        mmc1_write(d, CHR0, bank);
        transfer(d, 0x0000, 0x1000);
    }
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "MMC1 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x20000)
        throw "MMC1 CHR must be at most 128 KiB in steps of 4 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    each_prg_bank(d, prg_size, cpu_read);
}

function ppu_dump(d, chr_size, id_crc)
{
    each_chr_bank(d, chr_size, ppu_read);
}

// Reads the save RAM in a Read RAM operation and writes it in a Write RAM operation. CHR bit 4
// stays 0 (SNROM's RAM on). 8 KiB: CHR bit 3 = 1, SOROM's second chip, the one with the battery
// (elsewhere bit 3 reaches no RAM line). 16 KiB: both 8 KiB pages in page order, SOROM's chip 0
// (no battery) first, bit 3 or bit 4 picking the page (SOROM, SZROM). 32 KiB: SXROM's four
// pages from bits 3-2.
function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000 && ram_size != 0x4000 && ram_size != 0x8000)
        throw "MMC1 save RAM must be 8, 16 or 32 KiB, not " + ram_size;
    local pages = ram_size / 0x2000;
    mmc1_reset(d);
    mmc1_write(d, CONTROL, CONTROL_4K_CHR);
    mmc1_write(d, PRG, 0);
    for (local page = 0; page < pages; page++) {
        local select = pages == 1 ? 0x08 : pages == 2 ? (page << 3) | (page << 4) : page << 2;
        mmc1_write(d, CHR0, select);
        mmc1_write(d, CHR1, select);
        ram_read_write(d, 0x6000, 0x2000);
    }
    mmc1_write(d, PRG, RAM_OFF);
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
