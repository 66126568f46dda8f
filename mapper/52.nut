// Mapper 52, Realtec 8213 and similar MMC3 multicarts (submapper 0): PRG up to 1 MiB and CHR ROM up to 1 MiB in 128 KiB blocks; every game of the cart
// The outer register sits at $6000-$7FFF and loads only while the MMC3's RAM is enabled and
// writable ($A001 = $80). Each block is taken in the register's 128 KiB modes (bit 3 for PRG,
// bit 6 for CHR) and read through the MMC3 as usual. Bit 2 is PRG and CHR A19 at once, so it is
// set in both loops. Bit 7 (lock) is never written; a menu that ran before the dump may have
// locked it, which a power cycle clears.

load_helper("mmc3.nut");

const BLOCK = 0x20000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BLOCK || prg_size > 0x100000 || prg_size % BLOCK != 0)
        throw "Mapper 52 PRG must be 128 KiB to 1 MiB in steps of 128 KiB, not " + prg_size;
    if (chr_size < BLOCK || chr_size > 0x100000 || chr_size % BLOCK != 0)
        throw "Mapper 52 CHR must be 128 KiB to 1 MiB in steps of 128 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, BLOCK);
    cpu_write(d, 0xA001, 0x80);
    for (local block = 0; block < prg_size / BLOCK; block++) {
        cpu_write(d, 0x6000, 0x08 | (block & 7));
        for (local bank = 0; bank < BLOCK / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    cpu_write(d, 0x6000, 0x00, 0xA001, 0x40);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(BLOCK, chr_size);
    cpu_write(d, 0xA001, 0x80);
    for (local block = 0; block < chr_size / BLOCK; block++) {
        cpu_write(d, 0x6000, 0x40 | (block & 3) << 4 | ((block >> 2) & 1) << 2);
        for (local bank = 0; bank < BLOCK / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    cpu_write(d, 0x6000, 0x00, 0xA001, 0x40);
}
