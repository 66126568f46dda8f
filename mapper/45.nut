// Mapper 45, GA23C MMC3-clone multicarts: PRG up to 8 MiB in 512 KiB blocks, CHR ROM up to 4 MiB in 256 KiB blocks (or CHR RAM); every game of the cart
// Four outer registers at $6000 take the writes in turn; $6001 clears them, unlocks them and
// points back at the first, so every block starts with it (a menu may have locked them). Each
// block is then read through the MMC3 with all of its bank bits passing: PRG-AND 512 KiB,
// CHR-AND 256 KiB.

load_helper("mmc3.nut");

const PRG_BLOCK = 0x80000;
const CHR_BLOCK = 0x40000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x800000 || prg_size % 0x4000 != 0)
        throw "Mapper 45 PRG must be 32 KiB to 8 MiB in steps of 16 KiB, not " + prg_size;
    if (prg_size > PRG_BLOCK && prg_size % PRG_BLOCK != 0)
        throw "Mapper 45 PRG above 512 KiB must be whole blocks of 512 KiB, not " + prg_size;
    if (chr_size % 0x2000 != 0 || chr_size > 0x400000)
        throw "Mapper 45 CHR must be at most 4 MiB in steps of 8 KiB, not " + chr_size;
    if (chr_size > CHR_BLOCK && chr_size % CHR_BLOCK != 0)
        throw "Mapper 45 CHR above 256 KiB must be whole blocks of 256 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// Registers #0-#3 from the first, unlocked.
function outer(d, chr_or, prg_or, chr_and, prg_and)
{
    cpu_write(d, 0x6001, 0, 0x6000, chr_or, 0x6000, prg_or, 0x6000, chr_and, 0x6000, prg_and);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    local block_size = prg_size < PRG_BLOCK ? prg_size : PRG_BLOCK;
    for (local block = 0; block < prg_size / block_size; block++) {
        outer(d, 0x00, (block & 3) << 6, 0x0F | ((block >> 2) & 3) << 6, 0x80);
        for (local bank = 0; bank < block_size / 0x2000; bank += 2) {
            mmc3_select_prg(d, bank);
            cpu_read(d, 0x8000, 0x4000);
        }
    }
    cpu_write(d, 0x6001, 0);
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x8000, chr_size);
    local block_size = chr_size < CHR_BLOCK ? chr_size : CHR_BLOCK;
    for (local block = 0; block < chr_size / block_size; block++) {
        outer(d, 0x00, 0x00, 0x0F | (block & 3) << 4 | ((block >> 2) & 3) << 6, 0x80);
        for (local bank = 0; bank < block_size / 0x400; bank += 8) {
            mmc3_select_chr(d, bank);
            ppu_read(d, 0x0000, 0x2000);
        }
    }
    cpu_write(d, 0x6001, 0);
}
