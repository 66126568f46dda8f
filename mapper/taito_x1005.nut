// Taito X1-005, shared by 80 and 207, which load this file with load_helper (see
// mapper/README.md). Not a mapper script: no number, no entry functions.
// The two read the same way; only the CHR ROM maximum differs, passed as `chr_max` (bytes).
// CHR through the 1 KiB registers $7EF2-$7EF5 (PPU $1000-$1FFF); each PRG bank and the RAM key
// are written at both addresses of their pair ($7EFA/$7EFB, $7EF8/$7EF9), which also covers a
// chip that decodes only one of them.

function x1005_sizes(chr_max, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x40000)
        throw "X1-005 PRG must be 16 KiB to 256 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > chr_max)
        throw "X1-005 CHR must be at most " + chr_max / 0x400 + " KiB in 4 KiB steps here, not " +
              chr_size;
}

function x1005_cpu_dump(d, chr_max, prg_size)
{
    x1005_sizes(chr_max, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, 0x7EFA, bank, 0x7EFB, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function x1005_ppu_dump(d, chr_max, chr_size)
{
    x1005_sizes(chr_max, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, 0x7EF2, bank, 0x7EF3, bank + 1, 0x7EF4, bank + 2, 0x7EF5, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}

// The 128 bytes of battery-backed RAM at $7F00-$7F7F, opened by $A3 in $7EF8 only for the
// transfer.
function x1005_ram_dump(d, ram_size)
{
    if (ram_size != 128)
        throw "the X1-005 holds 128 bytes of save RAM, not " + ram_size;
    cpu_write(d, 0x7EF8, 0xA3, 0x7EF9, 0xA3);
    ram_read_write(d, 0x7F00, ram_size);
    cpu_write(d, 0x7EF8, 0x00, 0x7EF9, 0x00);
}
