// Mapper 24, VRC6a: Konami VRC6a (Akumajou Densetsu).
// PRG up to 256 KiB: a 16 KiB bank at $8000 ($8000), an 8 KiB bank at $C000 ($C000), the last
// 8 KiB fixed. CHR ROM up to 256 KiB in eight 1 KiB banks ($D000-$D003, $E000-$E003) in the
// PPU mode $B003 = $20 sets. Battery RAM of up to 8 KiB at $6000, switched on with $B003 bit 7
// only for the transfer. No rewritable version.

load_helper("vrc6.nut");

// CHR banks 0-7 are written at these addresses.
vrc6 <- vrc6_board("VRC6a", [0xD000, 0xD001, 0xD002, 0xD003, 0xE000, 0xE001, 0xE002, 0xE003]);

function board_sizes(d, prg_size, chr_size)
{
    vrc6_sizes(vrc6, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    vrc6_cpu_dump(d, vrc6, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    vrc6_ppu_dump(d, vrc6, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    vrc6_ram_dump(d, vrc6, ram_size);
}
