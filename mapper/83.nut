// Mapper 83, Cony/Yoko ASIC (submappers 0-3): 16 KiB PRG banks up to 4 MiB, CHR ROM up to 256 KiB in 1 KiB banks, 512 KiB in 2 KiB banks or 1 MiB in 256 KiB blocks; the 32 KiB PRG-NVRAM of submapper 2
// PRG in the NROM-128 mode ($8100 = $08) through the base register at $8000; its bits 5-0 are
// PRG A19-A14 on the 4-in-1 boards (submappers 2 and 3) too. CHR through the registers at
// $8310-$8317: 1 KiB each for up to 256 KiB. 1 MiB of CHR is a 4-in-1 board: each 256 KiB
// block is chosen with the base's bits 5-4 (submapper 2) and 7-6 (submapper 3) alike. 512 KiB is
// either the submapper-1 board (registers 0, 1, 6 and 7 are 2 KiB banks) or a 4-in-1 board;
// the script tells them apart on the CHR itself (see tell_512k). The save is submapper 2's
// 32 KiB, four 8 KiB pages at $6000 chosen with the base's bits 7-6.

load_helper("cony.nut");

registers <- { mode = 0x8100, chr = 0x8310 };

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x400000 || prg_size % 0x4000 != 0)
        throw "Mapper 83 PRG must be 16 KiB to 4 MiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size % 0x2000 != 0
        || (chr_size > 0x40000 && chr_size != 0x80000 && chr_size != 0x100000))
        throw "Mapper 83 CHR must be 8 KiB to 256 KiB in steps of 8 KiB, 512 KiB or 1 MiB, not "
            + chr_size;
    if (chr_size == 0x100000 && prg_size > 0x100000)
        throw "Mapper 83 with 1 MiB of CHR is a 4-in-1 board with at most 1 MiB of PRG, not "
            + prg_size;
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

function same(a, b)
{
    foreach (i, v in a)
        if (v != b[i])
            return false;
    return true;
}

// With registers 0 and 1 both at c, a 4-in-1 board shows 1 KiB bank c twice; the submapper-1
// board shows 2 KiB bank c, whose halves are 1 KiB banks 2c and 2c + 1. With register 1 at
// c ^ 1 the 4-in-1 board shows another bank at $0400, the submapper-1 board the same. Blank or
// repeated banks leave both alike, and the next c is tried. True for the 2 KiB board.
function tell_512k(d)
{
    cpu_write(d, 0x8000, 0x00);
    for (local c = 0; c < 256; c++) {
        cpu_write(d, 0x8310, c, 0x8311, c);
        local both = [ppu_peek(d, 0x0000, 0x400), ppu_peek(d, 0x0400, 0x400)];
        if (!same(both[0], both[1]))
            return true;
        cpu_write(d, 0x8311, c ^ 1);
        if (!same(ppu_peek(d, 0x0400, 0x400), both[1]))
            return false;
    }
    throw "Mapper 83: every 2 KiB of the CHR reads alike at $0000 and $0400 whichever register is "
        + "written: the board's CHR banking cannot be told";
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x4000, chr_size);
    if (chr_size == 0x80000 && tell_512k(d)) {
        cony_chr_dump_2k(d, registers, chr_size);
        return;
    }
    // Bits 5-4 and 7-6 at once: CHR A19-A18 on either 4-in-1 board; the other pair is PRG
    // (submapper 3) or the NVRAM page (submapper 2), which the CHR does not see.
    cony_chr_dump_1k(d, registers, chr_size, function(block) { return block << 4 | block << 6; });
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x8000)
        throw "Mapper 83 keeps a save only on submapper 2: 32 KiB of PRG-NVRAM, not " + ram_size;
    // No ROM at $6000 (mode bit 5 clear).
    cpu_write(d, 0x8100, 0x08);
    for (local page = 0; page < 4; page++) {
        cpu_write(d, 0x8000, page << 6);
        ram_read_write(d, 0x6000, 0x2000);
    }
}
