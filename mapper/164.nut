// Mapper 164, Dongda PEC-9588 / Yancheng cy2000-3: 32 KiB PRG banks up to 2 MiB, CHR RAM
// The dump runs the board in its 32 KiB mode ($5000 bit 4): PRG A18-A15 in $5000 bits 3-0,
// A20-A19 in $5100. The 93C66 EEPROM save is not read: its protocol is not known well enough.

const BANK = 0x8000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x200000 || prg_size % BANK != 0)
        throw "Mapper 164 PRG must be 32 KiB to 2 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 164 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        cpu_write(d, 0x5000, 0x10 | (bank & 0x0F), 0x5100, (bank >> 4) & 3);
        cpu_read(d, 0x8000, BANK);
    }
    cpu_write(d, 0x5000, 0x00, 0x5100, 0x00);
}
