// Mapper 16, Bandai FCG: FCG-1, FCG-2 and LZ93D50 boards (Dragon Ball Z II, SD Gundam Gaiden 2...).
// PRG up to 256 KiB in 16 KiB banks (the last fixed at $C000), CHR ROM up to 256 KiB in 1 KiB
// banks. The FCG-1/2 decode their registers at $6000-$7FFF, the LZ93D50 at $8000-$FFFF; the
// header does not say which, so every bank is written at both.
// Save: the LZ93D50 boards' 24C02 serial EEPROM (256 bytes), through bandai_eeprom.nut.
// No rewritable version is known: no flash.

load_helper("bandai_eeprom.nut");

const FCG_BASE = 0x6000;
const LZ_BASE = 0x8000;
const PRG_BANK = 8;
const EEPROM_SIZE = 256;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "Bandai FCG PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "Bandai FCG CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function select_prg(d, bank)
{
    cpu_write(d, FCG_BASE + PRG_BANK, bank, LZ_BASE + PRG_BANK, bank);
}

// Registers 0-7 hold the 1 KiB CHR banks for PPU $0000-$1FFF; `bank` starts an 8 KiB window.
function select_chr(d, bank)
{
    for (local half = 0; half < 8; half += 4)
        cpu_write(d, FCG_BASE + half, bank + half, LZ_BASE + half, bank + half,
                     FCG_BASE + half + 1, bank + half + 1, LZ_BASE + half + 1, bank + half + 1,
                     FCG_BASE + half + 2, bank + half + 2, LZ_BASE + half + 2, bank + half + 2,
                     FCG_BASE + half + 3, bank + half + 3, LZ_BASE + half + 3, bank + half + 3);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != EEPROM_SIZE)
        throw "Bandai FCG saves are a 256-byte 24C02 EEPROM (128 bytes: mapper 159), not " +
              ram_size + " bytes";
    eeprom_transfer(d, ram_size, eeprom24_read, eeprom24_write);
}
