// The 32 KiB PRG banking of the Nanjing / Waixing FS304 family, shared by 162 and 163, which load
// this file with load_helper (see mapper/README.md). Not a mapper script: no number, no entry
// functions. $5300 picks where PRG A16/A15 come from; with the value each board's caller gives,
// $5000 bits 3-0 are PRG A18-A15 and $5200 bits 1-0 A20-A19. CHR is RAM, the save 8 KiB at
// $6000 without an enable.

const NANJING_BANK = 0x8000;

function nanjing_check_sizes(mapper, prg_size, chr_size)
{
    if (prg_size < NANJING_BANK || prg_size > 0x200000 || prg_size % NANJING_BANK != 0)
        throw "Mapper " + mapper + " PRG must be 32 KiB to 2 MiB in steps of 32 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper " + mapper + " has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

// Bit 7 of $5000 (the automatic CHR RAM switch) stays 0.
function nanjing_dump(d, mapper, prg_size, mode)
{
    nanjing_check_sizes(mapper, prg_size, 0);
    cpu_write(d, 0x5300, mode);
    for (local bank = 0; bank < prg_size / NANJING_BANK; bank++) {
        cpu_write(d, 0x5000, bank & 0x0F, 0x5200, (bank >> 4) & 3);
        cpu_read(d, 0x8000, NANJING_BANK);
    }
}

function nanjing_ram(d, mapper, ram_size)
{
    if (ram_size != 0x2000)
        throw "Mapper " + mapper + " save RAM is 8 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
}
