// Mapper 37, MMC3 multicart: Super Mario Bros. + Tetris + Nintendo World Cup (PAL).
// A 3-bit latch loaded by a write to $6000 while the MMC3's $A001 has the RAM on and writable
// ($80) shapes PRG into windows of 64 KiB at $00000 (latch 0), 64 KiB at $10000 (latch 3) and
// 128 KiB at $20000 (latch 4), and CHR into two 128 KiB halves (latch 0 / 4); the MMC3 banks
// inside each. The latch is never read ($6000-$7FFF is not touched otherwise); a dumper that
// holds the CIC reset line active keeps it at 0, which shows as repeated windows. PRG 64 KiB to
// 256 KiB, CHR up to 256 KiB. No save RAM, no rewritable version.

load_helper("mmc3.nut");

const RAM_PROTECT = 0xA001;
const LATCH = 0x6000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 0x10000 && prg_size != 0x20000 && prg_size != 0x40000)
        throw "MMC3 multicart PRG must be 64 KiB, 128 KiB or 256 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "MMC3 multicart CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function select_latch(d, value)
{
    cpu_write(d, RAM_PROTECT, 0x80, LATCH, value, RAM_PROTECT, 0x40);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    // [latch, 8 KiB banks] in image order
    local windows = [[0, 8], [3, 8], [4, 16]];
    local done = 0;
    foreach (w in windows) {
        if (done >= prg_size)
            break;
        select_latch(d, w[0]);
        for (local bank = 0; bank < w[1]; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
        done += w[1] * 0x2000;
    }
    select_latch(d, 0);
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x10000, chr_size);
    for (local start = 0; start < chr_size; start += 0x20000) {
        select_latch(d, start == 0 ? 0 : 4);
        local size = chr_size - start < 0x20000 ? chr_size - start : 0x20000;
        for (local bank = 0; bank < size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    select_latch(d, 0);
}
