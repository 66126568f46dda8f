// Mapper 25, VRC2/VRC4: VRC2c, VRC4b and VRC4d (Konami).
// PRG up to 256 KiB in 8 KiB banks ($8000 and $A000 switchable, in swap mode 0), CHR ROM up to
// 512 KiB (VRC2: 256 KiB) in 1 KiB banks, each written as a low nibble and a high part.
// Each register is written at the address that reaches it on every wiring of this number:
// index bit 0 sets address bits $00A, index bit 1 sets $005.
// Save: battery RAM at $6000 (VRC4: $6000-$6FFF, 8 KiB with the extra logic; VRC2c board 351948:
// 8 KiB without an enable), switched on with $9000.2 bit 0 only for the transfer.
// No rewritable version.

load_helper("vrc2_4.nut");

// Name for the messages, the address bits of index bits 0 and 1, the CHR maximum, the CHR shift.
vrc <- vrc24_board("VRC2/VRC4", 0x00A, 0x005, 0x80000, 0);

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
