// Mapper 105, NES-EVENT: Nintendo World Championships 1990, MMC1 with a start-up lock and a timer.
// PRG is two 128 KiB EPROMs: ROM 0 in 32 KiB banks (CHR register bits 2-1, bit 3 = 0), ROM 1 in
// ordinary MMC1 16 KiB banks (bit 3 = 1). After power-on the board shows the first 32 KiB of
// ROM 0 until CHR register bit 4 has been written 0 and then 1; bit 4 stays 1 afterwards, which
// holds the timer at 0. If the dumper holds the CIC reset line active the lock may never
// release: ROM 0 banks 1-3 that all read like the locked view fail the dump. 8 KiB CHR RAM, 8 KiB
// work RAM without a battery: no save. No rewritable version.

const CONTROL = 0x8000;
const CHR0 = 0xA000;
const PRG = 0xE000;
const ROM_SIZE = 0x20000;
const TIMER_HELD = 0x10;
const ROM1 = 0x08;

load_helper("mmc1.nut");

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size != 2 * ROM_SIZE)
        throw "NES-EVENT PRG is two 128 KiB EPROMs (256 KiB), not " + prg_size;
    if (chr_size != 0)
        throw "NES-EVENT has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function same(a, b)
{
    if (a.len() != b.len())
        return false;
    foreach (i, v in a)
        if (v != b[i])
            return false;
    return true;
}

// ROM 0 in 32 KiB PRG mode, where the MMC1's PRG A14 is the CPU's own whatever $E000 holds
// (written all the same, as every register the dump runs under); each bank is read once and
// kept. A lock that never released shows the first 32 KiB for every
// bank; one bank equal to it may be a repeated bank, all three cannot.
function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    mmc1_reset(d);
    mmc1_write(d, CONTROL, 0x00); // 32 KiB PRG mode, 8 KiB CHR mode
    mmc1_write(d, PRG, 0x00);
    local locked = cpu_peek(d, 0x8000, 0x8000);
    mmc1_write(d, CHR0, 0x00);
    mmc1_write(d, CHR0, TIMER_HELD);
    local like_locked = 0;
    for (local k = 0; k < 4; k++) {
        mmc1_write(d, CHR0, TIMER_HELD | (k << 1));
        local bank = cpu_peek(d, 0x8000, 0x8000);
        if (k > 0 && same(bank, locked))
            like_locked++;
        image_put(d, bank);
    }
    if (like_locked == 3)
        throw "NES-EVENT banking stayed locked (ROM 0 banks 1-3 read as bank 0)";
    mmc1_write(d, CHR0, TIMER_HELD | ROM1);
    mmc1_write(d, CONTROL, 0x0C); // PRG mode 3
    for (local n = 0; n < 8; n++) {
        mmc1_write(d, PRG, n);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 2 * ROM_SIZE, chr_size);
}
