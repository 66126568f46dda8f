// Mapper 227, address-latch multicarts (810449-C-A1, N120-72) and FW-01 RPG boards: PRG up to 1 MiB in 16 KiB banks, CHR RAM, FW-01 save at $6000; every game
// The address of a write to $8000-$FFFF is the register. The dump uses NROM-128 mode (A7 = 1,
// A0 = 0) with the 16 KiB bank in p (A2), PP (A4-A3), QQ (A6-A5) and Q (A8); A10, which puts
// solder pads in place of PRG A3-A0, stays 0. Each write puts the byte the ROM already shows at
// its address on the bus. The whole ROM is read, every game of the cart.

const BANK = 0x4000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < BANK || prg_size > 0x100000 || prg_size % BANK != 0)
        throw "Mapper 227 PRG must be 16 KiB to 1 MiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "Mapper 227 has CHR RAM only, not " + chr_size + " bytes of CHR ROM";
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0);
    for (local n = 0; n < prg_size / BANK; n++) {
        local a = 0x8080 | (n & 1) << 2 | ((n >> 1) & 3) << 3 | ((n >> 3) & 3) << 5
            | ((n >> 5) & 1) << 8;
        cpu_write(d, a, cpu_peek(d, a, 1)[0]);
        cpu_read(d, 0x8000, BANK);
    }
}

// FW-01 boards: 8 KiB of battery RAM at $6000.
function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Mapper 227 (FW-01) save RAM is 8 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
}
