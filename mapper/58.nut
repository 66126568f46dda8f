// Mapper 58, NROM/CNROM-style multicarts (address latch): PRG up to 128 KiB, CHR up to 64 KiB; every game of the cart
// The address of a write to $8000-$FFFF is the register; the data is ignored. A2-A0 pick
// the 16 KiB PRG bank (with A6 = 1, NROM-128 mode), A5-A3 the 8 KiB CHR bank. Each write puts
// the byte the ROM already shows at that address on the bus, so nothing fights the ROM.
// The whole ROM is read, every game of the multicart.

const PRG_BANK = 0x4000;
const CHR_BANK = 0x2000;

function check_sizes(prg_size, chr_size)
{
    if (prg_size < PRG_BANK || prg_size > 0x20000 || prg_size % PRG_BANK != 0)
        throw "Mapper 58 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < CHR_BANK || chr_size > 0x10000 || chr_size % CHR_BANK != 0)
        throw "Mapper 58 CHR must be 8 KiB to 64 KiB in steps of 8 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

// NROM-128 mode ($40) plus the bank bits, written with the byte the ROM shows there.
function select(d, bits)
{
    local address = 0x8040 | bits;
    cpu_write(d, address, cpu_peek(d, address, 1)[0]);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, CHR_BANK);
    for (local bank = 0; bank < prg_size / PRG_BANK; bank++) {
        select(d, bank);
        cpu_read(d, 0x8000, PRG_BANK);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(PRG_BANK, chr_size);
    for (local bank = 0; bank < chr_size / CHR_BANK; bank++) {
        select(d, bank << 3);
        ppu_read(d, 0x0000, CHR_BANK);
    }
}
