// Mapper 21, VRC4: VRC4a and VRC4c (Konami).
// PRG up to 256 KiB in 8 KiB banks ($8000 and $A000 switchable, in swap mode 0), CHR ROM up to
// 512 KiB in 1 KiB banks, each written as a low 4 and a high 5 bits.
// Each register is written at the address that reaches it on every wiring of this number:
// index bit 0 sets address bits $042, index bit 1 sets $084.
// Save: VRC4 battery RAM at $6000-$6FFF (2 KiB chips mirror) or the 8 KiB board's $6000-$7FFF,
// switched on with $9000.2 bit 0 only for the transfer.
// No rewritable version.

load_helper("vrc2_4.nut");

// Name for the messages, the address bits of index bits 0 and 1, the CHR maximum, the CHR shift.
vrc <- vrc24_board("VRC4", 0x042, 0x084, 0x80000, 0);

function board_sizes(d, prg_size, chr_size)
{
    vrc24_sizes(vrc, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    vrc24_cpu_dump(d, vrc, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    vrc24_ppu_dump(d, vrc, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    vrc24_ram_dump(d, vrc, ram_size);
}
