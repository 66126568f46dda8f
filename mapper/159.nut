// Mapper 159, Bandai LZ93D50 + X24C01: LZ93D50 boards with a 128-byte EEPROM.
// PRG up to 256 KiB in 16 KiB banks (the last fixed at $C000), CHR ROM up to 256 KiB in 1 KiB
// banks, registers at $8000-$FFFF.
// Save: a 128-byte Xicor X24C01 serial EEPROM, through bandai_eeprom.nut, one byte per
// transaction in the game's address order (the .sav order emulators use).
// No rewritable version is known: no flash.

load_helper("bandai_eeprom.nut");

const PRG_BANK = 0x8008;
const CHR_BANK0 = 0x8000;
const EEPROM_SIZE = 128;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "LZ93D50 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x40000)
        throw "LZ93D50 CHR must be at most 256 KiB in 8 KiB steps, not " + chr_size;
}

function select_chr(d, bank)
{
    cpu_write(d, CHR_BANK0, bank, CHR_BANK0 + 1, bank + 1, CHR_BANK0 + 2, bank + 2,
                 CHR_BANK0 + 3, bank + 3, CHR_BANK0 + 4, bank + 4, CHR_BANK0 + 5, bank + 5,
                 CHR_BANK0 + 6, bank + 6, CHR_BANK0 + 7, bank + 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, PRG_BANK, bank);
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
        throw "LZ93D50 + X24C01 saves are a 128-byte EEPROM (256 bytes: mapper 16), not " +
              ram_size + " bytes";
    eeprom_transfer(d, ram_size, x24c01_read, x24c01_write);
}
