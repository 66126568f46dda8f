// Mapper 33, Taito TC0190: TC0190 and TC0350 boards.
// PRG up to 512 KiB in 8 KiB banks (second-last and last fixed at $C000/$E000; the maximum
// follows from the register width, unchecked), CHR ROM up to 256 KiB, read through the four
// 1 KiB registers at $A000-$A003 (PPU $1000-$1FFF), which avoids the 2 KiB registers whose
// unit is unchecked. No save memory, no flash.

load_helper("taito_tc0190.nut");

function board_sizes(d, prg_size, chr_size)
{
    tc0190_sizes("TC0190", prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    tc0190_cpu_dump(d, "TC0190", prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    tc0190_ppu_dump(d, "TC0190", chr_size);
}
