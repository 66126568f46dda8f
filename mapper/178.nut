// Mapper 178, Waixing FS305 / Nanjing NJ0430 / GameStar educational: 32 KiB PRG banks up to 32 MiB, CHR RAM, PRG RAM at $6000 in 8 KiB banks
// The dump runs the board in its NROM-256 mode ($4800 = 0): the outer bank at $4802, the inner
// at $4801, written last (one report has the bank taken only on that write). The save is read
// one 8 KiB bank at a time through $4803.

const BANK = 0x8000;
const RAM_BANK = 0x2000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x2000000 || prg_size % BANK != 0)
        throw "Mapper 178 PRG must be 32 KiB to 32 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 178 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    cpu_write(d, 0x4800, 0x00);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        cpu_write(d, 0x4802, bank >> 2, 0x4801, (bank & 3) << 1);
        cpu_read(d, 0x8000, BANK);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000 && ram_size != 0x4000 && ram_size != 0x8000)
        throw "Mapper 178 PRG RAM must be 8, 16 or 32 KiB, not " + ram_size;
    for (local bank = 0; bank < ram_size / RAM_BANK; bank++) {
        cpu_write(d, 0x4803, bank);
        ram_read_write(d, 0x6000, RAM_BANK);
    }
}
