// Mapper 52, Realtec 8213 and similar MMC3 multicarts (submappers 0, 13 and 14): PRG up to 1 MiB and CHR ROM up to 1 MiB in 128 KiB blocks; every game of the cart
// The outer register sits at $6000-$7FFF and loads only while the MMC3's RAM is enabled and
// writable ($A001 = $80). Each block is taken in the register's 128 KiB modes (bit 3 for PRG,
// bit 6 for CHR) and read through the MMC3 as usual. Bit 2 is PRG and CHR A19 at once, so it is
// set in both loops. Bit 7 (lock) is never written; a menu that ran before the dump may have
// locked it, which a power cycle clears.
// The PRG bits are the same on every submapper. Submapper 13's CHR RAM shows only while bits 1-0
// are both 1, which the CHR loop never writes. Submapper 14 (AB892) takes CHR A19-A18 from bits
// 2-1 and shows its CHR RAM at bit 5, where submapper 0 has CHR A18: above 256 KiB of CHR the
// script looks for that RAM first (two bytes written through PPU $0000 and read back).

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

// Bit 5 set: CHR A18 on submapper 0, the CHR RAM on the AB892. Only RAM keeps both patterns.
function ab892_ram_answers(d)
{
    cpu_write(d, 0x6000, 0x60);
    foreach (pattern in [[0x5A, 0xA5], [0xA5, 0x5A]]) {
        ppu_write(d, 0x0000, pattern[0], 0x0001, pattern[1]);
        local back = ppu_peek(d, 0x0000, 2);
        if (back[0] != pattern[0] || back[1] != pattern[1])
            return false;
    }
    return true;
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(BLOCK, chr_size);
    cpu_write(d, 0xA001, 0x80);
    local ab892 = chr_size > 2 * BLOCK && ab892_ram_answers(d);
    if (ab892)
        print("Mapper 52: CHR RAM at register bit 5: an AB892 board (submapper 14)");
    for (local block = 0; block < chr_size / BLOCK; block++) {
        if (ab892)
            cpu_write(d, 0x6000, 0x40 | (block & 1) << 4 | ((block >> 1) & 3) << 1);
        else
            cpu_write(d, 0x6000, 0x40 | (block & 3) << 4 | ((block >> 2) & 1) << 2);
        for (local bank = 0; bank < BLOCK / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    cpu_write(d, 0x6000, 0x00, 0xA001, 0x40);
}
