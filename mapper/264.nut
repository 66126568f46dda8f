// Mapper 264, Yoko (the Cony/Yoko ASIC at shifted addresses, 2-in-1 carts): 16 KiB PRG banks up to 4 MiB, CHR ROM up to 512 KiB in 2 KiB banks
// Mapper 83's chip with CPU A11-A10 where mapper 83 has A9-A8: the mode register is at $8400
// and the CHR registers at $8C10-$8C17 (a write at $8310 does nothing here). PRG in the
// NROM-128 mode through the base register at $8000; CHR as on mapper 83's submapper 1, 2 KiB
// banks from registers 0, 1, 6 and 7.

load_helper("cony.nut");

registers <- { mode = 0x8400, chr = 0x8C10 };

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x400000 || prg_size % 0x4000 != 0)
        throw "Mapper 264 PRG must be 16 KiB to 4 MiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x80000 || chr_size % 0x2000 != 0)
        throw "Mapper 264 CHR must be 8 KiB to 512 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    cony_prg_dump(d, registers, prg_size);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x4000, chr_size);
    cony_chr_dump_2k(d, registers, chr_size);
}
