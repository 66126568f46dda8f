// Mapper 4, MMC3 (TxROM): TBROM, TEROM, TFROM, TGROM, TKROM, TLROM, TNROM, TSROM and their kin.
// PRG 32 KiB to 512 KiB in 8 KiB banks, CHR ROM up to 256 KiB in 1 KiB banks or CHR RAM,
// battery save RAM of 8 KiB at $6000 switched on and off through $A001. MMC6 (HKROM): a save
// size of 1 KiB means the RAM inside the MMC6 at $7000-$73FF, with its own enable bits.
// Flash: rewritable MMC3 boards with PRG and CHR as JEDEC flash chips. The PRG windows are
// 8 KiB and R0's CHR window 2 KiB, so $8555 / $82AA and PPU $0555 / $02AA reach the chips'
// command addresses 0x555 / 0x2AA whatever bank is selected.

load_helper("mmc3.nut");

const BANK_SELECT = 0x8000;
const BANK_DATA = 0x8001;
const RAM_PROTECT = 0xA001;

const PRG_CMD1 = 0x8555;
const PRG_CMD2 = 0x82AA;
const CHR_CMD1 = 0x0555;
const CHR_CMD2 = 0x02AA;

function check_prg(prg_size)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "MMC3 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
}

function check_chr(chr_size)
{
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "MMC3 CHR must be at most 256 KiB in steps of 8 KiB, not " + chr_size;
}

// Called before the dumper is touched (Dump and FLASH): sizes this board cannot hold are
// refused before anything is sent, and before an erase.
function board_sizes(d, prg_size, chr_size)
{
    check_prg(prg_size);
    check_chr(chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_prg(prg_size);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_chr(chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        mmc3_select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function all_zero(bytes)
{
    foreach (b in bytes)
        if (b != 0)
            return false;
    return true;
}

// Whether the board is an MMC6; afterwards $8000 = $20 and $A001 = $80, which switches an
// MMC3's RAM on. With $8000 bit 5 set and $A001 = $80 an MMC6 drives $00 on the lower half of
// its RAM, which it keeps unreadable, so anything else there is an MMC3's RAM. Zeros may still
// be an MMC3's blank RAM: with $A001 = $20 the MMC6 drives $00 on the upper half instead, while
// the MMC3 switches its RAM off. Only on a dumper whose undriven bus reads $00 does that look
// the same too: then a byte written at $7000 reads back on the MMC3 (and is cleared again),
// while the MMC6 keeps that half unwritable.
function is_mmc6(d)
{
    cpu_write(d, BANK_SELECT, 0x20, RAM_PROTECT, 0x80);
    if (!all_zero(cpu_peek(d, 0x7000, 0x200)))
        return false;
    cpu_write(d, RAM_PROTECT, 0x20);
    local upper = cpu_peek(d, 0x7200, 0x200);
    cpu_write(d, RAM_PROTECT, 0x80);
    if (!all_zero(upper))
        return false;
    cpu_write(d, 0x7000, 0xA5);
    if (cpu_peek(d, 0x7000, 1)[0] == 0)
        return true;
    cpu_write(d, 0x7000, 0x00);
    return false;
}

// Reads the save RAM in a Read RAM operation and writes it in a Write RAM operation; the RAM
// is switched on only for the transfer, so a later power cut cannot scribble on it. The size
// must be the board's: 8 KiB read from an MMC6 would be a file of undriven bus, 1 KiB from an
// MMC3 an eighth of its save.
function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x400 && ram_size != 0x2000)
        throw "MMC3 save RAM is 8 KiB (1 KiB inside an MMC6), not " + ram_size;
    local mmc6 = is_mmc6(d);
    if (mmc6 != (ram_size == 0x400)) {
        cpu_write(d, RAM_PROTECT, 0x00, BANK_SELECT, 0x00);
        if (mmc6)
            throw "This is an MMC6 (HKROM): its save is the 1 KiB inside the chip, not 8 KiB";
        throw "No MMC6 answers: an MMC3 board's save RAM is 8 KiB, not 1 KiB";
    }
    if (mmc6) {
        // Both halves readable and writable; afterwards everything off again, $8000 bit 5
        // last (while it is set the chip heeds $A001).
        cpu_write(d, BANK_SELECT, 0x26, RAM_PROTECT, 0xF0);
        ram_read_write(d, 0x7000, ram_size);
        cpu_write(d, RAM_PROTECT, 0x00, BANK_SELECT, 0x06);
        return;
    }
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_PROTECT, 0x00);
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
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        mmc3_select_prg(d, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    check_chr(chr_size);
    flash_configure(d, PRG_CMD1, PRG_CMD2, CHR_CMD1, CHR_CMD2);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        mmc3_select_chr(d, bank);
        chr_flash(d, 0x0000, 0x2000);
    }
}
