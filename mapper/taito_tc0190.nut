// Taito TC0190 / TC0690, shared by 33 and 48, which load this file with load_helper (see
// mapper/README.md). Not a mapper script: no number, no entry functions.
// The two read the same way; only the name in their messages differs, passed as `name`.
// PRG through $8000 (bits 5-0 the 8 KiB bank; on the TC0190 bit 6, mirroring, stays 0); CHR
// through the four 1 KiB registers at $A000-$A003 (PPU $1000-$1FFF), which avoids the 2 KiB
// registers whose unit is unchecked.

function tc0190_sizes(name, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x80000)
        throw name + " PRG must be 16 KiB to 512 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x40000)
        throw name + " CHR must be at most 256 KiB in 4 KiB steps, not " + chr_size;
}

function tc0190_cpu_dump(d, name, prg_size)
{
    tc0190_sizes(name, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function tc0190_ppu_dump(d, name, chr_size)
{
    tc0190_sizes(name, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, 0xA000, bank, 0xA001, bank + 1, 0xA002, bank + 2, 0xA003, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}
