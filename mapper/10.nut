// Mapper 10, MMC4: FxROM (FJROM, FKROM).
// PRG up to 256 KiB: a 16 KiB bank at $8000 ($A000), the last 16 KiB fixed. CHR ROM up to
// 128 KiB in 4 KiB banks; each window has two registers that a latch picks when the PPU reads
// the $FD / $FE tiles, so both get the same bank and the sweep across them changes nothing.
// Save: battery RAM of up to 8 KiB at $6000 (FKROM), with no enable. No rewritable version.

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x40000 || prg_size % 0x4000 != 0)
        throw "MMC4 PRG must be 16 KiB to 256 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "MMC4 CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
}

// `bank` counts 4 KiB units and starts an 8 KiB window.
function select_chr(d, bank)
{
    cpu_write(d, 0xB000, bank, 0xC000, bank, 0xD000, bank + 1, 0xE000, bank + 1);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xA000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "MMC4 save RAM must be at most 8 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
}
