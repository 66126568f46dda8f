// Mapper 188, Bandai Karaoke Studio: Karaoke Studio and its expansion cartridges.
// PRG: the game's own ROM (up to 128 KiB, the last 16 KiB fixed at $C000), then, in a 256 KiB
// image, the 128 KiB expansion cartridge; both in 16 KiB banks at $8000 through a latch with
// bus conflicts (bit 4 = 1 the game's ROM, 0 the expansion). CHR is 8 KiB of RAM.
// No save memory, no flash.

const GAME_ROM = 0x10;
// Bits 7-5 do not matter for a dump: every byte of the fixed bank whose bits 4-0 equal the
// wanted value can take the write.
fixed_bank <- null;

function select_prg(d, value)
{
    if (fixed_bank == null)
        fixed_bank = cpu_peek(d, 0xC000, 0x4000);
    local spare = -1;
    foreach (offset, v in fixed_bank) {
        if ((v & 0x1F) == value) {
            cpu_write(d, 0xC000 + offset, v);
            return;
        }
        if (spare < 0 && (v & value & 0x1F) == value)
            spare = offset;
    }
    if (spare < 0)
        throw "no byte in the fixed bank lets bank value " + value + " through the bus conflict";
    cpu_write(d, 0xC000 + spare, value);
}

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000 ||
        (prg_size > 0x20000 && prg_size != 0x40000))
        throw "Karaoke Studio PRG must be up to 128 KiB, or 256 KiB with the expansion, not " +
              prg_size;
    if (chr_size != 0)
        throw "Karaoke Studio has CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

// An absent expansion cartridge leaves the bus undriven: every byte alike, or each the high
// byte of its own address.
function check_expansion(d)
{
    local sample = cpu_peek(d, 0x8000, 0x200);
    local alike = true, address_bytes = true;
    foreach (i, v in sample) {
        alike = alike && v == sample[0];
        address_bytes = address_bytes && v == ((0x8000 + i) >> 8);
    }
    if (alike || address_bytes)
        throw "no expansion cartridge answers (its half reads as open bus): dump 128 KiB";
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    local game = prg_size > 0x20000 ? 0x20000 : prg_size;
    for (local bank = 0; bank < game / 0x4000; bank++) {
        select_prg(d, GAME_ROM | bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    for (local bank = 0; bank < (prg_size - game) / 0x4000; bank++) {
        select_prg(d, bank);
        if (bank == 0)
            check_expansion(d);
        cpu_read(d, 0x8000, 0x4000);
    }
}
