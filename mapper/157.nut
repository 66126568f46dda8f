// Mapper 157, Bandai Datach: the Datach Joint ROM System's game cartridges.
// PRG up to 256 KiB in 16 KiB banks (the last fixed at $C000), CHR 8 KiB of RAM.
// Save: the base unit's 256-byte 24C02 EEPROM, through bandai_eeprom.nut (same $800D lines as
// mapper 16). The second, 128-byte EEPROM of Battle Rush (clocked through $8000-$8003) is not
// read. No flash.

load_helper("bandai_eeprom.nut");

const PRG_BANK = 0x8008;
const EEPROM_SIZE = 256;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "Datach PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size != 0)
        throw "the Datach has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, PRG_BANK, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != EEPROM_SIZE)
        throw "the Datach base unit saves in a 256-byte 24C02 EEPROM, not " + ram_size + " bytes";
    eeprom_transfer(d, ram_size, eeprom24_read, eeprom24_write);
}
