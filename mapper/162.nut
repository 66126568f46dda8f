// Mapper 162, Waixing FS304 (and some Nanjing games): 32 KiB PRG banks up to 2 MiB, CHR RAM, 8 KiB battery RAM at $6000
// $5300 = $05: PRG A16 from $5000 bit 1 and A15 from $5000 bit 0.

load_helper("nanjing.nut");

function board_sizes(d, prg_size, chr_size)
{
    nanjing_check_sizes(162, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    nanjing_dump(d, 162, prg_size, 0x05);
}

function ram_dump(d, ram_size, unused)
{
    nanjing_ram(d, 162, ram_size);
}
