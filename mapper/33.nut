// Mapper 33, Taito TC0190: TC0190 and TC0350 boards.
// PRG up to 512 KiB in 8 KiB banks (second-last and last fixed at $C000/$E000; the maximum
// follows from the register width, unchecked), CHR ROM up to 256 KiB, read through the four
// 1 KiB registers at $A000-$A003 (PPU $1000-$1FFF), which avoids the 2 KiB registers whose
// unit is unchecked. No save memory, no flash.

const PRG_8000 = 0x8000; // bits 5-0 the 8 KiB bank; on the TC0190 bit 6 (mirroring) stays 0
const CHR_1000 = 0xA000;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size % 0x4000 != 0 || prg_size > 0x80000)
        throw "TC0190 PRG must be 16 KiB to 512 KiB in 16 KiB steps, not " + prg_size;
    if (chr_size % 0x1000 != 0 || chr_size > 0x40000)
        throw "TC0190 CHR must be at most 256 KiB in 4 KiB steps, not " + chr_size;
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, PRG_8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 4) {
        cpu_write(d, CHR_1000, bank, CHR_1000 + 1, bank + 1, CHR_1000 + 2, bank + 2,
                     CHR_1000 + 3, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
}
