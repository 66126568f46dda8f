// Mapper 79, NINA-03/06: AVE's boards with the latch at $4100 (mirrors wherever A8 is set in
// $4100-$5FFF): bit 3 the 32 KiB PRG bank, bits 2-0 the 8 KiB CHR bank. PRG and CHR up to
// 64 KiB. The latch is below $8000: no bus conflicts. No save memory, no rewritable version.

// Called before the dumper is touched: sizes this board cannot hold are refused before
// anything is sent.
function board_sizes(d, prg_size, chr_size)
{
    if (prg_size < 0x8000 || prg_size > 0x10000 || prg_size % 0x8000 != 0)
        throw "NINA-03/06 PRG must be 32 KiB to 64 KiB in steps of 32 KiB, not " + prg_size;
    if (chr_size < 0x2000 || chr_size > 0x10000 || chr_size % 0x2000 != 0)
        throw "NINA-03/06 CHR must be 8 KiB to 64 KiB in steps of 8 KiB, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x4100, bank << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x4100, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
