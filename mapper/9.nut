// Mapper 9, MMC2: PxROM (PNROM, PEEOROM).
// PRG up to 128 KiB: an 8 KiB bank at $8000 ($A000), the last three 8 KiB fixed. CHR ROM up to
// 128 KiB in 4 KiB banks; each window has two registers that a latch picks when the PPU reads
// the $FD / $FE tiles, so both get the same bank and the sweep across them changes nothing.
// No save RAM (PlayChoice only), no rewritable version.

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "MMC2 PRG must be 32 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "MMC2 CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
}

// `bank` counts 4 KiB units and starts an 8 KiB window.
function select_chr(d, bank)
{
    cpu_write(d, 0xB000, bank, 0xC000, bank, 0xD000, bank + 1, 0xE000, bank + 1);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, 0xA000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x8000, chr_size);
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
