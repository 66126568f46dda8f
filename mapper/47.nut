// Mapper 47, NES-QJ: Super Spike V'Ball + Nintendo World Cup, MMC3 with a one-bit outer latch.
// Two blocks of 128 KiB PRG + 128 KiB CHR, each a whole MMC3 game; the latch (PRG A17 and CHR
// A17) is loaded by a write to $6000 while the MMC3's $A001 has the RAM on and writable
// ($80), and is never read ($6000-$7FFF is not touched otherwise). No save RAM, no rewritable
// version.

load_helper("mmc3.nut");

const RAM_PROTECT = 0xA001;
const LATCH = 0x6000;
const BLOCK = 0x20000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "NES-QJ PRG must be 32 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "NES-QJ CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function select_block(d, block)
{
    cpu_write(d, RAM_PROTECT, 0x80, LATCH, block, RAM_PROTECT, 0x40);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local start = 0; start < prg_size; start += BLOCK) {
        select_block(d, start / BLOCK);
        local size = prg_size - start < BLOCK ? prg_size - start : BLOCK;
        for (local bank = 0; bank < size / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    select_block(d, 0);
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x8000, chr_size);
    for (local start = 0; start < chr_size; start += BLOCK) {
        select_block(d, start / BLOCK);
        local size = chr_size - start < BLOCK ? chr_size - start : BLOCK;
        for (local bank = 0; bank < size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    select_block(d, 0);
}
