// Mapper 22, VRC2a: VRC2a (Konami), which drops the low bit of the CHR number.
// PRG up to 256 KiB in 8 KiB banks ($8000 and $A000 switchable), CHR ROM up to 128 KiB in 1 KiB
// banks, written as a low and a high nibble of 4 bits each; the board shifts the written number
// right by one, so bank k is written as k << 1.
// Each register is written at the address that reaches it on every wiring of this number:
// index bit 0 sets address bits $002, index bit 1 sets $001.
// Save: none (VRC2a boards have only a one-bit latch at $6000).
// No rewritable version.

load_helper("vrc2_4.nut");

// Name for the messages, the address bits of index bits 0 and 1, the CHR maximum, the CHR shift.
vrc <- vrc24_board("VRC2a", 0x002, 0x001, 0x20000, 1);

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
