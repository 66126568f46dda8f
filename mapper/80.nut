// Mapper 80, Taito X1-005: X1-005 boards with the chip's mirroring register.
// PRG up to 256 KiB in 8 KiB banks (the last fixed at $E000), CHR ROM up to 256 KiB in 1 KiB
// banks, read through the 1 KiB registers $7EF2-$7EF5 (PPU $1000-$1FFF). The PRG register
// addresses are unchecked; each is written at both addresses of its pair, which also covers a
// chip that decodes only one of them.
// Save: 128 bytes of battery-backed RAM inside the X1-005 at $7F00-$7F7F, opened by $A3 in
// $7EF8. No flash.

load_helper("taito_x1005.nut");

const CHR_MAX = 0x40000;

function board_sizes(d, prg_size, chr_size)
{
    x1005_sizes(CHR_MAX, prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    x1005_cpu_dump(d, CHR_MAX, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    x1005_ppu_dump(d, CHR_MAX, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    x1005_ram_dump(d, ram_size);
}
