// Mapper 241, BxROM with 8 KiB WRAM (Hengge Dianzi, educational carts): 32 KiB PRG banks up to 8 MiB, CHR RAM, save at $6000
// Bank numbers go where the visible 32 KiB hold the same byte: no harm without bus conflicts,
// and right on a board that has them.

load_helper("bus_conflicts.nut");

const BANK = 0x8000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x800000 || prg_size % BANK != 0)
        throw "Mapper 241 PRG must be 32 KiB to 8 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 241 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        bc_write_scan(d, 0x8000, BANK, bank & 0xFF);
        cpu_read(d, 0x8000, BANK);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 241 work RAM is 8 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
}
