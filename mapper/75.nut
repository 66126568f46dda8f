// Mapper 75, VRC1: Konami VRC1 and its Jaleco kin.
// PRG up to 128 KiB in 8 KiB banks ($8000, $A000, $C000; the last 8 KiB fixed), CHR ROM up to
// 128 KiB in two 4 KiB banks: low bits in $E000 / $F000, bit 4 of each in $9000 bits 1 / 2
// (bit 0 of $9000 is mirroring, left vertical). No save RAM, no rewritable version.

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x20000 || prg_size % 0x4000 != 0)
        throw "VRC1 PRG must be 16 KiB to 128 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x20000 || chr_size % 0x2000 != 0)
        throw "VRC1 CHR must be up to 128 KiB in steps of 8 KiB, not " + chr_size;
}

// `bank` counts 4 KiB units and starts an 8 KiB window.
function select_chr(d, bank)
{
    local high = ((bank >> 4) << 1) | (((bank + 1) >> 4) << 2);
    cpu_write(d, 0x9000, high, 0xE000, bank & 0x0F, 0xF000, (bank + 1) & 0x0F);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0x8000, bank, 0xA000, bank + 1);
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
