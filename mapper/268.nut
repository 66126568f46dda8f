// Mapper 268, AA6023 / SMD132 / SMD133 (COOLBOY, MINDKIDS, GH2009, SMD173C; submappers 0-3): an MMC3 with PRG up to 32 MiB (64 MiB YH2018A) in 128 KiB blocks, CHR RAM or CHR ROM up to 1 MiB, 8 KiB work RAM at $6000; every game of the cart
// The outer registers sit at $6000-$6005 (COOLBOY), $5000-$5005 (MINDKIDS, SMD173C) or
// $7000-$7005 (GH2009); each block is set at all three places with the MMC3's RAM off ($A001 =
// 0), where a write to another place changes nothing. The offsets give PRG A17-A19 and A21-A24,
// the MMC3 A13-A16 and A20 (its R6/R7 hold the bank's low eight bits): A20's offset is the one
// bit that sits elsewhere on submappers 2/3, while A22 goes to both of its places (+1 bit 3 on
// 0/1, bit 1 on 2/3; each is unused by the other layout in MMC3 mode). On the 64 MiB YH2018A
// SC0 (+1 bit 0) picks the first half, SC1 (+3 bit 0) alone the second. A lockout set by the
// cart's own code holds until reset: power the cart off and on before the dump if every block
// reads the same.

load_helper("mmc3.nut");

const BLOCK = 0x20000;
const CHR_BLOCK = 0x40000;
const HALF = 0x2000000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size % 0x4000 != 0 || (prg_size > HALF && prg_size != 2 * HALF))
        throw "Mapper 268 PRG must be 32 KiB to 32 MiB in steps of 16 KiB, or 64 MiB, not " + prg_size;
    if (prg_size > BLOCK && prg_size % BLOCK != 0)
        throw "Mapper 268 PRG above 128 KiB must be whole blocks of 128 KiB, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 4 * CHR_BLOCK)
        throw "Mapper 268 CHR ROM must be at most 1 MiB in steps of 8 KiB, not " + chr_size;
    if (chr_size > CHR_BLOCK && chr_size % CHR_BLOCK != 0)
        throw "Mapper 268 CHR above 256 KiB must be whole blocks of 256 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// Registers +0, +1, +3 at every base, in MMC3 mode without lockout, then +2 (the CHR mask, every
// line passing), +4 (no CHR RAM among the ROM) and +5 (no mega-UNROM).
function outer(d, r0, r1, r3)
{
    foreach (at in [0x6000, 0x5000, 0x7000])
        cpu_write(d, at + 3, r3, at, r0, at + 1, r1, at + 2, 0x70, at + 4, 0x00, at + 5, 0x00);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    cpu_write(d, 0xA001, 0x00);
    local block_size = prg_size < BLOCK ? prg_size : BLOCK;
    for (local block = 0; block < prg_size / block_size; block++) {
        local a22 = (block >> 5) & 1;
        local a25 = (block >> 8) & 1;
        local sc0 = prg_size > HALF && a25 == 0 ? 1 : 0;
        outer(d, 0x40 | (block & 7) | ((block >> 6) & 3) << 4,
                 0xA0 | a22 << 3 | ((block >> 4) & 1) << 2 | a22 << 1 | sc0,
                 a25);
        for (local bank = 0; bank < block_size / 0x2000; bank += 2) {
            mmc3_select_prg(d, ((block << 4) | bank) & 0xFF);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    outer(d, 0x00, 0x00, 0x00);
}

// CHR ROM boards: A17 from the MMC3 (+0 bit 7 clear), A19-A18 from +0 bits 5-4.
function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    cpu_write(d, 0xA001, 0x00);
    local block_size = chr_size < CHR_BLOCK ? chr_size : CHR_BLOCK;
    for (local block = 0; block < chr_size / block_size; block++) {
        outer(d, block << 4, 0x00, 0x00);
        for (local bank = 0; bank < block_size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    outer(d, 0x00, 0x00, 0x00);
}

// A save write would also land in the registers at $6000-$6005 (COOLBOY) or $7000-$7005
// (GH2009): with the RAM off the lockout is set first (at every base); it holds until the next
// reset (the dumper's INIT at the start of the next operation). A read needs none of it.
function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 268 work RAM is 8 KiB, not " + ram_size;
    cpu_write(d, 0xA001, 0x00);
    if (ram_writing)
        cpu_write(d, 0x6003, 0x80, 0x5003, 0x80, 0x7003, 0x80);
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xA001, 0x00);
}
