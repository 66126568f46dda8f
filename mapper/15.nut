// Mapper 15, K-1029 / K-1030P (100-in-1 / 168-in-1 Contra Function 16): PRG up to 1 MiB in 16 KiB banks, CHR RAM; every game
// A write to $8000-$FFFF takes the mode from address bits A1-A0 and the bank from its data.
// The dump uses NROM-128 mode (A1-A0 = 3): each bank number goes to an address with A1-A0 = 3
// that holds the same byte in the visible 16 KiB (or a byte with every bit of it), so a bus
// conflict cannot change it; the window is looked at anew after every switch. The whole ROM
// is read, every game of the cart.

const BANK = 0x4000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x100000 || prg_size % BANK != 0)
        throw "Mapper 15 PRG must be 16 KiB to 1 MiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 15 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// The first address in $8000-$BFFF with A1-A0 = 3 that lets `value` through a bus conflict.
function mode3_address(d, value)
{
    local cover = -1;
    foreach (i, b in cpu_peek(d, 0x8000, BANK)) {
        if ((i & 3) != 3)
            continue;
        if (b == value)
            return 0x8000 + i;
        if (cover < 0 && (b & value) == value)
            cover = 0x8000 + i;
    }
    if (cover < 0)
        throw "No ROM byte at an address ending in 3 has every bit of bank value " + value
            + ", so no write can select that bank in NROM-128 mode";
    return cover;
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    for (local bank = 0; bank < prg_size / BANK; bank++) {
        cpu_write(d, mode3_address(d, bank), bank);
        cpu_read(d, 0x8000, BANK);
    }
}
