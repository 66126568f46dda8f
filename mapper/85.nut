// Mapper 85, VRC7: Konami VRC7a (Lagrange Point, register select on A4) and VRC7b (A3).
// PRG up to 512 KiB in 8 KiB banks ($8000, $8018 for $8000 and $A000; the last 8 KiB fixed),
// CHR ROM up to 256 KiB in 1 KiB banks ($A000, $A018 ... $D000, $D018). The second register of
// each block is written at $x018, with both A3 and A4 set, so that it reaches it on either
// board. Battery RAM of up to 8 KiB at $6000, switched on with $E000 bit 7 only for the
// transfer. No rewritable version.

const SECOND = 0x18;
const CONTROL = 0xE000;
const RAM_ON = 0x80;

function board_sizes(d, prg_size, chr_size)
{
    if (prg_size <= 0 || prg_size > 0x80000 || prg_size % 0x4000 != 0)
        throw "VRC7 PRG must be 16 KiB to 512 KiB in steps of 16 KiB, not " + prg_size;
    if (chr_size < 0 || chr_size > 0x40000 || chr_size % 0x2000 != 0)
        throw "VRC7 CHR must be up to 256 KiB in steps of 8 KiB, not " + chr_size;
}

function select_prg(d, bank)
{
    cpu_write(d, 0x8000, bank, 0x8000 | SECOND, bank + 1);
}

// Eight 1 KiB banks from `bank` at PPU $0000-$1FFF.
function select_chr(d, bank)
{
    cpu_write(d, 0xA000, bank, 0xA000 | SECOND, bank + 1, 0xB000, bank + 2,
                 0xB000 | SECOND, bank + 3, 0xC000, bank + 4, 0xC000 | SECOND, bank + 5,
                 0xD000, bank + 6, 0xD000 | SECOND, bank + 7);
}

function cpu_dump(d, prg_size, id_crc)
{
    board_sizes(d, prg_size, 0);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        select_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, id_crc)
{
    board_sizes(d, 0x4000, chr_size);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        select_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "VRC7 save RAM must be at most 8 KiB, not " + ram_size;
    cpu_write(d, CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, 0x00);
}
