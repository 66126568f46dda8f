// Mapper 83, Cony/Yoko ASIC (submappers 0 and 1): 16 KiB PRG banks up to 4 MiB, CHR ROM up to 256 KiB in 1 KiB banks or 512 KiB in 2 KiB banks
// PRG in the NROM-128 mode ($8100 = $08) through the base register at $8000. CHR through the
// registers at $8310-$8317: 1 KiB each for up to 256 KiB; 512 KiB of CHR is the submapper-1
// board, whose registers 0, 1, 6 and 7 are 2 KiB banks. Submappers 2 and 3 (outer CHR bits,
// PRG-NVRAM) and mapper 264 are not handled.

function check_sizes(prg_size, chr_size)
{
    if (prg_size < 0x4000 || prg_size > 0x400000 || prg_size % 0x4000 != 0)
        throw "Mapper 83 PRG must be 16 KiB to 4 MiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size % 0x2000 != 0 || (chr_size > 0x40000 && chr_size != 0x80000))
        throw "Mapper 83 CHR must be 8 KiB to 256 KiB in steps of 8 KiB, or 512 KiB, not " + chr_size;
}

function board_sizes(d, prg_size, chr_size)
{
    check_sizes(prg_size, chr_size);
}

function cpu_dump(d, prg_size, id_crc)
{
    check_sizes(prg_size, 0x2000);
    cpu_write(d, 0x8100, 0x08);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    check_sizes(0x4000, chr_size);
    if (chr_size == 0x80000) {
        for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
            cpu_write(d, 0x8310, bank, 0x8311, bank + 1, 0x8316, bank + 2, 0x8317, bank + 3);
            ppu_read(d, 0x0000, 0x2000);
        }
        return;
    }
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        cpu_write(d, 0x8310, bank, 0x8311, bank + 1, 0x8312, bank + 2, 0x8313, bank + 3,
                     0x8314, bank + 4, 0x8315, bank + 5, 0x8316, bank + 6, 0x8317, bank + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
