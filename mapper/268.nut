// Mapper 268, AA6023 / SMD132 / SMD133 (COOLBOY and MINDKIDS, submappers 0 and 1): an MMC3 with PRG up to 32 MiB in 128 KiB blocks, CHR RAM, 8 KiB work RAM at $6000; every game of the cart
// The outer registers sit at $6000-$6005 on the COOLBOY and at $5000-$5005 on the MINDKIDS
// wiring; each block is set at both places with the MMC3's RAM off ($A001 = 0), where a write
// to the other place changes nothing. The offsets then give PRG A24-A17 and the MMC3 only
// A16-A13. A lockout set by the cart's own code holds until reset: power the cart off and on
// before the dump if every block reads the same.

load_helper("mmc3.nut");

const BLOCK = 0x20000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x2000000 || prg_size % 0x4000 != 0)
        throw "Mapper 268 PRG must be 32 KiB to 32 MiB in steps of 16 KiB, not " + prg_size;
    if (prg_size > BLOCK && prg_size % BLOCK != 0)
        throw "Mapper 268 PRG above 128 KiB must be whole blocks of 128 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 268 (COOLBOY / MINDKIDS) has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// Outer registers +0, +1, +3 at both bases; MMC3 mode, no lockout.
function outer(d, r0, r1)
{
    foreach (at in [0x6000, 0x5000])
        cpu_write(d, at + 3, 0x00, at, r0, at + 1, r1);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    cpu_write(d, 0xA001, 0x00);
    local block_size = prg_size < BLOCK ? prg_size : BLOCK;
    for (local block = 0; block < prg_size / block_size; block++) {
        outer(d, 0x40 | (block & 7) | ((block >> 6) & 3) << 4,
                 0x80 | ((block >> 3) & 1) << 4 | ((block >> 5) & 1) << 3 | ((block >> 4) & 1) << 2);
        for (local bank = 0; bank < block_size / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    outer(d, 0x00, 0x00);
}

// A save write would also land in the COOLBOY's registers at $6000-$6005: with the RAM off the
// lockout is set first (at both bases); it holds until the next reset (the dumper's INIT at
// the start of the next operation). A read needs none of it.
function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 268 work RAM is 8 KiB, not " + ram_size;
    cpu_write(d, 0xA001, 0x00);
    if (ram_writing)
        cpu_write(d, 0x6003, 0x80, 0x5003, 0x80);
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xA001, 0x00);
}
