// Mapper 150, Sachen SA-015 / SA-630 ("74LS374N"): 32 KiB PRG banks up to 128 KiB, 8 KiB CHR banks up to 64 KiB
// Register index at $4100, data at $4101: R5 the PRG bank, R4 bit 0 and R6 the CHR bank.

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x20000 || prg_size % 0x8000 != 0)
        throw "Sachen SA-015 PRG must be 32 KiB to 128 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x10000 || chr_size % 0x2000 != 0)
        throw "Sachen SA-015 CHR must be 8 KiB to 64 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x4100, 5, 0x4101, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x4100, 4, 0x4101, bank >> 2, 0x4100, 6, 0x4101, bank & 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
