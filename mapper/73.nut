// Mapper 73, VRC3: Konami VRC3 (Salamander).
// PRG up to 128 KiB in 16 KiB banks ($F000 for $8000; the last 16 KiB fixed), 8 KiB CHR RAM.
// Save: RAM of up to 8 KiB at $6000 when fitted, with no enable. No rewritable version.

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "VRC3 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size != 0)
        throw "VRC3 boards have CHR RAM, not " + chr_size + " bytes of CHR ROM";
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xF000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "VRC3 save RAM must be at most 8 KiB, not " + ram_size;
    ram_read_write(d, 0x6000, ram_size);
}
