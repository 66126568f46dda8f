// Mapper 163, Nanjing FC-001: 32 KiB PRG banks up to 2 MiB, CHR RAM, 8 KiB battery RAM at $6000
// $5300 = $04: PRG A16/A15 from $5000 and no D0/D1 swap on the register writes.

load_helper("nanjing.nut");

function board_sizes(d, prg_size, chr_size)
{
    nanjing_check_sizes(163, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    nanjing_dump(d, 163, prg_size, 0x04);
}

function ram_dump(d, ram_size, unused)
{
    nanjing_ram(d, 163, ram_size);
}
