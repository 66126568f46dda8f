// The Cony/Yoko ASIC, shared by the scripts of mappers 83 and 264, which load it with
// load_helper. Not a mapper script: no number, no entry functions. `at` is the table of the
// board's register addresses: { mode, chr } (the PRG base is at $8000 on both).

// Every 16 KiB bank through the base register in the NROM-128 mode ($08: V mirroring, no ROM at
// $6000, IRQ off). Bits 5-0 of the bank number are PRG A19-A14 on every board; bits 7-6 are
// PRG A21-A20 where the base is eight PRG lines.
function cony_prg_dump(d, at, prg_size)
{
    cpu_write(d, at.mode, 0x08);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

// 2 KiB CHR banks from registers 0, 1, 6 and 7 (PPU A10 passes): 8 KiB a time.
function cony_chr_dump_2k(d, at, chr_size)
{
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, at.chr, bank, at.chr + 1, bank + 1, at.chr + 6, bank + 2, at.chr + 7, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// 1 KiB CHR banks; each 256 KiB block is chosen with `outer(block)`, the base value that
// selects it.
function cony_chr_dump_1k(d, at, chr_size, outer)
{
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        if (bank % 256 == 0)
            cpu_write(d, 0x8000, outer(bank / 256));
        local low = bank & 0xFF;
        cpu_write(d, at.chr, low, at.chr + 1, low + 1, at.chr + 2, low + 2, at.chr + 3, low + 3,
                     at.chr + 4, low + 4, at.chr + 5, low + 5, at.chr + 6, low + 6, at.chr + 7, low + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
